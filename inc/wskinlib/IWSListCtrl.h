#pragma once

#include <vector>

#include "tavlon/imcontainers.h"
#include "wskinlib/WLListCtrlItem.h"

/// What the two owner-drawn lists have in common: a scrolling column of equally high rows that paint themselves.
///
/// FV is the index of the first visible row, and rectangles are in window client coordinates. An index that names no
/// row changes nothing. The plain setters only store: they neither repaint nor lay out.
class IWSListCtrlBase : public IWSkinCtrlBase {
public:
    /// The rows whose `IsLoadingImg` answers 1.
    virtual int GetLoadingImgCount() { return 0; }

    /// Replaces the scroll bar, and hides the new one until it is needed. A null handle asks for the standard bar; any
    /// other bar is the caller's to place and to listen to.
    virtual int SetScrollBar(CWSCtrl bar) { return 0; }
    virtual void RemoveScrollBar() {}
    virtual CWSCtrl GetScrollBar() { return {}; }

    /// The margin around the rows; 5 at first. Like `SetItemHeight`, a change that fits more rows to a page brings a
    /// list scrolled beyond its new last page back to it.
    virtual void SetContentEdgeWidth(int width) {}
    virtual int GetContentEdgeWidth() { return 0; }
    /// `kNoColor` paints none.
    virtual void SetBorderColor(COLORREF color) {}
    virtual COLORREF GetBorderColor() { return 0; }
    virtual void SetBkColor(COLORREF color) {}
    virtual COLORREF GetBkColor() { return 0; }
    virtual void SetDrawBk(int draw) {}
    virtual int GetDrawBk() { return 0; }
    /// Strictly between 0 and 1, it gives a list without a background colour one that is blended from the theme's.
    virtual void SetBkAlpha(float alpha) {}
    /// Repaints. A height below 1 is ignored; it is 20 at first.
    virtual void SetItemHeight(int height) {}
    virtual int GetItemHeight() { return 0; }

    /// Any deletion empties the multi-selection. A selection further down keeps its index, as it does on an insert.
    virtual void DeleteItem(int index) {}
    virtual void DeleteAllItem() {}
    virtual int GetItemCount() { return 0; }

    /// The area of the rows: the control less its margin and a visible scroll bar.
    virtual void GetListRect(RECT& rect) { rect = {0, 0, 1, 1}; }
    /// Where the row would be, whether or not it exists or shows.
    virtual void CalcItemRect(int index, RECT& rect) { rect = {0, 0, 1, 1}; }

    virtual void SetItemBkColor(COLORREF normal, COLORREF hover, COLORREF selected) {}
    /// Row pictures are nine-grids with the margins given to `SetSelImageW`. The hover picture wins over the hover
    /// colour; the selected colour wins over the selected and the pressed picture.
    virtual void SetHoverImageW(const wchar_t* path) {}
    virtual void SetSelImageW(const wchar_t* path, int left, int top, int right, int bottom) {}
    /// 1 gives the selected row the pressed look for one paint after a left press.
    virtual void SetDownEffect(int on) {}
    virtual int GetDownEffect() { return 0; }
    /// 1 selects the row under the moving pointer, and the rows then hear of no moves.
    virtual void SetSelOnMouseMove(int on) {}
    virtual int GetSelOnMouseMove() { return 0; }
    virtual void SetClearSelOnKillFocus(int clear) {}
    virtual int IsClearSelOnKillFocus() { return 0; }
    /// Strictly between 0 and 1, each is the opacity of that row colour over the theme colour or, after
    /// `SetItemAlphaWithBk`, over the list's background.
    virtual void SetItemBkAlpha(float normal, float hover, float selected) {}
    virtual void SetItemAlphaWithBk(int on) {}

    virtual void OnMouseWheel(int x, int y, short delta, unsigned flags) {}
    /// The row whose slot holds `y` if `fv` were the first visible one (-1: as it is now), rows scrolled out above the
    /// view included; -1 when that slot lies above the first row or below the last.
    virtual int CalcLineFromY(int y, int fv) { return 0; }
    /// The number of whole rows that fit, and at least 1 while there are rows: a row taller than the view counts as
    /// one in view.
    virtual int CalcPageLines() { return 0; }
    virtual void MakeLineVisible(int index) {}
    /// The last row that can be the first visible one, so that the last row is in view.
    virtual int CalcMaxFV() { return 0; }
    /// Refuses a row outside 0 to `CalcMaxFV`. `force` lays out although FV stays the same; `update` 1 also moves the
    /// thumb and repaints.
    virtual int SetFVEx(int fv, int force, int update) { return 0; }
    virtual int SetFV(int fv, int update) { return 0; }
    virtual int GetFV() { return 0; }
    /// Rows for a notch of the wheel; 1 at first.
    virtual void SetWheelRot(int rows) {}
    virtual int GetWheelRot() { return 0; }

