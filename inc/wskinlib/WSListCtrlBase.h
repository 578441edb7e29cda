#pragma once

#include <cstdint>
#include <optional>

#include "pellow/imwheel.h"
#include "pellow/wlposter.h"
#include "tavlon/imtimer.h"
#include "wskinlib/IWSListCtrl.h"
#include "wskinlib/WSListLook.h"
#include "wskinlib/WSSelection.h"
#include "wskinlib/WSkinCtrl.h"
#include "wskinlib/WSkinListEvent.h"

/// All that `CWSListCtrl` and `CWSListCtrlEx` share: a control of class `Base` that implements `Interface` over the row
/// store `Rows`. It listens to its own scroll bar.
///
/// The library compiles it for those two only. They are not declared `extern`, because inline members of a template are
/// never exported, and a class that a host derives needs them all.
template <class Base, class Interface, class Rows>
class QUILLET_API TWSListCtrl : public Base,
                                public CWSkinEvent,
                                public WLTimerEvent,
                                public TWSkinIntf<Interface>,
                                public IImMouseWheeler {
public:
    using Row = typename Rows::Row;
    using HeldRow = typename Rows::Held;

    TWSListCtrl() = default;
    /// A row belongs to one list.
    TWSListCtrl(const TWSListCtrl&) = delete;
    TWSListCtrl& operator=(const TWSListCtrl&) = delete;
    ~TWSListCtrl() override;

    int Create(IWSkin* owner, CWSCtrl parent) override;
    /// Lets go of the rows, and forgets the selection, the row height, the margin and most of the look.
    void Destroy() override;

    /// The part of a row under x, for which the row is asked for a tip; -1 when rows have no parts.
    virtual int HitTestSubItem(int x) { return -1; }
    /// These post the listener's notifications. A click below the last row comes with -1.
    virtual void OnClickItemDown(int row);
    virtual void OnClickItemUp(int row) { Post(CWSkinListEvent::kClickUp, row); }
    virtual void OnRClickItemDown(int row) { Post(CWSkinListEvent::kRClickDown, row); }
    virtual void OnRClickItemUp(int row) { Post(CWSkinListEvent::kRClickUp, row); }
    virtual void OnDblClickItem(int row) { Post(CWSkinListEvent::kDblClick, row); }
    virtual void OnRDblClickItem(int row) { Post(CWSkinListEvent::kRDblClick, row); }
    virtual void OnSelChange() { Post(CWSkinListEvent::kSelChange, 0); }
    /// Shows or hides the scroll bar and sets its range.
    virtual void UpdateScrollBar();
    /// Moves its thumb to the first visible row and repaints.
    virtual void UpdateScrollBarPos();

    int GetLoadingImgCount() override;
    int SetScrollBar(CWSCtrl bar) override;
    void RemoveScrollBar() override;
    CWSCtrl GetScrollBar() override { return m_scrollBar; }
    void SetContentEdgeWidth(int width) override;
    int GetContentEdgeWidth() override { return m_edgeWidth; }
    void SetBorderColor(COLORREF color) override { Store(m_look.border, color); }
    COLORREF GetBorderColor() override { return m_look.border; }
    void SetBkColor(COLORREF color) override { Store(m_look.background.color, color); }
    COLORREF GetBkColor() override { return m_look.background.color; }
    void SetDrawBk(int draw) override { Store(m_look.drawBackground, draw != 0); }
    int GetDrawBk() override { return m_look.drawBackground; }
    void SetBkAlpha(float alpha) override { Store(m_look.background.alpha, alpha); }
    void SetItemHeight(int height) override;
    int GetItemHeight() override { return m_itemHeight; }

    int InsertItem(int index, Row item, int startImgTimer) override;
    void DeleteItem(int index) override;
    void DeleteAllItem() override;
    int FindIndexByItem(Row item) override;
    int GetItemCount() override { return m_rows.GetCount(); }
    void GetListRect(RECT& rect) override;
    void CalcItemRect(int index, RECT& rect) override;

    void SetItemBkColor(COLORREF normal, COLORREF hover, COLORREF selected) override;
    void SetHoverImageW(const wchar_t* path) override;
    void SetSelImageW(const wchar_t* path, int left, int top, int right, int bottom) override;
    void SetDownEffect(int on) override { Store(m_downEffect, on); }
    int GetDownEffect() override { return m_downEffect; }
    void SetSelOnMouseMove(int on) override { Store(m_selOnMouseMove, on); }
    int GetSelOnMouseMove() override { return m_selOnMouseMove; }
    void SetClearSelOnKillFocus(int clear) override { Store(m_clearSelOnKillFocus, clear != 0); }
    int IsClearSelOnKillFocus() override { return m_clearSelOnKillFocus; }
    void SetItemBkAlpha(float normal, float hover, float selected) override;
    void SetItemAlphaWithBk(int on) override { Store(m_look.blendWithBackground, on != 0); }

    /// Both the control and the list interface declare it.
    void OnMouseWheel(int x, int y, short delta, unsigned flags) override { Base::OnMouseWheel(x, y, delta, flags); }
    int CalcLineFromY(int y, int fv) override;
    int CalcPageLines() override;
    void MakeLineVisible(int index) override;
    int CalcMaxFV() override;
    int SetFVEx(int fv, int force, int update) override;
    int SetFV(int fv, int update) override { return SetFVEx(fv, 0, update); }
    int GetFV() override { return m_fv; }
    void SetWheelRot(int rows) override { Store(m_wheelRot, rows); }
    int GetWheelRot() override { return m_wheelRot; }

    using Base::SetSel;
    int SetSel(int index, int makeVisible) override;
    int GetSel() override { return m_selection.GetCurrent(); }
    void ClearSel() override;
    std::vector<int> GetMulSel() override { return m_selection.GetRows(); }
    int SetMulSel(std::vector<int> indices) override;
    int HasSelInMulSel(int index) override { return m_selection.Contains(index); }
    void RemoveFromMulSel(int index) override { m_selection.Remove(index); }
    void AddToMulSel(int index) override;
    int GetMulSelCount() override { return m_selection.GetCount(); }
    void EnableMulSel(int enable) override;
    int IsEnableMulSel() override { return m_mulSel; }

    int CalcViewHeight(int lines) override;
    void SetShowHover(int show) override { Store(m_showHover, show); }
    int GetShowHover() override { return m_showHover; }
    CWSCtrl GetItemParent() override { return m_itemParent; }
    void UpdateItemCtrlPos() override;
    int IsItemSel(int index) override;
    int IsAllSel() override { return GetMulSelCount() >= GetItemCount(); }
    void SetLastMoveSelY(int y) override { Store(m_lastMoveSelY, y); }
    void SetHideHoverBk(int hide) override { Store(m_hideHoverBk, hide != 0); }
    void SetDelayUpdate(int delay) override { Store(m_delayUpdate, delay != 0); }

    void OnKillFocus() override;
    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) override;
    void ResetState() override;
    void _OnPaint(wnd_lib::WLDC& dc) override;
    void _OnCtrlRectChange() override;
    void _OnLButtonDown(int x, int y, unsigned flags) override;
    void _OnLButtonUp(int x, int y, unsigned flags) override;
    void _OnRButtonDown(int x, int y, unsigned flags) override;
    void _OnRButtonUp(int x, int y, unsigned flags) override;
    void _OnMouseMove(int x, int y, unsigned flags) override;
    void _OnMouseWheel(int x, int y, short delta, unsigned flags) override;
    void _OnLButtonDblClk(int x, int y, unsigned flags) override;
    void _OnRButtonDblClk(int x, int y, unsigned flags) override;
    void _ModifyAllCtrlAlpha() override;
    int GetTipMaxWidth() override { return kTipMaxWidth; }

    /// A page step moves one row, and a step up at the top still answers 1.
    int ScrollLineUp(CWSCtrl bar) override;
    int ScrollLineDown(CWSCtrl bar) override;
    int ScrollPageUp(CWSCtrl bar) override { return ScrollLineUp(CWSCtrlLent(bar)); }
    int ScrollPageDown(CWSCtrl bar) override { return ScrollLineDown(CWSCtrlLent(bar)); }
    int ScrollPos(CWSCtrl bar, int pos) override;
    int ScrollTrack(CWSCtrl bar, int pos) override;

    void OnTimer(WLTimer* timer) override;
    long MouseWheeler_Proc(int x, int y, short delta, unsigned keys, int& handled) override;
    int MouseWheeler_IsIn(int x, int y) override;

