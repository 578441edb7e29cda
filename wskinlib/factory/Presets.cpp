#include "factory/Presets.h"

#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/WSkinCtrl.h"

namespace presets {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kAllSidesButBottom = 7;

constexpr auto IsStatic = Has<&IWSkinQuery::QueryStatic>;
constexpr auto IsScrollBar = Has<&IWSkinQuery::QueryScrollBar>;

template <auto Query>
bool IsStaticWith(const CWSCtrl& ctrl) {
    return IsStatic(ctrl) && Has<Query>(ctrl);
}

void SetFace(const CWSCtrl& ctrl, const wchar_t* image, const ImgMargins& margins) {
    ctrl->QueryStatic()->SetBkImageW(image, kNoColor);
    SetMargins(ctrl, margins);
}

void SetPanel(const CWSCtrl& ctrl, const wchar_t* image, const ImgMargins& margins) {
    SetFace(ctrl, image, margins);
    ctrl->QueryStatic()->SetBkColor(kWhite);
}

void SetPage(const CWSCtrl& ctrl) {
    ctrl->QueryStatic()->SetBkColor(kWhite);
    ctrl->QueryStatic()->SetBorderAlpha(0.6F);
}

void SetBar(const CWSCtrl& ctrl) {
    ctrl->QueryStatic()->SetBkAlpha(0.7F);
}

void SetHeaderBar(const CWSCtrl& ctrl) {
    SetBar(ctrl);
    ctrl->QueryStatic()->SetBorderAlpha(0.4F);
    ctrl->QueryStatic()->SetBorderSides(kAllSidesButBottom);
}

void SetProgress(const CWSCtrl& ctrl) {
    SetFace(ctrl, L"image\\public\\emoBK_nor.png", {5, 5, 5, 5});
    SetFace(ctrl->QueryProgressCtrl()->GetBarCtrl(), L"image\\public\\mbbtn000.png", {1, 1, 2, 2});
}

void SetSpinArrow(const CWSCtrl& btn, const wchar_t* normal, const wchar_t* pressed, const wchar_t* disabled) {
    btn->QueryBtn4State()->SetStateImage(normal, normal, pressed, disabled, kMagentaKey);
}

void SetSpin(const CWSCtrl& ctrl) {
    SetSpinArrow(ctrl->QuerySpin()->GetUpBtn(), L"image\\public\\spinctrl\\spinUS.PNG",
                 L"image\\public\\spinctrl\\spinUD.PNG", L"image\\public\\spinctrl\\UpDis.png");
    SetSpinArrow(ctrl->QuerySpin()->GetDownBtn(), L"image\\public\\spinctrl\\spinDS.PNG",
                 L"image\\public\\spinctrl\\spinDD.PNG", L"image\\public\\spinctrl\\DownDis.png");
}

void SetThinBarParts(IWSkinScrollBar* bar, const wchar_t* thumb, const wchar_t* thumb2, const wchar_t* thumb3) {
    bar->SetThumbImages(thumb, thumb2, thumb3, 6, 6);
    bar->SetTrackImages(L"image\\newskin\\scroll\\vrange.png", nullptr, nullptr);
    bar->UpdateCellSizeFromImages();
}

void SetVerticalBar(const CWSCtrl& ctrl) {
    IWSkinScrollBar* bar = ctrl->QueryScrollBar();
    bar->SetTopMostImages(L"image\\newskin\\scroll\\scrollbk_top.png", L"image\\newskin\\scroll\\scrollbk_top2.png",
                          L"image\\newskin\\scroll\\scrollbk_top1.png", 1);
    bar->SetBottomMostImages(L"image\\newskin\\scroll\\scrollbk_tobtm.png",
                             L"image\\newskin\\scroll\\scrollbk_tobtm2.png",
                             L"image\\newskin\\scroll\\scrollbk_tobtm1.png", 1);
    bar->SetShowMostButtons(1);
    bar->SetLineUpImages(L"image\\newskin\\scroll\\scrollbk_up.png", L"image\\newskin\\scroll\\scrollbk_up2.png",
                         L"image\\newskin\\scroll\\scrollbk_up1.png", 1);
    bar->SetLineDownImages(L"image\\newskin\\scroll\\scrollbk_down.png", L"image\\newskin\\scroll\\scrollbk_down2.png",
                           L"image\\newskin\\scroll\\scrollbk_down1.png", 1);
    SetThinBarParts(bar, L"image\\newskin\\scroll\\scroll.png", L"image\\newskin\\scroll\\scroll2.png",
                    L"image\\newskin\\scroll\\scroll1.png");
}

void SetHorizontalBar(const CWSCtrl& ctrl) {
    IWSkinScrollBar* bar = ctrl->QueryScrollBar();
    bar->SetLineUpImages(L"image\\newskin\\scroll\\scrollbk_left.png", L"image\\newskin\\scroll\\scrollbk_left2.png",
                         L"image\\newskin\\scroll\\scrollbk_left.png", 1);
    bar->SetLineDownImages(L"image\\newskin\\scroll\\scrollbk_right.png",
                           L"image\\newskin\\scroll\\scrollbk_right2.png",
                           L"image\\newskin\\scroll\\scrollbk_right.png", 1);
    SetThinBarParts(bar, L"image\\newskin\\scroll\\hscroll.png", L"image\\newskin\\scroll\\hscroll2.png",
                    L"image\\newskin\\scroll\\hscroll1.png");
}

/// A bar whose parts look the same in every state.
void SetPlainBar(const CWSCtrl& ctrl, const wchar_t* back, const wchar_t* forward, const wchar_t* thumb,
                 const wchar_t* track) {
    IWSkinScrollBar* bar = ctrl->QueryScrollBar();
    bar->SetLineUpImages(back, back, back, 1);
    bar->SetLineDownImages(forward, forward, forward, 1);
    bar->SetThumbImages(thumb, thumb, thumb, 7, 7);
    bar->SetTrackImages(track, nullptr, nullptr);
    bar->SetTag(255);
    bar->UpdateCellSizeFromImages();
}

constexpr Recipe kRecipes[] = {
    // A progress bar's rounded face, and its bar.
    {"progress_config", IsStaticWith<&IWSkinQuery::QueryProgressCtrl>, SetProgress},
    // A spin's up and down arrows, with pressed and disabled pictures.
    {"spin_config", IsStaticWith<&IWSkinQuery::QuerySpin>, SetSpin},
    // A white panel in a rounded frame.
    {"static_bk", IsStatic,
     [](const CWSCtrl& ctrl) { SetPanel(ctrl, L"image\\backGroud\\MainUi\\innerframe.png", {5, 5, 10, 5}); }},
    // A header bar: a translucent fill, and a border on every side but the bottom.
    {"static_listlabel", IsStatic, SetHeaderBar},
    // A white page with a faint border.
    {"static_Pagebk", IsStatic, SetPage},
    // A white page in a picture frame.
    {"static_Pagebk_audio", IsStatic,
     [](const CWSCtrl& ctrl) { SetPanel(ctrl, L"image\\userinfo\\Pagebk.png", {4, 4, 4, 4}); }},
    // "static_头像40" in code page 936
    // A white frame for a portrait of 40 pixels.
    {"static_\315\267\317\36140", IsStatic,
     [](const CWSCtrl& ctrl) { SetPanel(ctrl, L"image\\public\\head40.png", {5, 5, 5, 5}); }},
    // A translucent bar.
    {"static_midbar", IsStatic, SetBar},
    // The usual vertical bar, with buttons that go to the top and to the bottom.
    {"scrollbarv_config", IsScrollBar, SetVerticalBar},
    // The usual horizontal bar.
    {"scrollbarh_config", IsScrollBar, SetHorizontalBar},
    // A plain vertical bar, whose parts look the same in every state.
    {"scrollbarv_config3", IsScrollBar,
     [](const CWSCtrl& ctrl) {
         SetPlainBar(ctrl, L"image\\app\\up.png", L"image\\app\\down.png", L"image\\app\\scroll.png",
                     L"image\\app\\scroll2.png");
     }},
    // A plain horizontal bar, whose parts look the same in every state.
    {"scrollbarh_config3", IsScrollBar,
     [](const CWSCtrl& ctrl) {
         SetPlainBar(ctrl, L"image\\app\\Horizontal-Left.png", L"image\\app\\Horizontal-Right.png",
                     L"image\\app\\Horizontal-Scroll.png", L"image\\app\\Horizontal-ScrollEnd.png");
     }},
};

struct Alias {
    const char* name;
    const char* sameAs;
};

constexpr Alias kAliases[] = {
    {"static_Pagebk3", "static_Pagebk"},
    {"scrollbarv_config2", "scrollbarv_config"},
    {"chat_midbar_icon_bk", "chat_midbar_icon_bk2"},
    {"notebtn_config", "btn_config1"},
    {"btn_qv_modifyboard", "btn_config1"},
    {"btn_chat_close", "btn_config1"},
    {"btn_login", "btn_config1"},
    {"btn_chat_send", "dropbtn_left"},
    {"btn_chat_send_drop", "dropbtn_right"},
};

}  // namespace

bool SameName(std::string_view first, std::string_view second) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(first, second, {}, fold, fold);
}

}  // namespace presets

bool CRindalLoadConfigDef::Install() {
    static CRindalLoadConfigDef instance;
    CWSkinCtrl::SetLoadConfigCallback(&instance);
    return true;
}

int CRindalLoadConfigDef::LoadConfig(CWSCtrl ctrl, const char* name) {
    if (!name)
        return 0;
    if (const presets::Alias* alias = presets::Find(presets::kAliases, name))
        name = alias->sameAs;
    return presets::ApplyToButton(ctrl, name) || presets::Apply(presets::kRecipes, ctrl, name);
}