    /// Answers 0 when there is no such row. With multi-selection on it obeys Ctrl and Shift, whoever calls it.
    virtual int SetSel(int index, int makeVisible) { return 0; }
    virtual int GetSel() { return 0; }
    /// Ends the hover too.
    virtual void ClearSel() {}
    /// In the order of choosing.
    virtual std::vector<int> GetMulSel() { return {}; }
    /// Drops repeats and indices that name no row, and refuses a list with none left; the first entry becomes the
    /// selected row. Like `AddToMulSel` and `RemoveFromMulSel`, it does not tell the listener.
    virtual int SetMulSel(std::vector<int> indices) { return 0; }
    virtual int HasSelInMulSel(int index) { return 0; }
    virtual void RemoveFromMulSel(int index) {}
    virtual void AddToMulSel(int index) {}
    virtual int GetMulSelCount() { return 0; }
    /// A change empties the multi-selection.
    virtual void EnableMulSel(int enable) {}
    virtual int IsEnableMulSel() { return 0; }

    /// The height at which the list shows exactly that many rows; `INT_MAX` when that is more than an `int` holds.
    virtual int CalcViewHeight(int lines) { return 0; }
    /// 1 tells the rows, as they are drawn, which of them is hovered.
    virtual void SetShowHover(int show) {}
    virtual int GetShowHover() { return 0; }
    /// The container of the controls that rows host. It scrolls with the rows.
    virtual CWSCtrl GetItemParent() { return {}; }
    /// Puts each hosted control on its row. The reference-counted list places none, and keeps their container 0 high.
    virtual void UpdateItemCtrlPos() {}
    /// With multi-selection on or off.
    virtual int IsItemSel(int index) { return 0; }
    /// The multi-selection has as many entries as there are rows, or more.
    virtual int IsAllSel() { return 0; }

    /// While the answered guard is held an append takes constant time; the list catches up when the guard goes. The
    /// delay is a flag, so of several guards the first to go ends it. A guard may outlive its list.
    virtual CImObj CreateDelayUpdate() { return {}; }
    /// With `SetSelOnMouseMove`, moves within the row at this y select nothing; -1 for none.
    virtual void SetLastMoveSelY(int y) {}
    /// The hovered row gets no background at all.
    virtual void SetHideHoverBk(int hide) {}
    /// The guard's flag. Clearing it leaves the catching up to the next insert.
    virtual void SetDelayUpdate(int delay) {}

protected:
    ~IWSListCtrlBase() = default;
};

/// The owner-drawn list of plain rows.
class IWSListCtrl : public IWSListCtrlBase {
    IM_NULL(IWSListCtrl)

    /// Starts asking the rows every 200 ms whether their pictures have arrived.
    virtual void StartLoadingImgTimer() {}
    /// Takes the row over and puts it before `index` (-1: last). Answers 0, and the row stays the caller's, for a null
    /// row or any other index outside 0 to the count. `startImgTimer` 1 polls for pictures even if none is loading yet.
    virtual int InsertItem(int index, wnd_lib::WLListCtrlItem* item, int startImgTimer) { return 0; }
    virtual int FindIndexByItem(wnd_lib::WLListCtrlItem* item) { return -1; }
    /// The list's own vector. After reordering it, call `UpdateItemCtrlPos` and repaint.
    virtual std::vector<wnd_lib::WLListCtrlItem*>& GetItemArray() {
        static std::vector<wnd_lib::WLListCtrlItem*> none;
        none.clear();
        return none;
    }
    virtual void SetSelImage(const char* path, int left, int top, int right, int bottom) {}
    virtual void SetDownImage(const char* path) {}
    virtual wnd_lib::WLListCtrlItem* FindItemByIndex(int index) { return nullptr; }
    virtual LONG_PTR GetItemData(int index) { return 0; }
    /// Sends `OnItemShow` to the rows in view, and three on either side, whenever the list scrolls or is laid out.
    virtual void SetNotifyItemShow(int notify) {}
};

/// The owner-drawn list of reference-counted rows. It holds rows only between `Create` and `Destroy`.
class IWSListCtrlEx : public IWSListCtrlBase {
    IM_NULL(IWSListCtrlEx)

    /// As `IWSListCtrl::InsertItem`, except that an empty reference makes a blank row.
    virtual int InsertItem(int index, CImObT<WLListCtrlExItem> item, int startImgTimer) { return 0; }
    virtual int FindIndexByItem(CImObT<WLListCtrlExItem> item) { return -1; }
    /// The list's own vector, not a copy.
    virtual CImObT<IImStlVector> GetItemArray() { return {}; }
    virtual void SetDownImageW(const wchar_t* path) {}
    virtual CImObT<WLListCtrlExItem> FindItemByIndex(int index) { return {}; }
};
