#pragma once

#include <QString>

#include <functional>

namespace HX {

/// Draws a six-digit code and hands it to `send`, which keeps it and mails it to `address`, or throws. Once it has
/// returned, tells the player that the code is sent. Nothing is drawn for a text that is no mail address.
void mailCode(const QString& address, const std::function<void(const QString& code)>& send);

} // namespace HX
