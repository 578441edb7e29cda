#pragma once

#include <vector>

#include "pellow/imwheel.h"
#include "pellow/wlposter.h"
#include "tavlon/imtimer.h"
#include "wskinlib/IWSCtrlList.h"
#include "wskinlib/WSSelection.h"
#include "wskinlib/WSkinCtrl.h"
#include "wskinlib/WSkinCtrlListItem.h"
#include "wskinlib/WSkinEvent.h"

/// The scrolling list of live controls; see `IWSCtrlList`.
///
/// The list is the listener of its own parts and of its coloured rows. Make it the listener of any other button that is
/// a row, and that row selects and clicks like them.
class QUILLET_API CWSkinCtrlList : public CWSkinCtrl,
                                   public CWSkinEvent,
                                   public WLTimerEvent,
                                   public TWSkinIntf<IWSCtrlList>,
                                   public IImMouseWheeler {
public:
    CWSkinCtrlList() = default;
    CWSkinCtrlList(const CWSkinCtrlList&) = default;
    CWSkinCtrlList& operator=(const CWSkinCtrlList&) = default;
    ~CWSkinCtrlList() override;

    IWSCtrlList* QueryCtrlList() override { return this; }
    void OnKillFocus() override;
    void UpdateCtrlRect() override;
    void OnChildInvalidateInCtrl(CWSCtrl child) override;
    /// Up and Down move the selection. No message goes on to the rows.
    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) override;
    void OnMouseMove(int x, int y, unsigned flags) override;
    void _OnPaint(wnd_lib::WLDC& dc) override;
    void _ResetState() override { StopDrag(-1); }
    void _OnCtrlRectChange() override { UpdateContent(); }
    void _OnLButtonUp(int x, int y, unsigned flags) override;
    void _OnMouseMove(int x, int y, unsigned flags) override;
    void _OnMouseWheel(int x, int y, short delta, unsigned flags) override;
    void _ModifyAllCtrlAlpha() override { m_bkAlpha = Calcalpha(m_bkAlpha); }
    CImObj CtrlCall(unsigned id, const CImObj& args, int& handled) override;
    void SetSel(int index) override;
    int Create(IWSkin* owner, CWSCtrl parent) override;
    void Destroy() override;

    /// Hooks for derived classes. This one runs for each row that a layout places in view.
    virtual void UpdateItemOnShow(CWSCtrl item) {}
    /// These post the matching notification. Beside the rows, `index` is -1 and `item` null.
    virtual void OnClickItemDown(IWSkin* owner, int index, CWSCtrl item);
    virtual void OnClickItemUp(IWSkin* owner, int index, CWSCtrl item);
    virtual void OnDblClickItem(IWSkin* owner, int index, CWSCtrl item);
    virtual void OnRClickItemDown(IWSkin* owner, int index, CWSCtrl item);
    virtual void OnRClickItemUp(IWSkin* owner, int index, CWSCtrl item);
    virtual void OnMClickItemDown(IWSkin* owner, int index, CWSCtrl item);
    virtual void OnMClickItemUp(IWSkin* owner, int index, CWSCtrl item);
    virtual void OnSelChange(IWSkin* owner, int index, CWSCtrl item);
    /// These tell the listener at once.
    virtual void OnCtrlListTopBerthRClickUp(IWSkin* owner, int index, CWSCtrl item);
    virtual void OnCtrlListTopBerthClickDown(IWSkin* owner, int index, CWSCtrl item);
    virtual void OnCtrlListTopBerthClickUp(IWSkin* owner, int index, CWSCtrl item);

    using CWSkinCtrl::OnMouseEnter;
    using CWSkinCtrl::OnMouseLeave;
    using CWSkinEvent::OnCtrlListTopBerthClickDown;
    using CWSkinEvent::OnCtrlListTopBerthClickUp;
    using CWSkinEvent::OnCtrlListTopBerthRClickUp;
    void OnBtnClickUp(CWSCtrl btn) override;
    void OnBtnClickDown(CWSCtrl btn) override;
    void OnBtnDblClkDown(CWSCtrl btn) override;
    void OnBtnMClickUp(CWSCtrl btn) override;
    void OnBtnMClickDown(CWSCtrl btn) override;
    void OnBtnRClickUp(CWSCtrl btn) override;
    void OnBtnRClickDown(CWSCtrl btn) override;
    void OnMouseEnter(CWSCtrl ctrl) override;
    void OnMouseLeave(CWSCtrl ctrl) override;
    void OnBtnDrag(CWSCtrl btn) override;
    void OnBtnStateChange(CWSCtrl btn, int state) override;
    void OnSkinCtrlRectChange(CWSCtrl ctrl) override;
    /// The steps answer whether the list moved.
    int ScrollLineUp(CWSCtrl bar) override;
    int ScrollLineDown(CWSCtrl bar) override;
    int ScrollPageUp(CWSCtrl bar) override;
    int ScrollPageDown(CWSCtrl bar) override;
    int ScrollPos(CWSCtrl bar, int pos) override;
    int ScrollTrack(CWSCtrl bar, int pos) override;
    void OnBtnTopMostClickDown(CWSCtrl bar, int x, int y) override;
    void OnBtnTopClickDown(CWSCtrl bar, int x, int y) override;
    void OnBtnBottomMostClickDown(CWSCtrl bar, int x, int y) override;
    void OnBtnBottomClickDown(CWSCtrl bar, int x, int y) override;

    void OnTimer(WLTimer* timer) override;
    long MouseWheeler_Proc(int x, int y, short delta, unsigned keys, int& handled) override;
    int MouseWheeler_IsIn(int x, int y) override { return GetOwner() && GetRect().PtInRect(x, y); }

    void DeleteItem(CWSCtrl item) override;
    void DeleteItem(int index) override;
    void DeleteAllItem() override;
    CWSCtrl GetContent() override { return m_content; }
    int GetItemCount() override { return static_cast<int>(Rows().size()); }
    void SetBkAlpha(float alpha) override { m_bkAlpha = alpha; }
    int CalcLineY(int line, int mode) override;
    int CalcLineFromY(int y, int mode) override;
    int CalcCurFirstVisibleLine() override { return CalcLineFromY(m_fv, kInSlot); }
    int CalcMaxFV() override;
    int SetFV(int fv) override;
    int GetFV() override { return m_fv; }
    void MakeLineVisible(int line, unsigned char mode) override;
    void SetBoderColor(COLORREF color) override { m_borderColor = color; }
    void SetBkColor(COLORREF color) override { m_bkColor = color; }
    void SetWheelRot(int pixels) override { m_wheelRot = pixels; }
    void SetContentEdgeWidth(int width) override { m_contentEdgeWidth = width; }
    void UpdateContent() override { LayOut(false); }
    void UpdateContentEx() override { LayOut(true); }
    void SetEnableSelByUpDownArrow(int enable) override { m_enableSelByUpDownArrow = enable; }
    int IsEnableSelByUpDownArrow() override { return m_enableSelByUpDownArrow; }
    int CalcMaxItemsHeight() override;
    int CalcMaxViewHeight() override;
    CWSCtrl FindItemByIndex(int index) override { return m_content->GetChild(index); }
    int FindIndexByItem(IWSkinCtrl* item) override;
    int GetSel() override { return m_selection.GetCurrent(); }
    CWSCtrl GetSelItem() override { return FindItemByIndex(GetSel()); }
    std::vector<int> GetMulSel() override { return m_selection.GetRows(); }
    int SetMulSel(std::vector<int> indices) override;
    int HasSelInMulSel(int index) override;
    void RemoveFromMulSel(int index) override { m_selection.Remove(index); }
    void AddToMulSel(int index) override;
    int GetMulSelCount() override { return m_selection.GetCount(); }
    void EnableMulSel(int enable) override;
    int IsEnableMulSel() override { return m_enableMulSel; }
    void SetClearSelOnKillFocus(int clear) override { m_clearSelOnKillFocus = clear; }
    int IsClearSelOnKillFocus() override { return m_clearSelOnKillFocus; }
    CWSCtrl InsertColorItem(int index, int height) override;
    void SetSelOnBtnUp(int on) override { m_selOnBtnUp = on; }
    int GetSelOnBtnUp() override { return m_selOnBtnUp; }
    void SetSelOnRClick(int on) override { m_selOnRClick = on; }
    int GetSelOnRClick() override { return m_selOnRClick; }
    void SetTopBerthEdgeBtnVisable(int visible) override { m_topBerthEdgeBtnVisible = visible; }
    void SetSelOnMulRbutton(int on) override { m_selOnMulRbutton = on; }
    int GetSelOnMulRbutton() override { return m_selOnMulRbutton; }
    CWSCtrl GetScrollBar() override { return m_scrollBar; }
    void StateBottomOnRectChange(int on) override { m_stateBottomOnRectChange = on; }
    int IsStateBottomOnRectChange() override { return m_stateBottomOnRectChange; }
    void SetScrollPageSize(int pixels) override { m_scrollPageSize = pixels; }
    int GetScrollRageSize() override { return m_scrollPageSize; }
    CWSCtrl GetTopBerthBtn() override { return m_topBerthBtn; }
    CWSCtrl GetTopBerthItem() override;
    void SetToMouseWheelMgr(int on) override;
    void SetUpdateSelOnInsertOrDelete(int on) override { m_updateSelOnInsertOrDelete = on; }
    void MoveItemToTop(CWSCtrl item) override { MoveItemToPos(std::move(item), 0); }
    void MoveItemToPos(CWSCtrl item, int pos) override;
    void SetDragRect(const RECT& rect) override { m_dragRect = rect; }
    const wnd_lib::WLRect& GetDragRect() override { return m_dragRect; }
    CImObT<IImMouseView> GetDragView() override { return m_dragView; }
    void RemoveAllItemTopInterval() override;
    void MakeAnimateInterval(CImObj index, int height) override;
    void StartAutoScrollOnEdge() override;
    void StopAutoScrollOnEdge() override { m_autoScrollTimer.Stop(); }
    int IsAutoScrollOnEdge() override { return m_autoScrollTimer.IsRunning(); }
    void StartDrag(int index) override;
    void StopDrag(int pos) override;
    void SetCanMClickItem(int on) override { m_canMClickItem = on; }
    int GetCanMClickItem() override { return m_canMClickItem; }
    CWSCtrl FindItemByPoint(int x, int y) override;
    void ShowLineAtTop(int line) override;
    void HideItem(CWSCtrl item) override;
    void ShowHiddenItem(int index) override;
    void ClearHiddenItem() override { m_hiddenHolder->RemoveAllChildren(); }

    /// Selects nothing, without a notification. The anchor of a Shift range stays.
    void ClearSel();
    /// Pins the header of the group that is being scrolled through. Every layout does this.
    void UpdateTopBerth();

    /// An empty gap takes the row's away. The gap below the last row is that of `GetTailIntervalItem`.
    void SetItemTopInterval(CWSCtrl item, CImObT<IWSCtrlListInterval> gap);
    CImObT<IWSCtrlListInterval> GetItemTopInterval(CWSCtrl item);
    CWSCtrl GetTailIntervalItem() const { return m_tailIntervalItem; }
    /// The rows that have a gap.
    CImObT<IImList> GetAniItemList() const { return m_aniItemList; }
    void StartAniItemTimer();
    void StopAniItemTimer() { m_aniTimer.Stop(); }

