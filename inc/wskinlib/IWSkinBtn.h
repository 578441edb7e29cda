#pragma once

#include "tavlon/imstring.h"
#include "wskinlib/IWSkinCtrlDraw.h"
#include "wskinlib/IWSkinInfoTip.h"

/// What every button answers to `QueryBtn`. An operation that a kind of button has no use for does nothing.
class IWSkinBtn : public IWSkinCtrlBase, public IWSkinInfoTipEvent {
    IM_NULL(IWSkinBtn)

    enum WLSTATE : int { STATE_NONE, STATE_NORMAL, STATE_HOVER, STATE_PRESSED, STATE_DISABLED };
    /// Space counts as the left button.
    enum WLBTN : int { BTN_NONE, BTN_LEFT, BTN_RIGHT, BTN_MIDDLE };

    /// The state in which the drawer paints the button, whatever its real one; `STATE_NONE` lifts the lock.
    virtual void SetLockState(WLSTATE state) {}
    virtual WLSTATE GetLockState() { return STATE_NONE; }

    /// Tooltips show only in a window that has a listener, which may supply the text (`OnBtnGetToolTipStr`).
    virtual void SetToolTipStr(const char* text) {}
    virtual void SetToolTipStrW(const wchar_t* text) {}
    virtual CImObT<IImWStr> GetToolTipStrW() { return {}; }
    /// See `IWSkinCtrl::UnbindTip`.
    virtual void SetToolTipName(CImObT<IImWStr> name) {}
    virtual CImObT<IImWStr> GetToolTipName() { return {}; }
    /// The width, in pixels, at which the tooltip's text wraps; 180 at first. It wraps between any two characters.
    virtual void SetToolTipMaxWidth(int width) {}
    virtual int GetToolTipMaxWidth() { return 0; }
    /// Non-zero keeps the tooltip from showing on hover: the host calls `ShowBtnDownTip` or `PopupToolTip`.
    virtual void SetBtnDownShowTip(int on) {}
    virtual void ShowBtnDownTip() {}
    /// 1 posts `OnBtnClickMove` for every move over the hovered button.
    virtual void SetMouseMoveClick(int on) {}
    /// 0 makes a reference-counted button ignore mouse moves.
    virtual void SetCanProcessMouseMove(int on) {}
    virtual int GetCanProcessMouseMove() { return 0; }
    virtual void CloseBtnTip() {}

    /// With a state source, the source's lock state or else its state.
    virtual WLSTATE GetState() { return STATE_NONE; }
    /// The mouse button that holds the button pressed.
    virtual WLBTN GetClickBtn() { return BTN_NONE; }
    /// Above 0, `OnBtnClickRepeat` comes at the press, 500 ms later, and from then on at this interval. A listener that
    /// disables or hides the button in one of them ends the press.
    virtual void SetPressInterval(int intervalMs) {}
    virtual int GetPressInterval() { return 0; }
    /// On: the second press of a double click posts no `OnBtnClickDown`.
    virtual void SetDblClkMode(int on) {}
    virtual int GetDblClkMode() { return 0; }
    /// Whether the right and the middle mouse button press the button. `Create` turns the right one on.
    virtual void SetRClickMode(int on) {}
    virtual int GetRClickMode() { return 0; }
    virtual void SetMClickMode(int on) {}
    virtual int GetMClickMode() { return 0; }

    /// Where in its parent a move button may be dragged. Unless `absolute`, the region is cut to the parent and a
    /// negative edge counts from the parent's far edge, which is -1.
    virtual void SetMoveRgn(int left, int top, int right, int bottom, int absolute) {}
    virtual void SetMoveRgn(const RECT* rule, int absolute) {}
    virtual wnd_lib::WLRect GetMoveRgn() { return {}; }
    /// That region in client coordinates.
    virtual void CalcMoveRgn(RECT* region) {
        if (region)
            *region = {};
    }

