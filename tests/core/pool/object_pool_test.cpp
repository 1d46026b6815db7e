/*
 * Exercises the pool with plain integers as objects, so that a value tells when its object was
 * made. The tests follow growth by batches, a fixed stock that cannot grow, and the end of idle
 * objects.
 */
#include "core/pool/object_pool.h"

namespace KVRT {
namespace {

using Pool = ObjectPool<int>;
using testing::ElementsAre;

TEST(ObjectPool, GrowsInBatchesAndReusesTheLastReleased) {
    int made = 0;
    Pool pool;
    EXPECT_THROW(pool.Take(), Pool::ObjectPoolException);
    pool.SetOnCreate([&] { return ++made; });
    pool.SetOnCreate([&] { return ++made; });
    const auto first = pool.Take();
    // With the first take this uses up one batch of ten, so the next take makes 11 to 20 and hands
    // out the newest.
    for (int i = 0; i < 9; ++i) pool.Take();
    EXPECT_EQ(made, 10);
    EXPECT_EQ(pool.Take().Value(), 20);
    EXPECT_EQ(pool.TotalCreated(), 20);
    first.Release();
    EXPECT_EQ(pool.Take(), first);
}

TEST(ObjectPool, OneMadeOfGivenObjectsCannotGrow) {
    Pool pool(std::vector{7});
    EXPECT_EQ(pool.Take().Value(), 7);
    EXPECT_THROW(pool.Take(), Pool::ObjectPoolException);
    EXPECT_EQ(pool.TotalCreated(), 0);
}

TEST(ObjectPool, DiscardsOnlyIdleObjectsAndEachOnce) {
    std::vector<int> discarded;
    auto pool = std::make_unique<Pool>([made = 0]() mutable { return ++made; }, 5);
    pool->OnObjectDestroy = [&](int value) { discarded.push_back(value); };
    pool->InitializeCreateCount = 2;
    const auto taken = pool->Take();
    pool->Reset();
    // Object 5 is out, so Reset trims the idle 1 to 4 down to two, newest first.
    EXPECT_THAT(discarded, ElementsAre(4, 3));
    pool->Dispose();
    pool->Dispose();
    EXPECT_THAT(discarded, ElementsAre(4, 3, 2, 1));
    pool.reset();
    EXPECT_NO_THROW(taken.Release());
}

} // namespace
} // namespace KVRT
