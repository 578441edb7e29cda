#include "Controls.h"

#include <algorithm>
#include <array>

#include "Host.h"
#include "Options.h"
#include "Rows.h"

using namespace wnd_lib;

namespace {

/// Carries a window of its own.
class WindowCarrier : public CWSkinCtrlWnd {
public:
    int Create(IWSkin* owner, CWSCtrl parent) override {
        if (!CWSkinCtrlWnd::Create(owner, parent))
            return 0;
        m_child.CreateW(0, L"QuilletStressChild", L"", WS_CHILD | WS_VISIBLE, nullptr, owner->GetWnd());
        SetCtrlWnd(m_child.m_hWnd);
        return 1;
    }

private:
    WLWnd m_child;
};

template <class X>
CWSCtrl Bare(IWSkin* skin, const CWSCtrl& parent) {
    if constexpr (std::derived_from<X, CWSkinCtrlEx>)
        return InternalNewObj<X>(skin, parent);
    else
        return Create<X>(skin, parent);
}

template <auto Creator, auto... Arguments>
CWSCtrl Stock(IWSkin* skin, const CWSCtrl& parent) {
    return (g_skinRes->*Creator)(skin, parent, Arguments...);
}

// Its picture arrives late, as it does during the drag of a scroll bar.
CWSCtrl Animation(IWSkin* skin, const CWSCtrl& parent) {
    const CWSCtrl gif = g_skinRes->CreateGif(skin, parent);
    CAsyncLoadOnShowLock lock;
    lock.Lock();
    CImg picture;
    picture.SetW(Host::Current().Animation());
    gif->QueryGif()->SetImage(picture, 1, 50);
    return gif;
}

CWSCtrl FadingButton(IWSkin* skin, const CWSCtrl& parent) {
    const CWSCtrl btn = g_skinRes->CreateButton(skin, parent, 0);
    const CImObj drawer = g_skinRes->NewBtnDrawAlpha();
    CImObT<IWSkinBtnDrawAlpha>(drawer)->SetImages(kPicture, kPicture, kPicture, kPicture, kPicture, kNoColor);
    btn->QueryBtn()->SetBtnDraw(drawer, 0);
    return btn;
}

CWSCtrl SizingBox(IWSkin* skin, const CWSCtrl& parent) {
    CWSkinSMoveBtn* box = Create<CWSkinSMoveBtn>(skin, parent);
    const CWSCtrl handle = box;
    auto* sizing = new CWSkinViewStdSizing;
    box->SetSizing(sizing);
    sizing->Create(box);
    return handle;
}

CWSCtrl KeyboardKey(IWSkin* skin, const CWSCtrl& parent) {
    const CImObT<CWKeyboardBtn> key = InternalNewObj<CWKeyboardBtn>(skin, parent);
    key->SetKeyValueW(CWKeyboardBtn::SHIFT, L'1', L'!');
    return CImObj(key);
}

CWSCtrl RadioGroup(IWSkin* skin, const CWSCtrl& parent) {
    constexpr int kCount = 3;
    const CWSCtrl group = g_skinRes->CreateCtrl(skin, parent);
    CWSkinRadioSet& set = Host::Current().RadioSet();
    set.SetSize(kCount);
    for (int i = 0; i < kCount && group->GetOwner(); ++i) {
        set.SetAt(i, g_skinRes->CreateRadio(skin, group, 1, nullptr));
        set.GetAt(i)->SetFromLTRH(0, 20 * i, 0, 20, 1);
    }
    return group;
}

CWSCtrl OwnerDrawnCombo(IWSkin* skin, const CWSCtrl& parent) {
    const CWSCtrl combo = g_skinRes->CreateComboBox(skin, parent);
    combo->QueryComboBoxEx()->SetItemOwnerDraw(1);
    combo->QueryComboBoxEx()->SetOwnerDrawItemCount(4);
    return combo;
}

constexpr char kButtonPreset[] = "btn_config1";
constexpr char kInfoPreset[] = "definfobtn";
constexpr char kBarPreset[] = "scrollbarv_config";
constexpr char kBarHPreset[] = "scrollbarh_config";
constexpr char kLabelPreset[] = "listlabel_config";
constexpr char kSpinPreset[] = "spin_config";
constexpr char kProgressPreset[] = "progress_config";

constexpr ControlKind kKinds[] = {
    {"container", 1, Stock<&IWSkinRes::CreateCtrl>},
    {"group", 1, Stock<&IWSkinRes::CreateCtrlGroup>},
    {"static", 1, Stock<&IWSkinRes::CreateStatic, 1>},
    {"picture static", 1, Stock<&IWSkinRes::CreateStaticDraw>},
    {"colour static", 1, Stock<&IWSkinRes::CreateStaticColor>},
    {"icon static", 1, Stock<&IWSkinRes::CreateIconStatic>},
    {"spacing", 1, Stock<&IWSkinRes::CreateSpacing>},
    {"animation", 1, Animation},
    {"wrapped text", 2, Stock<&IWSkinRes::CreateRTextCtrl, 0>},
    {"plain button", 2, Bare<CWSkinBtnX>},
    {"image button", 2, Stock<&IWSkinRes::CreateImageButton, kButtonPreset, 0>},
    {"move button", 2, Stock<&IWSkinRes::CreateColorButton, 1>},
    {"link", 1, Stock<&IWSkinRes::CreateLinkButton>},
    {"info button", 3, Stock<&IWSkinRes::CreateInfoButton, kInfoPreset>},
    {"switch", 1, Stock<&IWSkinRes::CreateSwitchButton, kButtonPreset>},
    {"icon button", 1, Stock<&IWSkinRes::CreateIconButton, kButtonPreset>},
    {"column label", 1, Stock<&IWSkinRes::CreateListLabelBtn, kLabelPreset>},
    {"fading button", 1, FadingButton},
    {"sizing box", 2, SizingBox},
    {"keyboard key", 1, KeyboardKey},
    {"check box", 1, Stock<&IWSkinRes::CreateCheckBox, 1, nullptr>},
    {"radio group", 2, RadioGroup},
    {"vertical bar", 2, Stock<&IWSkinRes::CreateScrollBarV, kBarPreset>},
    {"horizontal bar", 2, Stock<&IWSkinRes::CreateScrollBarH, kBarHPreset>},
    {"slider", 3, Stock<&IWSkinRes::CreateSlider, 0>},
    {"spin", 2, Stock<&IWSkinRes::CreateSpin, kSpinPreset>},
    {"progress", 1, Stock<&IWSkinRes::CreateProgress, kProgressPreset>},
    {"edit", 4, Stock<&IWSkinRes::CreateEdit, 0>},
    {"password", 1, Stock<&IWSkinRes::CreateEditPwd>},
    {"number", 2, Stock<&IWSkinRes::CreateEditNumber, 0>},
    {"combo box", 4, Stock<&IWSkinRes::CreateComboBox>},
    {"owner-drawn combo box", 2, OwnerDrawnCombo},
    {"list", 4, Stock<&IWSkinRes::CreateListCtrl>},
    {"counted list", 3, Stock<&IWSkinRes::CreateListCtrlEx>},
    {"table", 4, Stock<&IWSkinRes::CreateTableCtrl, 0>},
    {"counted table", 2, Stock<&IWSkinRes::CreateTableCtrlEx, 0>},
    {"control list", 6, Stock<&IWSkinRes::CreateCtrlList, kBarPreset>},
    {"tree", 6, Stock<&IWSkinRes::CreateTreeCtrl, kBarPreset>},
    {"window carrier", 1, Bare<WindowCarrier>},
    {"clip window", 2, Bare<CWSkinClipWndCtrl>},
};

// Each of these reaches its controls through kind queries, and so does nothing to the others.

void DressStatic(Dice& dice, const CWSCtrl& ctrl) {
    ctrl->QueryText()->SetTextW(PickText(dice));
    ctrl->QueryStatic()->SetBkImageW(kPicture);
    ctrl->QueryStatic()->SetEllipse(dice.Flag());
    ctrl->QueryIconStatic()->LoadIcon(kPicture, 0);
    ctrl->QueryRText()->SetTextW(L"A wrapped text with a link in it.\nIt has more lines\nthan\nthere\nis\nroom\nfor.");
    ctrl->QueryRText()->SetTextBtnInfo(2, 30, kBlue);
    ctrl->QueryRText()->SetScrollBar({}, 1);
    if (!ctrl->QueryRText()->IsNull())
        ctrl->SetProcessMouseMsg(1);
}

void DressButton(Dice& dice, const CWSCtrl& ctrl) {
    ctrl->QueryBtn()->SetToolTipStrW(PickText(dice));
    ctrl->QueryBtn()->SetToolTipName(CImObj(L"tip"));
    ctrl->QueryBtn()->SetPressInterval(dice.OneIn(3) ? 50 : 0);
    ctrl->QueryBtn()->SetDblClkMode(dice.Flag());
    ctrl->QueryBtn()->SetMClickMode(dice.Flag());
    ctrl->QueryBtn()->SetMouseMoveClick(dice.OneIn(4));
    ctrl->QueryBtn()->EnableDragEvent(dice.Flag());
    ctrl->QueryBtn()->SetStateChangeData(1);
    ctrl->QueryBtn()->SetMoveRgn(0, 0, -1, -1, 0);
    ctrl->QueryInfoBtn()->SetTipText(PickText(dice));
    ctrl->QueryInfoBtn()->SetLinkText(L"More");
    ctrl->QueryInfoBtn()->SetTipAbove(dice.Flag());
    if (dice.OneIn(5))
        ctrl->QueryBtn()->SetScriptValue(Host::NewCallable("ScriptDraw", ctrl));
}

void DressRange(Dice& dice, const CWSCtrl& ctrl) {
    ctrl->QueryScrollBar()->SetMax(dice.Pick({0, 20, 1000}));
    ctrl->QueryScrollBar()->SetPage(10);
    ctrl->QueryScrollBar()->SetPos(5);
    ctrl->QueryScrollBar()->SetShowMostButtons(dice.Flag());
    ctrl->QuerySlider()->SetMax(dice.Pick({0, 3, 100}));
    ctrl->QuerySlider()->SetVertical(dice.Flag());
    ctrl->QuerySlider()->SetMarkVisible(dice.Flag());
    ctrl->QuerySlider()->UpdateThumb(0);
    ctrl->QueryProgressCtrl()->SetProgressRange(100);
    ctrl->QueryProgressCtrl()->SetProgressPos(dice.Below(120));
    if (!ctrl->QuerySpin()->IsNull() && ctrl->GetOwner()) {
        const CWSCtrl buddy = g_skinRes->CreateEditNumber(ctrl->GetOwner(), ctrl, 0);
        buddy->SetFromLTWH(40, 0, 40, 20, 1);
        ctrl->QuerySpin()->SetBuddyCtrl(buddy);
    }
}

void DressEdit(Dice& dice, const CWSCtrl& ctrl) {
    ctrl->QuerySEdit()->SetTextW(PickText(dice));
    ctrl->QuerySEdit()->SetNoFocusTipW(L"Type here");
    ctrl->QuerySEdit()->SetEnableMenu(1);
    if (dice.OneIn(3))
        ctrl->QuerySEdit()->SetMaxWord(3);
    if (dice.Flag())
        ctrl->QueryComboBoxEx()->SetDropList(0);
}

void DressTable(Dice& dice, const CWSCtrl& ctrl) {
    std::array<CWSTableCtrlCol, 3> columns;
    for (CWSTableCtrlCol& column : columns) {
        column.m_iWidth = dice.Between(40, 70);
        column.m_strTitle = CImObj(PickText(dice));
    }
    ctrl->QueryTableCtrl()->SetColumns(columns.data(), dice.Between(1, 3), 0);
    ctrl->QueryTableCtrl()->SetVScrollBar(dice.Flag());
    ctrl->QueryTableCtrl()->SetHScrollBar();
    ctrl->QueryTableCtrl()->SetSelAllBox(dice.Below(3), 0);
    ctrl->QueryTableCtrl()->SetColumnInfoBtn(dice.Below(3), L"About this column");
    ctrl->QueryTableCtrl()->GetListCtrl()->SetSkinEvent(&Host::Current());
}

void DressList(Dice& dice, const CWSCtrl& ctrl) {
    ctrl->QueryListCtrl()->EnableMulSel(dice.Flag());
    ctrl->QueryListCtrl()->SetSelOnMouseMove(dice.OneIn(4));
    ctrl->QueryListCtrlEx()->EnableMulSel(dice.Flag());
    ctrl->QueryCtrlList()->EnableMulSel(dice.Flag());
    ctrl->QueryCtrlList()->SetSelOnBtnUp(dice.Flag());
    ctrl->QueryCtrlList()->SetSelOnRClick(dice.Flag());
    ctrl->QueryCtrlList()->SetCanMClickItem(1);
    ctrl->QueryCtrlList()->SetToMouseWheelMgr(dice.Flag());
    ctrl->QueryCtrlList()->SetClearSelOnKillFocus(dice.Flag());
    ctrl->QueryCtrlList()->SetUpdateSelOnInsertOrDelete(dice.Flag());
    ctrl->QueryTreeCtrl()->EnableDelayListItemAdd(dice.Flag());
    for (int count = dice.Between(3, 8); count > 0; --count)
        AddRow(dice, ctrl);
    ctrl->QueryCtrlList()->ShowLineAtTop(dice.Below(4));
}

/// Containers get a child, and a clip window a control in its own skin.
void DressParent(Dice& dice, const ControlKind& kind, const CWSCtrl& ctrl) {
    CWSCtrl parent = &kind == &FindControlKind("container") || !ctrl->QueryCtrlGroup()->IsNull() ? ctrl : CWSCtrl();
    if (IWSkin* inner = g_skinLib->GetSkinFromWnd(ctrl->GetCtrlWnd())) {
        inner->SetSkinEvent(&Host::Current());
        parent = inner->GetRootCtrl();
    }
    AddControl(dice, dice.PickByWeight(kKinds), parent, WLRect::FromSize(5, 5, ctrl->GetSize().cx, ctrl->GetSize().cy));
}

void Listen(Dice& dice, const CWSCtrl& ctrl) {
    if (ctrl->QueryBtn()->IsNull() || !dice.OneIn(3)) {
        ctrl->SetSkinEvent(&Host::Current());
        return;
    }
    ctrl->SetSkinEvent(CWSkinScriptEvent::GetShared());
    for (unsigned event = CWSkinScriptEvent::EVENT_CLICK_UP; event <= CWSkinScriptEvent::EVENT_DRAG; ++event)
        ctrl->SetEvents(event, Host::NewCallable("ScriptEvent", ctrl));
}

}  // namespace

