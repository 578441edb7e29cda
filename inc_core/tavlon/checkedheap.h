#pragma once

#ifdef QUILLET_CHECKED

#include <cstddef>

#include "tavlon/api.h"

/// The heap behind `new` and `delete` in every module of the checked build. A use of freed memory, an overrun or a
/// double free prints where it happened, and where the block was made and freed, and ends the process before any
/// exception handler can see it.
///
/// A guarded block ends at an inaccessible page (give or take its alignment to 8 bytes, which is checked when it is
/// freed) and becomes inaccessible when freed. Pages are slow and few, so past a budget most blocks get canaries
/// instead, and are poisoned and held back when freed: a write to those is found a little later, and a read only when
/// it follows a poisoned pointer.
namespace checkedheap {

/// How many blocks are guarded after a checkpoint; from then on it is a sample.
inline constexpr int kGuardBudget = 10'000;

/// Answers null when memory has run out.
TAVLON_API void* Allocate(size_t size, size_t alignment) noexcept;
TAVLON_API void Free(void* memory) noexcept;

/// Checks the freed blocks that are being held back, and renews the budget. The test runner calls it between tests.
TAVLON_API void Checkpoint() noexcept;

TAVLON_API size_t LiveBlocks() noexcept;
/// The sum of the sizes asked for.
TAVLON_API size_t LiveBytes() noexcept;

}  // namespace checkedheap

#endif
