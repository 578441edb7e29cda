#pragma once

#include "tavlon/imstring.h"
#include "wskinlib/ImMouseView.h"

/// A place to drop on. Its notifications may end the drag, begin another, or destroy the target.
class IImDropTarget : public CWSLifetime {
public:
    virtual ~IImDropTarget() = default;

    virtual HWND GetDropWnd() = 0;
    /// In the client coordinates of the top-level window that holds the target.
    virtual void GetDropRect(RECT* rect) = 0;
    virtual void OnDragEnter() {}
    /// Also when the drag is cancelled over the target.
    virtual void OnDragLeave() {}
    virtual void OnDragOver() {}
    virtual void OnDrop() {}
};

/// What is dragged: a part (`IM_PART`) of a host's object.
class IImDragObject : public IImInterface {
    IM_INTERFACE(IImDragObject, "QUILLET")

    /// The view to show under the cursor; asked once.
    virtual CImObT<IImMouseView> GetView() { return {}; }
    virtual void OnEnterTarget(IImDropTarget* target) {}
    virtual void OnDragOver() {}
    virtual void OnLeaveTarget(IImDropTarget* target) {}
    virtual void OnDragEnd() {}
    virtual CImObT<IImAStr> GetName() { return {}; }
};

/// The targets that one kind of drag can reach. Where they overlap, the one added first wins. They are not owned.
class IImDragSpace : public CImOQuery {
    IM_CLASS(IImDragSpace, CImOQuery, "QUILLET")

    virtual void SetName(const char* name) {}
    virtual CImObT<IImAStr> GetName() { return CImObj(""); }
    /// Adding a target again moves it to the end and asks anew for its window.
    virtual void AddTarget(IImDropTarget* target) {}
    virtual void RemoveTarget(IImDropTarget* target) {}
};

/// Drag and drop between the windows of one process. A drag follows the cursor until the left button is released.
class IImDragMgr {
public:
    /// Drags an `IImDragObject`. A drag that is still running is dropped first.
    virtual void BeginDrag(CImObT<IImDragSpace> space, CImObj object) = 0;
    /// With `cancel` 1 the current target is left, not dropped on.
    virtual void EndDrag(int cancel) = 0;
    /// With `create` 1 a missing space is made.
    virtual CImObT<IImDragSpace> GetSpace(const char* name, int create) = 0;
    virtual CImObT<IImDragSpace> RemoveSpace(const char* name) = 0;
    virtual CImObT<IImDragSpace> GetCurSpace() = 0;
    virtual CImObj GetDragData() = 0;
    virtual CImObT<IImMouseView> GetDragView() = 0;
    /// In screen coordinates.
    virtual wnd_lib::WLPoint GetDragPos() = 0;
    virtual void SetDragPos(const POINT& pos) = 0;
    /// Whether an object is being dragged; a window drag does not count.
    virtual int IsDragging() = 0;

    /// Drags on behalf of a window, which the host moves itself. Releasing the button over that window ends nothing.
    virtual void BeginWndDrag(CImObT<IImDragSpace> space, HWND wnd, bool flag, int value) = 0;
    virtual void EndWndDrag(int cancel) = 0;
    /// Two values kept for the parties of a window drag.
    virtual bool GetDragFlag() = 0;
    virtual void SetDragFlag(bool flag) = 0;
    virtual int GetDragValue() = 0;
    virtual void SetDragValue(int value) = 0;
    virtual int IsWndDragOverTarget() = 0;

protected:
    ~IImDragMgr() = default;
};

extern QUILLET_API IImDragMgr* g_dragMgr;
