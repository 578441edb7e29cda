/*
 * Serves allocations from two pools that detect misuse: blocks that end against an inaccessible
 * page, and cheaper blocks between canaries. Allocate tries the guarded pool for the first
 * allocations after a checkpoint and for a sample of later ones, and turns to the canaries
 * otherwise or when that pool refuses. Free tells the pools apart by address, and each pool checks
 * its fill bytes before it lets a block go. Faults reach OnException, which matches them to a
 * block or to a poisoned pointer. Whatever is found ends in Fail, which does not return. One lock
 * covers both pools and the counters.
 */
#include "tavlon/checkedheap.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "tavlon/stacktrace.h"

// All state is constant-initialised and never destroyed: the heap serves static constructors and destructors.

namespace checkedheap {
namespace {

// Fills memory on handing it out, so that a read before the first write meets a conspicuous value
// instead of a chance zero.
constexpr unsigned char kFreshByte = 0xCD;
constexpr unsigned char kCanaryByte = 0xFD;
constexpr unsigned char kPoisonByte = 0xDD;

// RoundUp(13, 8) is 20 / 8 * 8 = 16. The unit need not be a power of two, but must not be zero.
constexpr size_t RoundUp(size_t value, size_t unit) {
    return (value + unit - 1) / unit * unit;
}

// Compares the range with itself shifted by one byte: if the first byte is right and each byte
// equals its neighbour, all are right. An empty range passes.
bool IsFilledWith(const char* bytes, size_t count, unsigned char value) {
    return count == 0 || (static_cast<unsigned char>(*bytes) == value && std::memcmp(bytes, bytes + 1, count - 1) == 0);
}

[[gnu::noinline]] void CaptureStack(std::span<uintptr_t> frames) {
    CONTEXT context;
    RtlCaptureContext(&context);
    stacktrace::Walk(context, frames);
}

/// What a report tells about a block.
template <size_t StackDepth>
struct Block {
    char* memory;
    size_t size;
    bool live;
    std::array<uintptr_t, StackDepth> allocatedAt;
    std::array<uintptr_t, StackDepth> freedAt;
};

// Without a context, as when a check on freeing fails, the stack printed is the one that led here.
void PrintFault(const char* fault, const CONTEXT* context) {
    CONTEXT here;
    RtlCaptureContext(&here);
    stacktrace::Print("\nchecked heap: %s\n", fault);
    stacktrace::PrintStack(context ? *context : here);
}

template <size_t StackDepth>
[[noreturn]] void Fail(const char* fault, const Block<StackDepth>& block, const CONTEXT* context = nullptr) {
    PrintFault(fault, context);
    // Records start with zeroed frames, so a first frame of zero means that no stack was taken.
    if (!block.live && block.freedAt[0] != 0) {
        stacktrace::Print("  the block was freed\n");
        stacktrace::PrintFrames(block.freedAt);
    }
    stacktrace::Print("  the block has %zu bytes%s\n", block.size, block.allocatedAt[0] ? " and was allocated" : "");
    stacktrace::PrintFrames(block.allocatedAt);
    stacktrace::Die();
}

[[noreturn]] void Fail(const char* fault, const CONTEXT* context = nullptr) {
    PrintFault(fault, context);
    stacktrace::Die();
}

constexpr const char* kForeignPointer = "delete of a pointer that new did not return, or an underrun";

/// Blocks on pages of their own, handed out round a ring of addresses so that freed pages rest as long as possible.
class GuardedBlocks {
public:
    // The offset is unsigned, so an address below the arena wraps to a huge number and one
    // comparison covers both ends.
    bool Owns(const void* address) const { return m_arena && Offset(address) < kPageCount * kPageSize; }

