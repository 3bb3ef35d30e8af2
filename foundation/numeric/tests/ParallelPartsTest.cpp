#include "foundation/numeric/ParallelParts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

// Each part of a run is run once, whatever the number of parts against the helpers, and the
// run returns only when all have: runs one after another, runs from two threads at once,
// and a run from within a part (which the helpers of the outer run cannot also take).
TEST(ParallelParts, EveryPartRunsOnceBeforeTheRunReturns)
{
    for (long parts : {1L, 2L, 5L, 40L}) {
        std::vector<std::atomic<int>> runs(static_cast<size_t>(parts));
        for (int again = 0; again < 50; ++again)
            RunParts(parts, [&](long p) { runs[static_cast<size_t>(p)].fetch_add(1); });
        for (long p = 0; p < parts; ++p) EXPECT_EQ(runs[static_cast<size_t>(p)].load(), 50) << parts << " " << p;
    }

    std::atomic<long> total{0};
    auto work = [&] {
        for (int again = 0; again < 200; ++again) RunParts(4, [&](long p) { total.fetch_add(p + 1); });
    };
    std::thread other(work);
    work();
    other.join();
    EXPECT_EQ(total.load(), 2 * 200 * (1 + 2 + 3 + 4));

    std::vector<std::atomic<int>> inner(3 * 4);
    RunParts(3, [&](long outer) {
        RunParts(4, [&](long p) { inner[static_cast<size_t>(outer * 4 + p)].fetch_add(1); });
    });
    for (auto& count : inner) EXPECT_EQ(count.load(), 1);
}

// The runs of consecutive items: each at least one item, together every item once, cut
// where the weights reach each part's share.
TEST(ParallelParts, ConsecutivePartsShareTheWeights)
{
    struct Case {
        std::vector<int64_t> weights;
        long parts;
        std::vector<long> starts;
    };
    const Case cases[] = {
        {{5, 5, 5, 5}, 4, {0, 1, 2, 3, 4}},
        {{5, 5, 5, 5}, 2, {0, 2, 4}},
        {{100, 1, 1, 1}, 2, {0, 1, 4}},
        {{1, 1, 1, 100}, 2, {0, 3, 4}},          // the last part keeps its one item
        {{1, 1, 1, 100}, 4, {0, 1, 2, 3, 4}},
        {{0, 0, 0}, 2, {0, 1, 3}},               // no weight at all
        {{7}, 1, {0, 1}},
    };
    for (const Case& c : cases) {
        const long count = static_cast<long>(c.weights.size());
        EXPECT_EQ(ConsecutiveParts(count, c.parts, [&](long i) { return c.weights[static_cast<size_t>(i)]; }), c.starts)
            << c.parts << " parts of " << count;
    }
    // Runs over the items: every item once, in one run below the weight worth threads.
    for (int64_t worth : {int64_t{1}, int64_t{1} << 40}) {
        std::vector<std::atomic<int>> taken(9);
        std::atomic<int> runs{0};
        RunOverConsecutiveItems(9, worth, [](long i) { return int64_t{i % 3}; }, [&](long from, long to) {
            runs.fetch_add(1);
            for (long i = from; i < to; ++i) taken[static_cast<size_t>(i)].fetch_add(1);
        });
        for (auto& count : taken) EXPECT_EQ(count.load(), 1) << worth;
        if (worth > 1) EXPECT_EQ(runs.load(), 1);
    }
    EXPECT_EQ(PartsForValues(5, 10, 1000), 1);
    EXPECT_EQ(PartsForValues(1, 1 << 30, 1000), 1);
    EXPECT_GE(PartsForValues(5, 1 << 30, 1000), 1);
    EXPECT_LE(PartsForValues(5, 1 << 30, 1000), 5);
}

} // namespace
