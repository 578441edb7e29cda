#pragma once

#include "wskinlib/WSkinCtrlEx.h"

class IWSkinCursor : public IWSkinCtrlBase {
    IM_NULL(IWSkinCursor)

    /// With `own` exactly 1 the control destroys the cursor when it is done with it. Null removes the cursor.
    virtual void SetCursor(HICON cursor, int own) {}
};

/// A cursor handle that may be owned. A copy holds the same handle and does not own it.
class QUILLET_API CWSCursorHolder {
public:
    CWSCursorHolder() = default;
    CWSCursorHolder(const CWSCursorHolder& other) : m_cursor(other.m_cursor) {}
    CWSCursorHolder& operator=(const CWSCursorHolder& other);
    ~CWSCursorHolder() { Set(nullptr, false); }

    void Set(HICON cursor, bool own);
    HICON Get() const { return m_cursor; }

private:
    HICON m_cursor = nullptr;
    bool m_owned = false;
};

/// Gives a control base a mouse cursor of its own.
template <class Base>
class TWSkinCursorCtrl : public Base, public TWSkinIntf<IWSkinCursor> {
public:
    IWSkinCursor* QueryCursor() override { return this; }

    void SetCursor(HICON cursor, int own) override { m_cursor.Set(this->_IsNull() ? nullptr : cursor, own == 1); }

    int GetCursor(int x, int y, HICON& cursor) override {
        if constexpr (std::derived_from<Base, CWSkinCtrlEx>)
            cursor = nullptr;
        if (!m_cursor.Get())
            return Base::GetCursor(x, y, cursor);
        if (this->GetMouseProcExactMode() == 1 && !this->IsTopmostAt(x, y))
            return 0;
        cursor = m_cursor.Get();
        return 1;
    }

    void Destroy() override {
        SetCursor(nullptr, 0);
        Base::Destroy();
    }

private:
    CWSCursorHolder m_cursor;
};

class QUILLET_API CWSkinEventCtrlWithCursor : public TWSkinCursorCtrl<CWSkinCtrl> {
public:
    using CWSkinCtrl::GetNull;
};

class QUILLET_API CWSkinEventCtrlWithCursorEx : public TWSkinCursorCtrl<CWSkinCtrlEx> {
    IM_CLASS(CWSkinEventCtrlWithCursorEx, CWSkinCtrlEx, "QUILLET")
};
