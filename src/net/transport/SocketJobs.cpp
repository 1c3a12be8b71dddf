/*
 * Runs blocking socket work on as many threads as there are jobs at once. A worker takes jobs from
 * a shared queue until it has waited 250 ms in vain or is dismissed. One mutex guards the queue,
 * the worker list and the idle count.
 */
#include "net/transport/SocketJobs.h"

#include "base/Error.h"
#include "net/transport/Socket.h"

#include <condition_variable>
#include <deque>
#include <list>
#include <thread>

namespace Veltor::socketJobs {
namespace {

/// Long enough for a burst of requests to share one thread.
constexpr std::chrono::milliseconds idleLife(250);

struct Job {
    std::shared_ptr<Socket> socket;
    std::function<void()> run;
};

class Pool {
public:
    ~Pool() {
        // Must come before the join, which would otherwise wait for jobs still blocked on open
        // sockets.
        m_processEnd.request_stop();
        join();
    }

    void start(Job job) {
        const std::lock_guard lock(m_mutex);
        // A thread cannot join itself, so ended workers are removed here. They set `hasEnded`
        // under the lock and don't need it again, so joining them while holding it cannot
        // deadlock.
        m_workers.remove_if([](const Worker& worker) { return worker.hasEnded; });
        m_jobs.push_back(std::move(job));
        // Jobs not yet picked up count too: with two idle workers, a third queued job gets a new
        // thread.
        if (m_jobs.size() <= m_idleWorkers) {
            m_wakeUp.notify_one();
            return;
        }
        // The thread keeps this reference; list nodes stay put, even when `join` swaps the list.
        Worker& worker = m_workers.emplace_back();
        worker.thread = std::jthread([this, &worker] { work(worker); });
    }

    void join() {
        std::list<Worker> leaving; // joined as it goes out of scope, after the lock is released
        const std::lock_guard lock(m_mutex);
        leaving.swap(m_workers);
        for (Worker& worker : leaving)
            worker.isDismissed = true;
        m_wakeUp.notify_all();
    }

private:
    struct Worker {
        bool isDismissed = false;
        bool hasEnded = false;
        std::jthread thread;
    };

    void work(Worker& worker) {
        while (const std::optional<Job> job = nextJob(worker)) {
            // Runs at once if the stop was already requested, so a job that starts late finds its
            // socket closed.
            const std::stop_callback wake(m_processEnd.get_token(), [&] { job->socket->close(); });
            base::guarded("socket job", job->run);
        }
    }

    std::optional<Job> nextJob(Worker& worker) {
        std::unique_lock lock(m_mutex);
        ++m_idleWorkers;
        m_wakeUp.wait_for(lock, idleLife, [&] { return !m_jobs.empty() || worker.isDismissed; });
        --m_idleWorkers;
        // Dismissal alone does not end a worker: it first empties the queue.
        if (m_jobs.empty()) {
            worker.hasEnded = true;
            return std::nullopt;
        }
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        return job;
    }

    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    std::deque<Job> m_jobs;
    std::list<Worker> m_workers;
    size_t m_idleWorkers = 0;
    std::stop_source m_processEnd;
};

Pool& pool() {
    static Pool instance;
    return instance;
}

} // namespace

void start(std::shared_ptr<Socket> socket, std::function<void()> job) {
    pool().start({std::move(socket), std::move(job)});
}

void join() {
    pool().join();
}

} // namespace Veltor::socketJobs
