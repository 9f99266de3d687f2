// Allocations tracked by level: leaving a level frees that level's blocks, newest first, and stops at a
// block whose guard word was overwritten.
#include "lifecycle.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr uint32_t GUARD = 0xbaadf00d;

// The guard word is the header's last word, right before the memory handed out.
uint32_t& guard_of(void* block)
{
    return static_cast<uint32_t*>(block)[-1];
}

std::string stderr_of(void (*action)())
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

TEST(TrackedAlloc, BlocksAreAlignedAndUsable)
{
    const int base = tracking_level();
    tracking_level_enter();
    for (uint32_t size : {0u, 1u, 24u, 4096u}) {
        void* block = tracked_malloc(size);
        ASSERT_NE(block, nullptr) << size;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
        EXPECT_EQ(guard_of(block), GUARD);
        std::memset(block, 0xcd, size);
    }
    EXPECT_EQ(stderr_of(tracking_level_leave), "");
    EXPECT_EQ(tracking_level(), base);
}

TEST(TrackedAlloc, LeavingALevelFreesOnlyItsBlocksAndStopsAtABrokenGuard)
{
    const int base = tracking_level();
    tracking_level_enter();
    void* outer = tracked_malloc(16);
    ASSERT_NE(outer, nullptr);
    guard_of(outer) = 0; // an underrun of the block before it

    tracking_level_enter();
    ASSERT_NE(tracked_malloc(16), nullptr);
    ASSERT_NE(tracked_malloc(32), nullptr);
    // The inner level's walk ends at the outer level's block without judging its guard.
    EXPECT_EQ(stderr_of(tracking_level_leave), "");
    EXPECT_EQ(tracking_level(), base + 1);

    EXPECT_EQ(stderr_of(tracking_level_leave), "Can't free all memory due to memory corruption\n");
    EXPECT_EQ(tracking_level(), base);

    // The broken block stays at the head of the list: the next walk of its level stops at it again, and
    // once mended frees it.
    tracking_level_enter();
    EXPECT_EQ(stderr_of(tracking_level_leave), "Can't free all memory due to memory corruption\n");
    guard_of(outer) = GUARD;
    tracking_level_enter();
    EXPECT_EQ(stderr_of(tracking_level_leave), "");
    EXPECT_EQ(tracking_level(), base);
}

} // namespace
