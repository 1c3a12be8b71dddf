#pragma once

#include "net/app/VeltorApp.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Veltor {

/// The client application with a thread of its own for the processing passes. Other threads reach it through
/// in-events only, and its out-events wait for the main thread's `update`.
class VeltorAppThread : public VeltorApp {
    Q_OBJECT

public:
    /// The body of the processing thread.
    class VLTThread {
    public:
        explicit VLTThread(VeltorApp& app) : app_(app) {}
        void run();

        /// Set when the loop has ended, by request or by an error.
        std::atomic<bool> over = false;

    private:
        VeltorApp& app_;
    };

    static inline qint32 threadUpdateHZ = 10;
    /// In milliseconds.
    static inline float threadUpdatePeriod = 100;

    /// The whole milliseconds that are left of the period after a pass that took `elapsed`.
    static std::chrono::milliseconds pauseAfter(std::chrono::microseconds elapsed);

    explicit VeltorAppThread(const VeltorArgs& args);
    ~VeltorAppThread() override;

    /// Starts the thread.
    bool initialize(const VeltorArgs& args) override;
    /// Waits for the thread to finish its pass.
    void destroy() override;
    void reset() override;
    /// The thread's loop: passes and pauses until `isbreak`.
    void process() override;

    VLTThread vltthread{*this};

public Q_SLOTS:
    void breakProcess();
    bool isbreak() const;
    void _thread_wait();

private:
    void stopThread();

    std::atomic<bool> _isbreak = false;
    Moment _lasttime;
    /// Unlike `_isbreak`, a stop is final: a login handled at the last moment does not take it back.
    std::stop_source m_stop;
    std::mutex m_pauseMutex;
    std::condition_variable_any m_pause;
    std::jthread _t;
};

} // namespace Veltor
