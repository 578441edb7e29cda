// GCC has no __try, __except or __finally, so the frames that catch a fault and those that undo on unwinding are made
// by hand, once for each processor.

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "tavlon/imlog.h"
#include "tavlon/wlfaultundo.h"

using wnd_lib::WLFaultUndo;

namespace {

/// Room for the items of a deep stack before the record needs more.
constexpr unsigned kFirstCapacity = 256;

using OnFault = void (*)(const EXCEPTION_POINTERS*);

/// Codes from here up are errors; the ones below include GCC's own exceptions and messages for a debugger.
constexpr DWORD kFirstFaultCode = 0x80000000;

/// The stack grows down: what lies deeper belongs to frames called later.
bool IsDeeper(const void* place, const void* mark) {
    return reinterpret_cast<std::uintptr_t>(place) < reinterpret_cast<std::uintptr_t>(mark);
}

/// The stack that a thread keeps free at its end for handling an overflow: the system's dispatch, the filters and the
/// undo steps of the frames that the overflow cuts short all run there, before anything is unwound.
constexpr ULONG kOverflowRoom = 64 * 1024;
constexpr std::uintptr_t kPageSize = 4096;

/// Where the thread's stack keeps its guard page: at the top of the room kept for an overflow, over a page that is
/// never accessible. Null where `frame` lies no higher, since a guard there could not go on after an overflow, and
/// where the stack is too small to keep the room.
char* StackGuardPageBelow(const void* frame) {
    ULONG room = kOverflowRoom;
    if (!::SetThreadStackGuarantee(&room))
        return nullptr;
    room = std::max(room, kOverflowRoom);  // it answers the room kept before, which may be more
    MEMORY_BASIC_INFORMATION stack{};
    ::VirtualQuery(&stack, &stack, sizeof stack);
    char* const guard = static_cast<char*>(stack.AllocationBase) + kPageSize + room;
    return IsDeeper(frame, guard + kPageSize) ? nullptr : guard;
}

// Fields of the thread's own block, where reading them costs a tenth of asking the system.
#ifdef _WIN64
#define QUILLET_THREAD_BLOCK "%%gs:"
constexpr int kStackLimit = 0x10, kDeallocationStack = 0x1478, kGuaranteedStackBytes = 0x1748;
#else
#define QUILLET_THREAD_BLOCK "%%fs:"
constexpr int kStackLimit = 0x8, kDeallocationStack = 0xE0C, kGuaranteedStackBytes = 0xF78;
#endif

template <int kOffset, class Field>
Field ThreadField() {
    Field field;
    __asm__("mov " QUILLET_THREAD_BLOCK "%c1, %0" : "=r"(field) : "i"(kOffset));
    return field;
}

template <int kOffset, class Field>
void SetThreadField(Field field) {
    __asm__ volatile("mov %0, " QUILLET_THREAD_BLOCK "%c1" : : "r"(field), "i"(kOffset) : "memory");
}

/// Whether the thread keeps the room and its stack has its guard page above it. An overflow lets the stack's limit
/// down into the room, whoever catches it: the system's dispatch of a timer's call-back does too, and puts nothing
/// back.
bool StackEndGuarded() {
    const auto room = ThreadField<kGuaranteedStackBytes, ULONG>();
    const auto bottom = ThreadField<kDeallocationStack, std::uintptr_t>();
    return room >= kOverflowRoom && ThreadField<kStackLimit, std::uintptr_t>() >= bottom + kPageSize + room;
}

/// Puts the stack's guard page back, for a guard whose frame lies at `frame`. An overflow takes the page away, to give
/// its handler the room, and the system does not put it back: without it the next overflow runs off the stack's end,
/// which ends the process without a word.
void GuardStackEnd(const void* frame) {
    char* const guard = StackGuardPageBelow(frame);
    MEMORY_BASIC_INFORMATION page{};
    if (!guard || !::VirtualQuery(guard, &page, sizeof page))
        return;
    // A page that the stack has never reached lies below the guard page that the system moves down as it grows.
    if (page.State != MEM_COMMIT)
        return;
    DWORD old = 0;
    if ((page.Protect & PAGE_GUARD) || ::VirtualProtect(guard, kPageSize, PAGE_READWRITE | PAGE_GUARD, &old))
        SetThreadField<kStackLimit>(reinterpret_cast<std::uintptr_t>(guard + kPageSize));  // as before the overflow
}

/// For a way in or a guard whose frame lies at `frame`, before it calls anything.
void KeepStackEndGuarded(const void* frame) {
    if (!StackEndGuarded())
        GuardStackEnd(frame);
}

void LogStepFault(const EXCEPTION_POINTERS* fault) {
    IM_LOG_ERR("FaultUndo : a step faulted, code %08lx at %p", fault->ExceptionRecord->ExceptionCode,
               fault->ExceptionRecord->ExceptionAddress);
}

// The filter runs before anything is unwound, while the frames that the fault cuts short still hold their undo steps:
// those that lie deeper in the stack than the guard's own frame. A guard further out keeps its own. A guard that lies
// so near the stack's end that it could not put the guard page back leaves an overflow to one further out.
LONG FilterFault(EXCEPTION_POINTERS* fault, const void* guard, OnFault onFault) {
    const DWORD code = fault->ExceptionRecord->ExceptionCode;
    if (code < kFirstFaultCode || (code == EXCEPTION_STACK_OVERFLOW && !StackGuardPageBelow(guard)))
        return EXCEPTION_CONTINUE_SEARCH;
    if (onFault)
        onFault(fault);
    WLFaultUndo::UndoBackTo(guard);
    return EXCEPTION_EXECUTE_HANDLER;
}

[[noreturn]] void OutOfMemory() {
    ::RaiseFailFastException(nullptr, nullptr, 0);  // nothing else could keep the steps in order
    __builtin_unreachable();
}

}  // namespace

