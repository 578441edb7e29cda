#include "imdragmgr/DragMgr.h"

#include <algorithm>

#include "tavlon/wlfaultundo.h"

using namespace wnd_lib;

namespace {

constexpr unsigned kPollIntervalMs = 30;

HWND TopLevelOf(HWND wnd) {
    while ((::GetWindowLongW(wnd, GWL_STYLE) & WS_CHILD) && ::GetParent(wnd))
        wnd = ::GetParent(wnd);
    return wnd;
}

void Raise(HWND wnd) {
    ::SetWindowPos(wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

}  // namespace

void CImDragSpace::AddTarget(IImDropTarget* target) {
    if (_IsNull() || !target)
        return;
    RemoveTarget(target);
    if (const HWND topLevel = TopLevelOf(target->GetDropWnd()))
        m_entries.push_back({target, topLevel});
}

void CImDragSpace::RemoveTarget(IImDropTarget* target) {
    std::erase_if(m_entries, [&](const Entry& entry) { return !entry.target || entry.target.Get() == target; });
}

TWSWeak<IImDropTarget> CImDragSpace::FindTarget(HWND topLevel, POINT point) const {
    ::ScreenToClient(topLevel, &point);
    for (const Entry& entry : std::vector(m_entries)) {
        WLRect rect;
        if (entry.target && entry.topLevel == topLevel)
            entry.target->GetDropRect(&rect);
        if (rect.PtInRect(point))
            return entry.target;
    }
    return {};
}

CImDragMgr* CImDragMgr::GetInstance() {
    static CImDragMgr instance;
    return &instance;
}

CImObT<IImDragSpace> CImDragMgr::GetSpace(const char* name, int create) {
    const std::string key = name ? name : "";
    if (const auto found = m_spaces.find(key); found != m_spaces.end())
        return found->second;
    if (create != 1)
        return {};

    const CImObT<IImDragSpace> space = New<CImDragSpace>();
    space->SetName(name);
    return m_spaces[key] = space;
}

CImObT<IImDragSpace> CImDragMgr::RemoveSpace(const char* name) {
    const auto removed = m_spaces.extract(name ? name : "");
    return removed ? removed.mapped() : CImObj();
}

void CImDragMgr::BeginDrag(CImObT<IImDragSpace> space, CImObj object) {
    // The arguments live in the caller's frame, which a fault in a notification may cut short: this frame takes them
    // first, before the drag under way is ended.
    const WLHeld<CImObT<IImDragSpace>> newSpace(std::exchange(space, {}));
    const WLHeld<CImObj> data(std::exchange(object, {}));
    EndDrag(0);
    if (newSpace.IsNull() || data.IsNull())
        return;

    const WLOnCutShort abandon([this] { AbandonDrag(); });
    m_data = data;
    m_object = data;
    BeginTracking(newSpace, m_objectTimer);
    const unsigned generation = m_generation;
    const WLHeld<CImObT<IImDragObject>> dragged(m_object);
    const CImObT<IImMouseView> view = dragged->GetView();
    if (generation != m_generation)
        return;
    m_view = view;
    g_mouseViewMgr->ShowView(view);
}

void CImDragMgr::BeginWndDrag(CImObT<IImDragSpace> space, HWND wnd, bool flag, int value) {
    const WLHeld<CImObT<IImDragSpace>> newSpace(std::exchange(space, {}));
    EndWndDrag(0);
    if (newSpace.IsNull())
        return;

    m_draggedWnd = TopLevelOf(wnd);
    m_flag = flag;
    m_value = value;
    BeginTracking(newSpace, m_wndTimer);
}

void CImDragMgr::BeginTracking(CImObT<IImDragSpace> space, CImTimer& timer) {
    ++m_generation;
    m_space = std::move(space);
    m_lastPoint = {};
    ::GetCursorPos(&m_lastPoint);
    timer.Start(kPollIntervalMs, this);
}

void CImDragMgr::EndDrag(int cancel) {
    if (cancel) {
        m_flag = false;
        m_value = 0;
    }

    // A notification may begin another drag. That one ends this first, and must then be left alone.
    const WLOnCutShort abandon([this] { AbandonDrag(); });
    const unsigned generation = ++m_generation;
    if (m_objectTimer.IsRunning()) {
        const WLHeld<CImObT<IImDragObject>> object(m_object);
        m_objectTimer.Stop();
        FinishOnTarget(cancel);
        object->OnDragEnd();
    }
    if (m_objectTimer.IsRunning())
        return;
    if (generation == m_generation)
        ForgetTracking();

    const WLHeld<CImObj> ended[] = {WLHeld<CImObj>(std::move(m_data)), WLHeld<CImObj>(std::move(m_object))};
    g_mouseViewMgr->HideView(std::exchange(m_view, {}));
}

void CImDragMgr::EndWndDrag(int cancel) {
    const WLOnCutShort abandon([this] { AbandonDrag(); });
    const unsigned generation = ++m_generation;
    if (m_wndTimer.IsRunning()) {
        m_wndTimer.Stop();
        FinishOnTarget(cancel);
    }
    if (generation == m_generation)
        ForgetTracking();
}

void CImDragMgr::FinishOnTarget(int cancel) {
    if (cancel == 1)
        LeaveTarget();
    else if (IImDropTarget* target = std::exchange(m_target, {}).Get())
        target->OnDrop();
}

void CImDragMgr::ForgetTracking() {
    m_space.Clear();
    m_lastPoint = {};
    m_target = {};
}

void CImDragMgr::AbandonDrag() {
    ++m_generation;
    m_objectTimer.Stop();
    m_wndTimer.Stop();
    ForgetTracking();
    m_draggedWnd = nullptr;
    m_flag = false;
    m_value = 0;
    m_raisedTarget = false;
    const WLHeld<CImObj> ended[] = {WLHeld<CImObj>(std::move(m_data)), WLHeld<CImObj>(std::move(m_object))};
    g_mouseViewMgr->HideView(std::exchange(m_view, {}));
}

void CImDragMgr::OnTimer(WLTimer* timer) {
    WLPoint cursor;
    ::GetCursorPos(&cursor);
    const bool held = ::GetKeyState(VK_LBUTTON) < 0;
    if (held && cursor == m_lastPoint)
        return;

    m_lastPoint = cursor;
    const WLOnCutShort abandon([this] { AbandonDrag(); });
    if (m_objectTimer.IsTimer(timer))
        TickObjectDrag(held);
    else if (m_wndTimer.IsTimer(timer))
        TickWndDrag(held);
}

void CImDragMgr::TickObjectDrag(bool held) {
    const auto running = [this, generation = m_generation] { return generation == m_generation; };
    const WLHeld<CImObT<IImDragObject>> object(m_object);
    GetDragView()->MoveTo(m_lastPoint.x, m_lastPoint.y);

    const WLHeld<TWSWeak<IImDropTarget>> found(TargetUnderCursor(TopLevelOf(::WindowFromPoint(m_lastPoint))));
    if (running() && found.Get() != m_target.Get()) {
        if (m_target)
            object->OnLeaveTarget(m_target.Get());
        if (running())
            LeaveTarget();
        if (running() && found) {
            m_target = found;
            ::BringWindowToTop(found->GetDropWnd());
        }
        if (running() && found)
            object->OnEnterTarget(found.Get());
        if (running() && found)
            found->OnDragEnter();
    }

    if (running() && !held)
        EndDrag(0);
    if (running())
        object->OnDragOver();
    if (running() && m_target)
        m_target->OnDragOver();
}

void CImDragMgr::TickWndDrag(bool held) {
    const auto running = [this, generation = m_generation] { return generation == m_generation; };
    const HWND topLevel = TopLevelOf(::WindowFromPoint(m_lastPoint));
    if (topLevel == m_draggedWnd) {
        LeaveTarget();
        if (running() && std::exchange(m_raisedTarget, false))
            Raise(m_draggedWnd);
        return;
    }

    const WLHeld<TWSWeak<IImDropTarget>> found(TargetUnderCursor(topLevel));
    if (running() && found.Get() != m_target.Get()) {
        LeaveTarget();
        if (running() && found) {
            m_target = found;
            m_raisedTarget = true;
            Raise(found->GetDropWnd());
        }
        if (running() && found)
            found->OnDragEnter();
    }

    if (running() && !held)
        EndWndDrag(0);
    if (running() && m_target)
        m_target->OnDragOver();
}

TWSWeak<IImDropTarget> CImDragMgr::TargetUnderCursor(HWND topLevel) const {
    return CImObT<CImDragSpace>(m_space)->FindTarget(topLevel, m_lastPoint);
}

void CImDragMgr::LeaveTarget() {
    if (IImDropTarget* target = std::exchange(m_target, {}).Get())
        target->OnDragLeave();
}
