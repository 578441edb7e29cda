#include "wskinlib/WSkinTabList.h"

#include <algorithm>

#include "window/WSkinInternal.h"
#include "wskinlib/IWSEdit.h"

namespace {

bool HoldsFocus(const CWSkinTabItem& stop, IWSkin& skin, HWND focusWnd) {
    const bool inSkin = focusWnd == skin.GetWnd().m_hWnd;
    switch (stop.m_kind) {
    case CWSkinTabItem::KIND_WND:
        return focusWnd && stop.m_wnd == focusWnd;
    case CWSkinTabItem::KIND_CTRL:
        return inSkin && stop.m_ctrl.IsSameLive(skin.GetCtrlFocus());
    case CWSkinTabItem::KIND_RADIO_SET:
        return inSkin && stop.m_radioSet && stop.m_radioSet->FindCtrl(skin.GetCtrlFocus()) != -1;
    default:
        return false;
    }
}

/// The control of a stop; for a radio set, the radio that it is entered on.
CWSCtrl GetCtrlOf(const CWSkinTabItem& stop) {
    CWSkinRadioSet* set = stop.m_radioSet.Get();
    return set ? set->GetEntryRadio() : stop.m_ctrl;
}

/// A stop whose window or controls have all gone would hold the focus back for ever, so it is passed over.
bool CanTakeFocus(const CWSkinTabItem& stop) {
    return stop.m_kind == CWSkinTabItem::KIND_WND ? ::IsWindow(stop.m_wnd) != FALSE : GetCtrlOf(stop).IsNotNull();
}

/// The stop that the focus moves to, or `end` when it stays where it is.
CWSkinTabList::Iterator ChooseTarget(CWSkinTabList::Iterator first, CWSkinTabList::Iterator end,
                                     CWSkinTabList::Iterator current, bool forward, bool wrap) {
    const auto canTake = [](const CImObT<CWSkinTabItem>& stop) { return CanTakeFocus(*stop); };
    const auto firstLive = std::find_if(first, end, canTake);
    if (current == end)
        return firstLive;
    if (forward) {
        const auto next = std::find_if(std::next(current), end, canTake);
        return next == end && wrap ? firstLive : next;
    }
    const auto rend = std::make_reverse_iterator(first);
    const auto before = std::find_if(std::make_reverse_iterator(current), rend, canTake);
    return before == rend ? end : std::prev(before.base());
}

void GiveFocus(const CWSkinTabItem& stop, HWND skinWnd) {
    if (stop.m_kind == CWSkinTabItem::KIND_WND) {
        ::SetFocus(stop.m_wnd);
        return;
    }
    const CWSCtrlGuard ctrl(GetCtrlOf(stop));
    if (::GetFocus() != skinWnd)
        ::SetFocus(skinWnd);
    IWSEdit* edit = ctrl->QuerySEdit();
    edit->SetCursorPos(edit->GetCurLen(), 0);
    ctrl->SetCtrlFocus();
}

}  // namespace

CWSkinTabList& CWSkinTabList::GetNull() {
    auto* null = im_detail::SharedNull<CWSkinTabList>("CWSkinTabList");
    null->Destroy();
    return *null;
}

int CWSkinTabList::Create() {
    RemoveAll();
    m_created = true;
    return 1;
}

void CWSkinTabList::Destroy() {
    RemoveAll();
    m_created = false;
}

CWSkinTabItem& CWSkinTabList::Append(CWSkinTabItem::Kind kind) {
    CWSkinTabItem& item = *m_items.emplace_back(New<CWSkinTabItem>());
    item.m_kind = kind;
    return item;
}

void CWSkinTabList::Remove(CWSkinTabItem::Kind kind, HWND wnd, const CWSCtrl& ctrl, CWSkinRadioSet* set) {
    const auto found = std::ranges::find_if(m_items, [&](const auto& item) {
        return item->m_kind == kind && item->m_wnd == wnd && item->m_ctrl == ctrl && item->m_radioSet.Get() == set;
    });
    if (found != m_items.end())
        m_items.erase(found);
}

void CWSkinTabList::AddWndCtrl(HWND wnd) {
    if (m_created)
        Append(CWSkinTabItem::KIND_WND).m_wnd = wnd;
}

void CWSkinTabList::AddSkinCtrl(CWSCtrl ctrl) {
    if (m_created)
        Append(CWSkinTabItem::KIND_CTRL).m_ctrl = std::move(ctrl);
}

void CWSkinTabList::AddRadioSet(CWSkinRadioSet* set) {
    if (m_created)
        Append(CWSkinTabItem::KIND_RADIO_SET).m_radioSet = set;
}

void CWSkinTabList::RemoveWndCtrl(HWND wnd) {
    Remove(CWSkinTabItem::KIND_WND, wnd, {}, nullptr);
}

void CWSkinTabList::RemoveSkinCtrl(CWSCtrl ctrl) {
    Remove(CWSkinTabItem::KIND_CTRL, nullptr, ctrl, nullptr);
}

void CWSkinTabList::RemoveRadioSet(CWSkinRadioSet* set) {
    Remove(CWSkinTabItem::KIND_RADIO_SET, nullptr, {}, set);
}

int CWSkinObj::DoTab(int forward, int wrap) {
    if (!IsCreate() || m_tabList.GetSize() == 0)
        return 0;

    const auto first = m_tabList.GetBegin();
    const auto end = m_tabList.GetEnd();
    HWND focusWnd = ::GetFocus();
    const auto current = std::find_if(first, end, [&](const auto& stop) { return HoldsFocus(*stop, *this, focusWnd); });
    const auto target = ChooseTarget(first, end, current, forward == 1, wrap == 1);
    if (target == end)
        return 1;

    const CWSkinGuard self(this);
    const wnd_lib::WLHeld<CImObT<CWSkinTabItem>> stop(*target);
    GiveFocus(*stop, m_hWnd);
    if (self)
        Invalidate();
    return 1;
}

int CWSkinObj::ResetTabFocus() {
    if (!IsCreate())
        return 0;
    const CWSkinGuard self(this);
    SetCtrlFocus({});
    ::SetFocus(nullptr);
    if (self)
        DoTab(1, 1);
    return 1;
}
