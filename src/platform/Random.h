#pragma once

#include <QByteArray>

/// Random numbers. Every range includes `min` and excludes `max`; an empty range gives `min`.
namespace platform::random {

/// From the game's shared generator, which tests can seed. Main thread only.
int between(int min, int max);

/// Restarts the shared generator. Until then each run draws different numbers.
void seed(quint32 value);

/// From the system's cryptographically strong source, which no seed affects: for keys and mailed codes.
int strongBetween(int min, int max);
QByteArray strongBytes(int count);

} // namespace platform::random
