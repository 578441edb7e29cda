#include "Stage.h"

#include <windowsx.h>

#include "examples/gallery/Screenshot.h"

using namespace wnd_lib;

namespace bench {
namespace {

constexpr COLORREF kGround = RGB(255, 255, 255);
constexpr DWORD kScreenDelayMs = 200;

}  // namespace

CImObT<_WLResFont> DefaultFont() {
    return QO_GetGlobal()->GetResFont(kDefaultFontFace, kDefaultFontSize, FW_NORMAL);
}

void SendMove(HWND wnd, WLPoint point) {
    SendMessageW(wnd, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
}

void PaintDamage(HWND wnd) {
    RedrawWindow(wnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void InvalidateAll(HWND wnd) {
    RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Settle() {
    for (MSG msg; PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageW(&msg);
}

void Shoot(HWND wnd, std::string_view name) {
    if (ShotFolder().empty())
        return;
    // No message is dispatched, so the picture shows what the measured work has painted and nothing later.
    MSG msg;
    PeekMessageW(&msg, nullptr, WM_APP, WM_APP, PM_NOREMOVE);
    Sleep(kScreenDelayMs);
    const std::string path = ShotFolder() + "/" + std::string(name) + ".png";
    SaveScreenshot(WLWndBase(wnd).GetWindowRect(), g_strHelp->Widen(path.c_str()));
}

Stage::Stage(int width, int height) {
    const RECT rect = {0, 0, width, height};
    CreateW(0, L"Bench", nullptr, WS_POPUP | WS_CLIPCHILDREN, &rect, nullptr);
}

void Stage::Show() {
    ShowWindow(SW_SHOW);
    SetForegroundWindow(m_hWnd);
    Settle();
}

SkinStage::SkinStage(int width, int height) : Stage(width, height) {
    m_skin.Create(m_hWnd, TRUE);
    m_skin.SetBkColor(kGround);
    Show();
}

FloorStage::FloorStage(Draw draw, Move move)
    : Stage(kWidth, kHeight), m_draw(std::move(draw)), m_move(std::move(move)) {
    Show();
}

LRESULT FloorStage::ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ERASEBKGND)
        return TRUE;  // the paint fills all that is due
    if (msg == WM_MOUSEMOVE && m_move) {
        m_move({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    }
    if (msg != WM_PAINT)
        return Stage::ProcessMessage(msg, wParam, lParam);
    Paint();
    return 0;
}

void FloorStage::Paint() {
    PAINTSTRUCT paint = {};
    const WLDC target(BeginPaint(&paint));
    const WLRect due = paint.rcPaint;
    const CImObT<IImBmpDC> surface = QO_GetGlobal()->GetMemBmpDC(due.Width(), due.Height());
    const WLDC memory(surface->GetDC());
    {
        const WLScopedState state(memory);
        memory.SetViewportOrg(-due.left, -due.top);
        memory.FillSolidRect(due, kGround);
        memory.SetBkMode(TRANSPARENT);
        if (m_draw)
            m_draw(memory);
    }
    target.BitBlt(due.left, due.top, due.Width(), due.Height(), memory, 0, 0);
    EndPaint(&paint);
}

PlatformStage::PlatformStage() : Stage(kWidth, kHeight), m_font(DefaultFont()) {
    Show();
}

HWND PlatformStage::Add(const wchar_t* className, DWORD style, const wchar_t* text, const WLRect& rect) {
    HWND child = CreateWindowW(className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.Width(),
                               rect.Height(), m_hWnd, nullptr, nullptr, nullptr);
    ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(m_font->GetFont()->m_hObject), FALSE);
    return child;
}

LRESULT PlatformStage::ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_ERASEBKGND)
        return Stage::ProcessMessage(msg, wParam, lParam);
    WLDC(reinterpret_cast<HDC>(wParam)).FillSolidRect(GetClientRect(), kGround);
    return TRUE;
}

}  // namespace bench
