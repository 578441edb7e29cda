#include <utility>

#include "Internal.h"
#include "tavlon/imcontainers.h"

namespace {

/// Shared by all weak references to one object, which clears it as it dies.
class WeakRef : public IImRef {
public:
    CImObj GetObj() const override { return m_target ? m_target->_ThisObj() : CImObj(); }
    void SetTarget(CImOQuery* target) { m_target = target; }

private:
    CImOQuery* m_target = nullptr;
};

}  // namespace

CImObj CImOQuery::_MakeRefObj() {
    if (!m_weakRef && _IsNotNull()) {
        const CImObj created = NewFilled<WeakRef>([this](WeakRef& ref) { ref.SetTarget(this); });
        m_weakRef = created.GetPtr();
        m_weakRef->_AddRef();
    }
    CImObj ref;
    ref.SetPtr(m_weakRef, 1);
    return ref;
}

void CImOQuery::_ClearRefObj() {
    if (auto* ref = static_cast<WeakRef*>(std::exchange(m_weakRef, nullptr))) {
        ref->SetTarget(nullptr);
        ref->_Release();
    }
}
