#pragma once

#include <QString>

namespace standin {

class Server;

/// Credits the player with each purchase for which the simulated store has left a receipt in `folder`, once.
///
/// The client never speaks of a purchase: a real store tells the server by a way of its own, and so does this one.
void redeemReceipts(Server& server, const QString& folder);

} // namespace standin
