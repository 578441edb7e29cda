/*
 * Logs an unhandled exception as its code, the module's path and the offset from the module's
 * base, which stays the same wherever the module is loaded. An address in no module is logged as
 * "?" with the whole address, since the base stays null.
 */
#include "corvane/crashreport.h"

#include <cstdint>

#include "tavlon/imlog.h"

LONG _Qo_UnhandledExceptionFilterEx(const EXCEPTION_POINTERS* fault) {
    if (!fault || !fault->ExceptionRecord)
        return EXCEPTION_EXECUTE_HANDLER;
    const EXCEPTION_RECORD& record = *fault->ExceptionRecord;

    HMODULE module = nullptr;
    char path[MAX_PATH] = "?";
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<const char*>(record.ExceptionAddress), &module))
        GetModuleFileNameA(module, path, MAX_PATH - 1);
    const size_t offset =
        reinterpret_cast<std::uintptr_t>(record.ExceptionAddress) - reinterpret_cast<std::uintptr_t>(module);
    IM_LOG_ERR("fault 0x%08lX at %s+0x%zx", record.ExceptionCode, path, offset);
    return EXCEPTION_EXECUTE_HANDLER;
}
