// GCC has no __try, so this is __try and __except by hand, once for each processor.

#include "FaultGuard.h"

#include <windows.h>

#include <utility>

#include "corvane/crashreport.h"
#include "tavlon/wlfaultundo.h"

using wnd_lib::WLFaultUndo;

namespace {

/// Codes from here up are errors; the ones below include GCC's own exceptions and messages for a debugger.
constexpr DWORD kFirstFaultCode = 0x80000000;

[[gnu::used]] LONG FilterFault(EXCEPTION_POINTERS* fault, void* guard) __asm__("wl_filter_fault");

// The filter runs before anything is unwound, while the frames that the fault cuts short still hold their undo steps:
// those that lie deeper in the stack than the guard's own frame. A guard further out keeps its own.
LONG FilterFault(EXCEPTION_POINTERS* fault, void* guard) {
    if (fault->ExceptionRecord->ExceptionCode < kFirstFaultCode)
        return EXCEPTION_CONTINUE_SEARCH;
    static bool reported = false;
    if (!std::exchange(reported, true))
        _Qo_UnhandledExceptionFilterEx(fault);
    WLFaultUndo::UndoBackTo(guard);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

#ifdef _WIN64

// The handler data is a scope table of one entry: the guarded range, its filter, and where to go on after a fault.
// The filter is given the frame, the stack pointer after the prologue.
__asm__(R"(
    .text
    .globl wl_call_guarded
    .seh_proc wl_call_guarded
wl_call_guarded:
    sub $40, %rsp
    .seh_stackalloc 40
    .seh_endprologue
    .seh_handler __C_specific_handler, @except
    mov %rcx, %rax
    mov %rdx, %rcx
.Lguarded_begin:
    call *%rax
    mov $1, %eax
.Lguarded_end:
    add $40, %rsp
    ret
.Lguarded_fault:
    xor %eax, %eax
    add $40, %rsp
    ret
    .seh_handlerdata
    .long 1
    .rva .Lguarded_begin, .Lguarded_end, wl_filter_fault, .Lguarded_fault
    .text
    .seh_endproc
)");

#else

namespace {

/// An entry of the thread's list of exception handlers, followed by the way back.
struct GuardFrame {
    DWORD outer;
    EXCEPTION_DISPOSITION (*handler)(EXCEPTION_RECORD*, GuardFrame*, CONTEXT*, void*);
    void* jumpBuffer[5];
};

constexpr DWORD kHandlerList = offsetof(NT_TIB, ExceptionList);

EXCEPTION_DISPOSITION OnException(EXCEPTION_RECORD* record, GuardFrame* frame, CONTEXT* context, void*) {
    EXCEPTION_POINTERS fault = {record, context};
    if ((record->ExceptionFlags & EXCEPTION_UNWIND) || FilterFault(&fault, frame) == EXCEPTION_CONTINUE_SEARCH)
        return ExceptionContinueSearch;

    GuardFrame* volatile target = frame;  // RtlUnwind does not preserve registers
    ::RtlUnwind(frame, nullptr, record, nullptr);
    __builtin_longjmp(target->jumpBuffer, 1);
}

/// Keeps a frame in the list; a C++ exception that passes through takes it out too.
struct LinkedFrame : GuardFrame {
    LinkedFrame() : GuardFrame{__readfsdword(kHandlerList), OnException, {}} {
        __writefsdword(kHandlerList, reinterpret_cast<DWORD>(this));
    }
    ~LinkedFrame() { __writefsdword(kHandlerList, outer); }
};

}  // namespace

bool wnd_lib::CallGuarded(void (*function)(void*), void* context) {
    LinkedFrame frame;
    if (__builtin_setjmp(frame.jumpBuffer))
        return false;
    function(context);
    return true;
}

#endif
