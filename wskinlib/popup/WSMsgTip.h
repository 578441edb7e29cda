#pragma once

#include <optional>
#include <string>

#include "tavlon/imtimer.h"
#include "wskinlib/IWSMsgTip.h"
#include "wskinlib/WSkin.h"

struct CMsgTipRequest {
    HWND parent = nullptr;
    std::wstring text;
    BYTE flags = 0;
    wnd_lib::WLPoint point;
};

/// One of the two windows of a message tip. The bubble is translucent; the overlay lies on it with the same content
/// and black left out, so that the text stands at full opacity.
class CMsgTip : public wnd_lib::WLWnd, public WLTimerEvent {
public:
    enum class Role { kBubble, kOverlay };

    ~CMsgTip() override { DestroyWindow(); }

    /// The overlay's owner is the bubble.
    void Open(Role role, HWND owner, const CMsgTipRequest& request);

    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(WLTimer* timer) override;

private:
    static LRESULT CALLBACK KeyboardHook(int code, WPARAM key, LPARAM flags);

    wnd_lib::WLSize BuildContent(const CMsgTipRequest& request);
    void OnDestroy();
    void StepFade();
    void ApplyAlpha();

    CWSkinObj m_skin;
    Role m_role = Role::kBubble;
    CImTimer m_fadeTimer;
    CImTimer m_lifeTimer;
    CImTimer m_focusTimer;
    int m_alpha = 0;
    bool m_fadingOut = false;
    HHOOK m_keyboardHook = nullptr;
    HWND m_focusWnd = nullptr;
};

/// A hidden window that builds the requested tip later, from the message loop. The last request wins.
class CMsgTipMgr : public wnd_lib::WLWnd {
public:
    CMsgTipMgr(CMsgTip& bubble, CMsgTip& overlay) : m_bubble(bubble), m_overlay(overlay) {}

    void Request(CMsgTipRequest request);
    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CMsgTip& m_bubble;
    CMsgTip& m_overlay;
    std::optional<CMsgTipRequest> m_pending;
};

class CWSMsgTipLib final : public IWSMsgTipLib {
public:
    static CWSMsgTipLib* GetInstance();

    int ShowTip(HWND parent, const wchar_t* text, BYTE flags, const POINT* point) override;
    int IsTipShown() override { return m_bubble.m_hWnd != nullptr; }
    void CloseTip() override { m_bubble.DestroyWindow(); }
    int IsTipWnd(HWND wnd) override { return wnd && wnd == m_bubble.m_hWnd; }
    int IsTipOfWnd(HWND wnd) override { return IsTipShown() && m_bubble.GetParent() == wnd; }
    void DestroyMgrWnd() override { m_manager.DestroyWindow(); }

private:
    friend class CMsgTip;

    CMsgTip m_bubble;
    CMsgTip m_overlay;
    CMsgTipMgr m_manager{m_bubble, m_overlay};
    CMsgTip m_reserve;  ///< never shown; the registry of skins holds three entries after load
};
