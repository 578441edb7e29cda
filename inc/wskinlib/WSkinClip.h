#pragma once

#include "tavlon/wlfaultundo.h"
#include "wskinlib/WSkinDef.h"

/// Narrows a window's paint clip rectangle and the clipping of `dc` while one control paints. At its end, or when a
/// fault cuts its frame short, whoever catches it, the window gets its rectangle back; `dc` stays as it is
/// until the next guard sets it. Only for a local.
class QUILLET_API CWSDCClipLock {
public:
    enum Mode : int { kReplace, kNested };

    CWSDCClipLock(wnd_lib::WLDC& dc, const RECT& rect, IWSkin* skin, int mode);
    ~CWSDCClipLock();
    CWSDCClipLock(const CWSDCClipLock&) = delete;
    CWSDCClipLock& operator=(const CWSDCClipLock&) = delete;

    const wnd_lib::WLRect& GetNewClip() const { return m_newClip; }
    /// 0 when nothing can be drawn.
    int HasClipArea() const { return !m_newClip.IsRectEmpty(); }

private:
    CWSkinRef m_skin;
    wnd_lib::WLRect m_oldClip;
    wnd_lib::WLRect m_newClip;
    wnd_lib::WLFaultUndo m_undo{wnd_lib::WLFaultUndo::Destroy<CWSDCClipLock>, this};
};

/// Confines the mouse cursor while it lives. The system has one clip, so the end of any such object lifts it.
class QUILLET_API CCursorClip {
public:
    /// `rect` is in screen coordinates; null stands for the work area.
    explicit CCursorClip(const RECT* rect = nullptr);
    ~CCursorClip();

    /// The heap form; end it with `Release`.
    static CCursorClip* New(const RECT* rect);
    void Release();
};