    /// Answers null when the block has to go elsewhere.
    char* Allocate(size_t size, size_t alignment) {
        if (m_liveCount == kMaxLiveCount || size > kMaxSize || alignment > kPageSize)
            return nullptr;
        // Reserves 131,072 pages of 4 KB, which is 512 MB of addresses but no memory yet; pages
        // are committed block by block. If this fails, the next call tries again.
        if (!m_arena)
            m_arena = static_cast<char*>(VirtualAlloc(nullptr, kPageCount * kPageSize, MEM_RESERVE, PAGE_NOACCESS));
        // Pushes the block towards the guard page as far as its alignment allows. For 100 bytes
        // aligned to 8, padded is 104, length 4096 and pages 2: the block starts at offset 3992
        // and ends 4 bytes before the guard, and those 4 bytes hold canaries. A size of zero is
        // treated as one byte, so that it still gets a page.
        const size_t padded = RoundUp(std::max<size_t>(size, 1), alignment);
        const size_t length = RoundUp(padded, kPageSize);
        const size_t pages = length / kPageSize + 1;  // the last one is the guard
        if (!m_arena || !SeekFreePages(pages))
            return nullptr;
        char* start = m_arena + m_nextPage * kPageSize;
        // Leaves out the guard page, which stays inaccessible because it is never committed.
        if (!VirtualAlloc(start, length, MEM_COMMIT, PAGE_READWRITE))
            return nullptr;

        Record& block = m_records[m_nextPage];
        block = {start + length - padded, size, true, {}, {}};
        CaptureStack(block.allocatedAt);
        // Covers the block as well; the caller then overwrites just the block's own bytes, which
        // leaves canaries before and behind it.
        std::memset(start, kCanaryByte, length);
        // The guard page is entered too, so that a fault on it leads back to the block in front of
        // it.
        std::fill_n(&m_firstPageOf[m_nextPage], pages, static_cast<uint32_t>(m_nextPage));
        m_nextPage += pages;
        ++m_liveCount;
        return block.memory;
    }

    /// Answers the block's size.
    size_t Free(char* memory) {
        const size_t firstPage = m_firstPageOf[Offset(memory) / kPageSize];
        Record& block = m_records[firstPage];
        // A pointer into the middle of a block finds the same record, so only an exact match
        // counts as the start of one.
        if (block.memory != memory)
            Fail(kForeignPointer);
        // Has to come before the canary checks, which would fault on the decommitted pages of a
        // freed block.
        if (!block.live)
            Fail("double free", block);
        char* start = m_arena + firstPage * kPageSize;
        const size_t used = memory - start + block.size;
        const size_t length = LengthOf(block);
        if (!IsFilledWith(start, memory - start, kCanaryByte))
            Fail("underrun, found on freeing", block);
        if (!IsFilledWith(start + used, length - used, kCanaryByte))
            Fail("overrun, found on freeing", block);

        block.live = false;
        CaptureStack(block.freedAt);
        // From here on a touch of these pages faults. The record stays until its first page is
        // used anew, so the report can still show both stacks.
        VirtualFree(start, length, MEM_DECOMMIT);
        --m_liveCount;
        return block.size;
    }

    // The pages of a live block are readable and writable, so a fault that leads to one is put
    // down to its guard page.
    [[noreturn]] void FailAccess(const void* address, const CONTEXT* context) const {
        const Record& block = m_records[m_firstPageOf[Offset(address) / kPageSize]];
        Fail(block.live ? "overrun" : "use after free", block, context);
    }

private:
    using Record = Block<14>;

    static constexpr size_t kPageSize = 4096;
    static constexpr size_t kPageCount = 1 << 17;
    static constexpr size_t kMaxSize = 8 << 20;
    // A live block takes two mappings, of the 65,530 that Linux allows a process under Wine.
    static constexpr size_t kMaxLiveCount = 24'000;

    size_t Offset(const void* address) const {
        return reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(m_arena);
    }

    // Works out the committed length again, without the guard page. The block starts within its
    // first page, so with the offset 3992 and 100 bytes, 4092 is rounded up to 4096.
    size_t LengthOf(const Record& block) const {
        return RoundUp(Offset(block.memory) % kPageSize + std::max<size_t>(block.size, 1), kPageSize);
    }

    bool IsTaken(size_t page) const {
        // A freed block's last pages still name its first page after a shorter block has moved in there.
        const size_t firstPage = m_firstPageOf[page];
        const Record& block = m_records[firstPage];
        // The comparison includes the guard page: a live block of one page with first page 10
        // takes pages 10 and 11.
        return block.live && page <= firstPage + LengthOf(block) / kPageSize;
    }

    // Looks for a run of free pages from m_nextPage on and leaves m_nextPage at its start. If page
    // 10 is free and page 11 is taken, the search goes on at page 12 with nothing found. The
    // number of steps is bounded, so a full arena gives false.
    bool SeekFreePages(size_t count) {
        size_t found = 0;
        for (size_t tried = 0; tried < kPageCount && found < count; ++tried) {
            if (m_nextPage + count > kPageCount) {
                // A run cannot continue from the arena's end to its beginning, so the count starts
                // over at page 0.
                m_nextPage = found = 0;
            } else if (IsTaken(m_nextPage + found)) {
                m_nextPage += found + 1;
                found = 0;
            } else {
                ++found;
            }
        }
        return found == count;
    }