std::span<const ControlKind> AllControlKinds() {
    return kKinds;
}

const ControlKind& FindControlKind(std::string_view name) {
    return *std::ranges::find(kKinds, name, &ControlKind::name);
}

CWSCtrl AddControl(Dice& dice, const ControlKind& kind, const CWSCtrl& parent, const RECT& rect) {
    if (!parent->GetOwner())
        return {};
    Trace("  add %s", kind.name);
    const CWSCtrl ctrl = kind.create(parent->GetOwner(), parent);
    if (ctrl->GetSkinCtrlPos().IsNull())
        ctrl->SetSkinCtrlPos(g_skinRes->NewSkinPosX());
    Listen(dice, ctrl);
    ctrl->SetFromLTWH(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 1);
    for (const auto dress : {DressStatic, DressButton, DressRange, DressEdit, DressTable, DressList})
        dress(dice, ctrl);
    DressParent(dice, kind, ctrl);
    ctrl->Invalidate();
    return ctrl;
}

CWSCtrl PickDescendant(Dice& dice, CWSCtrl ctrl) {
    while (ctrl->GetChildren()->GetCount() > 0 && !dice.OneIn(4))
        ctrl = ctrl->GetChild(dice.Below(ctrl->GetChildren()->GetCount()));
    return ctrl;
}