protected:
    /// `SetSel` as if `keys` were the keys held down. Repairs after rows have come or gone pass none, so that a
    /// host's shortcut with Ctrl or Shift still down does not toggle or span.
    void Select(int index, CWSSelection::Keys keys);
    /// Whether the row's slot reaches or touches the view.
    int IsLineVisible(int line);
    /// Gives every row its selected flag and reports its state. Answers whether any is selected, and the last such.
    int UpdateItemOnSelChange(int index, CWSCtrl& selItem);
    /// One step of the gaps. Answers 0 when there was nothing to move.
    int UpdateAniItem();
    /// One step of the drag, at a point in window client coordinates.
    void ProcessDrag(const POINT& point);

    /// The rows themselves, not a copy: any call out may change them.
    const std::vector<CWSCtrl>& Rows() const { return m_content->GetChildren()->Children(); }
    /// `FindIndexByItem`, in constant time when the row still stands at `hint`; -1 for a null handle.
    int FindIndexNear(const CWSCtrl& row, int hint);
    /// Null unless a drag has lifted a row out of the list.
    CWSCtrl GetLiftedRow() const { return m_drag.parked; }
    /// For a lifted row that has been replaced or cleared away: it does not come back, and goes once the listener has
    /// heard of the drop.
    void RetireLiftedRow() { m_drag.retired = m_drag.parked.IsNotNull(); }
    /// Takes a row out of the list for good, the lifted row of a drag included, which is retired. No layout follows.
    void RemoveRow(const CWSCtrl& row);

