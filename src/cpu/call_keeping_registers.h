// The call a CPU core's handlers make to their rare slow paths, keeping every general register.
#pragma once

#include <cstdint>
#include <type_traits>

// A call from a handler's hot path to one of its rare slow paths (a fetch or data access through the bus, an
// op-base move) that keeps every general register: what the hot path holds across it then needs no
// callee-saved register, and the hot path no frame. The vector and x87 registers are declared clobbered,
// so the compiler keeps nothing there across it; the red zone below the stack pointer is stepped over.
// Elsewhere, and where the compiler may use registers this does not name, it is a plain call.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__AVX512F__)
template <class R, class... Args, class... Values>
[[gnu::always_inline]] inline R call_keeping_registers(R (*function)(Args...), Values... values)
{
    static_assert(sizeof...(Args) == sizeof...(Values) && sizeof...(Args) <= 2);
    uint64_t first = 0, second = 0;
    if constexpr (sizeof...(Values) > 0) {
        const uint32_t list[] = {static_cast<uint32_t>(values)...};
        first = list[0];
        if constexpr (sizeof...(Values) > 1) second = list[1];
    }
    uint64_t result = reinterpret_cast<uintptr_t>(function);
    asm volatile("lea -128(%%rsp), %%rsp\n\t"
                 "push %%rcx\n\tpush %%rdx\n\tpush %%rsi\n\tpush %%rdi\n\t"
                 "push %%r8\n\tpush %%r9\n\tpush %%r10\n\tpush %%r11\n\t"
                 "push %[second]\n\tpush %[first]\n\tpop %%rdi\n\tpop %%rsi\n\t"
                 "mov %%rsp, %%rcx\n\t"
                 "and $-16, %%rsp\n\t"
                 "push %%rcx\n\tpush %%rcx\n\t"
                 "call *%%rax\n\t"
                 "mov 8(%%rsp), %%rsp\n\t"
                 "pop %%r11\n\tpop %%r10\n\tpop %%r9\n\tpop %%r8\n\t"
                 "pop %%rdi\n\tpop %%rsi\n\tpop %%rdx\n\tpop %%rcx\n\t"
                 "lea 128(%%rsp), %%rsp"
                 : "+a"(result)
                 : [first] "r"(first), [second] "r"(second)
                 : "memory", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9",
                   "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15", "st", "st(1)", "st(2)", "st(3)", "st(4)",
                   "st(5)", "st(6)", "st(7)");
    if constexpr (std::is_same_v<R, bool>)
        return (result & 0xFF) != 0;   // a bool comes back in the low byte alone
    else if constexpr (!std::is_void_v<R>)
        return static_cast<R>(static_cast<uint32_t>(result));
}
#else
template <class R, class... Args, class... Values>
[[gnu::always_inline]] inline R call_keeping_registers(R (*function)(Args...), Values... values)
{
    return function(static_cast<Args>(values)...);
}
#endif
