#pragma once

#include "corvane/img.h"
#include "wskinlib/WSCtrl.h"

/// What a balloon tells the button that it belongs to. A balloon may outlive that button: keep it in a `TWSWeak`.
class IWSkinInfoTipEvent : public CWSLifetime {
    IM_NULL(IWSkinInfoTipEvent)

    /// The balloon's link was clicked.
    virtual void InfoTip_OnInfoTipBtnClickUp(int linkId) {}
    /// The balloon's window is being destroyed.
    virtual void InfoTip_OnDestroy() {}

protected:
    ~IWSkinInfoTipEvent() = default;
};

/// The settings of a button's balloon. They take effect when it is next shown.
class IWSkinInfoBtn : public IWSkinCtrlBase {
    IM_NULL(IWSkinInfoBtn)

    /// From the centre of the arrow to the balloon's right edge.
    virtual int GetArrowOffset() { return 0; }
    virtual void SetArrowOffset(int offset) {}
    virtual int GetTipWidth() { return 0; }
    virtual void SetTipWidth(int width) {}
    virtual const wchar_t* GetTipText() { return L""; }
    virtual void SetTipText(const wchar_t* text) {}
    virtual void SetLinkText(const wchar_t* text) {}
    virtual const wchar_t* GetLinkText() { return L""; }
    virtual void SetLinkId(int id) {}
    virtual int GetLinkId() { return 0; }
    /// Null while the balloon is hidden.
    virtual HWND GetTipWnd() { return nullptr; }
    /// 1 hides the balloon when the button is pressed.
    virtual void SetHideOnPress(int hide) {}
    virtual int GetHideOnPress() { return 0; }
    /// Shown when there is no text; an empty path clears it.
    virtual CImg GetTipImage() { return {}; }
    virtual void SetTipImage(const wchar_t* path) {}
    /// Extra pixels around button and balloon within which the cursor keeps it open.
    virtual void SetHoverMargin(int margin) {}
    virtual int GetHoverMargin() { return 0; }
    /// 1 puts the balloon above the button, 0 below.
    virtual void SetTipAbove(int above) {}
    virtual int GetTipAbove() { return 0; }
    /// Non-zero: the cursor over the balloon does not keep it open.
    virtual void SetHideOnLeaveCtrl(int hide) {}
    virtual int GetHideOnLeaveCtrl() { return 0; }
    virtual void SetBorderColor(COLORREF color) {}
    virtual void SetLayeredPaint(int layered) {}
    /// Moves a balloon that lies above the button down.
    virtual int GetAboveOffset() { return 0; }
    virtual void SetAboveOffset(int offset) {}
};

/// The balloon that a button shows when the mouse reaches it.
class IWSkinInfoObj : public CImOQuery {
    IM_CLASS(IWSkinInfoObj, CImOQuery, "QUILLET")

    /// `ctrlRect` is in the client coordinates of `owner`.
    virtual void ShowInfoTip(HWND owner, const RECT* ctrlRect, CWSCtrl ctrl) {}
    virtual void HideInfoTip() {}
    virtual IWSkinInfoBtn* GetInfoBtn() { return IWSkinInfoBtn::GetNull(); }
};
