#pragma once

#include <array>
#include <optional>

#include "tavlon/imcontainers.h"
#include "tavlon/imtimer.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/WLWndHook.h"
#include "wskinlib/WSkinEvent.h"
#include "wskinlib/WSkinTabList.h"

/// The skin of one window: construct it, call `Create` with the window, and build controls under `GetRootCtrl`.
///
/// Any listener, control or window procedure that it calls may destroy the window or delete this object.
class QUILLET_API CWSkinObj : public IWSkin,
                              public wnd_lib::TWLWndHook<CWSkinObj>,
                              public CWSkinEvent,
                              public WLTimerEvent {
public:
    /// The window property under which the hook finds this object.
    static wchar_t s_HookName[];
    static const wchar_t* ____GetHookName() { return s_HookName; }

    static int HasThickFrame(HWND wnd);
    /// Where a window is, or would be if it were restored, in the client coordinates of `reference` (null: the screen).
    static void GetWndPlacementRect(HWND wnd, wnd_lib::WLRect& rect, HWND reference);

    CWSkinObj();
    ~CWSkinObj() override;

    int Create(HWND wnd, int unicode) override;
    void Destroy() override;
    int IsCreate() override { return m_created && m_hWnd; }
    int IsUnicodeWnd() override { return m_unicode; }
    IWSkin* GetParentSkin() override;
    WLWndBase& GetWnd() override { return *this; }
    int CreateMemDC() override { return IsCreate(); }

    CImObj GetParam() override { return m_param; }
    void SetParam(CImObj param) override { m_param = std::move(param); }
    void SetPySkinObj(CImObj object) override { m_scriptObj = object.MakeRef(); }
    CImObj GetPySkinObj() override { return m_scriptObj->GetObj(); }
    void SetSkinEvent(CWSkinEvent* listener) override { m_listener = listener; }
    CWSkinEvent* GetSkinEvent() override { return m_listener ? m_listener : g_skinLib->GetDefSkinEvent(); }
    int HasSkinEvent() override { return m_listener != nullptr; }

    CWSCtrl GetRootCtrl() override { return m_root; }
    void Enable(int enable) override;
    CWSCtrl GetClientBk() override { return m_clientBk; }
    void SetClientBk(CWSCtrl ctrl) override { m_clientBk = std::move(ctrl); }
    CWSCtrl GetCtrlCommand() override { return m_command; }
    void SetCtrlCommand(CWSCtrl ctrl) override { m_command = std::move(ctrl); }

    // Messages
    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT SkinProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT CallHookProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPaint(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnDestroy(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnSize(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    void OnTimer(WLTimer* timer) override;

    // Focus
    int HasFocus() override;
    CWSCtrl GetCtrlFocus() override { return m_focus; }
    void SetCtrlFocus(CWSCtrl ctrl) override;
    void SetBGAcceptFocus(int accept) override { m_bgAcceptFocus = accept; }
    int GetBGAcceptFocus() override { return m_bgAcceptFocus; }
    CWSkinTabList& GetTabList() { return m_tabList; }
    int DoTab(int forward, int wrap) override;
    int ResetTabFocus() override;
    /// The window got or lost the keyboard focus.
    void OnSetFocus();
    void OnKillFocus();

    // Mouse
    CWSCtrl GetCtrlCapture() override { return m_capture; }
    void SetCtrlCapture(CWSCtrl ctrl) override { m_capture = std::move(ctrl); }
    void SetWndCapture() override;
    void ReleaseWndCapture() override;
    void SetSkinCursor(HICON cursor) override;
    void ClearSkinCursor() override { m_pendingCursor.reset(); }
    void SetDefCursor(CImObT<IImCursor> cursor) override { m_defCursor = std::move(cursor); }
    CImObT<IImCursor> GetDefCursor() override { return m_defCursor; }
    int IsDefSetCursor() override { return m_defSetCursor; }
    void SetDefSetCursor(int on) override { m_defSetCursor = on; }
    void SetTransparent(int transparent) override { m_transparent = transparent; }
    int GetTransparent() override { return m_transparent; }

    // Caption
    void SetCloseBtn(CWSCtrl btn) override { SetCaptionBtn(kClose, btn); }
    CWSCtrl GetCloseBtn() override { return m_captionBtns[kClose]; }
    void SetMinBtn(CWSCtrl btn) override { SetCaptionBtn(kMinimize, btn); }
    CWSCtrl GetMinBtn() override { return m_captionBtns[kMinimize]; }
    void SetMaxBtn(CWSCtrl btn) override { SetCaptionBtn(kMaximize, btn); }
    CWSCtrl GetMaxBtn() override { return m_captionBtns[kMaximize]; }
    void SetRstBtn(CWSCtrl btn) override { SetCaptionBtn(kRestore, btn); }
    CWSCtrl GetRstBtn() override { return m_captionBtns[kRestore]; }
    void SetTopMostBtn(CWSCtrl btn) override { SetCaptionBtn(kTopMost, btn); }
    CWSCtrl GetTopMostBtn() override { return m_captionBtns[kTopMost]; }
    void SetNotTopMostBtn(CWSCtrl btn) override { SetCaptionBtn(kNotTopMost, btn); }
    CWSCtrl GetNotTopMostBtn() override { return m_captionBtns[kNotTopMost]; }
    void OnBtnClickUp(CWSCtrl btn) override;
    void OnMaximized() override { SwapCaptionBtns(kMaximize, kRestore); }
    void OnRestored() override { SwapCaptionBtns(kRestore, kMaximize); }
    void SetSysMenu(int on) override;
    void SetCloseOnEsc(int on) override { SetCloseKey(kEsc, on); }
    void SetCloseOnAltF4(int on) override { SetCloseKey(kAltF4, on); }
    void SetCloseOnCtrlW(int on) override { SetCloseKey(kCtrlW, on); }
    int GetCloseOnEsc() override { return (m_closeKeys & kEsc) != 0; }
    int GetCloseOnAltF4() override { return (m_closeKeys & kAltF4) != 0; }
    int GetCloseOnCtrlW() override { return (m_closeKeys & kCtrlW) != 0; }
    void SetMoveProc(CImObT<CWSkinMoving> moving) override;
    CImObT<CWSkinMoving> GetMoveProc() override { return m_moving; }
    void SetSizeProc(CImObT<CWSkinSizing> sizing) override;
    CImObT<CWSkinSizing> GetSizeProc() override { return m_sizing; }

    // Painting
    void SetBkDraw(CImObT<CWSkinDraw> draw) override { m_bkDraw = std::move(draw); }
    CImObT<CWSkinDraw> GetBkDraw() override { return m_bkDraw; }
    void SetBkColor(COLORREF color) override { m_bkColor = color; }
    COLORREF GetBkColor() override { return m_bkColor; }
    CImObT<IWSkinDrawStringWaterMark> GetWaterMarkDraw() override { return m_waterMark; }
    void SetWaterMarkDraw(CImObT<IWSkinDrawStringWaterMark> draw) override { m_waterMark = std::move(draw); }
    CImObj GetSkinBg() override;
    void SetSkinBg(CImObj background) override;
    CImObj GetPaintBg(wnd_lib::WLRect& rect, HWND target) override;
    void Invalidate() override { InvalidateRect(nullptr); }
    void InvalidateRect(const RECT* rect) override;
    void SkinPaint(HDC dc, CWSCtrl ctrl) override;
    /// Paints `ctrl` (null: the root) with per-pixel alpha and no background, and makes that the window's image.
    /// A minimised window is painted at its restored size. False, painting nothing, when there is no size either way.
    bool LayeredSkinPaint(HDC dc, CWSCtrl ctrl);
    void SetLayeredWindow(int layered) override { m_layered = layered; }
    int IsLayeredWindow() override { return m_layered; }
    void SetDCClipRect(const RECT& rect) override { m_clipRect = IsCreate() ? wnd_lib::WLRect(rect) : kNoClip; }
    const wnd_lib::WLRect& GetDCClipRect() override { return IsCreate() ? m_clipRect : (m_clipRect = kNoClip); }
    CImObT<IImDC> GetCurPaintDC() override { return m_paintDC; }
    int GetCurPaintedFlag() override { return m_painted; }
    int IsOnPaint() override { return IsCreate() && m_inPaint; }
    void SetOwnerBgDC(int on) override { m_useCache = on; }
    int GetOwnerBgDC() override { return m_useCache; }
    void ClearBgDC() override;
    void OnSkinOwnerWindowPosChange(IWSkin* owner, WPARAM wParam, LPARAM windowPos) override;
    CImg GetBitmap(HWND* extraWnds) override;

    // Shape and transparency
    void SetRgnParam(CImObT<CWSkinRgn> builder) override;
    void SetRgnParam(int cornerSize, COLORREF keyColor) override;
    /// Rebuilds the region, for the given size when `useSize` is set and else for the window's.
    void ChangeWindowRgn(int width, int height, int useSize);
    void SetWndAlpha(BYTE alpha) override;
    void SetWndAlphaByColor(COLORREF color) override;
    void ModifyAllCtrlAlpha() override;

    // Popups
    void PopupToolTip(CWSToolTipEvent* source, int x, int y, const char* text, int delayMs) override;
    void PopupToolTipW(CWSToolTipEvent* source, int x, int y, const wchar_t* text, int delayMs) override;
    void CloseToolTip(CWSToolTipEvent* source) override { m_toolTip->CloseToolTip(source); }
    CImObT<IWSToolTipPopup> GetToolTipPopup() override { return m_toolTip; }
    int IsMenuOpen() override;
    void CloseMenu() override;
    void CloseMsgTip() override;
    /// Closes the drop-down list of a combo box of this window, and answers whether there was one.
    bool CloseComboBoxList();

protected:
    /// `WM_KILLFOCUS`: a window that still counts as focused is watched until it no longer does.
    void DoKillFocus();
    /// Ends all hovering and pressing, and goes back to the arrow cursor.
    void ResetCtrlState();
    /// While that timer runs, the controls are reset as soon as the mouse has left the window.
    void StartCheckMouseTimer();
    void StopCheckMouseTimer();

private:
    enum CaptionRole { kClose, kMinimize, kMaximize, kRestore, kTopMost, kNotTopMost, kRoleCount };
    enum CloseKey : unsigned { kEsc = 1, kAltF4 = 2, kCtrlW = 4 };

    struct Message;
    class ReleaseScope;
    /// What a stage of the dispatch answers: the message's result, or nothing to go on to the next stage.
    using Answer = std::optional<LRESULT>;

    static constexpr wnd_lib::WLRect kNoClip = {0, 0, 100000, 100000};

    void CreateRoot();
    void ReleaseRoot();

    LRESULT RunStages(const Message& message);
    LRESULT PassOn(const Message& message);
    Answer HandleBeforeListener(const Message& message);
    Answer HandleFrameMessage(const Message& message);
    Answer HandleCloseKey(const Message& message);
    Answer OfferToListener(const Message& message);
    Answer HandleBeforeControls(const Message& message);
    Answer HandleSysCommand(WPARAM command);
    Answer RouteToControls(const Message& message);
    Answer HandleAfterControls(const Message& message);
    void FillMinMaxInfo(MINMAXINFO& info);
    void OnBackgroundDblClk(POINT point);
    void ResetBehaviours();
    void AnswerThumbnailRequest(const Message& message);
    void PaintIntoCapture(LPARAM request);

    CWSCtrl FindCtrlAtCursor();
    CWSCtrl FindHitCtrl(const Message& message);
    CWSCtrl BeginPress(const Message& message);
    void MoveFocusOnPress(const CWSCtrl& hit);
    Answer OfferToBehaviours(const Message& message, const CWSCtrl& hit);
    Answer DeliverKey(const Message& message);
    Answer DeliverWheel(const Message& message);
    void Deliver(const Message& message, CWSCtrl& hit);
    void UpdateCapture(const Message& message);
    /// Whether the message belongs to a press that a control holds: it goes to that control wherever the pointer is.
    bool IsHeldByCapture(const Message& message);
    /// Whether the message tells that the press of the capture control will never see its release.
    bool IsCaptureLost(const Message& message) const;
    /// Ends that press as a reset does, so that the next click goes where it is aimed.
    void EndLostPress(const Message& message);
    /// Ends the capture, and then resets `ctrl`, which will never hear the release of its press. Takes `ctrl` out of
    /// its argument, which lives in the caller's frame.
    void AbandonPress(CWSCtrl ctrl);
    /// Drops the control capture and the window's.
    void EndCapture();
    void CheckMouse();

    /// Takes `btn` out of the setter's argument, which lives in its caller's frame.
    void SetCaptionBtn(CaptionRole role, CWSCtrl& btn);
    void SwapCaptionBtns(CaptionRole hide, CaptionRole show);
    void ShowFromCaption(int command);
    void SetCloseKey(CloseKey key, int on);

    wnd_lib::WLRect GetPaintRect();
    bool PrepareCache(const wnd_lib::WLRect& client, const wnd_lib::WLRect& clip);
    void Render(wnd_lib::WLDC& dc, wnd_lib::WLRect client, const CWSCtrl& ctrl);
    void DropUnseenCache();

    void ClosePopups();
    Answer ClosePopupsOnPress(const Message& message);

    POSITION m_registryPos;
    bool m_created = false;
    HWND m_registeredWnd = nullptr;  ///< known to the poster and the checker; it may outlast the hook
    CWSkinEvent* m_listener = nullptr;
    CImObj m_param;
    CImObT<IImRef> m_scriptObj;
    CImObj m_thumbnailHolder;
    CImObT<IWSToolTipPopup> m_toolTip;

    CWSCtrl m_root;
    CWSCtrl m_clientBk;
    CWSCtrl m_command;
    std::array<CWSCtrl, kRoleCount> m_captionBtns;
    CImObT<CWSkinMoving> m_moving;
    CImObT<CWSkinSizing> m_sizing;
    unsigned m_closeKeys = 0;

    CWSCtrl m_focus;
    CWSCtrl m_losingFocus;  ///< the control whose listener is hearing of that right now
    int m_bgAcceptFocus = 0;
    CWSkinTabList m_tabList;
    CImTimer m_focusTimer;

    bool m_dispatching = false;
    CWSCtrl m_capture;
    unsigned m_releasesHeard = 0;     ///< by a control's handler, which saw them through
    bool m_releasingCapture = false;  ///< the capture that the window is giving up is not lost to another
    int m_transparent = 0;
    int m_defSetCursor = 1;
    CImObT<IImCursor> m_defCursor;
    std::optional<HCURSOR> m_pendingCursor;
    HCURSOR m_cursor = nullptr;
    CImTimer m_mouseTimer;

    COLORREF m_bkColor = kNoColor;
    CImObT<CWSkinDraw> m_bkDraw;
    CImObT<CWSkinRgn> m_rgnBuilder;
    CImObT<IWSkinDrawStringWaterMark> m_waterMark;
    int m_layered = 0;
    bool m_painted = false;
    bool m_inPaint = false;
    wnd_lib::WLRect m_clipRect = kNoClip;
    CImObT<IImDC> m_paintDC;

    int m_useCache = 0;
    bool m_cacheStale = false;
    CImObT<wnd_lib::IImBmpDC> m_cache;
    wnd_lib::WLRect m_cacheValid;
    CImTimer m_cacheTimer;
};
