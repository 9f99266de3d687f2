// Drawing allocates nothing: a program of its own, whose replaced operator new counts every allocation.
#include "video/copybitmap.h"
#include "video/video_fixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

namespace {
void* counted_allocation(std::size_t size)
{
    allocations++;
    if (void* p = std::malloc(size != 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}
}  // namespace

// Single objects and arrays, throwing or not, so that every pair of new and delete is this program's own.
void* operator new(std::size_t size)
{
    return counted_allocation(size);
}

void* operator new[](std::size_t size)
{
    return counted_allocation(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    allocations++;
    return std::malloc(size != 0 ? size : 1);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    allocations++;
    return std::malloc(size != 0 ? size : 1);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

namespace {

using DrawingAllocationTest = VideoTest;

TEST_F(DrawingAllocationTest, ABitmapCopiedOntoItselfAllocatesNothing)
{
    for (int depth : {8, 16, 32}) {
        Bitmap* b = bitmap(16, 8, depth);
        for (int flip = 0; flip < 4; flip++) {
            const long before = allocations.load();
            copybitmap(b, b, flip & 1, flip >> 1, 3, 1, nullptr, PEN_MODE_SOLID_BASE, 0);
            EXPECT_EQ(allocations.load() - before, 0) << "depth " << depth << " flip " << flip;
        }
    }
}

}  // namespace
