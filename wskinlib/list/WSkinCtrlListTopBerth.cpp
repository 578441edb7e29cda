// The control list: the group header that stays pinned to the top.

#include <string>

#include "wskinlib/WSkinBtnDraw.h"
#include "wskinlib/WSkinCtrlList.h"

namespace {

CImObT<CWSkinBtnDrawOtherCtrl> DrawerOf(const CWSCtrl& btn) {
    return CImObj(btn->QueryBtn()->GetBtnDraw(0));
}

struct Headers {
    int passed = -1;  ///< the last one that has gone, wholly or partly, above the view
    int next = -1;
};

Headers FindHeaders(const std::vector<CWSCtrl>& rows) {
    Headers headers;
    bool aboveView = true;
    for (int i = 0; i < std::ssize(rows) && headers.next == -1; ++i) {
        IWSkinCtrl* row = rows[i].GetCtrl();
        if (!row->GetVisible())
            continue;
        aboveView = aboveView && row->GetPos().y < 0;
        if (!aboveView && headers.passed == -1)
            break;
        if (row->QueryBtn()->GetCaseIndex() == CWSkinCtrlListColorItem::kHeaderCase)
            (aboveView ? headers.passed : headers.next) = i;
    }
    return headers;
}

}  // namespace

void CWSkinCtrlList::UpdateTopBerth() {
    const auto [passed, next] = FindHeaders(Rows());
    const bool groupIsEmpty = next == passed + 1;
    if (passed != -1 && !groupIsEmpty) {
        PinRow(passed, next);
        return;
    }
    DrawerOf(m_topBerthBtn)->SetCtrl({});
    m_topBerthBtn->SetVisible(0);
}

void CWSkinCtrlList::PinRow(int index, int nextHeader) {
    const CWSCtrlGuard btn(m_topBerthBtn);
    const CWSCtrlGuard header(FindItemByIndex(index));
    const int height = header->GetSize().cy;
    const int nextTop = nextHeader == -1 ? height : FindItemByIndex(nextHeader)->GetPos().y;
    const bool pushed = nextTop < height;
    const bool underlined = !pushed && m_topBerthEdgeBtnVisible;
    const POINT origin = m_content->GetPos();

    DrawerOf(btn)->SetCtrl(header);
    btn->SetFromLTWH(origin.x, origin.y - (pushed ? height - nextTop : 0), m_content->GetSize().cx, height, 1);
    btn->QueryText()->SetTextW((std::to_wstring(index) + L',' + std::to_wstring(nextHeader)).c_str());
    const CWSCtrlGuard edge(btn->GetChild(0));
    edge->SetVisible(underlined);
    btn->SetVisible(1);
}

CWSCtrl CWSkinCtrlList::GetPinnedRow() const {
    return DrawerOf(m_topBerthBtn)->GetCtrl();
}

CWSCtrl CWSkinCtrlList::GetTopBerthItem() {
    return m_topBerthBtn->GetVisible() ? GetPinnedRow() : CWSCtrl();
}

void CWSkinCtrlList::OnChildInvalidateInCtrl(CWSCtrl child) {
    if (child.IsNotNull() && child != m_topBerthBtn &&
        !child->GetRect().Intersect(m_topBerthBtn->GetRect()).IsRectEmpty())
        m_topBerthBtn->Invalidate(WSKIN_REDRAW_IMMEDIATE);
}
