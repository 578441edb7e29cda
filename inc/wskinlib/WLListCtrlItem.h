#pragma once

#include "corvane/surface.h"
#include "tavlon/imstring.h"
#include "wskinlib/WSCtrl.h"

namespace wnd_lib {

/// What a row learns about its list when it is drawn.
struct WLListItemDraw {
    int nIndex = -1;
    int nHoverIndex = -1;  ///< -1 unless `SetShowHover` is on
    int bShowHover = 0;
    /// The list's row colours, unblended.
    COLORREF clrItemBk = kNoColor;
    COLORREF clrHoverBk = kNoColor;
    COLORREF clrSelBk = kNoColor;
};

/// What the rows of both owner-drawn lists have in common. Points and rectangles are in window client coordinates.
///
/// Drawing, tips and the mouse hooks may insert and delete rows, this one included, or remove the list.
class QUILLET_API WLListRow {
public:
    /// While this answers 1 the list keeps asking, and it repaints when the picture has arrived.
    virtual int IsLoadingImg() { return 0; }
    /// The tooltip of the row, and of one of its parts (in a table, a column).
    virtual CImObT<IImWStr> GetTipStrW() { return {}; }
    virtual CImObT<IImWStr> GetTipStrWX(int subItem) { return GetTipStrW(); }

    /// Paints the content over the background that the list has drawn. `DrawX` follows `Draw`; override either.
    virtual void Draw(HDC dc, WLRect& rect, int selected, int itemHeight, WLListItemDraw* info) {}
    virtual void DrawX(CImObT<IImDC> dc, WLRect& rect, int selected, int itemHeight, WLListItemDraw* info) {}

    /// 1 for a `CWSTableItem`.
    virtual int IsTabItem() { return 0; }
    /// The row has entered or left a list that is created. A list that is being destroyed tells its rows nothing.
    virtual void OnWSInsert() {}
    virtual void OnWSDelete() {}
    /// For the host's own use: the lists never ask.
    virtual int IsItemEnable() { return 1; }

    /// A press reaches the row under the pointer, which can set `handled` to keep it from the list. Releases and moves
    /// reach every row.
    virtual void OnLButtonDown(int row, const WLRect& rect, int x, int y, unsigned flags, int& handled) {}
    virtual void OnLButtonUp(int row, int x, int y, unsigned flags) {}
    virtual void OnMouseMove(int row, int x, int y, unsigned flags) {}
    virtual void OnRButtonDown(int row, const WLRect& rect, int x, int y, unsigned flags, int& handled) {}
    virtual void OnRButtonUp(int row, int x, int y, unsigned flags) {}

    /// The owner's value; the list never reads it.
    CImObj m_objItem;

protected:
    WLListRow() = default;
    WLListRow(const WLListRow&) = default;
    WLListRow& operator=(const WLListRow&) = default;
    ~WLListRow() = default;
};

/// A row of a `CWSListCtrl`. It belongs to one list at most, which calls `Release` when it lets go.
class QUILLET_API WLListCtrlItem : public WLListRow {
    IM_NULL(WLListCtrlItem)

    WLListCtrlItem() = default;
    WLListCtrlItem(const WLListCtrlItem&) = default;
    WLListCtrlItem& operator=(const WLListCtrlItem&) = default;
    virtual ~WLListCtrlItem() = default;

    /// A row on the heap deletes itself here; see `CReleaseObj`.
    virtual void Release() {}
    /// With 1 the list keeps the control that `GetItemCtrl` answers, a child of its item parent, on this row.
    virtual int IsWSListItem() { return 0; }
    virtual CWSCtrl GetItemCtrl() { return {}; }
    /// For the host's own use: the list never asks.
    virtual int HitTestItem(int x, int y) { return -1; }
    /// The row is in view or close to it; see `SetNotifyItemShow`.
    virtual void OnItemShow() {}

    /// The owner's word, which `GetItemData` answers.
    LONG_PTR m_lItemData = 0;
};

}  // namespace wnd_lib

/// A row of a `CWSListCtrlEx`. It lives as long as the list or anybody else holds it.
class QUILLET_API WLListCtrlExItem : public CImOQuery, public wnd_lib::WLListRow {
    IM_CLASS(WLListCtrlExItem, CImOQuery, "QUILLET")

    void _ResetNull() override { m_objItem.Clear(); }
};