    /// The control whose state and selection the button reports, and so shows; its own state still drives its clicks.
    /// A source that leads back to the button is ignored.
    virtual void SetStateSource(CWSCtrl source) {}
    virtual CWSCtrl GetStateSource() { return {}; }
    /// On: the release that ends a double click posts no `OnBtnClickUp`.
    virtual void SetNoBtnUpOnDbkClick(int on) {}
    virtual int GetNoBtnUpOnDbkClick() { return 0; }
    /// An `IWSkinBtnCtx`.
    virtual void SetBtnCtx(CImObj context) {}
    virtual CImObj GetBtnCtx() { return {}; }
    /// While this holds any value, the listener hears `OnBtnStateChange`.
    virtual void SetStateChangeData(CImObj data) {}
    virtual CImObj GetStateChangeData() { return {}; }

    /// Index 0 can always be set; others need `SetBtnDrawCount` first. Only drawer 0 hears of state changes.
    virtual void SetBtnDraw(CImObT<IWSkinCtrlDraw> draw, int index) {}
    virtual CImObT<IWSkinCtrlDraw> GetBtnDraw(int index) { return {}; }
    virtual void SetBtnDrawCount(int count) {}
    virtual int GetBtnDrawCount() { return 0; }
    /// The drawer that paints, and that answers the button's queries for a look. No repaint.
    virtual void SetCurBtnDraw(int index) {}
    virtual int GetCurBtnDraw() { return 0; }

    /// On: a button without a tooltip shows its caption as one when the caption is wider than the button.
    virtual void ShowTipWithBtnTextWhenWidthNoEnough(int on) {}
    virtual void SetToolTipSupportNextLine(int on) {}
    virtual int GetToolTipSupportNextLine() { return 0; }
    virtual void PopupToolTip(int delayMs) {}
    /// For a host's own buttons.
    virtual int GetCaseIndex() { return 0; }
    virtual void SetCaseIndex(int index) {}
    /// An `IWSkinInfoObj`.
    virtual void SetInfoTip(CImObj tip) {}
    virtual CImObj GetInfoTip() { return {}; }

    /// On: a reference-counted button takes the capture while pressed and raises `OnBtnDrag`.
    virtual void EnableDragEvent(int on) {}
    virtual int IsEnableDragEvent() { return 0; }
    /// Where a reference-counted button got the left press that it is holding, else (-1, -1).
    virtual const wnd_lib::WLPoint& GetClickDownPos() {
        static constexpr wnd_lib::WLPoint kOrigin;
        return kOrigin;
    }

    /// A script's own value. A button with drawers calls it in their place, with the paint context and itself.
    virtual void SetScriptValue(CImObj value) {}
    virtual CImObj GetScriptValue() { return {}; }
};

/// An object of the host's that follows one button.
class IWSkinBtnCtx : public CImOQuery {
    IM_CLASS(IWSkinBtnCtx, CImOQuery, "KELDRA")

    virtual void AttachBtn(CWSCtrl btn) {}
    virtual CWSCtrl GetAttachedBtn() { return {}; }
    virtual void OnStateChanged(IWSkinBtn::WLSTATE oldState) {}
};

/// A drawer that also hears of its button's state changes.
class IWSkinBtnDraw : public IWSkinCtrlDraw {
    IM_CLASS(IWSkinBtnDraw, IWSkinCtrlDraw, "KELDRA")

    virtual void OnReserved(CWSCtrl btn, int value) {}
    virtual void OnStateChanged(CWSCtrl btn, IWSkinBtn::WLSTATE oldState) {}
};

/// The look of a button with a picture for each state. Its nine-grid margins are set through `QueryScale`.
class IWSkinBtn4State : public IWSkinCtrlBase {
    IM_NULL(IWSkinBtn4State)

