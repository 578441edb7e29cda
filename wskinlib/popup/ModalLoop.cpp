#include "popup/ModalLoop.h"

#include <optional>

namespace {

/// A sent message can end the popup without waking the loop, so it never waits for long.
constexpr DWORD kLongestWaitMs = 1;

/// Answers the exit code when the program is quitting.
std::optional<int> Pump(const wnd_lib::WLWndBase& popup, const std::function<bool()>& stale) {
    while (popup.m_hWnd && !(stale && stale())) {
        MSG msg;
        if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kLongestWaitMs, QS_ALLINPUT);
            continue;
        }
        if (msg.message == WM_QUIT)
            return static_cast<int>(msg.wParam);
        // Dispatching a posted WM_DESTROY would strip the popup of its controls and leave its window standing.
        if (msg.message == WM_DESTROY && msg.hwnd == popup.m_hWnd)
            break;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return std::nullopt;
}

}  // namespace

void RunModalLoop(const wnd_lib::WLWndBase& popup, const std::function<void()>& end,
                  const std::function<bool()>& stale) {
    const std::optional<int> exitCode = Pump(popup, stale);
    end();
    if (exitCode)
        ::PostQuitMessage(*exitCode);
}
