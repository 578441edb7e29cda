#pragma once

#include "tavlon/imstring.h"
#include "wskinlib/WSCtrl.h"

class CWSkinRadioSet;

/// The listener of controls and windows: override what you want to hear.
///
/// Whoever sets a listener keeps it alive; a control that outlives its listener falls silent. Any notification may
/// remove its sender, other controls or the whole window. The reserved ones are never raised by the library.
class CWSkinEvent {
public:
    virtual ~CWSkinEvent() = default;

    virtual void OnReserved1(CWSCtrl ctrl, int value, CImObj object) {}

    /// Clicks are posted: they arrive from the message loop, after the mouse message, if the button still exists.
    virtual void OnBtnClickUp(CWSCtrl btn) {}
    virtual void OnBtnClickDown(CWSCtrl btn) {}
    virtual void OnBtnDblClkDown(CWSCtrl btn) {}
    virtual void OnBtnMClickUp(CWSCtrl btn) {}
    virtual void OnBtnMClickDown(CWSCtrl btn) {}
    virtual void OnBtnRClickUp(CWSCtrl btn) {}
    virtual void OnBtnRClickDown(CWSCtrl btn) {}
    /// A repeating button: on the press, and at each tick while it stays pressed.
    virtual void OnBtnClickRepeat(CWSCtrl btn) {}
    /// The mouse moved over a button that reports moves as clicks.
    virtual void OnBtnClickMove(CWSCtrl btn) {}
    /// A draggable button was released.
    virtual void OnBtnSliderClickUp(CWSCtrl btn) {}
    /// Asked of the window's listener; a text left in `tip` becomes the button's tooltip.
    virtual void OnBtnGetToolTipStr(CWSCtrl btn, CImObT<IImWStr>& tip) {}
    /// A button or an edit is hovered, or no longer is.
    virtual void OnMouseEnter(CWSCtrl ctrl) {}
    virtual void OnMouseLeave(CWSCtrl ctrl) {}
    virtual void OnBtnDrag(CWSCtrl btn) {}
    /// `state` is 1 normal, 2 hover, 3 pressed or 4 disabled.
    virtual void OnBtnStateChange(CWSCtrl btn, int state) {}

    /// Comes after the whole subtree has followed.
    virtual void OnSkinCtrlRectChange(CWSCtrl ctrl) {}
    virtual void OnSkinCtrlVisibleChange(CWSCtrl ctrl) {}
    /// A spin button proposes `*value`, which the listener may change.
    virtual void OnSpinValueChange(CWSCtrl spin, int* value) {}
    virtual void OnSliderPosChange(CWSCtrl slider) {}

    /// The window has painted its background and is about to paint its controls.
    virtual void OnSkinPaintBegin(IWSkin* skin, wnd_lib::WLDC& dc) {}
    /// A control and its children have been painted; `dc` is clipped to the control.
    virtual void OnSkinCtrlPainted(wnd_lib::WLDC& dc, CWSCtrl ctrl) {}
    /// Asked of the window's listener: answer non-zero after filling in where the control's hosted window is, in the
    /// owner's client coordinates.
    virtual int OnFixWndCtrlRgn(CWSCtrl ctrl, RECT* rect) { return 0; }
    /// The wheel turned over a window (with its focus control) or a list; `keys` are the `MK_` flags.
    virtual void OnSkinCtrlMouseWheel(CWSCtrl ctrl, int x, int y, short delta, unsigned keys) {}
    virtual void OnSkinPaintEnd(IWSkin* skin, wnd_lib::WLDC& dc) {}
    /// Asked of the skin object itself, for classes derived from it: non-zero says that `region` has been built.
    virtual int OnSkinCreateWndRgn(wnd_lib::WLDC* dc, RECT* rect, wnd_lib::WLRgn* region) { return 0; }
    /// A radio set has updated its checks after a click.
    virtual void OnRadioSetClick(IWSkin* skin, CWSkinRadioSet* set) {}

    /// The window got or lost the keyboard focus while no control had it; each follows the plain notification.
    virtual void OnSkinSetFocusNoCtrl(IWSkin* skin) {}
    virtual void OnSkinKillFocusNoCtrl(IWSkin* skin) {}
    virtual void OnSkinSetFocus(IWSkin* skin) {}
    virtual void OnSkinKillFocus(IWSkin* skin) {}
    /// Non-zero makes the window count as focused.
    virtual int OnSkinHasFocus(IWSkin* skin) { return 0; }
    virtual void OnSkinCtrlKillFocus(CWSCtrl ctrl) {}
    /// Sent to the listener of `from`; `to` may be null.
    virtual void OnSkinCtrlFocusChange(CWSCtrl from, CWSCtrl to) {}
    virtual void OnSkinCtrlSetFocus(CWSCtrl ctrl) {}
    /// The window's controls are about to follow a new alpha level of the theme.
    virtual void OnModifyAllCtrlAlpha() {}
    /// The focused button got a key; setting `handled` to 1 keeps it from acting on it.
    virtual void OnBtnKeyDown(CWSCtrl btn, unsigned key, LPARAM lParam, int& handled) {}
    virtual void OnBtnKeyUp(CWSCtrl btn, unsigned key, LPARAM lParam, int& handled) {}

