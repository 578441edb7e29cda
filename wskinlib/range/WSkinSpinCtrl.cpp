#include "wskinlib/WSkinSpinCtrl.h"

#include <cstdint>
#include <cwchar>

#include "range/PartButton.h"
#include "wndlib/PressHerald.h"
#include "wndlib/Saturate.h"
#include "wskinlib/IWSEdit.h"
#include "wskinlib/IWSkinRes.h"

namespace {

constexpr int kArrowWidth = 21;
constexpr int kArrowHeight = 10;

int NumberIn(const CWSCtrl& edit) {
    return Saturate(std::wcstoll(edit->QuerySEdit()->GetTextW(0, -1)->GetStr(), nullptr, 10));
}

}  // namespace

CWSkinSpinCtrl::~CWSkinSpinCtrl() {
    CWSkinSpinCtrl::Destroy();
}

int CWSkinSpinCtrl::Create(IWSkin* owner, CWSCtrl parent) {
    if (!CWSkinStaticXEx::Create(owner, std::move(parent)))
        return 0;
    SetDraw(g_skinRes->NewStaticDraw());
    SetSize(kArrowWidth, 2 * kArrowHeight, 1);
    m_upBtn.Value() = AddArrow(0);
    m_downBtn.Value() = AddArrow(kArrowHeight);
    return 1;
}

CWSCtrl CWSkinSpinCtrl::AddArrow(int top) {
    CWSCtrl btn = g_skinRes->CreateImageButton(GetOwner(), this, nullptr, 0);
    btn->SetFromLTWH(0, top, kArrowWidth, kArrowHeight, 1);
    btn->SetSkinEvent(this);
    return btn;
}

void CWSkinSpinCtrl::Destroy() {
    m_buddy.Clear();
    DropPartButton(m_upBtn, this);
    DropPartButton(m_downBtn, this);
    CWSkinStaticXEx::Destroy();
}

void CWSkinSpinCtrl::_ResetState() {
    ++m_resets;
    CWSkinStaticXEx::_ResetState();
}

void CWSkinSpinCtrl::OnBtnClickRepeat(CWSCtrl btn) {
    const bool down = btn.IsSameLive(GetDownBtn());
    if (!GetEnable() || m_buddy.IsNull() || (!down && !btn.IsSameLive(GetUpBtn())))
        return;

    const CWSCtrlGuard self(this);
    const int old = NumberIn(m_buddy);
    int value = Saturate(std::int64_t{old} + (down ? -1 : 1));
    const auto offer = [&] { GetSkinEvent()->OnSpinValueChange(CWSCtrlLent(self), &value); };
    if (!HeraldPress(m_resets, offer, [&] { return self.IsNotNull(); }))
        return;  // the listener ended the press
    if (value != old)
        m_buddy->QuerySEdit()->SetTextW(std::to_wstring(value).c_str());
}
