#pragma once

#include <functional>
#include <memory>

namespace Veltor {

class Socket;

/// The pool threads that wait on sockets. A job never waits for a thread, and a thread without work soon ends.
namespace socketJobs {

/// Runs `job` on a pool thread. Should the process end first, `socket` is closed so that the job ends too.
void start(std::shared_ptr<Socket> socket, std::function<void()> job);

/// Waits until every job has ended and the pool has no thread left. Open connections must be closed first.
void join();

} // namespace socketJobs
} // namespace Veltor
