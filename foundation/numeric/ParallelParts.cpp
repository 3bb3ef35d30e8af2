#include "foundation/numeric/ParallelParts.h"

#include <sched.h>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// One run's parts, claimed one at a time by whoever is free: the caller and the helpers.
struct PartsRun {
    void (*call)(const void*, long) = nullptr;
    const void* context = nullptr;
    long parts = 0;
    std::atomic<long> next{1};   // part 0 is the caller's
    std::atomic<int> inside{0};  // helpers taking parts of this run (changed under the pool's lock)
};

// The helper threads, made when first wanted and kept for the program's life: making and
// ending threads for each run cost a tenth of a millisecond, as much as some runs' parts.
// The pool is never destroyed, so that a run made while the program ends finds it whole.
class HelperPool {
public:
    void Run(long parts, void (*call)(const void*, long), const void* context)
    {
        // A run from within a part of this thread's run must not ask for the lock it holds.
        thread_local bool inARun = false;
        std::unique_lock<std::mutex> running(runLock, std::defer_lock);
        if (inARun || !running.try_lock()) {
            // Another run holds the helpers.
            for (long p = 0; p < parts; ++p) call(context, p);
            return;
        }
        inARun = true;
        struct Ended {
            bool& flag;
            ~Ended() { flag = false; }
        } ended{inARun};
        Grow(parts - 1);
        PartsRun run;
        run.call = call;
        run.context = context;
        run.parts = parts;
        {
            std::lock_guard<std::mutex> hold(lock);
            current = &run;
            generation.fetch_add(1, std::memory_order_relaxed);
        }
        wake.notify_all();
        call(context, 0);
        for (long p = run.next.fetch_add(1); p < parts; p = run.next.fetch_add(1)) call(context, p);
        // Every part is claimed: no helper joins the run now; wait for those still running
        // one (a while awake, as they most often end together).
        std::unique_lock<std::mutex> hold(lock);
        current = nullptr;
        hold.unlock();
        for (int spin = 0; spin < kSpinsBeforeSleeping && run.inside.load(std::memory_order_acquire) != 0; ++spin)
            Pause();
        hold.lock();
        finished.wait(hold, [&] { return run.inside.load(std::memory_order_acquire) == 0; });
    }

private:
    static constexpr long kMostHelpers = 7;
    static constexpr int kSpinsBeforeSleeping = 20000;   // about half a millisecond

    static void Pause()
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#else
        std::this_thread::yield();
#endif
    }

    // At least `wanted` helpers, as far as the processors and the threads to be had allow.
    void Grow(long wanted)
    {
        wanted = std::min({wanted, kMostHelpers, ProcessorsToUse() - 1});
        while (static_cast<long>(helpers.size()) < wanted) {
            try {
                helpers.emplace_back([this] { Help(); });
            } catch (const std::exception&) {
                return;   // fewer helpers: the caller takes their parts
            }
        }
    }

    void Help()
    {
        uint64_t seen = 0;
        std::unique_lock<std::mutex> hold(lock);
        for (;;) {
            // Runs come in bursts (the passes of one analysis, each started as the one before
            // ends): a helper looks for the next one for about half a millisecond before it
            // sleeps, as waking a sleeping one costs tens of microseconds a run.
            hold.unlock();
            for (int spin = 0; spin < kSpinsBeforeSleeping && generation.load(std::memory_order_relaxed) == seen; ++spin)
                Pause();
            hold.lock();
            wake.wait(hold, [&] { return current && generation.load(std::memory_order_relaxed) != seen; });
            seen = generation.load(std::memory_order_relaxed);
            PartsRun* run = current;
            run->inside.fetch_add(1, std::memory_order_relaxed);
            hold.unlock();
            for (long p = run->next.fetch_add(1); p < run->parts; p = run->next.fetch_add(1))
                run->call(run->context, p);
            hold.lock();
            if (run->inside.fetch_sub(1, std::memory_order_release) == 1) finished.notify_all();
        }
    }

    std::mutex runLock;   // one run at a time holds the helpers
    std::mutex lock;      // guards current and each run's inside
    std::condition_variable wake, finished;
    PartsRun* current = nullptr;
    std::atomic<uint64_t> generation{0};   // runs started (changed under lock)
    std::vector<std::thread> helpers;   // touched only under runLock
};

HelperPool& Pool()
{
    static HelperPool* const pool = new HelperPool;
    return *pool;
}

} // namespace

long ProcessorsToUse()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) return CPU_COUNT(&allowed);
    return std::max(1L, static_cast<long>(std::thread::hardware_concurrency()));
}

void RunPartsOnHelpers(long parts, void (*call)(const void* context, long part), const void* context)
{
    if (parts <= 0 || !call) return;
    if (parts == 1) {
        call(context, 0);
        return;
    }
    Pool().Run(parts, call, context);
}
