/*
 * Prints a stack and ends the process on a crash, an abort or a hang, and lets tests fault on
 * purpose. A vectored handler sees an exception before the frames' own handlers do, and either
 * reports it or passes it on; the unhandled-exception filter reports what nobody took. A second
 * thread watches the deadline for hangs. CatchAsAHostWould puts another handler in front, which
 * turns an access violation into a longjmp.
 */
#include "support/CrashReport.h"

#include <windows.h>

#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cwchar>

#include "tavlon/stacktrace.h"

namespace {

// A count, so that DeliberateFaults objects may nest, and atomic because any thread may fault.
std::atomic<int> g_deliberateFaults = 0;

/// Whether ./dev runs this program under the processor emulator. That one reports an access violation as an illegal
/// instruction and, once there is a second thread, looks for its handlers in that thread's list.
const bool g_emulated = sizeof(void*) == 4 && GetEnvironmentVariableW(L"QUILLET_EMULATE_32_BIT", nullptr, 0) > 1;

// Null also tells OnFirstChance to leave the exception alone, as with C++ exceptions, which are
// ordinary control flow.
const char* NameOf(DWORD exceptionCode) {
    switch (exceptionCode) {
    case EXCEPTION_ACCESS_VIOLATION:
        return "access violation (a test that faults on purpose holds a DeliberateFaults)";
    case EXCEPTION_ILLEGAL_INSTRUCTION:
        return "undefined behaviour (null or misaligned pointer, bad shift, index or enumerator)";
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
        return "division by zero";
    case EXCEPTION_STACK_OVERFLOW:
        return "stack overflow";
    default:
        return nullptr;
    }
}

DWORD WINAPI PrintCrash(void* pointers) {
    const auto* exception = static_cast<const EXCEPTION_POINTERS*>(pointers);
    const DWORD code = exception->ExceptionRecord->ExceptionCode;
    stacktrace::Print("\ncrash %08lx: %s\n", code, NameOf(code) ? NameOf(code) : "unhandled exception");
    stacktrace::PrintStack(*exception->ContextRecord);
    stacktrace::Die();
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS* exception) {
    // The new thread ends the process itself, so the wait is not expected to return. If the thread
    // cannot be created, the wait fails and the report is tried on this stack.
    if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW)  // the report needs a stack
        WaitForSingleObject(CreateThread(nullptr, 0, PrintCrash, exception, 0, nullptr), INFINITE);
    return PrintCrash(exception);
}

// The system's DLLs probe pointers by touching them, and handle the fault themselves. Its C library does not.
bool MayBeAProbe(const void* code) {
    // Code in no module, as after a jump through a bad pointer, is no probe and gets reported.
    const HMODULE module = stacktrace::ModuleOf(reinterpret_cast<uintptr_t>(code));
    if (!module || module == GetModuleHandleW(L"msvcrt") || module == GetModuleHandleW(L"ucrtbase"))
        return false;
    wchar_t path[MAX_PATH] = {};
    wchar_t windows[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    // Compares only the length of the Windows directory, ignoring case, so C:\Windows also matches
    // a DLL in C:\Windows\System32.
    return _wcsnicmp(path, windows, length) == 0;
}

LONG CALLBACK OnFirstChance(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (!NameOf(record.ExceptionCode))
        return EXCEPTION_CONTINUE_SEARCH;
    const bool isAccess = record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION ||
                          (g_emulated && record.ExceptionCode == EXCEPTION_ILLEGAL_INSTRUCTION);
    if (isAccess && (g_deliberateFaults > 0 || MayBeAProbe(record.ExceptionAddress)))
        return EXCEPTION_CONTINUE_SEARCH;
    if (record.ExceptionCode == EXCEPTION_STACK_OVERFLOW && g_deliberateFaults > 0)
        return EXCEPTION_CONTINUE_SEARCH;
    // Reports at the first chance, before a handler further up the stack could swallow the fault.
    return OnCrash(exception);
}

void OnAbort(int) {
    // An abort brings no exception record, so the context is captured here.
    CONTEXT context;
    RtlCaptureContext(&context);
    stacktrace::Print("\ncrash: abort\n");
    stacktrace::PrintStack(context);
    stacktrace::Die();
}

std::atomic<ULONGLONG> g_hangDeadline = 0;

DWORD WINAPI WatchForHang(void* thread) {
    constexpr DWORD kPollMs = 500;
    // A deadline of 0 means none is set. The value is read again after each sleep, so a new call
    // to ReportHangAfter moves it, and a hang is noticed up to about half a second late.
    for (ULONGLONG deadline = 0; deadline == 0 || GetTickCount64() < deadline; deadline = g_hangDeadline)
        Sleep(kPollMs);
    CONTEXT context = {};
    context.ContextFlags = CONTEXT_FULL;
    // The context of a running thread cannot be read reliably, so it is stopped first.
    SuspendThread(thread);
    stacktrace::Print("\nhang: out of time\n");
    if (GetThreadContext(thread, &context))
        stacktrace::PrintStack(context);
    stacktrace::Die();
}

}  // namespace

