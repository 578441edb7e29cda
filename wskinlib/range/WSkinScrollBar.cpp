#include "wskinlib/WSkinScrollBar.h"

#include "wskinlib/WSkinEvent.h"

void CWSkinScrollBarX::AttachBar(CImObT<wnd_lib::_IWLScrollBar> bar) {
    bar->SetVisible(GetVisible());
    m_bar.Value() = std::move(bar);
}

int CWSkinScrollBarX::Create(IWSkin* owner, CWSCtrl parent) {
    if (!CWSkinCtrl::Create(owner, std::move(parent)))
        return 0;
    SetProcessMouseMsg(1);
    SetAutoAcceptFocus(0);
    return 1;
}

void CWSkinScrollBarX::Destroy() {
    m_bar.Clear();
    CWSkinCtrl::Destroy();
}

void CWSkinScrollBarX::SetVisible(int visible) {
    // The bar goes first: the listener may repaint at once, change its mind, or remove the control.
    m_bar->SetVisible(visible);
    CWSkinCtrl::SetVisible(visible);
}

void CWSkinScrollBarX::_OnLButtonDown(int x, int y, unsigned flags) {
    int inBar = 0;
    m_bar->OnLButtonDown(x, y, &inBar, flags);
}

void CWSkinScrollBarX::_OnLButtonUp(int x, int y, unsigned flags) {
    int inBar = 0;
    m_bar->OnLButtonUp(x, y, &inBar, flags);
}

void CWSkinScrollBarX::_OnMouseMove(int x, int y, unsigned flags) {
    int inBar = 0;
    m_bar->OnMouseMove(x, y, &inBar, flags);
}

int CWSkinScrollBarX::OnLineUp() {
    return GetSkinEvent()->ScrollLineUp(CWSCtrlLent(this));
}

int CWSkinScrollBarX::OnLineDown() {
    return GetSkinEvent()->ScrollLineDown(CWSCtrlLent(this));
}

int CWSkinScrollBarX::OnPageUp() {
    return GetSkinEvent()->ScrollPageUp(CWSCtrlLent(this));
}

int CWSkinScrollBarX::OnPageDown() {
    return GetSkinEvent()->ScrollPageDown(CWSCtrlLent(this));
}

int CWSkinScrollBarX::OnScrollPos(int pos) {
    return GetSkinEvent()->ScrollPos(CWSCtrlLent(this), pos);
}

int CWSkinScrollBarX::OnScrollTrack(int pos) {
    return GetSkinEvent()->ScrollTrack(CWSCtrlLent(this), pos);
}

void CWSkinScrollBarX::OnTopMostClickDown() {
    GetSkinEvent()->OnBtnTopMostClickDown(CWSCtrlLent(this), m_bar->GetPos(), m_bar->GetMax());
}

void CWSkinScrollBarX::OnTopClickDown() {
    GetSkinEvent()->OnBtnTopClickDown(CWSCtrlLent(this), m_bar->GetPos(), m_bar->GetMax());
}

void CWSkinScrollBarX::OnBottomMostClickDown() {
    GetSkinEvent()->OnBtnBottomMostClickDown(CWSCtrlLent(this), m_bar->GetPos(), m_bar->GetMax());
}

void CWSkinScrollBarX::OnBottomClickDown() {
    GetSkinEvent()->OnBtnBottomClickDown(CWSCtrlLent(this), m_bar->GetPos(), m_bar->GetMax());
}

void CWSkinScrollBarX::ScreenToOwner(POINT* point) {
    if (HWND wnd = GetOwnerWnd())
        ::ScreenToClient(wnd, point);
}
