// GCC has no __try, __except or __finally, so the frames that catch a fault and those that undo on unwinding are made
// by hand, once for each processor.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <utility>

#include "tavlon/imlog.h"
#include "tavlon/wlfaultundo.h"

using wnd_lib::WLFaultUndo;

WLFaultUndo* WLFaultUndo::s_innermost = nullptr;

namespace {

using OnFault = void (*)(const EXCEPTION_POINTERS*);

/// Codes from here up are errors; the ones below include GCC's own exceptions and messages for a debugger.
constexpr DWORD kFirstFaultCode = 0x80000000;

/// The stack grows down: what lies deeper belongs to frames called later.
bool IsDeeper(const void* place, const void* mark) {
    return reinterpret_cast<std::uintptr_t>(place) < reinterpret_cast<std::uintptr_t>(mark);
}

void LogStepFault(const EXCEPTION_POINTERS* fault) {
    IM_LOG_ERR("FaultUndo : a step faulted, code %08lx at %p", fault->ExceptionRecord->ExceptionCode,
               fault->ExceptionRecord->ExceptionAddress);
}

// The filter runs before anything is unwound, while the frames that the fault cuts short still hold their undo steps:
// those that lie deeper in the stack than the guard's own frame. A guard further out keeps its own.
LONG FilterFault(EXCEPTION_POINTERS* fault, const void* guard, OnFault onFault) {
    if (fault->ExceptionRecord->ExceptionCode < kFirstFaultCode)
        return EXCEPTION_CONTINUE_SEARCH;
    if (onFault)
        onFault(fault);
    WLFaultUndo::UndoBackTo(guard);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

const WLFaultUndo* WLFaultUndo::UndoInnermost() {
    const WLFaultUndo* step = std::exchange(s_innermost, s_innermost->m_outer);
    // The step may end itself, and a fault inside it must not keep the steps after it from running.
    CallCatchingFaults(step->m_undo, step->m_context, LogStepFault);
    return step;
}

void WLFaultUndo::UndoBackTo(const void* mark) {
    while (s_innermost && (!mark || IsDeeper(s_innermost, mark)))
        UndoInnermost();
}

void WLFaultUndo::UndoThrough(const WLFaultUndo* step) {
    // A step that a filter has run already is no longer on the chain.
    for (const WLFaultUndo* listed = s_innermost; listed; listed = listed->m_outer) {
        if (listed == step) {
            while (UndoInnermost() != step) {
            }
            return;
        }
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
    return wl_call_guarded(function, context, onFault);
}

void WLFaultUndo::UndoUnwoundFrame(const EXCEPTION_RECORD* record, const DISPATCHER_CONTEXT* dispatch) {
    // GCC's own exceptions, thrown or forced, end the frames with their destructors.
    constexpr DWORD kGccExceptionMask = 0xF0FFFFFF, kGccException = 0x20474343;
    const DWORD flags = record->ExceptionFlags;
    if (!s_innermost || !(flags & EXCEPTION_UNWINDING) || (flags & EXCEPTION_TARGET_UNWIND) ||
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
    explicit GuardFrame(OnFault onFault) : HandlerEntry(OnException), onFault(onFault) {}
    /// A guard never runs early, so whatever a deeper frame left in the list goes with it.
    ~GuardFrame() { __writefsdword(kHandlerList, outer); }
    GuardFrame(const GuardFrame&) = delete;
    GuardFrame& operator=(const GuardFrame&) = delete;

    static EXCEPTION_DISPOSITION OnException(EXCEPTION_RECORD* record, void* entry, CONTEXT* context, void*) {
        auto* frame = static_cast<GuardFrame*>(static_cast<HandlerEntry*>(entry));
        EXCEPTION_POINTERS fault = {record, context};
        if ((record->ExceptionFlags & EXCEPTION_UNWIND) ||
            FilterFault(&fault, frame, frame->onFault) == EXCEPTION_CONTINUE_SEARCH)
            return ExceptionContinueSearch;

        GuardFrame* volatile target = frame;  // RtlUnwind does not preserve registers
        ::RtlUnwind(frame, nullptr, record, nullptr);
        __builtin_longjmp(target->jumpBuffer, 1);
    }

    OnFault onFault;
    void* jumpBuffer[5] = {};
};

}  // namespace

bool WLFaultUndo::CallCatchingFaults(void (*function)(void*), void* context, OnFault onFault) {
    GuardFrame frame(onFault);
    if (__builtin_setjmp(frame.jumpBuffer))
        return false;
    function(context);
    return true;
}

EXCEPTION_DISPOSITION WLFaultUndo::OnUnwind(EXCEPTION_RECORD* record, void* entry, CONTEXT*, void*) {
    if (record->ExceptionFlags & EXCEPTION_UNWIND)
        UndoThrough(static_cast<const WLFaultUndo*>(entry));
    return ExceptionContinueSearch;
}

#endif

void WLFaultUndo::CallFromSystem(void (*function)(void*), void* context) {
    // Nothing of this call is under way yet, so a step deeper than here was left by frames abandoned without
    // unwinding: its frame is gone, and it is neither run nor followed.
    WLFaultUndo*& innermost = s_innermost;
    if (innermost && IsDeeper(innermost, __builtin_frame_address(0)))
        innermost = nullptr;
    // Whatever the call leaves, the steps outside it are as they were.
    const struct Restoring {
        ~Restoring() { innermost = mark; }
        WLFaultUndo*& innermost;
        WLFaultUndo* mark;
    } restoring{innermost, innermost};
#ifdef _WIN64
    wl_call_unwinding(function, context);
#else
    function(context);  // each step inside is an entry of the handlers' list
#endif
}
