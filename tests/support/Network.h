#pragma once

#include "standin/Server.h"

#include <functional>

/// Drives the client application (`VeltorApp::app`, single-threaded) against a stand-in, without moving the clock.
namespace test {

/// Processes the client until nothing is under way: every request is answered, every push is delivered (those due by
/// the clock included), a login or re-login has come to its end, and so has whatever the handlers began meanwhile.
/// Throws when that takes absurdly long.
void settle(standin::Server& server);

/// Logs in to one of the stand-in's accounts, and settles.
void logIn(standin::Server& server, const QString& accountName = standin::account::veteran);

} // namespace test
