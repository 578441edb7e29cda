#pragma once

#include "corvane/img.h"
#include "corvane/surface.h"
#include "pellow/imcursor.h"
#include "tavlon/wlwnd.h"
#include "wskinlib/IWSToolTip.h"
#include "wskinlib/WSkinLib.h"
#include "wskinlib/WSkinMoving.h"
#include "wskinlib/WSkinSizing.h"
#include "wskinlib/WSkinWaterMark.h"

/// A skinned window, as its controls and its host know it. `CWSkinObj` implements it; the default bodies are a
/// skin with no window behind it.
class IWSkin : public CWSLifetime {
public:
    /// Whether the skin is attached to a window.
    virtual int IsCreate() { return 0; }
    virtual int IsUnicodeWnd() { return 0; }
    /// Whether the window, or an open menu of it, has the keyboard focus.
    virtual int HasFocus() { return 0; }
    /// The skin of the parent window, or null.
    virtual IWSkin* GetParentSkin() { return nullptr; }
    /// The window; its handle is null once the window is gone.
    virtual wnd_lib::WLWndBase& GetWnd() {
        auto* none = im_detail::SharedNull<wnd_lib::WLWndBase>("WLWndBase");
        none->Detach();
        return *none;
    }

    /// The cursor to show when the current message has been handled.
    virtual void SetSkinCursor(HICON cursor) {}
    virtual void ClearSkinCursor() {}
    /// 255 is opaque.
    virtual void SetWndAlpha(BYTE alpha) {}
    /// Makes the pixels of that colour transparent.
    virtual void SetWndAlphaByColor(COLORREF color) {}
    /// 1 lets the mouse through to what lies below.
    virtual void SetTransparent(int transparent) {}
    virtual int GetTransparent() { return 0; }

    /// `Create` turns all three on; before it the setters do nothing. While a combo box of the window has its list
    /// open, Esc closes the list and not the window, whatever the setting.
    virtual void SetCloseOnEsc(int on) {}
    virtual void SetCloseOnAltF4(int on) {}
    virtual void SetCloseOnCtrlW(int on) {}
    virtual int GetCloseOnEsc() { return 0; }
    virtual int GetCloseOnAltF4() { return 0; }
    virtual int GetCloseOnCtrlW() { return 0; }
    /// 1 makes a press on no control take the focus from the focus control.
    virtual void SetBGAcceptFocus(int accept) {}
    virtual int GetBGAcceptFocus() { return 0; }

    /// Each swaps the maximise and restore buttons.
    virtual void OnMaximized() {}
    virtual void OnRestored() {}
    /// A value kept for the host, which the library reads too: while it is not 0 the log traces the window's presses
    /// and clicks as the parameter "appLog" allows, and while it is 1 a `CWSkinBtnEx` (as `CreateButton` and
    /// `CreateImageButton` make) clicks on a release that no press on it began, unless "appLog" is 0.
    virtual CImObj GetParam() { return {}; }
    virtual void SetParam(CImObj param) {}

    virtual void PopupToolTip(CWSToolTipEvent* source, int x, int y, const char* text, int delayMs) {}
    virtual void PopupToolTipW(CWSToolTipEvent* source, int x, int y, const wchar_t* text, int delayMs) {}
    /// A null source closes whatever is shown.
    virtual void CloseToolTip(CWSToolTipEvent* source) {}
    virtual void CloseMenu() {}
    virtual void CloseMsgTip() {}

    /// Moves the focus one stop along the Tab list: forward for 1, else backward; with nothing focused, to the first
    /// stop. Only a forward move wraps. Hidden and disabled stops take the focus like any other; a stop whose window or
    /// controls have all gone is passed over, and never counts as holding the focus. Answers 0 without stops, else 1,
    /// also when nothing moved. The library binds no key to it.
    virtual int DoTab(int forward, int wrap) { return 0; }
    virtual int ResetTabFocus() { return 0; }
    virtual int IsMenuOpen() { return 0; }