DWORD WLFaultUndo::s_slot = TLS_OUT_OF_INDEXES;

WLFaultUndo::Thread& WLFaultUndo::SlowThread() {
    // A host may make a step before anything else of the library, on any thread, so the slot comes on first use.
    if (s_slot == TLS_OUT_OF_INDEXES) {
        const DWORD slot = ::TlsAlloc();
        if (slot == TLS_OUT_OF_INDEXES)
            OutOfMemory();
        if (::InterlockedCompareExchange(reinterpret_cast<volatile LONG*>(&s_slot), static_cast<LONG>(slot),
                                         static_cast<LONG>(TLS_OUT_OF_INDEXES)) !=
            static_cast<LONG>(TLS_OUT_OF_INDEXES))
            ::TlsFree(slot);  // another thread came first
    }
    // Reading the slot sets the thread's last error, which a step leaves as the host had it.
    const DWORD lastError = ::GetLastError();
    auto* thread = static_cast<Thread*>(::TlsGetValue(s_slot));
    if (!thread) {
        const HANDLE heap = ::GetProcessHeap();
        thread = static_cast<Thread*>(::HeapAlloc(heap, 0, sizeof(Thread)));
        auto* items = static_cast<Item*>(::HeapAlloc(heap, 0, sizeof(Item) * kFirstCapacity));
        if (!thread || !items)
            OutOfMemory();
        *thread = {items, 0, kFirstCapacity};
        ::TlsSetValue(s_slot, thread);
    }
    ::SetLastError(lastError);
    return *thread;
}

struct WLFaultUndo::ThreadRecords {
    /// Lets the calling thread's record go, as the thread ends or the library leaves the process.
    static void End() {
        if (s_slot == TLS_OUT_OF_INDEXES)
            return;
        auto* thread = static_cast<Thread*>(::TlsGetValue(s_slot));
        if (!thread)
            return;
        ::TlsSetValue(s_slot, nullptr);
        ::HeapFree(::GetProcessHeap(), 0, thread->items);
        ::HeapFree(::GetProcessHeap(), 0, thread);
    }
    static void Free() {
        if (s_slot != TLS_OUT_OF_INDEXES)
            ::TlsFree(std::exchange(s_slot, TLS_OUT_OF_INDEXES));
    }
};

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    if (reason == DLL_THREAD_DETACH || reason == DLL_PROCESS_DETACH)
        WLFaultUndo::ThreadRecords::End();
    if (reason == DLL_PROCESS_DETACH)
        WLFaultUndo::ThreadRecords::Free();
    return TRUE;
}

void WLFaultUndo::Grow(Thread& thread) {
    auto* grown =
        static_cast<Item*>(::HeapReAlloc(::GetProcessHeap(), 0, thread.items, sizeof(Item) * thread.capacity * 2));
    if (!grown)
        OutOfMemory();
    thread.items = grown;
    thread.capacity *= 2;
}

void WLFaultUndo::UndoInnermost(Thread& thread) {
    const Item item = thread.items[--thread.count];
    if (!item.IsStep())
        return;
    // The step may end itself, and a fault inside it must not keep the steps after it from running.
    const auto* step = reinterpret_cast<const WLFaultUndo*>(item.place);
    CallCatchingFaults(step->m_undo, step->m_context, LogStepFault);
}

