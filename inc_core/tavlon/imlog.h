#pragma once

#include <windows.h>

#include <cstdio>

#include "tavlon/api.h"

/// One entry of the log. The texts live only as long as the call that delivers it.
struct ImLogRecord {
    const char* file;
    int line;
    const char* category;
    int level;
    const char* kind;  ///< "err" or "info"
    const char* text;
};

/// Takes the log over from the debugger output.
class IImLogSink {
public:
    virtual ~IImLogSink() = default;

    virtual void OnLog(const ImLogRecord& record) = 0;
};

/// Sends all records to `sink`, or to the debugger output when it is null, and answers the previous sink.
/// The sink is not owned: take it out before it dies.
TAVLON_API IImLogSink* ImLog_SetSink(IImLogSink* sink);

inline constexpr int kImLogLevel = 10;

/// The origin of a log record. The IM_LOG macros fill it in.
class TAVLON_API CSourceFilePos {
public:
    constexpr CSourceFilePos(const char* file, int line, const char* category, int level, const char* kind)
        : m_file(file), m_line(line), m_category(category), m_level(level), m_kind(kind) {}

    /// Writes one record in the manner of printf. The thread's last error is left as it was.
    __attribute__((format(__MINGW_PRINTF_FORMAT, 2, 3))) void LogX(const char* format, ...) const;

private:
    const char* m_file;
    int m_line;
    const char* m_category;
    int m_level;
    const char* m_kind;
};

#define IM_LOG_ERR(...) CSourceFilePos(__FILE__, __LINE__, "qo", kImLogLevel, "err").LogX(__VA_ARGS__)
#define IM_LOG_INFO(...) CSourceFilePos(__FILE__, __LINE__, "qo", kImLogLevel, "info").LogX(__VA_ARGS__)

/// Records a failed check, given as text, with the thread's last error.
#define IM_LOG_FAILED(check) IM_LOG_ERR("%s , err = %u", check, static_cast<unsigned>(::GetLastError()))

/// Lets a host trace the messages of the windows that were added to `g_logMsgMgr`.
class IImLogMsgHook {
public:
    virtual ~IImLogMsgHook() = default;

    virtual void OnBeforeMsg(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, const char* note) = 0;
    virtual void OnAfterMsg(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) = 0;
};

/// The message log. A window procedure brackets its work with BeforeMsg and AfterMsg; without a hook both do nothing.
class TAVLON_API CImLogMsgMgr {
public:
    void AddWnd(HWND wnd) const;
    void RemoveWnd(HWND wnd) const;
    void BeforeMsg(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, const char* note = "") const;
    void AfterMsg(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) const;

    /// Answers the previous hook. The hook is not owned; null ends the tracing.
    IImLogMsgHook* SetHook(IImLogMsgHook* hook) const;
};

extern TAVLON_API const CImLogMsgMgr* const g_logMsgMgr;
