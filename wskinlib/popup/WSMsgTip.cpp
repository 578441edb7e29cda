#include "popup/WSMsgTip.h"

#include <algorithm>

#include "pellow/wndlib.h"
#include "popup/Bubble.h"
#include "tavlon/imfile.h"
#include "tavlon/wlfaultundo.h"
#include "wskinlib/IWSkinStatic.h"

using namespace wnd_lib;

namespace {

constexpr UINT kMakeTipMessage = WM_USER + 11;

/// The host's module that is told every text, the command, and the number that goes with it.
constexpr unsigned kReportModule = 39;
constexpr unsigned kReportCommand = 1;
constexpr unsigned kReportValue = 30000;

constexpr unsigned kFadeInIntervalMs = 25;
constexpr unsigned kFadeOutIntervalMs = 50;
constexpr unsigned kSlowFadeOutIntervalMs = 100;
constexpr unsigned kLifeMs = 3000;
constexpr unsigned kFocusWatchMs = 500;
constexpr int kFadeStep = 70;
constexpr int kStandingAlpha = 190;

constexpr COLORREF kTextGround = RGB(0, 0, 0);
constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr RECT kTextInsets = {50, 10, 10, 10};
constexpr SIZE kMinText = {10, 40};
constexpr SIZE kAroundText = {65, 20};
constexpr SIZE kMinWindow = {100, 50};
constexpr BYTE kAtPointFlags = 0x3F;

WLRect ReferenceRect(HWND owner) {
    const WLRect desktop = WLWndBase(::GetDesktopWindow()).GetWindowRect();
    if (!owner || !::IsWindowVisible(owner))
        return desktop;
    const WLRect rect = WLWndBase(owner).GetWindowRect();
    const WLRect work = g_wndLib->GetMonitorRect(nullptr, MONITOR_AREA_WORK);
    const bool inside =
        rect.left >= work.left && rect.top >= work.top && rect.right <= work.right && rect.bottom < work.bottom;
    return inside ? rect : desktop;
}

WLPoint PlaceBubble(const CMsgTipRequest& request, HWND owner, SIZE size) {
    if (!(request.flags & kAtPointFlags)) {
        const WLRect rect = ReferenceRect(owner);
        return {rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2};
    }
    const auto align = [&](int at, int length, BYTE nearFlag, BYTE farFlag) {
        if (request.flags & nearFlag)
            return at;
        return request.flags & farFlag ? at - length : at - length / 2;
    };
    return {align(request.point.x, size.cx, WSMSGTIP_LEFT, WSMSGTIP_RIGHT),
            align(request.point.y, size.cy, WSMSGTIP_TOP, WSMSGTIP_BOTTOM)};
}

}  // namespace

void CMsgTip::Open(Role role, HWND owner, const CMsgTipRequest& request) {
    DestroyWindow();
    m_role = role;
    if (!Create(WS_EX_TOOLWINDOW | WS_EX_LAYERED, "CMsgTip", "", WS_POPUP | WS_CLIPCHILDREN, nullptr, owner))
        return;

    const WLSize size = BuildContent(request);
    const WLPoint place =
        role == Role::kBubble ? PlaceBubble(request, GetParent(), size) : WLWndBase(owner).GetWindowRect().TopLeft();
    m_alpha = 0;
    ApplyAlpha();
    m_fadeTimer.Start(kFadeInIntervalMs, this);
    m_lifeTimer.Start(kLifeMs, this);
    m_focusTimer.Start(kFocusWatchMs, this);
    m_focusWnd = ::GetFocus();
    if (role == Role::kBubble)
        m_keyboardHook = ::SetWindowsHookExW(WH_KEYBOARD, KeyboardHook, nullptr, ::GetCurrentThreadId());
    SetWindowPos(HWND_TOPMOST, place.x, place.y, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
}

WLSize CMsgTip::BuildContent(const CMsgTipRequest& request) {
    CreateBubbleSkin(m_skin, m_hWnd, 0);
    const CWSCtrl box = g_skinRes->CreateStatic(&m_skin, {}, 0);
    box->SetFromLTRB(0, 0, 0, 0, 1);
    box->SetAcceptMouseMsg(1);
    box->SetProcessMouseMsg(0);

    const CWSCtrl label = g_skinRes->CreateStaticColor(&m_skin, box);
    label->SetFromLTRB(kTextInsets.left, kTextInsets.top, kTextInsets.right, kTextInsets.bottom, 1);
    label->QueryStaticColor()->SetBkColor(kTextGround);
    IWSkinText* caption = label->QueryText();
    if (request.flags & WSMSGTIP_MULTILINE)
        caption->SetFormat(DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    caption->SetTextW(request.text.c_str());
    caption->SetColor(kTextColor);
    WLSize text;
    caption->CalcTextSizeW(request.text.c_str(), &text);

    const WLSize content(std::max(text.cx, kMinText.cx) + kAroundText.cx,
                         std::max(text.cy, kMinText.cy) + kAroundText.cy);
    const WLSize size(std::max(content.cx, kMinWindow.cx), std::max(content.cy, kMinWindow.cy));
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const WLSize margin((size.cx - content.cx) / 2, (size.cy - content.cy) / 2);
    box->SetFromLTRB(margin.cx, margin.cy, margin.cx, margin.cy, 1);
    return size;
}

void CMsgTip::OnDestroy() {
    m_focusTimer.Stop();
    m_fadeTimer.Stop();
    m_lifeTimer.Stop();
    m_fadingOut = false;
    m_skin.Destroy();
    if (m_keyboardHook)
        ::UnhookWindowsHookEx(std::exchange(m_keyboardHook, nullptr));
}

LRESULT CMsgTip::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        DestroyWindow();
        return 0;
    }
    if (message == WM_ACTIVATE && wParam == WA_INACTIVE) {
        PostMessageW(WM_CLOSE);
        return 0;
    }
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE && !(HIWORD(lParam) & KF_REPEAT))
        return 0;

    if (message == WM_DESTROY)
        OnDestroy();
    else if (message == WM_LBUTTONUP)
        PostMessageW(WM_CLOSE);
    return WLWnd::ProcessMessage(message, wParam, lParam);
}