    /// `transColor` may be `kNoColor`.
    virtual void SetStateImage(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed,
                               const wchar_t* disabled, COLORREF transColor) {}
    /// 1 centres the picture, shrunk to fit, instead of stretching it.
    virtual void SetCenter(int center) {}
    /// Shown while the control is selected; without one the hover picture is.
    virtual void SetSelImage(const wchar_t* path) {}
    /// Shown while the middle mouse button presses the button.
    virtual void SetMDownImage(const wchar_t* path) {}
    /// On: the pressed picture moves one pixel right and down.
    virtual void SetDownOffset(int on) {}
    /// An `IImgColorModifier` that tints the pictures in place of the theme; an empty value removes it.
    virtual void SetColorModifier(CImObj modifier) {}
    virtual void SetReserved(CImObj value) {}
};

/// The look of a flat button. Mind the order of the four values: pressed comes before hover.
///
/// `kNoColor` is not painted. An opacity below 1 mixes the colour with the one behind the control, and only in a window
/// that has a background drawer.
class IWSkinBtnColor : public IWSkinCtrlBase {
    IM_NULL(IWSkinBtnColor)

    virtual void SetBkColor(COLORREF normal, COLORREF pressed, COLORREF hover, COLORREF disabled) {}
    virtual void SetBorderColor(COLORREF normal, COLORREF pressed, COLORREF hover, COLORREF disabled) {}
    virtual void SetBorderWidth(int width) {}
    /// The fill while the control is selected; without one the pressed fill is used.
    virtual void SetSelBkColor(COLORREF color) {}
    virtual COLORREF GetSelBkColor() { return kNoColor; }
    /// A negative opacity after the first stands for the normal one.
    virtual void SetBkAlpha(float normal, float pressed, float hover, float disabled) {}
    virtual void SetBorderAlpha(float normal, float pressed, float hover, float disabled) {}
    /// Which of the fill opacities `ApplyCtrlAlpha` rewrites; all of them at first.
    virtual void SetAlphaFollowCtrl(int normal, int pressed, int hover, int disabled) {}
    /// The control whose background the colours are mixed with; without one it is the theme colour.
    virtual void SetOwnerCtrl(CWSCtrl ctrl) {}
    /// Passes the fill opacities through the control's `Calcalpha`.
    virtual void ApplyCtrlAlpha(CWSCtrl ctrl) {}
    /// The fill that the control would be painted with now.
    virtual COLORREF GetCurBkColor(CWSCtrl ctrl) { return kNoColor; }
    /// An `IWSkinDrawBackImageAlpha`; it turns the mixing of the fill on in any window.
    virtual void SetBkDraw(CImObj draw) {}
    /// 1, the default, gives a selected control the selected look.
    virtual void SetUseSelColor(int on) {}
    virtual int GetUseSelColor() { return 0; }
    /// 1 tints the colours with the theme.
    virtual void SetModifyColor(int on) {}
    virtual int GetModifyColor() { return 0; }
    /// 1 lets the button's lock state choose the colours outside painting too.
    virtual void SetUseLockState(int on) {}
};

/// The look of a link: text alone, with an underline if wanted.
class IWSStringBtn : public IWSkinCtrlBase {
    IM_NULL(IWSStringBtn)

    /// Sets the caption and its `DrawText` format; `kNoColor` keeps a colour as it is.
    virtual void SetText(const wchar_t* text, UINT format, COLORREF normal, COLORREF hover, COLORREF pressed) {}
    virtual void SetTextA(const char* text, UINT format, COLORREF normal, COLORREF hover, COLORREF pressed) {}
    /// 1 underlines while hovered or pressed. A length of -1 follows the control, or the text if it is to fit that.
    virtual void SetHoverUnderline(int on, int length) {}
    virtual void SetUnderlineLength(int length) {}
    virtual int GetHoverUnderline() { return 0; }
    virtual void SetAlwaysUnderline(int on) {}
    virtual int GetAlwaysUnderline() { return 0; }
    virtual void SetDisableColor(COLORREF color) {}
    virtual void SetUnderlineFitText(int on) {}
    virtual int GetUnderlineFitText() { return 0; }
    /// On, the default: the pressed text moves one pixel right and down.
    virtual void SetDownOffset(int on) {}
    virtual void SetFont(const wchar_t* face, int size, int weight) {}
};