protected:
    static constexpr int kNoRow = CWSSelection::kNoRow;

    using Base::Store;

    /// The first visible row has changed; the item parent is about to follow.
    virtual void OnScrolled() {}
    /// A step up was asked for at the top.
    virtual void OnStepAtTop() {}
    /// Places the hosted controls and answers the height that their container needs.
    virtual int LayOutItemCtrls() { return 0; }
    /// Inserts are being caught up with.
    virtual void OnFlush() {}

    /// As `GetListRect` and `CalcPageLines`, which also move the hosted controls and so call out. These never do.
    wnd_lib::WLRect GetRowsArea();
    int GetPageLines() { return GetPageLines(this->GetRect().Height()); }

    /// Delays updates until `guard`, a new delay guard, goes, and answers it.
    CImObj BeginDelay(const CImObj& guard);
    void ResetSettings();

    Rows m_rows;
    WSListLook m_look;
    CImTimer m_imgTimer;
    int m_loadingImgCount = -1;  ///< at the last poll; -1 makes the next one repaint

private:
    using PressHook = void (wnd_lib::WLListRow::*)(int, const wnd_lib::WLRect&, int, int, unsigned, int&);
    using PointHook = void (wnd_lib::WLListRow::*)(int, int, int, unsigned);
    using Notification = void (TWSListCtrl::*)(int);

    static constexpr int kTipMaxWidth = 300;
    static constexpr int kDefaultItemHeight = 20;
    static constexpr int kDefaultEdgeWidth = 5;

    bool HasRow(int index) const { return index >= 0 && index < m_rows.GetCount(); }
    bool HasContainers() const { return m_view.IsNotNull() && m_itemParent.IsNotNull(); }
    CWSCtrl CreateContainer(const CWSCtrl& parent);
    CWSCtrl CreateStandardScrollBar();

    void LetGo(Row& row, bool tell);
    void UpdateAfterDeletion(bool endHover);
    /// Brings the first visible row back into range after fewer rows, or more of them to a page, lowered it.
    void KeepFVInRange();
    void FlushPendingUpdate();
    void EndDelay();
    bool IsPollingAfterInsert() const;
    void StartPoll(int loadingCount);
    void CountAndPoll(bool force);

    int GetPageLines(int listHeight) const;
    /// The height of so many rows, which an `int` may not hold.
    std::int64_t RowsHeight(std::int64_t rows) const;
    int GetMaxFV(int listHeight) const;
    int GetMaxFV() { return GetMaxFV(this->GetRect().Height()); }
    wnd_lib::WLRect GetRowRect(const wnd_lib::WLRect& area, int index) const;
    int GetRowAt(int y, int fv);
    void PlaceView();
    void PlaceItemParent(int height);
    void ScrollTo(int fv);
    int StepTo(int fv);

    WSListLook::RowState TakeRowState(int index);
    void PaintRows(wnd_lib::WLDC& dc, const wnd_lib::WLRect& area, const wnd_lib::WLRect& clip);

    void Post(CWSkinListEvent::Kind kind, int row);
    void SetHoverLine(int row);
    void TrackHover(int x, int y);
    void UpdateTip();
    void SelectUnderPointer(int x, int y);
    std::optional<int> OfferPress(PressHook hook, int x, int y, unsigned flags);
    bool TellAllRows(PointHook hook, int x, int y, unsigned flags);
    void Click(int row, bool select, std::initializer_list<Notification> notifications);

    CWSCtrl m_scrollBar;
    CWSCtrl m_view;        ///< lies over the rows and clips the item parent
    CWSCtrl m_itemParent;  ///< scrolls inside the view
    wnd_lib::WLWndPoster m_poster;

    int m_itemHeight = kDefaultItemHeight;
    int m_edgeWidth = kDefaultEdgeWidth;
    int m_fv = 0;
    int m_heightAtFV = 0;  ///< the list's height when FV was set; a resize keeps FV's share of the range that it gave
    int m_wheelRot = 1;

    CWSSelection m_selection;
    int m_mulSel = 0;
    int m_downLine = kNoRow;  ///< a row of the multi-selection that was pressed; the release decides
    int m_hover = kNoRow;
    int m_hoverPart = 0;
    int m_showHover = 0;
    int m_selOnMouseMove = 0;
    int m_lastMoveSelY = -1;
    int m_downEffect = 0;
    bool m_downPending = false;
    bool m_hideHoverBk = false;
    bool m_clearSelOnKillFocus = false;

    bool m_delayUpdate = false;
    bool m_updatePending = false;
};
