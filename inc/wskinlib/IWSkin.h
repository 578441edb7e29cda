#pragma once

#include "corvane/img.h"
#include "tavlon/wlwnd.h"
#include "wskinlib/IWSToolTip.h"
#include "wskinlib/WSCtrl.h"

class CWSkinDraw;
class CWSkinEvent;
class CWSkinMoving;
class CWSkinRgn;
class CWSkinSizing;
class IImCursor;
class IImDC;
class IWSkinDrawStringWaterMark;

/// A skinned window, as its controls and its host know it. `CWSkinObj` implements it.
class IWSkin : public CWSLifetime {
public:
    /// Whether the skin is attached to a window.
    virtual int IsCreate() = 0;
    virtual int IsUnicodeWnd() = 0;
    /// Whether the window, or an open menu of it, has the keyboard focus.
    virtual int HasFocus() = 0;
    /// The skin of the parent window, or null.
    virtual IWSkin* GetParentSkin() = 0;
    /// The window; its handle is null once the window is gone.
    virtual wnd_lib::WLWndBase& GetWnd() = 0;

    /// The cursor to show when the current message has been handled.
    virtual void SetSkinCursor(HICON cursor) = 0;
    virtual void ClearSkinCursor() = 0;
    /// 255 is opaque.
    virtual void SetWndAlpha(BYTE alpha) = 0;
    /// Makes the pixels of that colour transparent.
    virtual void SetWndAlphaByColor(COLORREF color) = 0;
    /// 1 lets the mouse through to what lies below.
    virtual void SetTransparent(int transparent) = 0;
    virtual int GetTransparent() = 0;

    /// `Create` turns all three on; before it the setters do nothing.
    virtual void SetCloseOnEsc(int on) = 0;
    virtual void SetCloseOnAltF4(int on) = 0;
    virtual void SetCloseOnCtrlW(int on) = 0;
    virtual int GetCloseOnEsc() = 0;
    virtual int GetCloseOnAltF4() = 0;
    virtual int GetCloseOnCtrlW() = 0;
    /// 1 makes a press on no control take the focus from the focus control.
    virtual void SetBGAcceptFocus(int accept) = 0;
    virtual int GetBGAcceptFocus() = 0;

    /// Each swaps the maximise and restore buttons.
    virtual void OnMaximized() = 0;
    virtual void OnRestored() = 0;
    /// A value kept for the host.
    virtual CImObj GetParam() = 0;
    virtual void SetParam(CImObj param) = 0;

    virtual void PopupToolTip(CWSToolTipEvent* source, int x, int y, const char* text, int delayMs) = 0;
    virtual void PopupToolTipW(CWSToolTipEvent* source, int x, int y, const wchar_t* text, int delayMs) = 0;
    /// A null source closes whatever is shown.
    virtual void CloseToolTip(CWSToolTipEvent* source) = 0;
    virtual void CloseMenu() = 0;
    virtual void CloseMsgTip() = 0;

    /// Moves the focus along the Tab list.
    virtual int DoTab(int direction, int wrap) = 0;
    virtual int ResetTabFocus() = 0;
    virtual int IsMenuOpen() = 0;

    /// The window's script object, which is not kept alive.
    virtual void SetPySkinObj(CImObj object) = 0;
    virtual CImObj GetPySkinObj() = 0;

    /// The client area is filled with the colour (unless it is `kNoColor`) and then painted by the drawer.
    virtual void SetBkDraw(CImObT<CWSkinDraw> draw) = 0;
    virtual CImObT<CWSkinDraw> GetBkDraw() = 0;
    virtual void SetBkColor(COLORREF color) = 0;
    virtual COLORREF GetBkColor() = 0;
    virtual CImObT<IWSkinDrawStringWaterMark> GetWaterMarkDraw() = 0;
    virtual void SetWaterMarkDraw(CImObT<IWSkinDrawStringWaterMark> draw) = 0;

    /// Enables or disables every control but the caption buttons.
    virtual void Enable(int enable) = 0;
    /// The window region: from a builder, or by cutting the key colour out of the four corners.
    virtual void SetRgnParam(CImObT<CWSkinRgn> builder) = 0;
    virtual void SetRgnParam(int cornerSize, COLORREF keyColor) = 0;
    virtual void SetMoveProc(CImObT<CWSkinMoving> moving) = 0;
    virtual CImObT<CWSkinMoving> GetMoveProc() = 0;
    virtual void SetSizeProc(CImObT<CWSkinSizing> sizing) = 0;
    virtual CImObT<CWSkinSizing> GetSizeProc() = 0;

