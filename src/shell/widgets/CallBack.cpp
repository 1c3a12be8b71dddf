#include "shell/widgets/CallBack.h"

#include "moc_CallBack.cpp"
