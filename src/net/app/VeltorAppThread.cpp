/*
 * Runs the client's processing passes on a thread of their own. `initialize` sets the period and
 * starts the thread, whose loop alternates a base-class pass with a timed pause until a break or a
 * stop is seen. `destroy` requests both and joins the thread before the base class is torn down,
 * so that no pass runs during the teardown.
 */
#include "net/app/VeltorAppThread.h"

#include "base/Clock.h"
#include "base/Patch.h"
#include "net/Dbg.h"

namespace Veltor {

using namespace std::chrono_literals;

SCRIPT_CLASS(VeltorAppThread)

void VeltorAppThread::VLTThread::run() {
    Dbg::INFO_MSG("VLTThread::run()");
    over = false;
    try {
        // An exception that left the thread's function would end the whole program; here it ends
        // the loop, and `over` is still set.
        app_.process();
    } catch (const std::exception& error) {
        Dbg::ERROR_MSG(error.what());
    }
    over = true;
    Dbg::INFO_MSG("VLTThread::end()");
}

VeltorAppThread::VeltorAppThread(const VeltorArgs& args) : VeltorApp(args), _lasttime(base::clock::steady()) {}

VeltorAppThread::~VeltorAppThread() {
    base::guarded("VeltorAppThread::destroy", [this] { VeltorAppThread::destroy(); });
    stopThread(); // also when a patch ran in its place
}

bool VeltorAppThread::initialize(const VeltorArgs& args) {
    PATCHABLE_R(bool, args);
    VeltorApp::initialize(args);
    // At least 1, since the rate is a divisor: 10 gives 100 ms, and 0 gives 1000 ms. The thread
    // reads the period, so it is set before the start.
    threadUpdateHZ = std::max(args.threadUpdateHZ, 1);
    threadUpdatePeriod = 1000.0F / static_cast<float>(threadUpdateHZ);
    _t = std::jthread([this] { vltthread.run(); });
    return true;
}

void VeltorAppThread::destroy() {
    PATCHABLE();
    if (app != this)
        return;
    Dbg::WARNING_MSG("VeltorAppThread::destroy()");
    breakProcess();
    stopThread();
    VeltorApp::destroy();
}

void VeltorAppThread::stopThread() {
    // The loop watches `m_stop`, not the stop source inside the `jthread`, so the request must
    // come before the join.
    m_stop.request_stop();
    if (_t.joinable())
        _t.join();
}

void VeltorAppThread::reset() {
    PATCHABLE();
    _isbreak = false;
    _lasttime = base::clock::steady();
    VeltorApp::reset();
}

void VeltorAppThread::process() {
    PATCHABLE();
    while (!isbreak()) {
        VeltorApp::process();
        _thread_wait();
    }
    Dbg::WARNING_MSG("VeltorAppThread::process(): break!");
}

void VeltorAppThread::breakProcess() {
    PATCHABLE();
    _isbreak = true;
}

bool VeltorAppThread::isbreak() const {
    PATCHABLE_R(bool);
    return _isbreak || m_stop.stop_requested();
}

std::chrono::milliseconds VeltorAppThread::pauseAfter(std::chrono::microseconds elapsed) {
    const std::chrono::duration<double, std::milli> period(threadUpdatePeriod);
    // With a period of 100 ms, a pass of 30.4 ms leaves 69 ms, and one of 130 ms leaves 0.
    return std::max(duration_cast<std::chrono::milliseconds>(period - elapsed), 0ms);
}

void VeltorAppThread::_thread_wait() {
    PATCHABLE();
    std::unique_lock lock(m_pauseMutex);
    // The constant false predicate keeps a spurious wake-up from ending the pause; a stop request
    // does end it early.
    m_pause.wait_for(lock, m_stop.get_token(), pauseAfter(base::clock::steady() - _lasttime), [] { return false; });
    _lasttime = base::clock::steady();
}

} // namespace Veltor

#include "moc_VeltorAppThread.cpp"