    /// Caption buttons: the skin object listens to them and acts on the window.
    virtual void SetCloseBtn(CWSCtrl btn) = 0;
    virtual CWSCtrl GetCloseBtn() = 0;
    virtual void SetMinBtn(CWSCtrl btn) = 0;
    virtual CWSCtrl GetMinBtn() = 0;
    virtual void SetMaxBtn(CWSCtrl btn) = 0;
    virtual CWSCtrl GetMaxBtn() = 0;
    virtual void SetRstBtn(CWSCtrl btn) = 0;
    virtual CWSCtrl GetRstBtn() = 0;
    virtual void SetTopMostBtn(CWSCtrl btn) = 0;
    virtual CWSCtrl GetTopMostBtn() = 0;
    virtual void SetNotTopMostBtn(CWSCtrl btn) = 0;
    virtual CWSCtrl GetNotTopMostBtn() = 0;
    /// A control kept for the host.
    virtual CWSCtrl GetClientBk() = 0;
    virtual void SetClientBk(CWSCtrl ctrl) = 0;

    /// The listener is not owned. The getter never answers null.
    virtual void SetSkinEvent(CWSkinEvent* listener) = 0;
    virtual CWSkinEvent* GetSkinEvent() = 0;
    virtual int HasSkinEvent() = 0;
    virtual void SetSysMenu(int on) = 0;

    /// The platform's mouse capture, as opposed to the capture control.
    virtual void SetWndCapture() = 0;
    virtual void ReleaseWndCapture() = 0;
    virtual void Invalidate() = 0;
    /// Lets the controls follow a new alpha level of the theme.
    virtual void ModifyAllCtrlAlpha() = 0;
    virtual void InvalidateRect(const RECT* rect) = 0;
    /// Whether the window has been painted since `Create`.
    virtual int GetCurPaintedFlag() = 0;

    /// The top of the control tree; it covers the client area.
    virtual CWSCtrl GetRootCtrl() = 0;
    virtual CWSCtrl GetCtrlFocus() = 0;
    virtual void SetCtrlFocus(CWSCtrl ctrl) = 0;
    virtual CWSCtrl GetCtrlCapture() = 0;
    virtual void SetCtrlCapture(CWSCtrl ctrl) = 0;
    /// A control kept for the host.
    virtual CWSCtrl GetCtrlCommand() = 0;
    virtual void SetCtrlCommand(CWSCtrl ctrl) = 0;
    /// The cursor where no control has one.
    virtual void SetDefCursor(CImObT<IImCursor> cursor) = 0;
    virtual CImObT<IImCursor> GetDefCursor() = 0;

    /// Paints the background and `ctrl` into `dc` through a memory surface.
    virtual void SkinPaint(HDC dc, CWSCtrl ctrl) = 0;
    /// The part of the client area that the current paint may touch; see `CWSDCClipLock`.
    virtual void SetDCClipRect(const RECT& rect) = 0;
    virtual const wnd_lib::WLRect& GetDCClipRect() = 0;

    /// Calls the window procedure that the skin replaced.
    virtual LRESULT CallHookProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    /// The entry of every message of the window.
    virtual LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual CImObT<IWSToolTipPopup> GetToolTipPopup() = 0;
    /// The memory surface while `SkinPaint` runs, else empty.
    virtual CImObT<IImDC> GetCurPaintDC() = 0;
    /// Whether `WM_SETCURSOR` reaches the default window procedure.
    virtual int IsDefSetCursor() = 0;
    virtual void SetDefSetCursor(int on) = 0;
    /// A picture of the window with its child windows.
    virtual CImg GetBitmap(HWND* extraWnds) = 0;
    virtual int IsOnPaint() = 0;

    /// The window's `IWSkinBackground`.
    virtual CImObj GetSkinBg() = 0;
    virtual void SetSkinBg(CImObj background) = 0;
    /// The background of this window or of its nearest parent that has one, and the rectangle that it covers in the
    /// client coordinates of `target`.
    virtual CImObj GetPaintBg(wnd_lib::WLRect& rect, HWND target) = 0;
    /// Keeps the painted window in a cache between paints.
    virtual void SetOwnerBgDC(int on) = 0;
    virtual int GetOwnerBgDC() = 0;
    virtual void OnSkinOwnerWindowPosChange(IWSkin* owner, WPARAM wParam, LPARAM windowPos) = 0;
    /// Drops that cache.
    virtual void ClearBgDC() = 0;
    /// 1 paints with per-pixel alpha.
    virtual void SetLayeredWindow(int layered) = 0;
    virtual int IsLayeredWindow() = 0;

    /// Subclasses the window and makes the root control. `WM_DESTROY` undoes it.
    virtual int Create(HWND wnd, int unicode) = 0;
    virtual void Destroy() = 0;
    /// Memory surfaces are shared: the first only answers whether the skin is created, the second does nothing.
    virtual int CreateMemDC() = 0;
    virtual void DestroyMemDC() = 0;

    /// The stages of `ProcessMessage`, for derived classes. The mouse handlers get what no control took.
    virtual LRESULT SkinProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual LRESULT OnPaint(WPARAM wParam, LPARAM lParam) = 0;
    virtual LRESULT OnDestroy(WPARAM wParam, LPARAM lParam) = 0;
    virtual LRESULT OnSize(WPARAM wParam, LPARAM lParam) = 0;
    virtual LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam) = 0;
    virtual LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam) = 0;
    virtual LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam) = 0;

protected:
    ~IWSkin() = default;
};
