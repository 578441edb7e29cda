#include "wskinlib/WSProgressCtrl.h"

#include <cstdint>

#include "wndlib/Saturate.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinStaticDraw.h"

namespace {

/// A position far beyond the range makes the bar too long to be drawn at all, and the trough would look empty.
class ProgressBar : public CWSkinStaticXEx {
public:
    void AdjustCtrlRect() override { m_rect.right = m_rect.left + std::min<int>(GetSize().cx, kLongestDrawn); }

private:
    static constexpr int kLongestDrawn = 32767;
};

}  // namespace

int CWSProgressCtrl::Create(IWSkin* owner, CWSCtrl parent) {
    if (!CWSkinStaticXEx::Create(owner, std::move(parent)))
        return 0;
    SetDraw(g_skinRes->NewStaticDraw());
    m_bar.Value() = New<ProgressBar>();
    m_bar->Create(owner, this);
    m_bar->SetDraw(g_skinRes->NewStaticDraw());
    return 1;
}

void CWSProgressCtrl::Destroy() {
    m_barMargin = kDefaultBarMargin;
    m_range = kUnset;
    m_position = kUnset;
    if (const wnd_lib::WLHeld<CImObT<CWSkinStaticXEx>> bar(std::move(m_bar.Value())); bar.IsNotNull())
        bar->Destroy();
    CWSkinStaticXEx::Destroy();
}

void CWSProgressCtrl::Change(int& member, int value) {
    if (_IsNull() || member == value)
        return;
    member = value;
    Invalidate();
}

void CWSProgressCtrl::_OnPaint(wnd_lib::WLDC& dc) {
    const CWSCtrlGuard self(this);
    CWSkinStaticXEx::_OnPaint(dc);
    if (self.IsNull() || m_position == kUnset || m_range <= 0)
        return;

    const wnd_lib::WLSize room(GetSize().cx - 2 * m_barMargin, GetSize().cy - 2 * m_barMargin);
    const int width = Saturate(std::int64_t{room.cx} * m_position / m_range);
    const ImgMargins ends = CImObT<CWSkinStaticDraw>(m_bar->GetDraw())->GetScaleParam();
    const CWSCtrlGuard bar(GetBarCtrl());
    bar->SetPos(m_barMargin, m_barMargin, 0);
    bar->SetSize(width, room.cy, 1);
    if (width > ends.left + ends.right)
        bar->OnPaint(dc);
}
