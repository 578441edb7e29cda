#pragma once

#include <windows.h>

/// Something that scrolls when the wheel turns over it, whoever has the focus. Points are client coordinates of the
/// window that it was registered with.
class IImMouseWheeler {
public:
    /// Sets `handled` to 1 to take the turn; leaving it alone passes the turn on.
    virtual long MouseWheeler_Proc(int x, int y, short delta, unsigned keys, int& handled) { return 0; }
    virtual int MouseWheeler_IsIn(int x, int y) { return 0; }

protected:
    ~IImMouseWheeler() = default;
};

/// Routes wheel turns to the wheeler under the pointer; reached through `g_wndLib->GetMouseWheelMgr()`.
class IImMouseWheelMgr {
public:
    /// The wheeler is not owned and must leave before it dies. Registering it again replaces its window.
    virtual void Register(IImMouseWheeler* wheeler, HWND wnd) = 0;
    /// Harmless for a wheeler that is not registered.
    virtual void UnRegister(IImMouseWheeler* wheeler) = 0;

    /// Offers a turn that `wnd` received at the screen point (x, y) to the wheelers under that point, the last
    /// registered first, until one takes it. They are those of this thread's top-level window at the point or, when
    /// there is none, of the one that `wnd` belongs to. Sets `handled` to 1 or 0 and answers the taker's result.
    virtual LRESULT Dispatch(HWND wnd, int x, int y, short delta, unsigned keys, int& handled) = 0;

protected:
    ~IImMouseWheelMgr() = default;
};
