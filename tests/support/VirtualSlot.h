#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ZYRTest {

// The index of a virtual operation in its class's table of virtual operations,
// as the Itanium C++ ABI (GCC and Clang on Linux and macOS) encodes it in a
// pointer to a virtual member: the byte offset into the table plus one. A
// virtual destructor takes two slots. Answers -1 for a non-virtual member.
template <typename Member>
long virtual_slot(Member member)
{
    static_assert(sizeof(Member) == 2 * sizeof(void*), "a pointer to a member function");
    std::uintptr_t raw = 0;
    std::memcpy(&raw, &member, sizeof raw);
    if ((raw & 1u) == 0) {
        return -1;
    }
    return static_cast<long>((raw - 1) / sizeof(void*));
}

} // namespace ZYRTest
