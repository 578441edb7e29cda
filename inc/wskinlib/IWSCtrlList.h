#pragma once

#include <vector>

#include "wskinlib/ImMouseView.h"
#include "wskinlib/WSCtrl.h"

/// A scrolling list whose rows are live controls, of any kind and height.
///
/// The rows are the children of `GetContent`. To add one, make it a child there (or call `InsertColorItem`) and then
/// call `UpdateContent`. Each row owns a slot: its animated gap, if any, and then the row itself. A content y counts
/// pixels from the top of the first slot; the first-visible offset (FV) is the content y at the top of the view.
/// The plain setters only store: they neither repaint nor lay out.
class IWSCtrlList : public IWSkinCtrlBase {
    IM_NULL(IWSCtrlList)

    /// The modes of `CalcLineY`.
    enum : int { kSlotBottom, kSlotTop };
    /// The modes of `CalcLineFromY`: the row whose slot holds y, or the first row whose middle lies below y.
    enum : int { kInSlot, kAboveMiddle };
    /// The modes of `MakeLineVisible`.
    enum : unsigned char { kScrollLeast, kScrollToCenter, kScrollToTop };

    /// Each lays the list out. The selection keeps its index unless `SetUpdateSelOnInsertOrDelete` is on. The handle
    /// may name the row that a drag has lifted: the drop puts nothing back, and the listener still hears of it.
    virtual void DeleteItem(CWSCtrl item) {}
    virtual void DeleteItem(int index) {}
    /// Also takes the row that a drag has lifted: the drop puts nothing back.
    virtual void DeleteAllItem() {}
    virtual CWSCtrl GetContent() { return {}; }
    virtual int GetItemCount() { return 0; }
    /// Strictly between 0 and 1, the background colour is blended from the theme's at every paint.
    virtual void SetBkAlpha(float alpha) {}

    /// The content y of an edge of the row's slot, at most `INT_MAX`; 0 when there is no such row.
    virtual int CalcLineY(int line, int mode) { return 0; }
    /// The row at a content y; -1 past the last.
    virtual int CalcLineFromY(int y, int mode) { return 0; }
    virtual int CalcCurFirstVisibleLine() { return 0; }
    virtual int CalcMaxFV() { return 0; }
    /// Stores the offset, clamped, and answers whether it changed. It neither lays out nor notifies.
    virtual int SetFV(int fv) { return 0; }
    virtual int GetFV() { return 0; }
    /// While a header is pinned, any row that is not below the view is brought to just under that header.
    virtual void MakeLineVisible(int line, unsigned char mode) {}

    /// `kNoColor` paints none.
    virtual void SetBoderColor(COLORREF color) {}
    virtual void SetBkColor(COLORREF color) {}
    /// Pixels for a notch of the wheel, which then scrolls without a notification; 0 or less scrolls by rows.
    virtual void SetWheelRot(int pixels) {}
    /// The margin around the content; 2 at first.
    virtual void SetContentEdgeWidth(int width) {}

    /// Lays the list out: places the rows in view, hides the others, and fits the scroll bar and the pinned header.
    virtual void UpdateContent() {}
    /// The same, also reporting the state (normal, hover, selected) of each row in view to the listener.
    virtual void UpdateContentEx() {}
    virtual void SetEnableSelByUpDownArrow(int enable) {}
    virtual int IsEnableSelByUpDownArrow() { return 1; }
    /// The height of all slots, and the height at which the list would show them all; at most `INT_MAX`.
    virtual int CalcMaxItemsHeight() { return 0; }
    virtual int CalcMaxViewHeight() { return 0; }
    virtual CWSCtrl FindItemByIndex(int index) { return {}; }
    /// -1 for a control that is not a row, and for a null one, even while a row that has gone is still listed.
    virtual int FindIndexByItem(IWSkinCtrl* item) { return -1; }

    /// -1 selects nothing. With multi-selection on it obeys Ctrl and Shift, whoever calls it.
    virtual void SetSel(int index) {}
    virtual int GetSel() { return -1; }
    virtual CWSCtrl GetSelItem() { return {}; }
    /// In the order of choosing.
    virtual std::vector<int> GetMulSel() { return {}; }
    /// Drops repeats and indices that name no row, and refuses a list with none left; the first entry becomes the
    /// selected row. Like `AddToMulSel` and `RemoveFromMulSel`, it tells neither the rows nor the listener.
    virtual int SetMulSel(std::vector<int> indices) { return 0; }
    /// Whether the row is selected, with multi-selection on or off.
    virtual int HasSelInMulSel(int index) { return 0; }
    virtual void RemoveFromMulSel(int index) {}
    virtual void AddToMulSel(int index) {}
    virtual int GetMulSelCount() { return 0; }
    /// A change clears the selection.
    virtual void EnableMulSel(int enable) {}
    virtual int IsEnableMulSel() { return 0; }
    virtual void SetClearSelOnKillFocus(int clear) {}
    virtual int IsClearSelOnKillFocus() { return 0; }