WLFaultUndo* WLFaultUndo::Innermost() {
    const Thread& thread = ThisThread();
    const std::uintptr_t floor = LiveFloor();
    for (unsigned index = thread.count; index-- > 0;) {
        if (const Item& item = thread.items[index]; item.IsStep() && item.place >= floor)
            return reinterpret_cast<WLFaultUndo*>(item.place);
    }
    return nullptr;
}

#ifdef _WIN64

std::uintptr_t WLFaultUndo::LiveFloor() {
    return StackPointer();
}

void WLFaultUndo::DropBelow(Thread& thread, std::uintptr_t mark) {
    while (thread.count && thread.items[thread.count - 1].place < mark)
        --thread.count;
}

void WLFaultUndo::DropAbandoned(Thread& thread, std::uintptr_t place, std::uintptr_t stack) {
    DropBelow(thread, stack);
    // A step recorded where a new one is being made is gone, as a host that lands in the frame that called makes the
    // same call again in the same places; so is every step recorded after it, whose life lay inside its own.
    for (unsigned index = thread.count; index-- > 0 && thread.items[index].place <= place;) {
        if (thread.items[index].place == place) {
            thread.count = index;
            return;
        }
    }
}

void WLFaultUndo::UndoBackTo(const void* mark) {
    Thread& thread = ThisThread();
    while (thread.count && (!mark || thread.items[thread.count - 1].place < reinterpret_cast<std::uintptr_t>(mark)))
        UndoInnermost(thread);
}

extern "C" [[gnu::used]] EXCEPTION_DISPOSITION wl_on_unwind(EXCEPTION_RECORD* record, void* frame, CONTEXT*, void*) {
    if (record->ExceptionFlags & EXCEPTION_UNWINDING)
        WLFaultUndo::UndoBackTo(frame);
    return ExceptionContinueSearch;
}

/// Calls `function(context)`; when a handler further out unwinds past the call, runs the undo steps inside it, among
/// them those that a host's frames hold.
extern "C" void wl_call_unwinding(void (*function)(void*), void* context);

// The handler is asked only while the stack is unwound, and the frame it is given is the stack pointer after the
// prologue: every step of the call lies below it.
__asm__(R"(
    .text
    .globl wl_call_unwinding
    .seh_proc wl_call_unwinding
wl_call_unwinding:
    sub $40, %rsp
    .seh_stackalloc 40
    .seh_endprologue
    .seh_handler wl_on_unwind, @unwind
    mov %rcx, %rax
    mov %rdx, %rcx
    call *%rax
    nop
    add $40, %rsp
    ret
    .seh_endproc
)");

extern "C" [[gnu::used]] LONG wl_filter_guarded(EXCEPTION_POINTERS* fault, void* frame) {
    return FilterFault(fault, frame, *reinterpret_cast<OnFault*>(static_cast<char*>(frame) + 32));
}

extern "C" bool wl_call_guarded(void (*function)(void*), void* context, OnFault onFault);

// The handler data is a scope table of one entry: the guarded range, its filter, and where to go on after a fault.
// The filter is given the frame, the stack pointer after the prologue, above whose shadow space `onFault` is kept.
__asm__(R"(
    .text
    .globl wl_call_guarded
    .seh_proc wl_call_guarded
wl_call_guarded:
    sub $56, %rsp
    .seh_stackalloc 56
    .seh_endprologue
    .seh_handler __C_specific_handler, @except
    mov %r8, 32(%rsp)
    mov %rcx, %rax
    mov %rdx, %rcx
.Lguarded_begin:
    call *%rax
    mov $1, %eax
.Lguarded_end:
    add $56, %rsp
    ret
.Lguarded_fault:
    xor %eax, %eax
    add $56, %rsp
    ret
    .seh_handlerdata
    .long 1
    .rva .Lguarded_begin, .Lguarded_end, wl_filter_guarded, .Lguarded_fault
    .text
    .seh_endproc
)");

bool WLFaultUndo::CallCatchingFaults(void (*function)(void*), void* context, OnFault onFault) {
    DropBelow(ThisThread(), reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));  // nothing of it is made yet
    KeepStackEndGuarded(__builtin_frame_address(0));
    if (wl_call_guarded(function, context, onFault))
        return true;
    GuardStackEnd(__builtin_frame_address(0));  // the stack is unwound
    return false;
}