    /// The window's script object, which is not kept alive.
    virtual void SetPySkinObj(CImObj object) {}
    virtual CImObj GetPySkinObj() { return {}; }

    /// The client area is filled with the colour (unless it is `kNoColor`) and then painted by the drawer.
    virtual void SetBkDraw(CImObT<CWSkinDraw> draw) {}
    virtual CImObT<CWSkinDraw> GetBkDraw() { return {}; }
    virtual void SetBkColor(COLORREF color) {}
    virtual COLORREF GetBkColor() { return kNoColor; }
    virtual CImObT<IWSkinDrawStringWaterMark> GetWaterMarkDraw() { return {}; }
    virtual void SetWaterMarkDraw(CImObT<IWSkinDrawStringWaterMark> draw) {}

    /// Enables or disables every control but the caption buttons.
    virtual void Enable(int enable) {}
    /// The window region: from a builder, or by cutting the key colour out of the four corners.
    virtual void SetRgnParam(CImObT<CWSkinRgn> builder) {}
    virtual void SetRgnParam(int cornerSize, COLORREF keyColor) {}
    virtual void SetMoveProc(CImObT<CWSkinMoving> moving) {}
    virtual CImObT<CWSkinMoving> GetMoveProc() { return {}; }
    virtual void SetSizeProc(CImObT<CWSkinSizing> sizing) {}
    virtual CImObT<CWSkinSizing> GetSizeProc() { return {}; }

    /// Caption buttons: the skin object listens to them and acts on the window.
    virtual void SetCloseBtn(CWSCtrl btn) {}
    virtual CWSCtrl GetCloseBtn() { return {}; }
    virtual void SetMinBtn(CWSCtrl btn) {}
    virtual CWSCtrl GetMinBtn() { return {}; }
    virtual void SetMaxBtn(CWSCtrl btn) {}
    virtual CWSCtrl GetMaxBtn() { return {}; }
    virtual void SetRstBtn(CWSCtrl btn) {}
    virtual CWSCtrl GetRstBtn() { return {}; }
    virtual void SetTopMostBtn(CWSCtrl btn) {}
    virtual CWSCtrl GetTopMostBtn() { return {}; }
    virtual void SetNotTopMostBtn(CWSCtrl btn) {}
    virtual CWSCtrl GetNotTopMostBtn() { return {}; }
    /// A control kept for the host.
    virtual CWSCtrl GetClientBk() { return {}; }
    virtual void SetClientBk(CWSCtrl ctrl) {}

    /// The listener is not owned. The getter never answers null.
    virtual void SetSkinEvent(CWSkinEvent* listener) {}
    virtual CWSkinEvent* GetSkinEvent() { return g_skinLib->GetDefSkinEvent(); }
    virtual int HasSkinEvent() { return 0; }
    virtual void SetSysMenu(int on) {}

    /// The platform's mouse capture, as opposed to the capture control.
    virtual void SetWndCapture() {}
    virtual void ReleaseWndCapture() {}
    virtual void Invalidate() {}
    /// Lets the controls follow a new alpha level of the theme.
    virtual void ModifyAllCtrlAlpha() {}
    virtual void InvalidateRect(const RECT* rect) {}
    /// Whether the window has been painted since `Create`.
    virtual int GetCurPaintedFlag() { return 0; }

    /// The top of the control tree; it covers the client area.
    virtual CWSCtrl GetRootCtrl() { return {}; }
    virtual CWSCtrl GetCtrlFocus() { return {}; }
    virtual void SetCtrlFocus(CWSCtrl ctrl) {}
    virtual CWSCtrl GetCtrlCapture() { return {}; }
    /// The capture control hears every mouse message of the window, from a press of any button until the release of
    /// any button; a null handle ends the capture. This only stores the control: the window takes the platform's
    /// capture after each mouse message for as long as the left button is held, so a left drag goes on past the
    /// window's edge and over other windows until the release; only a drag through the drag manager gives the mouse
    /// up to the window under the pointer. When the window loses the platform's capture to another window or to a
    /// modal loop, or a move comes with no button held, the control's press ends as a reset ends it and the capture
    /// is cleared.
    virtual void SetCtrlCapture(CWSCtrl ctrl) {}
    /// A control kept for the host.
    virtual CWSCtrl GetCtrlCommand() { return {}; }
    virtual void SetCtrlCommand(CWSCtrl ctrl) {}
    /// The cursor where no control has one.
    virtual void SetDefCursor(CImObT<IImCursor> cursor) {}
    virtual CImObT<IImCursor> GetDefCursor() { return {}; }

