#include "wskinlib/WSkinCtrlSet.h"

#include <algorithm>
#include <string>

#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/WSkinClip.h"
#include "wskinlib/WSkinEvent.h"

using namespace wnd_lib;

namespace {

constexpr WLRect kPaintLimit(-100000, -100000, 100000, 100000);

bool TakesPoint(const CWSCtrl& ctrl, int x, int y) {
    return ctrl->GetRect().PtInRect(x, y) && ctrl->IsProcessMouseMsg(x, y);
}

/// Edges that meet count.
bool Touches(const RECT& a, const RECT& b) {
    return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

bool IsCaptionButton(const CWSCtrl& ctrl) {
    IWSkin* owner = ctrl->GetOwner();
    return owner && (ctrl == owner->GetCloseBtn() || ctrl == owner->GetMinBtn() || ctrl == owner->GetMaxBtn() ||
                     ctrl == owner->GetRstBtn());
}

bool GetsMouseAt(const CWSCtrl& child, int x, int y, bool isMove) {
    if (child->GetRect().PtInRect(x, y) && child->GetParent()->GetRect().PtInRect(x, y) &&
        (!isMove || child->IsProcessMouseMsg(x, y)))
        return true;
    return child->HasCtrlCapture() || child->GetParent().IsNull();
}

template <auto Handler, bool IsMove = false, class... Rest>
void Broadcast(IWSCtrlSet& set, int x, int y, Rest... rest) {
    for (const CWSCtrl& child : set.Walk()) {
        if (!child->CanProcessMsg())
            continue;
        if (!GetsMouseAt(child, x, y, IsMove)) {
            child->ResetState();
            continue;
        }

        const bool hadOwner = child->GetOwner() != nullptr;
        const CWSkinGuard owner(child->GetOwner());
        (child.GetCtrl()->*Handler)(x, y, rest...);
        if (hadOwner && (!owner || !owner->GetWnd().m_hWnd))
            return;
    }
}

bool HasOwnListener(const CWSCtrl& child) {
    return child->GetOwner() && child->GetSkinEvent() != g_skinLib->GetDefSkinEvent();
}

/// What the child's parent shows. The parent's handle is let go before the child paints, lest a fault keep it.
WLRect PaintLimitOf(const CWSCtrl& child) {
    const CWSCtrl parent = child->GetParent();
    return parent.IsNull() ? kPaintLimit : parent->GetRect().Intersect(kPaintLimit);
}

void PaintChild(WLDC& dc, const CWSCtrl& child) {
    // A child moved under a parent in another window keeps its owner, which may have gone since.
    IWSkin* owner = child->GetOwner();
    if (!owner)
        return;
    // Most children of a large set lie outside a small clip and have no listener that hears of their painting.
    if (child->GetRect().Intersect(owner->GetDCClipRect()).IsRectEmpty() && !HasOwnListener(child))
        return;

    const WLRect limit = PaintLimitOf(child);
    if (!Touches(child->GetRect(), limit))
        return;

    const WLRect rect = child->GetRect().Intersect(limit);
    if (!rect.Intersect(child->GetOwner()->GetDCClipRect()).IsRectEmpty()) {
        const CWSDCClipLock clip(dc, rect, child->GetOwner(), CWSDCClipLock::kNested);
        child->OnPaint(dc);
    }
    if (HasOwnListener(child)) {
        const CWSDCClipLock clip(dc, rect, child->GetOwner(), CWSDCClipLock::kNested);
        child->GetSkinEvent()->OnSkinCtrlPainted(dc, CWSCtrlLent(child));
    }
}

}  // namespace

IWSCtrlSet::Walker::Walker(IWSCtrlSet& set, bool backwards)
    : m_set(set),
      m_keepAlive(set._ThisObj()),
      m_outer(nullptr),
      m_boundary(backwards ? set.GetCount() : 0),
      m_backwards(backwards),
      m_done(set._IsNull()) {
    // Linked only once its step is on the chain, which drops what an abandoned pass left where this one lies.
    m_outer = set.InnermostLiveWalker(this);
    set.m_walkers = this;
}

IWSCtrlSet::Walker::~Walker() {
    m_set.m_walkers = m_outer;
}

void IWSCtrlSet::Walker::Advance() {
    while (!m_done && m_boundary != (m_backwards ? 0 : m_set.GetCount())) {
        const CWSCtrl& child = m_set.m_children[m_backwards ? --m_boundary : m_boundary++];
        if (child.IsNotNull()) {
            // Unlike an assignment, a copy keeps the part of the reference that the entry has looked up already. It
            // is made before the previous child is let go, which may change the set.
            CWSCtrl next(child);
            m_current.emplace(std::move(next));
            return;
        }
    }
    m_done = true;
}

IWSCtrlSet::Walker* IWSCtrlSet::InnermostLiveWalker(const Walker* besides) const {
    // A pass whose frame was abandoned without unwinding never ended, and whatever lies where it was is no pass. The
    // passes under way lie outside it and are the last ones whose steps the fault undo still holds.
    if (!m_walkers)
        return nullptr;
    return WLFaultUndo::InnermostOwner<Walker>(
        [this, besides](const Walker& walker) { return &walker.m_set == this && &walker != besides; });
}

void IWSCtrlSet::InsertAt(int index, CWSCtrl ctrl) {
    m_children.insert(m_children.begin() + index, std::move(ctrl));
    // What lands right at a pass's boundary counts as visited, so a child that moves itself is not met for ever.
    for (Walker* walker = RefreshWalkers(); walker; walker = walker->m_outer) {
        if (index < walker->m_boundary || (index == walker->m_boundary && !walker->m_backwards))
            ++walker->m_boundary;
    }
}

void IWSCtrlSet::EraseAt(int index) {
    if (index < 0 || index >= GetCount())
        return;
    m_children.erase(m_children.begin() + index);
    for (Walker* walker = RefreshWalkers(); walker; walker = walker->m_outer) {
        if (index < walker->m_boundary)
            --walker->m_boundary;
    }
}

std::vector<CWSCtrl> IWSCtrlSet::TakeAll() {
    for (Walker* walker = RefreshWalkers(); walker; walker = walker->m_outer)
        walker->m_boundary = 0;
    return std::exchange(m_children, {});
}

CWSkinCtrlSet::~CWSkinCtrlSet() {
    CWSkinCtrlSet::RemoveAll();
}

int CWSkinCtrlSet::Find(CWSCtrl ctrl, int& index) {
    if (_IsNull()) {
        index = GetCount();
        return 0;
    }
    // All handles of a live control share one reference object.
    const auto found = ctrl.IsNull() ? std::ranges::find_if(Children(), &CWSCtrl::IsNull)
                                     : std::ranges::find(Children(), ctrl.GetPtr(), &CWSCtrl::GetPtr);
    if (found == Children().end())
        return 0;
    index = static_cast<int>(found - Children().begin());
    return 1;
}

bool CWSkinCtrlSet::Unlist(const CWSCtrl& ctrl) {
    int index = 0;
    if (!Find(ctrl, index))
        return false;
    EraseAt(index);
    return true;
}

int CWSkinCtrlSet::Remove(CWSCtrl given) {
    // The argument lives in the caller's frame, which a fault in the child's end may cut short: this frame takes it.
    const CWSCtrlGuard ctrl(std::exchange(given, {}));
    if (!Unlist(ctrl))
        return 0;
    ctrl->Release();
    return 1;
}

void CWSkinCtrlSet::RemoveAll() {
    // Should a fault cut a child's end short, the children after it still go.
    const wnd_lib::WLHeld<std::vector<CWSCtrl>> children(TakeAll());
    size_t next = 0;
    const wnd_lib::WLOnCutShort releaseRest([&] {
        while (next < children.size())
            children[next++]->Release();
    });
    while (next < children.size())
        children[next++]->Release();
}

int CWSkinCtrlSet::Insert(CWSCtrl ctrl, int index) {
    if (_IsNull() || ctrl.IsNull())
        return 0;
    InsertAt(index < 0 || index > GetCount() ? GetCount() : index, std::move(ctrl));
    return 1;
}

int CWSkinCtrlSet::ChangeIndex(CWSCtrl ctrl, int index) {
    if (_IsNull() || index < 0 || index > GetCount())
        return 0;
    const bool toEnd = index == GetCount();
    Unlist(ctrl);
    InsertAt(toEnd ? GetCount() : std::clamp(index, 0, std::max(GetCount() - 1, 0)), std::move(ctrl));
    return 1;
}

int CWSkinCtrlSet::MoveToIndex(CWSCtrl ctrl, int index) {
    if (_IsNull() || index < 0 || index >= GetCount())
        return 0;
    const bool toEnd = index == GetCount() - 1;
    Unlist(ctrl);
    InsertAt(toEnd ? GetCount() : index, std::move(ctrl));
    return 1;
}

CWSCtrl CWSkinCtrlSet::GetAt(int index) {
    return _IsNull() || index < 0 || index >= GetCount() ? CWSCtrl() : Children()[index];
}

CWSCtrl CWSkinCtrlSet::FindByName(const wchar_t* path) {
    const std::wstring_view whole = g_strHelp->NotNull(path);
    const std::wstring name(whole.substr(0, whole.find_first_of(L"/\\")));
    if (name.empty())
        return {};
    const wchar_t* rest = name.size() < whole.size() ? path + name.size() + 1 : L"";

    for (const CWSCtrl& child : Walk()) {
        CWSCtrl found;
        if (child->GetCtrlName()->View() == name)
            found = child;
        else if (!child->IsXmlLayout() || !*rest)
            found = child->FindChild(name.c_str());
        if (found.IsNotNull())
            return *rest ? found->FindChild(rest) : found;
    }
    return {};
}

CWSCtrl CWSkinCtrlSet::FindMouseMsgCtrlByXY(int x, int y) {
    for (const CWSCtrl& child : Walk()) {
        if (child->GetVisible() == 1 && (child->IsAcceptMouseMsg() || child->IsProcessMouseMsg()) &&
            TakesPoint(child, x, y))
            return child;
    }
    return {};
}

CWSCtrl CWSkinCtrlSet::FindProcessMouseMsgCtrlByXY(int x, int y) {
    for (const CWSCtrl& child : WalkBackwards()) {
        if (child->GetVisible() != 1)
            continue;
        if (CWSCtrl below = child->FindProcessMouseMsgCtrlByXY(x, y); below.IsNotNull())
            return below;
        if (child->IsProcessMouseMsg() == 1 && TakesPoint(child, x, y))
            return child;
    }
    return {};
}

int CWSkinCtrlSet::GetCursor(int x, int y, HICON& cursor) {
    for (const CWSCtrl& child : Walk()) {
        if (TakesPoint(child, x, y) && child->CanProcessMsg() && child->GetCursor(x, y, cursor))
            return 1;
    }
    return 0;
}

void CWSkinCtrlSet::ShowCtrlWnd(int show) {
    for (const CWSCtrl& child : Walk())
        child->ShowCtrlWnd(show);
}

void CWSkinCtrlSet::ModifyAllCtrlAlpha() {
    for (const CWSCtrl& child : Walk())
        child->ModifyAllCtrlAlpha();
}

void CWSkinCtrlSet::ResetState() {
    for (const CWSCtrl& child : Walk())
        child->ResetState();
}

void CWSkinCtrlSet::SetEnable(int enable) {
    for (const CWSCtrl& child : Walk()) {
        if (!IsCaptionButton(child))
            child->SetEnable(enable);
    }
}

void CWSkinCtrlSet::OnPaint(WLDC& dc) {
    for (const CWSCtrl& child : Walk()) {
        if (child->GetVisible() == 1 && child->GetOwner())
            PaintChild(dc, child);
    }
}

void CWSkinCtrlSet::OnParentCtrlRectChange() {
    for (const CWSCtrl& child : Walk()) {
        if (child->GetIgnoreRectChange())
            continue;
        const wnd_lib::WLHeld<CImObT<IWSkinPos>> position(child->GetSkinCtrlPos());
        position->UpdateObjPos();
        child->OnParentCtrlRectChange();
    }
}

void CWSkinCtrlSet::OnLButtonUp(int x, int y, unsigned flags) {
    Broadcast<&IWSkinCtrl::OnLButtonUp>(*this, x, y, flags);
}

void CWSkinCtrlSet::OnRButtonUp(int x, int y, unsigned flags) {
    Broadcast<&IWSkinCtrl::OnRButtonUp>(*this, x, y, flags);
}

void CWSkinCtrlSet::OnMButtonUp(int x, int y, unsigned flags) {
    Broadcast<&IWSkinCtrl::OnMButtonUp>(*this, x, y, flags);
}

void CWSkinCtrlSet::OnMouseMove(int x, int y, unsigned flags) {
    Broadcast<&IWSkinCtrl::OnMouseMove, true>(*this, x, y, flags);
}

void CWSkinCtrlSet::OnMouseWheel(int x, int y, short delta, unsigned flags) {
    Broadcast<&IWSkinCtrl::OnMouseWheel>(*this, x, y, delta, flags);
}

LRESULT CWSkinCtrlSet::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) {
    for (const CWSCtrl& child : Walk()) {
        if (!child->CanProcessMsg())
            continue;
        const LRESULT result = child->ProcessMessage(message, wParam, lParam, handled);
        if (handled == 1)
            return result;
    }
    return 0;
}
