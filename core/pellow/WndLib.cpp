#include "pellow/wndlib.h"

#include <set>

#include "Services.h"
#include "tavlon/immortal.h"

namespace {

class CImCursor : public IImCursor {
public:
    void Hold(HCURSOR cursor, bool owned) {
        m_cursor = cursor;
        m_owned = owned;
    }

    HCURSOR GetCursor() override { return m_cursor; }

    void _Uninit() override {
        if (m_owned && m_cursor)
            DestroyCursor(m_cursor);
    }

private:
    HCURSOR m_cursor = nullptr;
    bool m_owned = false;
};

class CImClipBoard : public IImClipBoard {
public:
    void Open(HWND owner) {
        // Clipboard viewers open it for a moment after every change.
        for (int attempt = 0; attempt < kOpenAttempts && !m_open; ++attempt) {
            if (attempt > 0)
                Sleep(kOpenRetryMs);
            m_open = OpenClipboard(owner);
        }
    }

    int IsOpen() override { return m_open; }
    int Empty() override { return m_open && EmptyClipboard(); }
    int SetData(UINT format, HGLOBAL data) override { return m_open && data && SetClipboardData(format, data); }
    HGLOBAL GetData(UINT format) override { return m_open ? GetClipboardData(format) : nullptr; }

    void _Uninit() override {
        if (m_open)
            CloseClipboard();
    }

private:
    static constexpr int kOpenAttempts = 5;
    static constexpr DWORD kOpenRetryMs = 5;

    bool m_open = false;
};

class CWndLib final : public IWndLib {
public:
    IPellowMgr* GetWndMgr() override { return &pellow::GetRegistry(); }
    IImMouseWheelMgr* GetMouseWheelMgr() override { return &pellow::GetWheelMgr(); }

    wnd_lib::WLRect GetMonitorRect(const POINT* point, MONITOR_AREA area) override {
        POINT at{};
        if (point)
            at = *point;
        else
            GetCursorPos(&at);

        MONITORINFO info{};
        info.cbSize = sizeof(info);
        if (!GetMonitorInfoW(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &info))
            return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        const wnd_lib::WLRect work = info.rcWork;
        return area == MONITOR_AREA_MAXIMIZED ? work.Offset(-info.rcMonitor.left, -info.rcMonitor.top) : work;
    }

    int IsWndOffScreen(HWND wnd) override {
        return !IsWindowVisible(wnd) || IsIconic(wnd) || !MonitorFromWindow(wnd, MONITOR_DEFAULTTONULL);
    }

    CImObT<IImShadowWnd> NewShadowWnd() override { return pellow::NewShadow(); }

    CImObT<IImCursor> NewCursor(HCURSOR cursor, int owned) override {
        const CImObT<IImCursor> object = New<CImCursor>();
        static_cast<CImCursor&>(*object).Hold(cursor, owned != 0);
        return object;
    }

    CImObT<IImClipBoard> OpenClipBoard(HWND owner) override {
        const CImObT<IImClipBoard> object = New<CImClipBoard>();
        static_cast<CImClipBoard&>(*object).Open(owner);
        return object;
    }
};

class CWndChecker final : public IWndChecker {
public:
    void AddWnd(HWND wnd) override { m_windows.insert(wnd); }
    void RemoveWnd(HWND wnd) override { m_windows.erase(wnd); }
    int HasWnd(HWND wnd) override { return m_windows.contains(wnd); }

private:
    std::set<HWND> m_windows;
};

constinit CWndLib g_service;

}  // namespace

IWndLib* const g_wndLib = &g_service;

IWndChecker* GetChecker() {
    return &Immortal<CWndChecker>();
}
