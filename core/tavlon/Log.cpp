#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <set>
#include <string>
#include <utility>

#include "tavlon/imlog.h"
#include "tavlon/immortal.h"

namespace {

constinit std::atomic<IImLogSink*> g_sink = nullptr;

__attribute__((format(__MINGW_PRINTF_FORMAT, 1, 0))) std::string Format(const char* format, va_list arguments) {
    va_list measured;
    va_copy(measured, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, measured), 0), '\0');
    va_end(measured);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

void WriteToDebugger(const ImLogRecord& record) {
    const std::string line = std::string(record.file) + '(' + std::to_string(record.line) + "): [" + record.category +
                             ' ' + record.kind + "] " + record.text + '\n';
    OutputDebugStringA(line.c_str());
}

struct MessageLog {
    IImLogMsgHook* HookFor(HWND wnd) const { return hook && windows.contains(wnd) ? hook : nullptr; }

    std::set<HWND> windows;
    IImLogMsgHook* hook = nullptr;
};

constexpr CImLogMsgMgr kLogMsgMgr;

}  // namespace

const CImLogMsgMgr* const g_logMsgMgr = &kLogMsgMgr;

IImLogSink* ImLog_SetSink(IImLogSink* sink) {
    return g_sink.exchange(sink);
}

void CSourceFilePos::LogX(const char* format, ...) const {
    const DWORD lastError = GetLastError();
    va_list arguments;
    va_start(arguments, format);
    const std::string text = Format(format, arguments);
    va_end(arguments);

    const ImLogRecord record{m_file, m_line, m_category, m_level, m_kind, text.c_str()};
    if (IImLogSink* sink = g_sink)
        sink->OnLog(record);
    else
        WriteToDebugger(record);
    SetLastError(lastError);
}

void CImLogMsgMgr::AddWnd(HWND wnd) const {
    Immortal<MessageLog>().windows.insert(wnd);
}

void CImLogMsgMgr::RemoveWnd(HWND wnd) const {
    Immortal<MessageLog>().windows.erase(wnd);
}

void CImLogMsgMgr::BeforeMsg(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, const char* note) const {
    if (IImLogMsgHook* hook = Immortal<MessageLog>().HookFor(wnd))
        hook->OnBeforeMsg(wnd, msg, wParam, lParam, note);
}

void CImLogMsgMgr::AfterMsg(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) const {
    if (IImLogMsgHook* hook = Immortal<MessageLog>().HookFor(wnd))
        hook->OnAfterMsg(wnd, msg, wParam, lParam);
}

IImLogMsgHook* CImLogMsgMgr::SetHook(IImLogMsgHook* hook) const {
    return std::exchange(Immortal<MessageLog>().hook, hook);
}
