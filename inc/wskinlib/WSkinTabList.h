#pragma once

#include <list>

#include "wskinlib/WSkinRadioSet.h"

/// One stop of a Tab list. Only the field of its kind is set.
class CWSkinTabItem : public CImOQuery {
    IM_CLASS(CWSkinTabItem, CImOQuery, "QUILLET")

    enum Kind : int { KIND_NONE, KIND_WND, KIND_CTRL, KIND_RADIO_SET };

    void _ResetNull() override { *this = {}; }

    Kind m_kind = KIND_NONE;
    HWND m_wnd = nullptr;
    CWSCtrl m_ctrl;
    TWSWeak<CWSkinRadioSet> m_radioSet;
};

/// The order in which `IWSkin::DoTab` moves the focus. It takes stops only while its window is skinned.
///
/// It owns none of them and never drops one by itself: a destroyed one stays, and `DoTab` passes over it.
class QUILLET_API CWSkinTabList {
public:
    using Iterator = std::list<CImObT<CWSkinTabItem>>::iterator;

    /// A list that is never created.
    static CWSkinTabList& GetNull();

    /// Both empty the list.
    int Create();
    void Destroy();

    Iterator GetBegin() { return m_items.begin(); }
    Iterator GetEnd() { return m_items.end(); }
    int GetSize() const { return static_cast<int>(m_items.size()); }

    void AddWndCtrl(HWND wnd);
    void AddSkinCtrl(CWSCtrl ctrl);
    /// One stop for all radios of the set.
    void AddRadioSet(CWSkinRadioSet* set);
    /// Each removes the first match. An empty handle matches the first stop whose control has gone.
    void RemoveWndCtrl(HWND wnd);
    void RemoveSkinCtrl(CWSCtrl ctrl);
    void RemoveRadioSet(CWSkinRadioSet* set);
    void RemoveAll() { m_items.clear(); }

private:
    CWSkinTabItem& Append(CWSkinTabItem::Kind kind);
    void Remove(CWSkinTabItem::Kind kind, HWND wnd, const CWSCtrl& ctrl, CWSkinRadioSet* set);

    bool m_created = false;
    std::list<CImObT<CWSkinTabItem>> m_items;
};
