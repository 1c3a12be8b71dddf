#pragma once

#include "net/framing/MessageReaderTCP.h"

namespace Veltor {

/// The reader of a KCP connection. A message may span several KCP deliveries, so it is framed exactly as over TCP.
class MessageReaderKCP : public MessageReaderTCP {
    Q_GADGET
};

} // namespace Veltor