private:
    using RowHook = void (CWSkinCtrlList::*)(IWSkin*, int, CWSCtrl);
    struct Click;
    struct Placement;
    class LayoutPass;

    struct Slot {
        int gap = 0;
        int height = 0;

        /// Wide, so that sums over many rows cannot overflow.
        std::int64_t Total() const { return std::int64_t{gap} + height; }
    };

    struct Drag {
        CWSCtrl item;
        CWSCtrl parked;  ///< the item, if it is of a kind that can be lifted out
        int fromIndex = -1;
        int toIndex = -1;  ///< -1 is after the last row
        bool inside = false;
        bool retired = false;
    };

    CWSCtrl CreateContent();
    CWSCtrl CreateHolder();
    CWSCtrl CreateTopBerthBtn();
    CWSCtrl CreateScrollBar();
    /// Lets the multi-selection and its anchor follow rows that have moved.
    void RemapMulSel(const std::function<int(int)>& newIndex);
    void RepairSelAfterDelete(int index);

    Slot GetSlot(IWSkinCtrl* row) const;
    int GetTailGap() const { return m_tailIntervalItem->GetTopInterval()->m_curHeight; }
    int GetViewHeight() const { return m_content.IsNull() ? 0 : m_content->GetSize().cy; }
    /// In window client coordinates.
    wnd_lib::WLPoint GetPointer();
    /// Moves the view, tells the listener and lays out.
    void ScrollTo(int fv, void (CWSkinCtrlList::*update)());

    void LayOut(bool reportStates);
    void FitContent(int totalHeight);
    std::vector<Placement> PlanRows();
    void PlaceRows(const LayoutPass& pass, bool reportStates);
    void ShowRow(const LayoutPass& pass, const Placement& place);
    void RefreshHover();
    bool IsScrolledToEnd();

    bool IsRow(const CWSCtrl& ctrl) const { return m_content.IsNotNull() && ctrl->GetParent() == m_content; }
    void RouteClick(const CWSCtrl& sender, const Click& click);
    void ClickRow(const CWSCtrl& row, const Click& click);
    void Post(int kind, int value1, int value2 = 0);

    CWSCtrl GetPinnedRow() const;
    void PinRow(int index, int nextHeader);

    void SetGap(const CImObj& row, const CImObT<IWSCtrlListInterval>& gap);
    bool StepGaps();

    void ShowDragView(int index, const CWSCtrl& row, const CWSCtrl& lifted);
    /// Takes away the floating picture and the gaps.
    void ClearDragMarks();
    void ScrollAtEdge();
    void DropRow(const CWSCtrl& row, int pos);

    CWSCtrl m_content;
    CWSCtrl m_dragHolder;    ///< hidden parent of the row that is being dragged
    CWSCtrl m_hiddenHolder;  ///< hidden parent of the hidden rows
    CWSCtrl m_topBerthBtn;
    CWSCtrl m_scrollBar;
    wnd_lib::WLWndPoster m_poster;

    int m_fv = 0;
    unsigned m_layoutCount = 0;
    CWSSelection m_selection;

    CImObT<IImList> m_aniItemList;
    CImObT<CWSkinCtrlListColorItem> m_tailIntervalItem;  ///< never shown: it only carries the gap below the last row
    TWSUncopied<CImTimer> m_aniTimer;
    DWORD m_aniLastTick = 0;

    TWSUncopied<Drag> m_drag;
    wnd_lib::WLRect m_dragRect;
    TWSUncopied<CImObT<IImMouseView>> m_dragView;
    TWSUncopied<CImTimer> m_autoScrollTimer;

    static constexpr int kDefaultEdgeWidth = 2;

    int m_contentEdgeWidth = kDefaultEdgeWidth;
    COLORREF m_borderColor = kNoColor;
    COLORREF m_bkColor = kNoColor;
    float m_bkAlpha = 0;
    int m_wheelRot = 0;
    int m_scrollPageSize = -1;
    int m_enableMulSel = 0;
    int m_selOnBtnUp = 0;
    int m_selOnRClick = 1;
    int m_selOnMulRbutton = 1;
    int m_enableSelByUpDownArrow = 1;
    int m_updateSelOnInsertOrDelete = 0;
    int m_clearSelOnKillFocus = 0;
    int m_canMClickItem = 0;
    int m_topBerthEdgeBtnVisible = 1;
    int m_stateBottomOnRectChange = 0;
};