void CMsgTip::OnTimer(WLTimer* timer) {
    if (m_fadeTimer.IsTimer(timer)) {
        StepFade();
    } else if (m_lifeTimer.IsTimer(timer)) {
        m_fadeTimer.Start(m_fadeTimer.IsRunning() ? kSlowFadeOutIntervalMs : kFadeOutIntervalMs, this);
        m_fadingOut = true;
        m_alpha = kStandingAlpha;
        ApplyAlpha();
    } else if (m_focusTimer.IsTimer(timer) && ::GetFocus() != m_focusWnd) {
        m_focusTimer.Stop();
        PostMessageW(WM_CLOSE);
    }
}

void CMsgTip::StepFade() {
    m_alpha = std::clamp(m_alpha + (m_fadingOut ? -kFadeStep : kFadeStep), 0, kStandingAlpha);
    ApplyAlpha();
    if (m_alpha == 0 || m_alpha == kStandingAlpha)
        m_fadeTimer.Stop();
    if (m_alpha == 0)
        PostMessageW(WM_CLOSE);
}

void CMsgTip::ApplyAlpha() {
    if (m_role == Role::kBubble)
        ::SetLayeredWindowAttributes(m_hWnd, 0, static_cast<BYTE>(m_alpha), LWA_ALPHA);
    else if (m_alpha == kStandingAlpha && !m_fadingOut)
        ::SetLayeredWindowAttributes(m_hWnd, kTextGround, 0, LWA_COLORKEY);
    else
        ::SetLayeredWindowAttributes(m_hWnd, kTextGround, 0, LWA_COLORKEY | LWA_ALPHA);
}

LRESULT CMsgTip::KeyboardHook(int code, WPARAM key, LPARAM flags) {
    const bool freshPress = !(HIWORD(flags) & (KF_UP | KF_REPEAT));
    if (code == HC_ACTION && freshPress && key != VK_CONTROL && ::GetAsyncKeyState(VK_CONTROL) >= 0)
        CWSMsgTipLib::GetInstance()->m_bubble.PostMessageW(WM_CLOSE);  // only posts, so nothing runs beneath
    return ::CallNextHookEx(nullptr, code, key, flags);
}

void CMsgTipMgr::Request(CMsgTipRequest request) {
    if (!m_hWnd)
        Create(0, "CMsgTipMgr", "", WS_POPUP, nullptr, ::GetDesktopWindow());
    m_bubble.DestroyWindow();
    m_pending = std::move(request);
    PostMessageW(kMakeTipMessage);
}

LRESULT CMsgTipMgr::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kMakeTipMessage)
        return WLWnd::ProcessMessage(message, wParam, lParam);

    if (const std::optional<CMsgTipRequest> request = std::exchange(m_pending, {})) {
        const HWND owner = ::IsWindowVisible(request->parent) ? request->parent : ::GetDesktopWindow();
        m_bubble.Open(CMsgTip::Role::kBubble, owner, *request);
        if (m_bubble.m_hWnd)
            m_overlay.Open(CMsgTip::Role::kOverlay, m_bubble.m_hWnd, *request);
    }
    return 0;
}

CWSMsgTipLib* CWSMsgTipLib::GetInstance() {
    static CWSMsgTipLib instance;
    return &instance;
}

int CWSMsgTipLib::ShowTip(HWND parent, const wchar_t* text, BYTE flags, const POINT* point) {
    if (g_strHelp->IsEmpty(text))
        return 0;
    CMsgTipRequest request = {parent, text, flags, point ? WLPoint(*point) : WLPoint()};
    const wnd_lib::WLHeld<CImObj> module(g_imModuleMgr->GetModule(kReportModule));
    const wnd_lib::WLHeld<CImObj> args(CImObj::ListOf({"MsgTipTest", "Text", text, kReportValue}));
    module.Call(kReportCommand, args);
    m_manager.Request(std::move(request));
    return 0;
}
