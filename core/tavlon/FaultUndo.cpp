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

/// Room for the steps and entries of a deep stack before the record needs the heap.
constexpr unsigned kFirstCapacity = 256;

WLFaultUndo* g_firstSteps[kFirstCapacity];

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

/// Doubles a record kept off the stack. The first storage is static and stays; a grown one goes when it grows again.
template <class Item>
void GrowRecord(Item*& items, unsigned& capacity, const Item* first) {
    const HANDLE heap = ::GetProcessHeap();
    auto* grown = static_cast<Item*>(::HeapAlloc(heap, 0, sizeof(Item) * capacity * 2));
    if (!grown)
        ::RaiseFailFastException(nullptr, nullptr, 0);  // nothing else could keep the steps in order
    std::copy_n(items, capacity, grown);
    if (items != first)
        ::HeapFree(heap, 0, items);
    items = grown;
    capacity *= 2;
}

}  // namespace

WLFaultUndo** WLFaultUndo::s_steps = g_firstSteps;
unsigned WLFaultUndo::s_depth = 0;
unsigned WLFaultUndo::s_capacity = kFirstCapacity;

void WLFaultUndo::Grow() {
    GrowRecord(s_steps, s_capacity, g_firstSteps);
}

void WLFaultUndo::DropBelow(const void* mark) {
    while (s_depth && IsDeeper(s_steps[s_depth - 1], mark))
        --s_depth;
}

void WLFaultUndo::DropAbandoned(const WLFaultUndo* step, const void* stack) {
    DropBelow(stack);
    // A step recorded where a new one is being made is gone, as a host that lands in the frame that called makes the
    // same call again in the same places; so is every step recorded after it, whose life lay inside its own.
    const auto place = reinterpret_cast<std::uintptr_t>(step);
    for (unsigned depth = s_depth; depth-- > 0 && reinterpret_cast<std::uintptr_t>(s_steps[depth]) <= place;) {
        if (s_steps[depth] == step) {
            s_depth = depth;
            return;
        }
    }
}

const WLFaultUndo* WLFaultUndo::UndoInnermost() {
    const WLFaultUndo* step = s_steps[--s_depth];
    // The step may end itself, and a fault inside it must not keep the steps after it from running.
    CallCatchingFaults(step->m_undo, step->m_context, LogStepFault);
    return step;
}

void WLFaultUndo::UndoBackTo(const void* mark) {
    while (s_depth && (!mark || IsDeeper(s_steps[s_depth - 1], mark)))
        UndoInnermost();
}

void WLFaultUndo::UndoThrough(const WLFaultUndo* step) {
    // A step that a filter has run already is no longer on the chain.
    if (step->m_depth >= s_depth || s_steps[step->m_depth] != step)
        return;
    while (UndoInnermost() != step) {
    }
}

#ifdef _WIN64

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
    DropBelow(__builtin_frame_address(0));  // nothing of the call is under way yet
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
    if (!s_depth || !(flags & EXCEPTION_UNWINDING) || (flags & EXCEPTION_TARGET_UNWIND) ||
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

WLFaultUndo::HandlerEntry::Listed g_firstListed[kFirstCapacity];

/// A guard's entry in the thread's list of exception handlers, followed by what it needs to go on after a fault.
struct GuardFrame : WLFaultUndo::HandlerEntry {
    /// `frame` is the top of the guard's own frame, which holds no other entry.
    GuardFrame(OnFault onFault, const void* frame) : HandlerEntry(OnException, frame), onFault(onFault) {}
    /// A guard never runs early, so whatever a deeper frame left in the list goes with it.
    ~GuardFrame() {
        __writefsdword(kHandlerList, outer);
        Unlisted();
    }
    GuardFrame(const GuardFrame&) = delete;
    GuardFrame& operator=(const GuardFrame&) = delete;

    static EXCEPTION_DISPOSITION OnException(EXCEPTION_RECORD* record, void* entry, CONTEXT* context, void*) {
        auto* frame = static_cast<GuardFrame*>(static_cast<HandlerEntry*>(entry));
        EXCEPTION_POINTERS fault = {record, context};
        if (record->ExceptionFlags & EXCEPTION_UNWIND) {
            frame->Unlisted();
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

}  // namespace

WLFaultUndo::HandlerEntry::Listed* WLFaultUndo::HandlerEntry::s_list = g_firstListed;
unsigned WLFaultUndo::HandlerEntry::s_listed = 0;
unsigned WLFaultUndo::HandlerEntry::s_listCapacity = kFirstCapacity;

void WLFaultUndo::HandlerEntry::GrowList() {
    GrowRecord(s_list, s_listCapacity, g_firstListed);
}

DWORD WLFaultUndo::HandlerEntry::OuterOfAbandoned(DWORD head, std::uintptr_t gone, std::uintptr_t self) {
    // The library's entries that lie below the mark were linked in turn over the one before, so the outermost of them
    // had linked over what lies outside them all: live, unless a host's own abandoned entry lies there.
    while (s_listed && s_list[s_listed - 1].entry < gone)
        head = s_list[--s_listed].outer;
    // An entry recorded where a new one is being made is gone, as a host that lands in the frame that called makes
    // the same call again in the same places; so is every entry recorded after it, whose life lay inside its own.
    for (unsigned place = self ? s_listed : 0; place-- > 0;) {
        if (s_list[place].entry == self) {
            s_listed = place;
            return s_list[place].outer;
        }
    }
    return head;
}

void WLFaultUndo::HandlerEntry::LinkOverAbandoned(std::uintptr_t gone) {
    outer = OuterOfAbandoned(outer, gone, reinterpret_cast<std::uintptr_t>(this));
    Link();
}

void WLFaultUndo::HandlerEntry::PassAbandoned(const void* gone) {
    const DWORD head = __readfsdword(kHandlerList);
    const auto mark = reinterpret_cast<std::uintptr_t>(gone);
    if (head < mark)
        __writefsdword(kHandlerList, OuterOfAbandoned(head, mark, 0));
}

bool WLFaultUndo::CallCatchingFaults(void (*function)(void*), void* context, OnFault onFault) {
    DropBelow(__builtin_frame_address(0));  // nothing of the call is under way yet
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
    if (record->ExceptionFlags & EXCEPTION_UNWIND) {
        static_cast<const HandlerEntry*>(entry)->Unlisted();
        UndoThrough(static_cast<const WLFaultUndo*>(entry));
    }
    return ExceptionContinueSearch;
}

#endif

void WLFaultUndo::CallFromSystem(void (*function)(void*), void* context) {
    // Nothing of this call is under way yet, so a step deeper than here was left by frames abandoned without
    // unwinding: its frame is gone, and it is neither run nor followed.
    DropBelow(__builtin_frame_address(0));
    KeepStackEndGuarded(__builtin_frame_address(0));
#ifndef _WIN64
    HandlerEntry::PassAbandoned(__builtin_frame_address(0));
#endif
    // Whatever the call leaves, the steps outside it are as they were. Those that ran meanwhile stay off the chain.
    const struct Restoring {
        ~Restoring() {
            if (mark < depth)
                depth = mark;
        }
        unsigned& depth;
        unsigned mark;
    } restoring{s_depth, s_depth};
#ifdef _WIN64
    wl_call_unwinding(function, context);
#else
    function(context);  // each step inside is an entry of the handlers' list
#endif
}