void WLFaultUndo::UndoUnwoundFrame(const EXCEPTION_RECORD* record, const DISPATCHER_CONTEXT* dispatch) {
    // GCC's own exceptions, thrown or forced, end the frames with their destructors.
    constexpr DWORD kGccExceptionMask = 0xF0FFFFFF, kGccException = 0x20474343;
    const DWORD flags = record->ExceptionFlags;
    if (!ThisThread().count || !(flags & EXCEPTION_UNWINDING) || (flags & EXCEPTION_TARGET_UNWIND) ||
        (record->ExceptionCode & kGccExceptionMask) == kGccException)
        return;
    // The frame's steps lie below the stack pointer of its caller.
    CONTEXT caller = *dispatch->ContextRecord;
    void* handlerData = nullptr;
    DWORD64 establisher = 0;
    ::RtlVirtualUnwind(UNW_FLAG_NHANDLER, dispatch->ImageBase, dispatch->ControlPc, dispatch->FunctionEntry, &caller,
                       &handlerData, &establisher, nullptr);
    UndoBackTo(reinterpret_cast<const void*>(caller.Rsp));
}

#else

namespace {

/// A guard's entry in the thread's list of exception handlers, followed by what it needs to go on after a fault.
struct GuardFrame : WLFaultUndo::HandlerEntry {
    /// `frame` is the top of the guard's own frame, which holds no other entry.
    GuardFrame(OnFault onFault, const void* frame)
        : HandlerEntry(OnException, reinterpret_cast<std::uintptr_t>(frame), false), onFault(onFault) {}
    /// A guard never runs early, so whatever a deeper frame left in the list goes with it.
    ~GuardFrame() { __writefsdword(kHandlerList, outer); }
    GuardFrame(const GuardFrame&) = delete;
    GuardFrame& operator=(const GuardFrame&) = delete;

    static EXCEPTION_DISPOSITION OnException(EXCEPTION_RECORD* record, void* entry, CONTEXT* context, void*) {
        auto* frame = static_cast<GuardFrame*>(static_cast<HandlerEntry*>(entry));
        EXCEPTION_POINTERS fault = {record, context};
        if (record->ExceptionFlags & EXCEPTION_UNWIND) {
            frame->Unwound();
            return ExceptionContinueSearch;
        }
        if (FilterFault(&fault, frame, frame->onFault) == EXCEPTION_CONTINUE_SEARCH)
            return ExceptionContinueSearch;

        GuardFrame* volatile target = frame;  // RtlUnwind does not preserve registers
        ::RtlUnwind(frame, nullptr, record, nullptr);
        __builtin_longjmp(target->jumpBuffer, 1);
    }

    OnFault onFault;
    void* jumpBuffer[5] = {};
};

/// A word of the thread's information block, read so that the compiler takes the offset for no object's bounds.
DWORD ThreadWord(DWORD offset) {
    DWORD word;
    __asm__("movl %%fs:(%1), %0" : "=r"(word) : "r"(offset));
    return word;
}

DWORD HandlerListHead() {
    return __readfsdword(WLFaultUndo::HandlerEntry::kHandlerList);
}

}  // namespace

std::uintptr_t WLFaultUndo::LiveFloor() {
    return std::max<std::uintptr_t>(HandlerListHead(), StackPointer());
}

void WLFaultUndo::HandlerEntry::DropBelow(Thread& thread, std::uintptr_t mark) {
    while (thread.count) {
        const unsigned carrier = Carrier(thread, thread.count - 1);
        if (thread.items[carrier].place >= mark)
            return;
        thread.count = carrier;
    }
}

std::uintptr_t WLFaultUndo::HandlerEntry::MendHead(Thread& thread, std::uintptr_t floor, std::uintptr_t place) {
    unsigned first = thread.count;
    while (first && thread.items[Carrier(thread, first - 1)].place < floor)
        first = Carrier(thread, first - 1);
    // An item recorded where a new entry is being made is gone, as a host that lands in the frame that called makes
    // the same call again in the same places, and so is every item recorded after it: they lay inside its life. The
    // search ends at an entry above the place, which belongs to a frame outside; riders of its own frame may lie
    // above it.
    for (unsigned index = first; place && index-- > 0;) {
        const Item& item = thread.items[index];
        if (item.place == place) {
            first = Carrier(thread, index);
            break;
        }
        if (item.listed && item.place > place)
            break;
    }
    // The gone entries were linked in turn over the one before, so the outermost of them had linked over what lies
    // outside them all: live, unless a host's own abandoned entry lies there.
    std::uintptr_t head = HandlerListHead();
    if (first < thread.count && thread.items[first].listed)
        head = thread.items[first].outer;
    thread.count = first;
    __writefsdword(kHandlerList, head);
    return head;
}

void WLFaultUndo::HandlerEntry::MendForWayIn(std::uintptr_t floor) {
    Thread& thread = ThisThread();
    std::uintptr_t head = HandlerListHead();
    if (head < floor)
        head = MendHead(thread, floor, 0);
    DropBelow(thread, std::max(head, floor));
}

