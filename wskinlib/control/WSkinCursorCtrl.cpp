#include "wskinlib/WSkinCursorCtrl.h"

CWSCursorHolder& CWSCursorHolder::operator=(const CWSCursorHolder& other) {
    if (other.m_cursor != m_cursor)
        Set(other.m_cursor, false);
    return *this;
}

void CWSCursorHolder::Set(HICON cursor, bool own) {
    if (m_owned && m_cursor != cursor)
        ::DestroyCursor(m_cursor);
    m_cursor = cursor;
    m_owned = cursor && own;
}
