// GCC has no __finally, so the frame that undoes on unwinding is made by hand, once for each processor.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <utility>

#include "tavlon/wlfaultundo.h"

using wnd_lib::WLFaultUndo;

WLFaultUndo* WLFaultUndo::s_innermost = nullptr;

namespace {

/// The stack grows down: what lies deeper belongs to frames called later.
bool IsDeeper(const void* place, const void* mark) {
    return reinterpret_cast<std::uintptr_t>(place) < reinterpret_cast<std::uintptr_t>(mark);
}

}  // namespace

void WLFaultUndo::UndoBackTo(const void* mark) {
    while (s_innermost && (!mark || IsDeeper(s_innermost, mark))) {
        const WLFaultUndo* step = std::exchange(s_innermost, s_innermost->m_outer);
        step->m_undo(step->m_context);  // which may end the step itself
    }
}

/// Calls `function(context)`; when a handler further out unwinds past the call, runs the undo steps inside it.
extern "C" void wl_call_unwinding(void (*function)(void*), void* context);

#ifdef _WIN64

extern "C" [[gnu::used]] EXCEPTION_DISPOSITION wl_on_unwind(EXCEPTION_RECORD* record, void* frame, CONTEXT*, void*) {
    if (record->ExceptionFlags & EXCEPTION_UNWINDING)
        WLFaultUndo::UndoBackTo(frame);
    return ExceptionContinueSearch;
}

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

#else

namespace {

/// An entry of the thread's list of exception handlers. The system unwinds the list from the innermost entry; a C++
/// exception that passes through takes the entry out with the destructor.
struct UnwindingFrame {
    UnwindingFrame() : outer(__readfsdword(kHandlerList)) {
        __writefsdword(kHandlerList, reinterpret_cast<DWORD>(this));
    }
    ~UnwindingFrame() { __writefsdword(kHandlerList, outer); }
    UnwindingFrame(const UnwindingFrame&) = delete;
    UnwindingFrame& operator=(const UnwindingFrame&) = delete;

    static EXCEPTION_DISPOSITION OnException(EXCEPTION_RECORD* record, UnwindingFrame* frame, CONTEXT*, void*) {
        if (record->ExceptionFlags & EXCEPTION_UNWIND)
            WLFaultUndo::UndoBackTo(frame);
        return ExceptionContinueSearch;
    }

    static constexpr DWORD kHandlerList = offsetof(NT_TIB, ExceptionList);

    DWORD outer;
    EXCEPTION_DISPOSITION (*handler)(EXCEPTION_RECORD*, UnwindingFrame*, CONTEXT*, void*) = OnException;
};

}  // namespace

extern "C" void wl_call_unwinding(void (*function)(void*), void* context) {
    const UnwindingFrame frame;
    function(context);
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
    wl_call_unwinding(function, context);
}
