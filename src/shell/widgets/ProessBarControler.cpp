#include "shell/widgets/ProessBarControler.h"

#include "moc_ProessBarControler.cpp"
