#include "platform/thread_pool.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {

thread_local bool tInsideTask = false;

// The CPUs this process may run on: hardware_concurrency counts every CPU of the machine,
// also those an affinity mask (taskset, a container's cpuset) keeps it from, and more
// threads than CPUs only take turns and wait for each other at the end of every run.
unsigned usableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return unsigned(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

class Pool {
public:
    Pool()
    {
        const unsigned cores = usableCores();
        workers_.reserve(cores - 1);
        for (unsigned i = 1; i < cores; ++i)
            workers_.emplace_back([this] { workerLoop(); });
    }

    ~Pool()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : workers_)
            t.join();
    }

    int threads() const
    {
        const int all = int(workers_.size()) + 1;
        const int limit = limit_.load();
        return limit > 0 ? std::min(limit, all) : all;
    }

    void setLimit(int threads) { limit_.store(std::max(0, threads)); }

    void run(int parts, const std::function<void(int)>& task)
    {
        if (parts <= 0)
            return;
        const int helpers = std::min(threads(), parts) - 1;
        if (helpers <= 0 || tInsideTask) {
            runInline(parts, task);
            return;
        }
        std::unique_lock<std::mutex> runLock(runMutex_); // one run at a time
        {
            std::lock_guard<std::mutex> lock(mutex_);
            task_ = &task;
            parts_ = parts;
            next_.store(0);
            error_ = nullptr;
            wanted_ = helpers;
            active_ = 0;
            ++generation_;
        }
        wake_.notify_all();
        work(); // the caller takes part
        std::unique_lock<std::mutex> lock(mutex_);
        wanted_ = 0; // workers that have not started yet stay asleep
        done_.wait(lock, [this] { return active_ == 0; });
        task_ = nullptr;
        if (error_)
            std::rethrow_exception(std::exchange(error_, nullptr));
    }

private:
    static void runInline(int parts, const std::function<void(int)>& task)
    {
        for (int p = 0; p < parts; ++p)
            task(p);
    }

    void work()
    {
        const bool outer = tInsideTask;
        tInsideTask = true;
        for (;;) {
            const int part = next_.fetch_add(1);
            if (part >= parts_)
                break;
            try {
                (*task_)(part);
            } catch (...) {
                std::lock_guard<std::mutex> lock(mutex_);
                if (!error_)
                    error_ = std::current_exception();
                next_.store(parts_); // skip the parts nobody has begun
            }
        }
        tInsideTask = outer;
    }

    void workerLoop()
    {
        unsigned long seen = 0;
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || (generation_ != seen && wanted_ > 0); });
            if (stopping_)
                return;
            seen = generation_;
            --wanted_;
            ++active_;
            lock.unlock();
            work();
            lock.lock();
            if (--active_ == 0)
                done_.notify_all();
        }
    }

    std::vector<std::thread> workers_;
    std::mutex runMutex_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* task_ = nullptr;
    int parts_ = 0;
    std::atomic<int> next_{0};
    std::exception_ptr error_;
    int wanted_ = 0;
    int active_ = 0;
    unsigned long generation_ = 0;
    bool stopping_ = false;
    std::atomic<int> limit_{0};
};

Pool& pool()
{
    static Pool instance; // started on first use, joined at exit
    return instance;
}

} // namespace

int poolThreads() { return pool().threads(); }

void setPoolThreadLimit(int threads) { pool().setLimit(threads); }

void runParts(int parts, const std::function<void(int part)>& task) { pool().run(parts, task); }

int partCount(std::size_t count, std::size_t grain, int maxParts)
{
    grain = std::max<std::size_t>(grain, 1);
    const std::size_t grains = (count + grain - 1) / grain;
    return int(std::min<std::size_t>(grains, std::size_t(std::max(maxParts, 1))));
}

PartRange partRange(std::size_t count, std::size_t grain, int parts, int part)
{
    grain = std::max<std::size_t>(grain, 1);
    const std::size_t grains = (count + grain - 1) / grain;
    const std::size_t first = grains * std::size_t(part) / std::size_t(parts);
    const std::size_t last = grains * std::size_t(part + 1) / std::size_t(parts);
    return {std::min(count, first * grain), std::min(count, last * grain)};
}

} // namespace platform