    /// Adds a `CWSkinCtrlListColorItem` at `index` (-1: last). Colour it through its `QueryBtnColor`, then lay out.
    virtual CWSCtrl InsertColorItem(int index, int height) { return {}; }

    /// 1 selects when a button is released, 0 when it is pressed.
    virtual void SetSelOnBtnUp(int on) {}
    virtual int GetSelOnBtnUp() { return 0; }
    virtual void SetSelOnRClick(int on) {}
    virtual int GetSelOnRClick() { return 0; }
    /// Whether the line under the pinned header shows.
    virtual void SetTopBerthEdgeBtnVisable(int visible) {}
    /// 0 keeps a multi-selection when the right or middle button is released over one of its rows.
    virtual void SetSelOnMulRbutton(int on) {}
    virtual int GetSelOnMulRbutton() { return 1; }
    virtual CWSCtrl GetScrollBar() { return {}; }
    /// Keeps a list that is scrolled to its end there when it is resized.
    virtual void StateBottomOnRectChange(int on) {}
    virtual int IsStateBottomOnRectChange() { return 0; }
    /// Every page step overwrites this with the step that it took: the list's height less 20 pixels.
    virtual void SetScrollPageSize(int pixels) {}
    virtual int GetScrollRageSize() { return -1; }

    /// A row whose case index is 1 is a group header, and stays pinned to the top while its group is scrolled through.
    /// The button shows a picture of it; its caption is "index of that header,index of the next or -1".
    virtual CWSCtrl GetTopBerthBtn() { return {}; }
    virtual CWSCtrl GetTopBerthItem() { return {}; }
    /// 1 makes the wheel scroll the list whenever the pointer is over it, whoever has the focus.
    virtual void SetToMouseWheelMgr(int on) {}
    /// 1 keeps the selection on its rows across `InsertColorItem` and `DeleteItem`. Deleting the selected row selects
    /// its neighbour alone, as `SetSel` does with no key held, whatever keys are down.
    virtual void SetUpdateSelOnInsertOrDelete(int on) {}

    /// The selection follows its rows, silently. Call `UpdateContent` afterwards.
    virtual void MoveItemToTop(CWSCtrl item) {}
    virtual void MoveItemToPos(CWSCtrl item, int pos) {}
    /// Where a dragged row finds a place, in window client coordinates; all zero means the list. Every start and end of
    /// a drag empties it, so set it in `OnCtrlListGetDragView`.
    virtual void SetDragRect(const RECT& rect) {}
    virtual const wnd_lib::WLRect& GetDragRect() {
        static constexpr wnd_lib::WLRect kEmpty;
        return kEmpty;
    }
    /// The floating picture of the running drag.
    virtual CImObT<IImMouseView> GetDragView() { return {}; }

    /// Drops every gap at once. Call `UpdateContent` afterwards.
    virtual void RemoveAllItemTopInterval() {}
    /// Lets every gap close while one of `height` opens above the row at `index`, or below the last row when there is
    /// no such row. An empty index only closes. Coloured rows alone can have a gap.
    virtual void MakeAnimateInterval(CImObj index, int height) {}

    /// Scrolling while the left button is held near the top or bottom edge. It runs for the length of a drag.
    virtual void StartAutoScrollOnEdge() {}
    virtual void StopAutoScrollOnEdge() {}
    virtual int IsAutoScrollOnEdge() { return 0; }
    /// Lifts a coloured row out of the list, as a row's own drag gesture does.
    virtual void StartDrag(int index) {}
    /// Puts it back at `pos` (-1: where the gap is) and makes it the only row selected, whatever keys are held. A gap
    /// below the last row appends it and leaves nothing selected, and the listener hears of the drop at -1; a release
    /// there drops it at the row count instead.
    virtual void StopDrag(int pos) {}

    /// Whether the rows that `InsertColorItem` makes from now on take middle clicks.
    virtual void SetCanMClickItem(int on) {}
    virtual int GetCanMClickItem() { return 0; }
    /// The point is in window client coordinates.
    virtual CWSCtrl FindItemByPoint(int x, int y) { return {}; }
    virtual void ShowLineAtTop(int line) {}

    /// Takes a row out of the list and keeps it. This clears the selection.
    virtual void HideItem(CWSCtrl item) {}
    /// Puts the row that was hidden first back, at `index`.
    virtual void ShowHiddenItem(int index) {}
    virtual void ClearHiddenItem() {}
};
