#include "wskinlib/WSListCtrl.h"

#include <algorithm>

#include "list/WSListDelayGuard.h"

using namespace wnd_lib;

namespace {

constexpr unsigned kPollOnRequestMs = 200;
/// How many rows beyond either end of the view count as near it.
constexpr int kNearRows = 3;

}  // namespace

void CWSListCtrl::StartLoadingImgTimer() {
    m_imgTimer.Start(kPollOnRequestMs, this);
}

void CWSListCtrl::SetSelImage(const char* path, int left, int top, int right, int bottom) {
    SetSelImageW(StrHelp_ToWStr(path)->GetStr(), left, top, right, bottom);
}

void CWSListCtrl::SetDownImage(const char* path) {
    if (_IsNotNull())
        m_look.pressedImage.Set(path);
}

LONG_PTR CWSListCtrl::GetItemData(int index) {
    const WLListCtrlItem* item = FindItemByIndex(index);
    return item ? item->m_lItemData : 0;
}

CImObj CWSListCtrl::CreateDelayUpdate() {
    return BeginDelay(New<CWSListCtrlDelayUpdate>());
}

CWSListCtrl::RowRange CWSListCtrl::GetNearRows() {
    const int count = GetItemCount();
    return {std::max(GetFV() - kNearRows, 0), std::min(GetFV() + std::min(GetPageLines(), count) + kNearRows, count)};
}

void CWSListCtrl::NotifyItemShow() {
    if (!m_notifyItemShow)
        return;
    const CWSCtrlGuard self(this);
    const RowRange rows = GetNearRows();
    for (int index = rows.first; index < rows.end && self.IsNotNull(); ++index)
        m_rows.GetAt(index)->OnItemShow();
}

template <class Visit>
void CWSListCtrl::ForEachItemCtrl(Visit visit) {
    // Most long lists host nothing, and are spared the walk.
    if (GetItemParent()->GetChildren()->GetCount() == 0)
        return;

    const CWSCtrlGuard self(this);
    for (int index = 0; self.IsNotNull() && index < m_rows.GetCount(); ++index) {
        WLListCtrlItem* row = m_rows.GetAt(index);
        if (const CWSCtrlGuard ctrl(row->IsWSListItem() ? row->GetItemCtrl() : CWSCtrl()); ctrl.IsNotNull())
            visit(index, ctrl);
    }
}

void CWSListCtrl::OnScrolled() {
    const CWSCtrlGuard self(this);
    NotifyItemShow();
    if (self.IsNull())
        return;

    // A distant control stops following the item parent, but only once it is out of sight.
    const RowRange rows = GetNearRows();
    const WLRect list = GetRect();
    ForEachItemCtrl([&](int index, const CWSCtrl& ctrl) {
        const WLRect& rect = ctrl->GetRect();
        const bool isDistant = index < rows.first || index > rows.end;
        ctrl->SetIgnoreRectChange(isDistant && (rect.top > list.bottom || rect.bottom < list.top));
    });
}

int CWSListCtrl::LayOutItemCtrls() {
    const int height = GetItemHeight();
    const CWSCtrlGuard self(this);
    ForEachItemCtrl([height](int index, const CWSCtrl& ctrl) {
        ctrl->SetIgnoreRectChange(0);  // its row may have come into view
        ctrl->SetFromLTRH(0, index * height, 0, height, 1);
    });
    if (self.IsNotNull())
        NotifyItemShow();
    if (self.IsNull())
        return 0;

    // Rows that can host a control get room even without one: they may make it when they are first shown.
    int rows = m_rows.GetCount();
    while (rows > 0 && !m_rows.GetAt(rows - 1)->IsWSListItem())
        --rows;
    return rows * height;
}

void CWSListCtrlEx::SetDownImageW(const wchar_t* path) {
    if (_IsNotNull())
        m_look.pressedImage.SetW(path);
}

CImObj CWSListCtrlEx::CreateDelayUpdate() {
    return BeginDelay(New<CWSListCtrlDelayUpdateEx>());
}
