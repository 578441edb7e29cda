#include "wskinlib/WSkinClip.h"

#include "pellow/wndlib.h"
#include "wskinlib/IWSkin.h"

using namespace wnd_lib;

CWSDCClipLock::CWSDCClipLock(WLDC& dc, const RECT& rect, IWSkin* skin, int mode) : m_skin(skin), m_newClip(rect) {
    if (skin) {
        m_oldClip = skin->GetDCClipRect();
        if (mode == kNested)
            m_newClip = m_oldClip.Intersect(rect);
        skin->SetDCClipRect(m_newClip);
    }
    dc.ClipInit(m_newClip);
}

CWSDCClipLock::~CWSDCClipLock() {
    if (m_skin)
        m_skin->SetDCClipRect(m_oldClip);
}

CCursorClip::CCursorClip(const RECT* rect) {
    const WLRect area = rect ? WLRect(*rect) : g_wndLib->GetMonitorRect(nullptr, MONITOR_AREA_WORK);
    ::ClipCursor(&area);
}

CCursorClip::~CCursorClip() {
    ::ClipCursor(nullptr);
}

CCursorClip* CCursorClip::New(const RECT* rect) {
    return new CCursorClip(rect);
}

void CCursorClip::Release() {
    delete this;
}
