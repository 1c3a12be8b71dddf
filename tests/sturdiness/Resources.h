#pragma once

#include <QtGlobal>

/// What this process holds at the moment.
namespace test::resources {

qint64 heapBytes();
int threads();
int descriptors();
int sockets();

} // namespace test::resources
