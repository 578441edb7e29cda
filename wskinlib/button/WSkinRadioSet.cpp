#include "wskinlib/WSkinRadioSet.h"

#include <algorithm>

#include "wskinlib/WSkinRadio.h"

void CWSkinRadioSet::Destroy() {
    m_listener = nullptr;
    m_radios.clear();
}

int CWSkinRadioSet::SetSize(int count) {
    m_radios.assign(std::max(count, 0), {});
    return 1;
}

void CWSkinRadioSet::SetAt(int index, CWSCtrl given) {
    const CWSCtrlGuard radio(std::exchange(given, {}));
    if (!IsIndex(index))
        return;
    m_radios[index] = radio;
    radio->SetSkinEvent(this);
    if (radio->QueryRadio()->GetCheck() == 1)
        radio->QueryRadio()->SetCheck(0);
}

CWSCtrl CWSkinRadioSet::GetAt(int index) const {
    return IsIndex(index) ? m_radios[index] : CWSCtrl();
}

int CWSkinRadioSet::FindCtrl(CWSCtrl radio) const {
    const auto found = std::ranges::find_if(m_radios, [&](const CWSCtrl& entry) { return entry.IsSameLive(radio); });
    return found == m_radios.end() ? -1 : static_cast<int>(found - m_radios.begin());
}

int CWSkinRadioSet::FindLive(int from, int step) const {
    for (int index = from + step; IsIndex(index); index += step) {
        if (m_radios[index].IsNotNull())
            return index;
    }
    return -1;
}

CWSCtrl CWSkinRadioSet::GetEntryRadio() const {
    const int checked = GetSel();
    return GetAt(checked != -1 ? checked : FindLive(-1, 1));
}

void CWSkinRadioSet::SetMultiSelect(int multiple, int limit) {
    m_multiple = multiple != 0;
    m_limit = limit;
}

int CWSkinRadioSet::GetLimit() const {
    if (!m_multiple)
        return 1;
    return m_limit == kNoLimit ? GetCount() : m_limit;
}

void CWSkinRadioSet::SetSel(int index) {
    const CWSCtrlGuard radio(GetAt(index));
    if (m_multiple)
        radio->QueryRadio()->SetCheck(1);
    else
        CheckOnly(radio);
}

int CWSkinRadioSet::SetSel(std::vector<int> indices) {
    const wnd_lib::WLHeld<TWSWeak<CWSkinRadioSet>> self(this);
    int room = GetLimit();
    for (const int index : indices) {
        if (!self || !IsIndex(index) || room-- <= 0)
            return 0;
        const CWSCtrlGuard radio(GetAt(index));
        radio->QueryRadio()->SetCheck(1);
    }
    return 1;
}

int CWSkinRadioSet::GetSel() const {
    for (int i = 0; i < GetCount(); ++i) {
        if (IsSelected(i) == 1)
            return i;
    }
    return -1;
}

void CWSkinRadioSet::GetSel(std::vector<int>& indices) const {
    for (int i = 0; i < GetCount(); ++i) {
        if (IsSelected(i) == 1)
            indices.push_back(i);
    }
}

int CWSkinRadioSet::GetSelectedNum() const {
    const auto isChecked = [](const CWSCtrl& radio) { return radio->QueryRadio()->GetCheck() != 0; };
    return static_cast<int>(std::ranges::count_if(m_radios, isChecked));
}

int CWSkinRadioSet::IsSelected(int index) const {
    return GetAt(index)->QueryRadio()->GetCheck();
}

CWSkinEvent* CWSkinRadioSet::GetSkinEvent() const {
    return m_listener ? m_listener : g_skinLib->GetDefSkinEvent();
}

void CWSkinRadioSet::CheckOnly(const CWSCtrl& radio) {
    // A radio that redraws at once calls out, so this walks a copy.
    const wnd_lib::WLHeld<std::vector<CWSCtrl>> radios(m_radios);
    for (const CWSCtrl& entry : radios)
        entry->QueryRadio()->SetCheck(entry.IsSameLive(radio));
}

void CWSkinRadioSet::Toggle(const CWSCtrl& radio) {
    IWSkinRadio* check = radio->QueryRadio();
    if (!dynamic_cast<CWSkinCheckBox*>(radio.GetCtrl()))
        check->SetCheck(!check->GetCheck() && GetSelectedNum() < GetLimit());
    else if (GetSelectedNum() > GetLimit())
        check->SetCheck(0);  // a check box has flipped itself already
}

void CWSkinRadioSet::OnBtnClickUp(CWSCtrl radio) {
    const wnd_lib::WLHeld<TWSWeak<CWSkinRadioSet>> self(this);
    if (!m_multiple)
        CheckOnly(radio);
    else if (FindCtrl(radio) >= 0)
        Toggle(radio);
    if (self)
        GetSkinEvent()->OnRadioSetClick(radio->GetOwner(), this);
}

void CWSkinRadioSet::OnBtnKeyDown(CWSCtrl radio, unsigned key, LPARAM lParam, int& handled) {
    const bool back = key == VK_LEFT || key == VK_UP;
    if (!back && key != VK_RIGHT && key != VK_DOWN)
        return;

    handled = 1;
    // Radios that have gone are stepped over; past the last live one in that direction the focus stays.
    const int index = FindCtrl(radio);
    const CWSCtrlGuard target(GetAt(index < 0 ? FindLive(-1, 1) : FindLive(index, back ? -1 : 1)));
    if (target.IsNull() || target->HasCtrlFocus())
        return;
    target->SetCtrlFocus();
    target->Invalidate();
    radio->Invalidate();
}
