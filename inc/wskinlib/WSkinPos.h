#pragma once

#include "wskinlib/IWSkinPos.h"
#include "wskinlib/WSCtrl.h"

/// Holds a pair of anchors and the lock.
class QUILLET_API CWSkinPos : public IWSkinPos {
public:
    virtual ~CWSkinPos() = default;

    void SetLockObjPos(int lock) override { m_lock = lock; }
    int GetLockObjPos() override { return m_lock; }
    void SetAnchors(WSAnchor horizontal, WSAnchor vertical, int apply) override;

    /// Gives the anchored thing its position and size.
    virtual void SetObjRect(int left, int top, int width, int height) {}

protected:
    WSAnchor m_horizontal;
    WSAnchor m_vertical;

private:
    int m_lock = 0;
};

/// The position object of one control; `IWSkinCtrl::SetSkinCtrlPos` binds it.
class QUILLET_API CWSkinPosX : public CImOQuery, public CWSkinPos {
    IM_CLASS(CWSkinPosX, CImOQuery, "KELDRA")
    IM_PART(IWSkinPos)

    void SetCtrl(CWSCtrl ctrl) { _SetObj(m_ctrl, std::move(ctrl)); }

    /// The null object keeps no anchors and no lock.
    void SetLockObjPos(int lock) override;
    void SetAnchors(WSAnchor horizontal, WSAnchor vertical, int apply) override;

    void UpdatePosParam() override;
    void UpdateObjPos() override;
    void SetObjRect(int left, int top, int width, int height) override;

private:
    CWSCtrl m_ctrl;
};