    /// Paints the background and `ctrl` (null: the root) into `dc` through a memory surface.
    virtual void SkinPaint(HDC dc, CWSCtrl ctrl) {}
    /// The part of the client area that the current paint may touch; see `CWSDCClipLock`.
    virtual void SetDCClipRect(const RECT& rect) {}
    virtual const wnd_lib::WLRect& GetDCClipRect() {
        static constexpr wnd_lib::WLRect kOnePixel(0, 0, 1, 1);
        return kOnePixel;
    }

    /// Calls the window procedure that the skin replaced.
    virtual LRESULT CallHookProc(UINT message, WPARAM wParam, LPARAM lParam) { return 0; }
    /// The entry of every message of the window.
    virtual LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) { return 0; }
    virtual CImObT<IWSToolTipPopup> GetToolTipPopup() { return {}; }
    /// The memory surface while `SkinPaint` runs, else empty.
    virtual CImObT<IImDC> GetCurPaintDC() { return {}; }
    /// Whether `WM_SETCURSOR` reaches the default window procedure.
    virtual int IsDefSetCursor() { return 1; }
    virtual void SetDefSetCursor(int on) {}
    /// A picture of the window with its first ten child windows that are visible or in `extraWnds`, which ends with a
    /// null handle and may be null.
    virtual CImg GetBitmap(HWND* extraWnds) { return {}; }
    /// 1 while the window answers a `WM_PAINT`, until the paint ends or a fault cuts it short, whoever catches the
    /// fault.
    virtual int IsOnPaint() { return 0; }

    /// The window's `IWSkinBackground`.
    virtual CImObj GetSkinBg() { return {}; }
    /// Hands `background` to the window's background drawer. Only an alpha back-image drawer keeps it: with any other
    /// drawer, or none, this does nothing.
    virtual void SetSkinBg(CImObj background) {}
    /// The background of this window or of its nearest parent that has one, and the rectangle that it covers in the
    /// client coordinates of `target`.
    virtual CImObj GetPaintBg(wnd_lib::WLRect& rect, HWND target) { return {}; }
    /// Keeps the painted window in a cache between paints. A paint that starts inside another, such as a listener's
    /// `GetBitmap`, draws into a surface of its own and leaves the cache as it was.
    virtual void SetOwnerBgDC(int on) {}
    virtual int GetOwnerBgDC() { return 0; }
    virtual void OnSkinOwnerWindowPosChange(IWSkin* owner, WPARAM wParam, LPARAM windowPos) {}
    /// Drops that cache.
    virtual void ClearBgDC() {}
    /// 1 paints with per-pixel alpha.
    virtual void SetLayeredWindow(int layered) {}
    virtual int IsLayeredWindow() { return 0; }

    /// Subclasses the window and makes the root control. `WM_DESTROY` undoes it. Both forget the listener, so
    /// set that afterwards.
    virtual int Create(HWND wnd, int unicode) { return 0; }
    virtual void Destroy() {}
    /// Memory surfaces are shared: the first only answers whether the skin is created, the second does nothing.
    virtual int CreateMemDC() { return 0; }
    virtual void DestroyMemDC() {}

    /// The stages of `ProcessMessage`, for derived classes. The mouse handlers get what no control took.
    virtual LRESULT SkinProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) { return 0; }
    virtual LRESULT OnPaint(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual LRESULT OnDestroy(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual LRESULT OnSize(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam) { return 0; }

protected:
    ~IWSkin() = default;
};
