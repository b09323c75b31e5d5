#pragma once
// The bytes the process's heap holds now: the sanitizer's count of allocated bytes in a
// sanitizer build, glibc's count (mapped blocks included) otherwise. For checks of what a
// structure holds: take it before and after building one.
//
//   const size_t before = testsupport::heapInUse();
//   auto v = rt::Json::parse(text);
//   const size_t held = testsupport::heapInUse() - before;
#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count (its header does not come with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace testsupport {

inline size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    auto m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

}  // namespace testsupport