void ReportCrashes() {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    AddVectoredExceptionHandler(FALSE, OnFirstChance);  // after the checked heap's, which knows more
    SetUnhandledExceptionFilter(OnCrash);
    std::signal(SIGABRT, OnAbort);
}

void ReportHangAfter(unsigned seconds) {
    if (g_emulated)
        return;
    // Stored before the watcher starts. The 64-bit factor keeps the product from overflowing.
    g_hangDeadline = seconds == 0 ? 0 : GetTickCount64() + seconds * 1000ULL;
    // Created once, for the thread that calls first; later calls only move the deadline. A real
    // handle is opened because the pseudo-handle from GetCurrentThread would mean the watcher
    // itself.
    [[maybe_unused]] static const HANDLE watcher =
        CreateThread(nullptr, 0, WatchForHang, OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId()), 0, nullptr);
}

bool RunsEmulated() {
    return g_emulated;
}

DeliberateFaults::DeliberateFaults() {
    ++g_deliberateFaults;
}

DeliberateFaults::~DeliberateFaults() {
    --g_deliberateFaults;
}

namespace {

// There is only one landing, so calls to CatchAsAHostWould must not nest or overlap between
// threads.
jmp_buf g_hostLanding;

[[noreturn]] void LandInTheHostsCatch() {
    longjmp(g_hostLanding, 1);
}

LONG CALLBACK SendToTheHostsCatch(EXCEPTION_POINTERS* fault) {
    return ContinueAtAccessViolation(fault, LandInTheHostsCatch) ? EXCEPTION_CONTINUE_EXECUTION
                                                                 : EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

bool ContinueAtAccessViolation(EXCEPTION_POINTERS* fault, void (*landing)()) {
    if (fault->ExceptionRecord->ExceptionCode != EXCEPTION_ACCESS_VIOLATION)
        return false;
    CONTEXT& context = *fault->ContextRecord;
#ifdef _WIN64
    // Pushes the faulting address as a call instruction would push its return address, so that an
    // unwinder finds the faulting function as the caller of the landing.
    context.Rsp -= sizeof(DWORD64);
    *reinterpret_cast<DWORD64*>(context.Rsp) = context.Rip;
    context.Rip = reinterpret_cast<DWORD64>(landing);
#else
    context.Esp -= sizeof(DWORD);
    *reinterpret_cast<DWORD*>(context.Esp) = context.Eip;
    context.Eip = reinterpret_cast<DWORD>(landing);
#endif
    return true;
}

bool CatchAsAHostWould(const std::function<void()>& call) {
    // The 1 puts this handler first, ahead of OnFirstChance.
    const PVOID handler = ::AddVectoredExceptionHandler(1, SendToTheHostsCatch);
    // Answers 0 at first and 1 when the longjmp arrives. The handler is registered before this and
    // not changed afterwards, so both ways out can remove it.
    if (setjmp(g_hostLanding)) {
        ::RemoveVectoredExceptionHandler(handler);
        return false;
    }
    call();
    ::RemoveVectoredExceptionHandler(handler);
    return true;
}