/// The look of an icon under a highlight that fades. Reach it as `CImObT<IWSkinBtnDrawAlpha>(drawer)`.
class IWSkinBtnDrawAlpha : public IImInterface {
    IM_INTERFACE(IWSkinBtnDrawAlpha, "KELDRA")

    /// The pixels by which the icon grows and shrinks on each side, and the opacities of the two highlights.
    virtual void SetAlphaParam(int hoverGrow, int pressShrink, BYTE hoverAlpha, BYTE pressedAlpha) {}
    virtual void SetImages(const wchar_t* background, const wchar_t* icon, const wchar_t* hoverOverlay,
                           const wchar_t* pressedOverlay, const wchar_t* disabledIcon, COLORREF transColor) {}
};

/// A button that the host switches on and off; clicks do not. Nothing here repaints.
class IWSwitchBtn : public IWSkinCtrlBase {
    IM_NULL(IWSwitchBtn)

    virtual int IsSwitchOn() { return 0; }
    /// Whether the left mouse button presses the switch while it is on.
    virtual int GetClickWhenOn() { return 0; }
    virtual void SetClickWhenOn(int on) {}
    virtual void SwitchOn() {}
    virtual void SwitchOff() {}
    /// Covers the control while it is on, with the margins and key colour of drawer 0.
    virtual void SetOnBkImage(const wchar_t* path) {}
    /// Centred; the pressed one also shows while the switch is on.
    virtual void SetStateImage(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed,
                               const wchar_t* disabled) {}
    /// `kNoColor` stands for the caption's own colour.
    virtual void SetStateTextColor(COLORREF hover, COLORREF on) {}
    virtual void SetTextLeft(int left) {}
    virtual int GetTextLeft() { return 0; }
};

/// A button with an icon before its caption and a picture at its right edge. Nothing here repaints.
class IWSkinIconBtn : public IWSkinCtrlBase {
    IM_NULL(IWSkinIconBtn)

    /// 1 moves the content one pixel right and down while the button is pressed.
    virtual void SetPressedOffset(int on) {}
    /// The caption shows only beside an icon; without a caption the icon is centred.
    virtual void SetIcon(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, const wchar_t* disabled,
                         COLORREF transColor) {}
    virtual void SetRightImage(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int rightMargin) {}
    virtual void SetTextOffset(int dx) {}
    virtual void SetIconOffset(int dx) {}
    virtual void SetBkColor(COLORREF color) {}
};

/// The header button of a table column, with a hint of the sort order beside its caption. Nothing here repaints.
class IWListLabelBtn : public IWSkinCtrlBase {
    IM_NULL(IWListLabelBtn)

    /// The two ends of the background that keep their width.
    virtual void SetScaleMargin(int left, int right) {}
    /// Direction 1 is descending, any other ascending.
    virtual void SetSortHint(int show, int direction) {}
    virtual int IsShowSortHint() { return 0; }
    virtual void SetSortHintImage(const char* descending, const char* ascending) {}
    virtual void SetSortDirection(int direction) {}
    virtual int GetSortDirection() { return 0; }
    /// Non-zero hides the hint without giving its room to the caption.
    virtual void SetSortHintOff(int off) {}
    virtual int IsSortHintOff() { return 0; }
};

/// Radio buttons and check boxes.
class IWSkinRadio : public IWSkinCtrlBase {
    IM_NULL(IWSkinRadio)

    virtual void SetImage(const wchar_t* normal, const wchar_t* normalChecked, const wchar_t* hover,
                          const wchar_t* hoverChecked) {}
    virtual void SetDisableImage(const wchar_t* checked, const wchar_t* unchecked) {}
    virtual void SetTransColor(COLORREF color) {}
    virtual void SetCheck(int check) {}
    virtual int GetCheck() { return 0; }
    /// The pixels between picture and caption.
    virtual void SetTextInterval(int interval) {}
};
