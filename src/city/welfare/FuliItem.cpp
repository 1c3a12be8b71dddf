#include "city/welfare/FuliItem.h"

#include "moc_FuliItem.cpp"
