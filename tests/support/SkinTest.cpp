/*
 * Sets up and clears away what a test plays on: a focused window with a skin, input, a listener
 * and a leak check around them. `LeakCheck` is the first member of `SkinTest`, so its first census
 * comes before the window is made and its second after the window is gone. The remaining helpers
 * place controls, paint the skin to a canvas and let the test's clock run, pumping messages where
 * time or the pointer moves.
 */
#include "support/SkinTest.h"

#include <imm.h>

#include <array>
#include <mutex>

#include "wskinlib/WSkin.h"

using namespace wnd_lib;

namespace {

// Well outside `SkinWindow::kDefaultRect`, so that a new window there does not start with the
// pointer over it.
constexpr POINT kMouseParking = {1200, 850};

/// The system makes some things at their first use and keeps them. That must not look like a leak.
void WarmUp() {
    WLWnd().CreateW(0, L"QuilletTestW", L"", WS_POPUP | WS_VISIBLE, &SkinWindow::kDefaultRect, nullptr);  // no icon
    SkinWindow window;
    Mouse(window.Handle()).Click({5, 5});
    for (const wchar_t* cursor : {IDC_ARROW, IDC_HAND, IDC_IBEAM, IDC_NO, IDC_SIZEALL, IDC_SIZENS, IDC_SIZEWE,
                                  IDC_SIZENESW, IDC_SIZENWSE, IDC_WAIT, IDC_CROSS})
        SetCursor(LoadCursorW(nullptr, cursor));

    // The thread's input context keeps a font once an edit has given it one.
    LOGFONTW font = {};
    HIMC context = ImmGetContext(window.Handle());
    ImmSetCompositionFontW(context, &font);
    ImmReleaseContext(window.Handle(), context);

    // The system's pool of window contexts grows until it is full.
    std::array<HDC, 64> pool;
    for (HDC& dc : pool)
        dc = GetDC(window.Handle());
    for (HDC dc : pool)
        ReleaseDC(window.Handle(), dc);

    Canvas canvas(8, 8);
    RECT rect = canvas.Rect();
    DrawFocusRect(canvas, &rect);
    DrawEdge(canvas, &rect, EDGE_RAISED, BF_RECT);
    for (int color = 0; color <= COLOR_MENUBAR; ++color)
        GetSysColorBrush(color);
    g_skinLib->DrawTextGDIPlus(canvas, &rect, nullptr, kBlack, L"x", 0, 0);
}

}  // namespace

void wnd_lib::PrintTo(const WLPoint& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void wnd_lib::PrintTo(const WLSize& size, std::ostream* out) {
    *out << size.cx << " x " << size.cy;
}

void wnd_lib::PrintTo(const WLRect& rect, std::ostream* out) {
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

SkinWindow::SkinWindow(const RECT& screenRect, bool unicode) : m_skin(std::make_unique<CWSkinObj>()) {
    constexpr DWORD kStyle = WS_POPUP | WS_CLIPCHILDREN;
    if (unicode)
        m_wnd.CreateW(0, L"QuilletTestW", L"", kStyle, &screenRect, nullptr);
    else
        m_wnd.Create(0, "QuilletTestA", "", kStyle, &screenRect, nullptr);
    // An EXPECT, because gtest's ASSERT macros cannot be used in a constructor. After a failure
    // the constructor goes on.
    EXPECT_TRUE(Skin()->Create(Handle(), unicode));
    Skin()->SetBkColor(kWhite);
    m_wnd.ShowWindow(SW_SHOW);
    SetForegroundWindow(Handle());
    m_wnd.SetFocus();
    // Handles what showing and focusing the window has posted, so that a test does not begin with
    // it.
    Pump();
}

SkinWindow::~SkinWindow() {
    Close();
    Pump();
}

IWSkin* SkinWindow::Skin() const {
    return m_skin.get();
}

void SkinWindow::Close() {
    // The window goes first, because it still gets messages while it is being destroyed and the
    // skin must be there for them.
    m_wnd.DestroyWindow();
    DeleteSkin();
}

void SkinWindow::DeleteSkin() {
    m_skin.reset();
}

LeakCheck::LeakCheck() {
    static std::once_flag warm;
    // Must come before the census, or what `WarmUp` leaves behind would count against the first
    // test.
    std::call_once(warm, WarmUp);
    SetCursorPos(kMouseParking.x, kMouseParking.y);
    Pump();
    m_before = Census::Take();
}

LeakCheck::~LeakCheck() {
    // Messages still in the queue may hold or free things, so they are handled before the count.
    Pump();
    const Census after = Census::Take();
    if (m_countsObjects) {
        EXPECT_LE(after.objects, m_before.objects) << "objects were left behind";
    }
    // Only growth fails: a test may well end with fewer than it began with, when something older
    // goes meanwhile.
    EXPECT_LE(after.windows, m_before.windows) << "windows were left behind";
    EXPECT_LE(after.gdiHandles, m_before.gdiHandles) << "GDI handles were left behind";
}

SkinTest::SkinTest() : mouse(window.Handle()) {
    // `listener` is declared before `window` and so outlives it; the skin can still notify it
    // while the window closes.
    Skin()->SetSkinEvent(&listener);
}

SkinTest::~SkinTest() {
    // Reactions may refer to locals of the test body, which are gone by now, yet the window has
    // still to close and may notify the listener.
    listener.Reset();
}

CWSCtrl SkinTest::Place(CWSCtrl ctrl, const RECT& rect) {
    ctrl->SetFromLTWH(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 1);
    ctrl->SetSkinEvent(&listener);
    ctrl->Invalidate();
    return ctrl;
}

POINT SkinTest::CentreOf(const CWSCtrl& ctrl) {
    const WLRect& rect = ctrl->GetRect();
    return {rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
}

std::unique_ptr<Canvas> SkinTest::Paint() const {
    const WLRect client = Skin()->GetWnd().GetClientRect();
    auto canvas = std::make_unique<Canvas>(client.Width(), client.Height());
    // The skin paints straight to the canvas, so it does not matter what covers the window on the
    // screen.
    Skin()->SkinPaint(*canvas, Root());
    return canvas;
}

void SkinTest::Wait(DWORD ms) {
    clock.Advance(ms);
    Pump();
}

void SkinTest::DragInSteps(POINT from, POINT step, int steps, DWORD pauseMs) {
    mouse.Press(from);
    for (int i = 0; i < steps; ++i) {
        // Pauses lie between moves: 3 steps of (10, 0) from (5, 5) with 50 ms visit x = 15, 25 and
        // 35 while the clock advances by 100 ms.
        if (i > 0)
            Wait(pauseMs);
        from = {from.x + step.x, from.y + step.y};
        mouse.MoveTo(from);
    }
    mouse.Release();
}