    /// What a scroll bar asks its owner to do.
    virtual int ScrollLineUp(CWSCtrl bar) { return 1; }
    virtual int ScrollLineDown(CWSCtrl bar) { return 1; }
    virtual int ScrollPageUp(CWSCtrl bar) { return 1; }
    virtual int ScrollPageDown(CWSCtrl bar) { return 1; }
    /// The `pos` that a bar's drag or end button reports lies from the bar's minimum to its maximum less its page, and
    /// is the minimum when the page holds the whole range.
    virtual int ScrollPos(CWSCtrl bar, int pos) { return 1; }
    virtual int ScrollTrack(CWSCtrl bar, int pos) { return 1; }
    /// The to-start, up, to-end and down buttons of a scroll bar were pressed; the request comes after this, unless the
    /// listener hides, disables, resets or removes the bar here, which ends the press.
    virtual void OnBtnTopMostClickDown(CWSCtrl bar, int pos, int max) {}
    virtual void OnBtnTopClickDown(CWSCtrl bar, int pos, int max) {}
    virtual void OnBtnBottomMostClickDown(CWSCtrl bar, int pos, int max) {}
    virtual void OnBtnBottomClickDown(CWSCtrl bar, int pos, int max) {}

    /// Clicks on the rows of every kind of list; posted like those of buttons.
    virtual void OnListClickItemDown(CWSCtrl list, int index) {}
    virtual void OnListClickItemUp(CWSCtrl list, int index) {}
    virtual void OnListRClickItemDown(CWSCtrl list, int index) {}
    virtual void OnListRClickItemUp(CWSCtrl list, int index) {}
    virtual void OnListMClickItemDown(CWSCtrl list, int index) {}
    virtual void OnListMClickItemUp(CWSCtrl list, int index) {}
    virtual void OnListDblClickItem(CWSCtrl list, int index) {}
    virtual void OnListRDblClickItem(CWSCtrl list, int index) {}
    virtual void OnListSelChange(CWSCtrl list) {}

    /// A control list moved its content; `offset` is in pixels.
    virtual void OnCtrlListScroll(CWSCtrl list, int offset) {}
    /// The mouse view to show while the row is dragged; with an empty answer the list shows a picture of the row.
    virtual CImObj OnCtrlListGetDragView(CWSCtrl list, int index, CWSCtrl item) { return {}; }
    virtual void OnCtrlListDragEnd(CWSCtrl list, int dropIndex, int startIndex, CWSCtrl item) {}
    virtual void OnCtrlListDrag(CWSCtrl list, CWSCtrl item) {}
    virtual void OnReserved3(CWSCtrl ctrl, int first, int second) {}
    virtual void OnCtrlListRectChange(CWSCtrl list) {}
    virtual void OnCtrlListItemMouseEnter(CWSCtrl list, CWSCtrl item) {}
    virtual void OnCtrlListItemMouseLeave(CWSCtrl list, CWSCtrl item) {}
    virtual void OnCtrlListMouseLeave(CWSCtrl list) {}
    /// The list has just placed a row.
    virtual void OnCtrlListItemShow(CWSCtrl list, CWSCtrl item, int index) {}
    /// Follows `OnBtnStateChange` for a button inside the list.
    virtual void OnCtrlListBtnStateChange(CWSCtrl list, CWSCtrl btn, int state) {}

    /// `item` is the row's tree item, empty when no row was hit. These are not posted.
    virtual void OnTreeClickItemDown(CWSCtrl tree, CImObj item) {}
    virtual void OnTreeClickItemUp(CWSCtrl tree, CImObj item) {}
    virtual void OnTreeDblClickItem(CWSCtrl tree, CImObj item) {}
    virtual void OnTreeRClickItemDown(CWSCtrl tree, CImObj item) {}
    virtual void OnTreeRClickItemUp(CWSCtrl tree, CImObj item) {}
    virtual void OnTreeSelChange(CWSCtrl tree, CImObj item) {}
    /// Asked before an item expands (1) or collapses (0); 0 refuses.
    virtual int OnTreeCanExpand(CWSCtrl tree, CImObj item, int expand) { return 1; }
    /// Clicks on the item that is pinned to the top of the tree.
    virtual void OnTreeTopBerthRClickUp(CWSCtrl tree, CImObj item) {}
    virtual void OnTreeTopBerthClickDown(CWSCtrl tree, CImObj item) {}
    virtual void OnTreeTopBerthClickUp(CWSCtrl tree, CImObj item) {}