    char* m_arena = nullptr;
    size_t m_nextPage = 0;
    size_t m_liveCount = 0;
    uint32_t m_firstPageOf[kPageCount] = {};
    Record m_records[kPageCount] = {};  // by first page
};

/// Blocks from the process heap, between canaries; freed ones wait, poisoned, in a quarantine.
class CanaryBlocks {
public:
    char* Allocate(size_t size, size_t alignment) {
        // Keeps the sum below from wrapping round to a small allocation.
        if (size > PTRDIFF_MAX)
            return nullptr;
        void* raw = HeapAlloc(GetProcessHeap(), 0, sizeof(Header) + alignment + size + kTailSize);
        if (!raw)
            return nullptr;
        // The header lies directly before the block, wherever alignment puts that. With raw at
        // 4096, a header of 120 bytes and an alignment of 16, 4216 is rounded up to 4224 and the
        // header starts at 4104. HeapFree needs the first address, hence the raw field.
        auto* memory = reinterpret_cast<char*>(RoundUp(reinterpret_cast<uintptr_t>(raw) + sizeof(Header), alignment));
        Header& header = HeaderOf(memory);
        header = {{memory, size, true, {}, {}}, raw, kHeadCanary};
        std::memset(memory + size, kCanaryByte, kTailSize);
        return memory;
    }

    /// Answers the block's size.
    size_t Free(char* memory) {
        Header& header = HeaderOf(memory);
        // Two marks must agree, the canary and the block's own address, so a header that was
        // merely copied along with other bytes does not pass.
        if (header.canary != kHeadCanary || header.block.memory != memory)
            Fail(kForeignPointer);
        const size_t size = header.block.size;
        if (!header.block.live)
            Fail("double free", header.block);
        if (!IsFilledWith(memory + size, kTailSize, kCanaryByte))
            Fail("overrun, found on freeing", header.block);

        header.block.live = false;
        CaptureStack(header.block.freedAt);
        std::memset(memory, kPoisonByte, size);
        // Makes room before the block is added, which also frees the slot used below. The bytes
        // held may exceed the limit by this last block: one of 40 MB stays until the next call of
        // Free or a checkpoint.
        while (m_heldCount == kMaxHeldCount || m_heldBytes > kMaxHeldBytes)
            ReleaseOldest();
        m_held[(m_oldest + m_heldCount++) % kMaxHeldCount] = &header;
        m_heldBytes += size;
        return size;
    }

    void EmptyQuarantine() {
        while (m_heldCount > 0)
            ReleaseOldest();
    }

private:
    struct Header {
        Block<5> block;
        void* raw;
        // Stays the last field, next to the block, so that an underrun meets it before the rest of
        // the header.
        uint64_t canary;
    };

    static constexpr uint64_t kHeadCanary = 0xFDFD'FDFD'FDFD'FDFD;
    static constexpr size_t kTailSize = 16;
    static constexpr size_t kMaxHeldCount = 1 << 15;
    static constexpr size_t kMaxHeldBytes = 32 << 20;

    static Header& HeaderOf(char* memory) { return reinterpret_cast<Header*>(memory)[-1]; }

    // A byte that is no longer poison was written after the free. The check must precede HeapFree,
    // and the stack printed is that of the discovery, not of the write.
    void ReleaseOldest() {
        const Header& header = *m_held[m_oldest];
        if (!IsFilledWith(header.block.memory, header.block.size, kPoisonByte))
            Fail("use after free, found some time after the write", header.block);
        m_oldest = (m_oldest + 1) % kMaxHeldCount;
        --m_heldCount;
        m_heldBytes -= header.block.size;
        HeapFree(GetProcessHeap(), 0, header.raw);
    }

