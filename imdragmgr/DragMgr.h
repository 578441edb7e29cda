#pragma once

#include <vector>

#include "tavlon/imcontainers.h"
#include "tavlon/imtimer.h"
#include "wskinlib/ImDragMgr.h"

class CImDragSpace : public IImDragSpace {
    IM_CLASS(CImDragSpace, IImDragSpace, "QUILLET")

    void SetName(const char* name) override { _SetObj(m_name, CImObj(name)); }
    CImObT<IImAStr> GetName() override { return m_name; }
    void AddTarget(IImDropTarget* target) override;
    void RemoveTarget(IImDropTarget* target) override;

    /// The first target of that top-level window under a screen point.
    TWSWeak<IImDropTarget> FindTarget(HWND topLevel, POINT point) const;

private:
    struct Entry {
        TWSWeak<IImDropTarget> target;
        HWND topLevel;
    };

    CImObT<IImAStr> m_name;
    std::vector<Entry> m_entries;
};

class CImDragMgr final : public IImDragMgr, public WLTimerEvent {
public:
    static CImDragMgr* GetInstance();

    void BeginDrag(CImObT<IImDragSpace> space, CImObj object) override;
    void EndDrag(int cancel) override;
    CImObT<IImDragSpace> GetSpace(const char* name, int create) override;
    CImObT<IImDragSpace> RemoveSpace(const char* name) override;
    CImObT<IImDragSpace> GetCurSpace() override { return m_space; }
    CImObj GetDragData() override { return m_data; }
    CImObT<IImMouseView> GetDragView() override { return m_view; }
    wnd_lib::WLPoint GetDragPos() override { return m_lastPoint; }
    void SetDragPos(const POINT& pos) override { m_lastPoint = pos; }
    int IsDragging() override { return m_object.IsNotNull(); }
    void BeginWndDrag(CImObT<IImDragSpace> space, HWND wnd, bool flag, int value) override;
    void EndWndDrag(int cancel) override;
    bool GetDragFlag() override { return m_flag; }
    void SetDragFlag(bool flag) override { m_flag = flag; }
    int GetDragValue() override { return m_value; }
    void SetDragValue(int value) override { m_value = value; }
    int IsWndDragOverTarget() override { return m_wndTimer.IsRunning() && m_target; }

    void OnTimer(WLTimer* timer) override;

private:
    void BeginTracking(CImObT<IImDragSpace> space, CImTimer& timer);
    void FinishOnTarget(int cancel);
    void ForgetTracking();
    /// Ends whatever drag runs as cancelled, and tells nobody: what a fault that cuts a notification short leaves.
    void AbandonDrag();
    void TickObjectDrag(bool held);
    void TickWndDrag(bool held);
    TWSWeak<IImDropTarget> TargetUnderCursor(HWND topLevel) const;
    void LeaveTarget();

    CImTimer m_objectTimer;
    CImTimer m_wndTimer;
    ImSMap m_spaces;
    /// Changes whenever a drag begins or ends: a notification that changed it has made its caller's drag obsolete.
    unsigned m_generation = 0;

    CImObT<CImDragSpace> m_space;
    TWSWeak<IImDropTarget> m_target;
    wnd_lib::WLPoint m_lastPoint;

    CImObj m_data;
    CImObT<IImDragObject> m_object;
    CImObT<IImMouseView> m_view;

    HWND m_draggedWnd = nullptr;
    bool m_flag = false;
    int m_value = 0;
    bool m_raisedTarget = false;
};
