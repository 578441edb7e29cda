#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>

/// The makings of a crash report. Nothing here allocates, so it serves inside the heap and inside a fault handler.
namespace stacktrace {

/// Fills `frames` with the code addresses of the stack that `context` describes, innermost first; 0 ends the list.
inline void Walk(CONTEXT context, std::span<uintptr_t> frames) {
    std::ranges::fill(frames, 0);
    uintptr_t intoCall = 0;  // a return address lies just past its call, often on the next line
    for (uintptr_t& frame : frames) {
#ifdef _WIN64
        frame = context.Rip - intoCall;
        DWORD64 base = 0;
        if (RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(context.Rip, &base, nullptr)) {
            void* handlerData = nullptr;
            DWORD64 establisher = 0;
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handlerData, &establisher,
                             nullptr);
        } else if (intoCall == 0) {  // a leaf function, or a call through a wild pointer
            context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
            context.Rsp += sizeof(DWORD64);
        } else {
            return;
        }
        if (context.Rip == 0)
            return;
#else
        frame = context.Eip - intoCall;
        DWORD link[2] = {};
        if (!ReadProcessMemory(GetCurrentProcess(), reinterpret_cast<void*>(context.Ebp), link, sizeof link, nullptr) ||
            link[0] <= context.Ebp)
            return;
        context.Ebp = link[0];
        context.Eip = link[1];
#endif
        intoCall = 1;
    }
}

/// Writes to standard error, past the C library's locks and buffers.
[[gnu::format(gnu_printf, 1, 2)]] inline void Print(const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
}

/// The module whose code holds `address`, or null.
inline HMODULE ModuleOf(uintptr_t address) {
    void* base = nullptr;
    return static_cast<HMODULE>(RtlPcToFileHeader(reinterpret_cast<void*>(address), &base));
}

/// Prints a line "at module+0xoffset" for each frame, the offset counting from where the module is loaded.
inline void PrintFrames(std::span<const uintptr_t> frames) {
    for (const uintptr_t frame : frames) {
        if (frame == 0)
            return;
        char path[MAX_PATH] = "?";
        const HMODULE module = ModuleOf(frame);
        if (module)
            GetModuleFileNameA(module, path, MAX_PATH);
        const char* separator = std::strrchr(path, '\\');
        Print("    at %s+0x%zx\n", separator ? separator + 1 : path, frame - reinterpret_cast<uintptr_t>(module));
    }
}

inline void PrintStack(const CONTEXT& context) {
    uintptr_t frames[40];
    Walk(context, frames);
    PrintFrames(frames);
}

/// Ends the process as failed, without running destructors or handlers.
[[noreturn]] inline void Die() {
    constexpr UINT kAbortExitCode = 3;
    for (;;)
        TerminateProcess(GetCurrentProcess(), kAbortExitCode);
}

}  // namespace stacktrace