    Header* m_held[kMaxHeldCount] = {};
    size_t m_oldest = 0;
    size_t m_heldCount = 0;
    size_t m_heldBytes = 0;
};

// An SRW lock is not recursive, so nothing that runs under it may come back to Allocate, Free,
// Checkpoint or the counters on the same thread.
constinit SRWLOCK g_lock = SRWLOCK_INIT;
constinit GuardedBlocks g_guarded;
constinit CanaryBlocks g_canaried;
constinit size_t g_allocationsSinceCheckpoint = 0;
constinit size_t g_liveBlocks = 0;
constinit size_t g_liveBytes = 0;
constinit void* g_faultHandler = nullptr;

class Locked {
public:
    Locked() { AcquireSRWLockExclusive(&g_lock); }
    ~Locked() { ReleaseSRWLockExclusive(&g_lock); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

// A poisoned pointer is not a possible address, so the fault does not say what was read; a register still holds it.
bool HoldsPoison(const CONTEXT& c) {
    // The upper half is enough and allows for a member's offset: poison plus 8 ends in E5, but its
    // upper half is unchanged.
    constexpr DWORD64 kPoisonHalf = 0xDDDD'DDDD;
    const DWORD64 registers[] = {c.Rax, c.Rbx, c.Rcx, c.Rdx, c.Rsi, c.Rdi, c.Rbp, c.R8,
                                 c.R9,  c.R10, c.R11, c.R12, c.R13, c.R14, c.R15};
    return std::ranges::any_of(registers, [](DWORD64 value) { return value >> 32 == kPoisonHalf; });
}

// Vectored, so that it comes before every frame-based handler, some of which swallow access violations.
LONG CALLBACK OnException(EXCEPTION_POINTERS* exception) {
    // Takes no lock, because the fault may have come while this thread holds it.
    // ExceptionInformation[1] is the address touched only for access violations, so isAccess is
    // tested before it is used.
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    const bool isAccess = record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION;
    const auto* address = reinterpret_cast<const void*>(record.ExceptionInformation[1]);
    if (isAccess && g_guarded.Owns(address))
        g_guarded.FailAccess(address, exception->ContextRecord);
    // The alignment check of the undefined-behaviour traps may meet the pointer first.
    const bool isTrap = record.ExceptionCode == EXCEPTION_ILLEGAL_INSTRUCTION;
    if ((isAccess || isTrap) && HoldsPoison(*exception->ContextRecord))
        Fail("use after free, through a pointer read from a freed block", exception->ContextRecord);
    return EXCEPTION_CONTINUE_SEARCH;
}

[[gnu::constructor]] void InstallFaultHandler() {
    g_faultHandler = AddVectoredExceptionHandler(TRUE, OnException);
}

[[gnu::destructor]] void RemoveFaultHandler() {
    // A handler left behind would be called after the module's code is unloaded.
    RemoveVectoredExceptionHandler(g_faultHandler);
}

}  // namespace

void* Allocate(size_t size, size_t alignment) noexcept {
    constexpr size_t kSampleInterval = 127;  // a prime, so that it does not fall into step with a loop
    alignment = std::max(alignment, alignof(void*));
    const Locked locked;
    const size_t serial = g_allocationsSinceCheckpoint++;
    char* memory = nullptr;
    // Numbers start at 0 after each checkpoint. Once the budget is spent, one allocation in 127
    // still tries for a guard page.
    if (serial < kGuardBudget || serial % kSampleInterval == 0)
        memory = g_guarded.Allocate(size, alignment);
    if (!memory)
        memory = g_canaried.Allocate(size, alignment);
    if (!memory)
        return nullptr;
    ++g_liveBlocks;
    g_liveBytes += size;
    return std::memset(memory, kFreshByte, size);
}

void Free(void* memory) noexcept {
    if (!memory)
        return;
    const Locked locked;
    auto* bytes = static_cast<char*>(memory);
    // The pool answers the size it recorded, so the count does not depend on what the caller's
    // delete knows.
    g_liveBytes -= g_guarded.Owns(bytes) ? g_guarded.Free(bytes) : g_canaried.Free(bytes);
    --g_liveBlocks;
}

// Emptying the quarantine checks every block in it, so late writes to freed memory come to light
// here. The new count gives the next allocations the guard budget again.
void Checkpoint() noexcept {
    const Locked locked;
    g_canaried.EmptyQuarantine();
    g_allocationsSinceCheckpoint = 0;
}

size_t LiveBlocks() noexcept {
    const Locked locked;
    return g_liveBlocks;
}

size_t LiveBytes() noexcept {
    const Locked locked;
    return g_liveBytes;
}

}  // namespace checkedheap
