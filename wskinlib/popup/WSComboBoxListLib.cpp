#include "popup/WSComboBoxListLib.h"

#include <algorithm>
#include <string>

#include "pellow/wndlib.h"
#include "popup/ModalLoop.h"
#include "popup/WSComboBoxList.h"

using wnd_lib::WLRect;

namespace {

constexpr char kKeyPrefix[] = "CWSComboBoxListObj_";

std::vector<CImObT<CWSComboBoxList>> OpenLists() {
    std::vector<CImObT<CWSComboBoxList>> lists;
    for (const CImObT<CWSComboBoxList> list : g_wndLib->GetWndMgr()->GetWndsByPrefix(kKeyPrefix)) {
        if (list.IsNotNull())
            lists.push_back(list);
    }
    return lists;
}

/// Shifts the list left of the work area's right edge, and above its owner when only there it fits.
WLRect PlaceList(int x, int y, SIZE size, IIComboBoxListCtrlCall& call) {
    const WLRect work = g_wndLib->GetMonitorRect(nullptr, MONITOR_AREA_WORK);
    if (x + size.cx > work.right && size.cx < work.Width())
        x = work.right - size.cx;
    if (y + size.cy > work.bottom && y - work.top > size.cy)
        y -= size.cy + call.GetCtrlHeight();
    return WLRect::FromSize(x, y, size.cx, size.cy);
}

}  // namespace

CWSComboBoxListLib* CWSComboBoxListLib::GetInstance() {
    static CWSComboBoxListLib instance;
    return &instance;
}

int CWSComboBoxListLib::PopComboBoxList(HWND owner, int x, int y, CImObj param, IIComboBoxListCtrlCall* call,
                                        UINT token, COLORREF border, COLORREF normal, COLORREF down, COLORREF hover,
                                        COLORREF text, COLORREF background, int frameEdge) {
    // The argument lives in the caller's frame, which a fault in the loop, or in answering a list it replaces, may cut
    // short: this frame takes it first.
    const wnd_lib::WLHeld<CImObj> rows(std::exchange(param, {}));
    const wnd_lib::WLHeld<TWSWeak<IIComboBoxListCtrlCall>> caller(call);
    const wnd_lib::WLHeld<std::vector<CImObT<CWSComboBoxList>>> replacedLists(OpenLists());
    for (const CImObT<CWSComboBoxList>& replaced : replacedLists)
        replaced->GetCall()->HandleRet(CWSComboBoxList::kNoRow, replaced->GetToken());
    CloseComboBoxList();
    if (rows.IsNull() || (call && !caller))
        return CWSComboBoxList::kNoRow;

    const std::string key = kKeyPrefix + std::to_string(m_popCount++);
    const wnd_lib::WLHeld<CImObT<CWSComboBoxList>> list(New<CWSComboBoxList>(rows));
    if (list.IsNull())
        return CWSComboBoxList::kNoRow;
    list->SetOwner(owner, call, token);
    list->SetLook({border, normal, down, hover, text, background, frameEdge != 0});
    if (!list->CreateWnd(owner, key.c_str(), WS_POPUP))
        return CWSComboBoxList::kNoRow;

    const SIZE size = list->PrepareShow();
    list->MoveWindow(PlaceList(x, y, size, *list->GetCall()));
    list->ShowWindow(SW_SHOWNOACTIVATE);
    list->UpdateWindow();
    RunModalLoop(*list, [&] { list->DestroyWnd(); });
    return list->GetChosenRow();
}

void CWSComboBoxListLib::CloseComboBoxList() {
    g_wndLib->GetWndMgr()->CloseWndsByPrefix(kKeyPrefix);
}

BOOL CWSComboBoxListLib::IsComboBoxListOpen() {
    return !g_wndLib->GetWndMgr()->GetWndsByPrefix(kKeyPrefix).empty();
}

BOOL CWSComboBoxListLib::IsComboBoxListOwner(IIComboBoxListCtrlCall* call) {
    return std::ranges::any_of(OpenLists(), [&](const auto& list) { return list->GetCall() == call; });
}

BOOL CWSComboBoxListLib::IsComboBoxListOwnerWnd(HWND wnd) {
    return std::ranges::any_of(OpenLists(), [&](const auto& list) { return list->IsOwnedBy(wnd); });
}

BOOL CWSComboBoxListLib::IsComboBoxListWnd(HWND wnd) {
    return std::ranges::any_of(OpenLists(), [&](const auto& list) { return list->GetHwnd() == wnd; });
}
