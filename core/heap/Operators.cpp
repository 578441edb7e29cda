// Linked into every module of the checked build. The array and non-throwing forms of the C++ library call these.

#include <new>

#include "tavlon/checkedheap.h"

void* operator new(size_t size, std::align_val_t alignment) {
    if (void* memory = checkedheap::Allocate(size, static_cast<size_t>(alignment)))
        return memory;
    throw std::bad_alloc();
}

void* operator new(size_t size) {
    // A size is a multiple of its type's alignment, and the less padding, the sooner an overrun meets the guard page.
    return operator new(size, std::align_val_t{size % 16 == 0 ? 16U : 8U});
}

void operator delete(void* memory) noexcept {
    checkedheap::Free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    checkedheap::Free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    checkedheap::Free(memory);
}

void operator delete(void* memory, size_t, std::align_val_t) noexcept {
    checkedheap::Free(memory);
}