    virtual void OnEditChange(CWSCtrl edit) {}
    /// Asked before any insertion; 0 refuses.
    virtual int OnEditCanInsert(CWSCtrl edit, const wchar_t* text, int pos) { return 1; }
    /// Asked before an insertion at the caret; 0 refuses, and a text left in `*replacement` is inserted instead.
    virtual int OnEditCanInsertByCursor(CWSCtrl edit, const wchar_t* text, int pos, CImObT<IImWStr>* replacement) {
        return 1;
    }
    virtual int OnReserved4(CWSCtrl ctrl, int first, int second, int third, int fourth) { return 0; }
    /// An insertion was cut at the edit's limit.
    virtual void OnEditMaxLength(CWSCtrl edit) {}

    /// Every message, before the skin handles it. Setting `handled` to 1 makes the answer the message's result.
    ///
    /// While a control holds the capture, the moves and the release of its press come here too. A move taken here
    /// never reaches the control, so that an edit's drag selects nothing. A release taken here reaches no control and
    /// still ends the press: the control lets go of the mouse, no control stays drawn pressed, and nothing is clicked.
    virtual LRESULT OnSkinPreProcessMessage(IWSkin* skin, UINT message, WPARAM wParam, LPARAM lParam, int& handled) {
        return 0;
    }
    /// Every message, after the skin has handled it. Setting `handled` to 1 replaces the result.
    virtual LRESULT OnSkinUnhandledMessage(IWSkin* skin, UINT message, WPARAM wParam, LPARAM lParam, int& handled) {
        return 0;
    }
    /// Esc is about to close the window; changing `close` from 1 keeps it open.
    virtual void OnSkinCloseByKey(IWSkin* skin, int& close) {}
    /// Every message on its way to the controls, except a press on one. Setting `handled` to 1 ends it here. That
    /// takes the moves and the release of a press that a control holds from it, as in `OnSkinPreProcessMessage`.
    virtual LRESULT OnSkinMouseNoCtrl(IWSkin* skin, UINT message, WPARAM wParam, LPARAM lParam, int& handled) {
        return 0;
    }

    virtual void OnComboBoxSelChange(CWSCtrl combo, int index) {}
    /// The drop-down list has ended with this result.
    virtual void OnComboBoxRet(CWSCtrl combo, int result) {}
    /// Answer the item object for `AddComboBoxItem`.
    virtual CImObj OnComboBoxCreateItem(CWSCtrl combo, int index, CImObj data) { return {}; }
    virtual void OnComboBoxItemOwnerDraw(CWSCtrl combo, CWSCtrl item) {}
    /// An animated image has finished loading.
    virtual void OnGifPlayEnd(CWSCtrl gif) {}

    /// The table's select-all box was clicked.
    virtual void OnTableBtnClickUp(CWSCtrl btn) {}
    /// A header click that `OnTableHeaderClick` left to the table raises, in this order, `OnTableSortChanging`,
    /// `OnTableSortChange` and `OnTableSorted`.
    virtual void OnTableSorted(CWSCtrl table) {}
    virtual void OnTableSortChanging(CWSCtrl table, int column) {}
    virtual void OnTableSortChange(CWSCtrl table, int column) {}
    /// 0 keeps the user from moving or sizing the window.
    virtual int OnSkinCanMove(IWSkin* skin) { return 1; }
    virtual int OnSkinCanSize(IWSkin* skin) { return 1; }
    /// The link in a button's info tip was clicked.
    virtual void OnInfoTipBtnClickUp(CWSCtrl btn) {}
    /// Answer 1 to keep the table from sorting.
    virtual int OnTableHeaderClick(CWSCtrl table, int column) { return 0; }
    /// Clicks on the row that is pinned to the top of a control list.
    virtual void OnCtrlListTopBerthRClickUp(CWSCtrl list, int index, CWSCtrl item) {}
    virtual void OnCtrlListTopBerthClickDown(CWSCtrl list, int index, CWSCtrl item) {}
    virtual void OnCtrlListTopBerthClickUp(CWSCtrl list, int index, CWSCtrl item) {}

    /// Non-zero lets a sizing step happen although the last was no more than 100 ms ago.
    virtual int OnSkinSizingNoDelay() { return 0; }
    virtual void OnSkinSizingEnd() {}
    /// The window that caption buttons, moving and sizing act on in this one's place.
    virtual HWND GetSkinRedirectWnd() { return nullptr; }
    /// The skin whose sizing behaviour serves in this one's place.
    virtual IWSkin* GetSkinRedirectSkin() { return nullptr; }
    /// Non-zero keeps a double click from maximising or restoring.
    virtual int OnSkinCaptionDblClk() { return 0; }
    /// Non-zero says that the listener has painted the window itself.
    virtual int OnSkinCustomPaint(HDC dc, CWSCtrl root) { return 0; }
    /// The slider's thumb was released.
    virtual void OnSliderThumbUp(CWSCtrl slider) {}
    /// The slider's mark was clicked, which has put the value back to the mark.
    virtual void OnSliderThumbDown(CWSCtrl slider) {}

private:
    friend class CWSkinCtrl;

    /// A member and not a base, since most listeners are controls or skins, which have that base already.
    struct Lifetime : CWSLifetime {};
    Lifetime m_lifetime;
};
