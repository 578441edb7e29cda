#pragma once

#include <windows.h>

#include "corvane/api.h"

/// Logs a fault with its code, module and offset, and answers EXCEPTION_EXECUTE_HANDLER.
CORVANE_API LONG _Qo_UnhandledExceptionFilterEx(const EXCEPTION_POINTERS* fault);
