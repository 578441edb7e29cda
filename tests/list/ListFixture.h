#pragma once

#include <functional>
#include <map>
#include <set>

#include "support/Pictures.h"
#include "support/SkinTest.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSListCtrl.h"
#include "wskinlib/WSkinTempl.h"

/// What the rows of a test are asked, and how they answer. A row goes by the id that it was made with.
struct RowSpy {
    void Note(const std::string& hook, int id) {
        calls[hook].push_back(id);
        if (hook == trigger && action)
            std::exchange(action, {})();
    }
    /// The rows that the hook has reached since the last time.
    std::vector<int> Take(const std::string& hook) { return std::exchange(calls[hook], {}); }
    /// Runs `what` once, inside the next call of the hook.
    void Inside(std::string hook, std::function<void()> what) {
        trigger = std::move(hook);
        action = std::move(what);
    }

    std::map<std::string, std::vector<int>> calls;
    std::string trigger;
    std::function<void()> action;
    std::set<int> loading;
    std::set<int> hosting;
    int loadingQueries = 0;
    int claimsPresses = 0;
    wnd_lib::WLRect pressedRect;
    wnd_lib::WLListItemDraw lastDraw;
};

template <class Base>
class TSpiedRow : public Base {
public:
    ~TSpiedRow() override { Note("End"); }

    void Join(const CWSCtrl& list, RowSpy& spy, int id) {
        this->m_pListCtrl = list;
        m_spy = &spy;
        m_id = id;
    }

    int NeedItemCtrl() override { return m_spy->hosting.contains(m_id); }
    int IsLoadingImg() override {
        ++m_spy->loadingQueries;
        return m_spy->loading.contains(m_id);
    }
    CImObT<IImWStr> GetTipStrW() override {
        CImObj tip(m_id % 2 ? L"odd" : L"");
        Note("Tip");
        return tip;
    }
    void Draw(HDC, wnd_lib::WLRect&, int, int, wnd_lib::WLListItemDraw* info) override {
        m_spy->lastDraw = *info;
        Note("Draw");
    }
    void DrawX(CImObT<IImDC>, wnd_lib::WLRect&, int, int, wnd_lib::WLListItemDraw*) override { Note("DrawX"); }
    void OnWSInsert() override {
        Base::OnWSInsert();
        Note("Insert");
    }
    void OnWSDelete() override {
        Base::OnWSDelete();
        Note("Delete");
    }
    void OnLButtonDown(int, const wnd_lib::WLRect& rect, int, int, unsigned, int& handled) override {
        m_spy->pressedRect = rect;
        handled = m_spy->claimsPresses;
        Note("LDown");
    }
    void OnRButtonDown(int, const wnd_lib::WLRect&, int, int, unsigned, int& handled) override {
        handled = m_spy->claimsPresses;
        Note("RDown");
    }
    void OnLButtonUp(int, int, int, unsigned) override { Note("LUp"); }
    void OnRButtonUp(int, int, int, unsigned) override { Note("RUp"); }
    void OnMouseMove(int, int, int, unsigned) override { Note("Move"); }

protected:
    void Note(const char* hook) { m_spy->Note(hook, m_id); }

private:
    RowSpy* m_spy = nullptr;
    int m_id = 0;
};

class PlainRow : public TSpiedRow<CWSListItem> {
    void OnItemShow() override { Note("Show"); }
};
using CountedRow = TSpiedRow<CWSListCtrlExItem>;

/// Writes down a list's notifications with their rows.
class ClickLog : public CWSkinEvent {
public:
    void OnListClickItemDown(CWSCtrl, int row) override { Add("down", row); }
    void OnListClickItemUp(CWSCtrl, int row) override { Add("up", row); }
    void OnListDblClickItem(CWSCtrl, int row) override { Add("double", row); }
    void OnListRClickItemDown(CWSCtrl, int row) override { Add("rdown", row); }
    void OnListRClickItemUp(CWSCtrl, int row) override { Add("rup", row); }
    void OnListRDblClickItem(CWSCtrl, int row) override { Add("rdouble", row); }
    void OnListSelChange(CWSCtrl) override { text += "sel "; }

    std::string text;

private:
    void Add(const char* what, int row) { text += what + std::to_string(row) + " "; }
};

/// A list whose rows' area starts at (15, 15) and has room for four rows and a half.
class ListFixture : public SkinTest {
protected:
    static constexpr int kRow = 20;
    static constexpr int kTop = 15;

    void TearDown() override {
        spy.action = {};
        RemoveList();
    }

    virtual bool IsCounted() const { return false; }

    void MakeList(int rows) {
        RemoveList();
        ctrl = IsCounted() ? g_skinRes->CreateListCtrlEx(Skin(), {}) : g_skinRes->CreateListCtrl(Skin(), {});
        ctrl->SetFromLTWH(10, 10, 200, 100, 1);
        ctrl->SetSkinEvent(&m_clicks);
        m_nextId = 0;
        for (int i = 0; i < rows; ++i)
            Insert(-1);
        Pump();
        spy.calls.clear();
    }
    void RemoveList() {
        Remove(ctrl);
        ctrl.Clear();
    }

    IWSListCtrlBase* List() const {
        return IsCounted() ? static_cast<IWSListCtrlBase*>(ctrl->QueryListCtrlEx()) : ctrl->QueryListCtrl();
    }
    CWSCtrl Bar() const { return List()->GetScrollBar(); }

    int Insert(int index, int startImgTimer = 0) {
        if (IsCounted()) {
            const CImObj row = New<CountedRow>();
            static_cast<CountedRow*>(row.GetPtr())->Join(ctrl, spy, m_nextId++);
            return ctrl->QueryListCtrlEx()->InsertItem(index, row, startImgTimer);
        }
        auto* row = new PlainRow;
        row->Join(ctrl, spy, m_nextId++);
        if (ctrl->QueryListCtrl()->InsertItem(index, row, startImgTimer))
            return 1;
        row->Release();
        return 0;
    }

    /// The middle of the place in which that row shows when the list is not scrolled.
    static POINT Line(int line, int x = 60) { return {x, kTop + line * kRow + kRow / 2 - 5}; }

    /// The notifications since the last time, such as "sel down2 up2".
    std::string Clicks() {
        Pump();
        std::string text = std::exchange(m_clicks.text, {});
        return text.substr(0, text.size() - 1);
    }

    /// The list painted on white, by window coordinates.
    COLORREF ColorAt(POINT at) { return Canvas(ctrl->GetBitmap(kWhite)).Pixel(at.x - 10, at.y - 10); }
    /// The rows that a paint of the whole list reaches.
    std::vector<int> DrawnRows() {
        spy.Take("Draw");
        ctrl->GetBitmap(kWhite);
        return spy.Take("Draw");
    }

    RowSpy spy;
    CWSCtrl ctrl;

private:
    ClickLog m_clicks;
    int m_nextId = 0;
};

/// Runs a test over the plain list and over the reference-counted one.
class BothLists : public ListFixture, public testing::WithParamInterface<bool> {
protected:
    bool IsCounted() const override { return GetParam(); }
};

#define INSTANTIATE_FOR_BOTH_LISTS(Suite)              \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Bool(), \
                             [](const auto& test) { return test.param ? "Counted" : "Plain"; })