unsigned WLFaultUndo::HandlerEntry::Carrier(const Thread& thread, unsigned index) {
    while (index > 0 && !thread.items[index].listed)
        --index;
    return index;
}

void WLFaultUndo::UndoBackTo(const void* mark) {
    Thread& thread = ThisThread();
    const std::uintptr_t bound = mark ? reinterpret_cast<std::uintptr_t>(mark) : UINTPTR_MAX;
    unsigned first = thread.count;
    while (first && thread.items[first - 1].place < bound)
        --first;
    if (first == thread.count)
        return;

    // The live entries are those that the list leads to from its head; those of the record that it does not lead to
    // lay in frames abandoned without unwinding, and so do their riders.
    const std::uintptr_t low = ThreadWord(offsetof(NT_TIB, StackLimit));
    const std::uintptr_t high = std::min<std::uintptr_t>(bound, ThreadWord(offsetof(NT_TIB, StackBase)));
    for (auto* entry = reinterpret_cast<const HandlerEntry*>(HandlerListHead());;
         entry = reinterpret_cast<const HandlerEntry*>(entry->outer)) {
        if (const auto place = reinterpret_cast<std::uintptr_t>(entry); place < low || place >= high)
            break;
        if (entry->handler != &OnUnwind && entry->handler != &GuardFrame::OnException)
            continue;
        if (const unsigned index = entry->index; index >= first && index < thread.count &&
                                                 thread.items[index].place == reinterpret_cast<std::uintptr_t>(entry))
            thread.items[index].reached = true;
    }
    unsigned kept = first;
    bool carrierReached = false;
    for (unsigned index = first; index < thread.count; ++index) {
        Item item = thread.items[index];
        if (item.listed)
            carrierReached = item.reached;
        if (!carrierReached)
            continue;
        item.reached = false;
        reinterpret_cast<HandlerEntry*>(item.place)->index = kept;
        thread.items[kept++] = item;
    }
    thread.count = kept;
    while (thread.count > first)
        UndoInnermost(thread);
}

bool WLFaultUndo::CallCatchingFaults(void (*function)(void*), void* context, OnFault onFault) {
    KeepStackEndGuarded(__builtin_frame_address(0));
    GuardFrame frame(onFault, __builtin_frame_address(0));
    if (__builtin_setjmp(frame.jumpBuffer)) {
        GuardStackEnd(&frame);  // the stack is unwound
        return false;
    }
    function(context);
    return true;
}

EXCEPTION_DISPOSITION WLFaultUndo::OnUnwind(EXCEPTION_RECORD* record, void* entry, CONTEXT*, void*) {
    if (!(record->ExceptionFlags & EXCEPTION_UNWIND))
        return ExceptionContinueSearch;
    Thread& thread = ThisThread();
    const unsigned index = static_cast<const HandlerEntry*>(entry)->index;
    if (index >= thread.count || thread.items[index].place != reinterpret_cast<std::uintptr_t>(entry))
        return ExceptionContinueSearch;  // a filter has run it
    // What the record holds after its riders lay in frames that this unwinding has passed already, or abandoned.
    unsigned end = index + 1;
    while (end < thread.count && !thread.items[end].listed)
        ++end;
    thread.count = end;
    while (thread.count > index)
        UndoInnermost(thread);
    return ExceptionContinueSearch;
}

#endif

void WLFaultUndo::CallFromSystem(void (*function)(void*), void* context) {
    // Nothing of this call is made yet, so whatever lies in its frame or below was left by frames abandoned without
    // unwinding: it is neither run nor followed.
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
#ifdef _WIN64
    DropBelow(ThisThread(), frame);
#else
    HandlerEntry::MendForWayIn(frame);
#endif
    KeepStackEndGuarded(__builtin_frame_address(0));
    // A way in holds nothing of its own, so it leaves the record, and on x86 the list, as it found them, whatever
    // the call left. What ran meanwhile stays off the record.
    const struct Restoring {
        ~Restoring() {
            if (count < thread.count)
                thread.count = count;
#ifndef _WIN64
            __writefsdword(HandlerEntry::kHandlerList, head);
#endif
        }
        Thread& thread;
        unsigned count;
#ifndef _WIN64
        DWORD head;
#endif
    } restoring{ThisThread(), ThisThread().count
#ifndef _WIN64
                ,
                HandlerListHead()
#endif
    };
#ifdef _WIN64
    wl_call_unwinding(function, context);
#else
    function(context);  // each step inside is an entry of the handlers' list, or rides on one
#endif
}
