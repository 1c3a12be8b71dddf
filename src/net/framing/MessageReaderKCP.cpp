/*
 * Adds only a `SCRIPT_CLASS` entry; `MessageReaderTCP` does the reading.
 */
#include "net/framing/MessageReaderKCP.h"

#include "base/Reflection.h"

namespace Veltor {

SCRIPT_CLASS(MessageReaderKCP)

} // namespace Veltor

#include "moc_MessageReaderKCP.cpp"
