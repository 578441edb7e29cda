#pragma once

#include <functional>

#include "wskinlib/WSkinDef.h"

/// Ends a list's delayed update when its last reference goes.
class CWSListDelayGuard : public CImOQuery {
public:
    void SetOnEnd(std::function<void()> onEnd) { _SetObj(m_onEnd, std::move(onEnd)); }

    void _Uninit() override {
        if (m_onEnd)
            m_onEnd();
    }

private:
    std::function<void()> m_onEnd;
};

class CWSListCtrlDelayUpdate : public CWSListDelayGuard {
    IM_CLASS(CWSListCtrlDelayUpdate, CImOQuery, "QUILLET")
};

class CWSListCtrlDelayUpdateEx : public CWSListDelayGuard {
    IM_CLASS(CWSListCtrlDelayUpdateEx, CImOQuery, "QUILLET")
};
