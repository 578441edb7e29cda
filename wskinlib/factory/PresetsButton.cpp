#include <optional>

#include "factory/Creators.h"
#include "factory/Presets.h"
#include "wskinlib/WSkinBtnDraw.h"

namespace presets {
namespace {

/// A button with a drawer of another class answers the query too: with the null drawer, which does not say that it is.
bool HasPictures(const CWSCtrl& btn) {
    IWSkinBtn4State* look = btn->QueryBtn4State();
    return look->IsNotNull() && look != CWSkinBtnDraw4State::GetNull();
}

bool HasIconOrPictures(const CWSCtrl& btn) {
    return Has<&IWSkinQuery::QueryIconBtn>(btn) || HasPictures(btn);
}

/// Gives the button a colour drawer of its own.
IWSkinBtnColor* MakeFlat(const CWSCtrl& btn) {
    btn->QueryBtn()->SetBtnDraw(g_skinRes->NewBtnDrawColor(), 0);
    return btn->QueryBtnColor();
}

void FillEvenly(const CWSCtrl& btn, float opacity) {
    IWSkinBtnColor* colors = MakeFlat(btn);
    colors->SetBkAlpha(opacity, -1, -1, -1);
    colors->SetBkColor(kNoColor, kNoColor, kNoColor, kNoColor);
}

/// A child that is only there to be seen.
CWSCtrl AddOrnament(const CWSCtrl& btn) {
    CWSCtrl ornament = g_skinRes->CreateStaticDraw(btn->GetOwner(), btn);
    ornament->SetProcessMouseMsg(0);
    ornament->SetAcceptMouseMsg(0);
    return ornament;
}

void AddDropArrow(const CWSCtrl& btn) {
    const CWSCtrl arrow = AddOrnament(btn);
    arrow->QueryStatic()->SetBkImageW(L"image\\newskin\\btn\\downicon.png", kNoColor);
    arrow->SetFromCenter(3, 2, 4, 2, 1);
}

void SetBlackCaption(const CWSCtrl& btn) {
    btn->QueryText()->SetColor(RGB(0, 0, 0));
}

void SetLightCaption(const CWSCtrl& btn) {
    btn->QueryText()->SetColor(RGB(255, 255, 255));
    btn->QueryText()->SetFontW(kDefaultFontFace, kDefaultFontSize + 1, FW_NORMAL);
}

void SetTabOnImage(const CWSCtrl& btn) {
    btn->QuerySwitchBtn()->SetOnBkImage(L"image\\EmotionSelectDlg\\tab_on.png");
}

void MakeColumnLabel(const CWSCtrl& btn) {
    MakeFlat(btn)->SetBkAlpha(0.7F, 0.8F, 0.6F, 0.7F);
    const CWSCtrl separator = AddOrnament(btn);
    separator->SetFromRTWB(1, 3, 1, 3, 1);
    separator->QueryStatic()->SetBorderAlpha(0.4F);
    btn->QueryListLabelBtn()->SetSortHintImage("image\\ListLabel\\DecreasingHint.png",
                                               "image\\ListLabel\\IncreasingHint.png");
}

void MakeTitleBar(const CWSCtrl& btn) {
    IWSkinBtnColor* colors = MakeFlat(btn);
    colors->SetBkAlpha(0.7F, 0.7F, 0.7F, 0.7F);
    colors->SetBorderAlpha(0.6F, 0.6F, 0.6F, 0.6F);
}

void SetCloseIcon(const CWSCtrl& btn) {
    const wchar_t* icon = L"image\\ClueDlg\\closeButton.png";
    btn->QueryIconBtn()->SetIcon(icon, icon, icon, icon, kNoColor);
    SetMargins(btn, {4, 4, 4, 4});
}

constexpr Recipe kRecipes[] = {
    // A flat title: a colour drawer with a translucent fill and border.
    {"qvchat_title_bk", HasIconOrPictures, MakeTitleBar},
    // A column title: a flat fill, a separator at the right, and the sort arrows.
    {"listlabel_config", Has<&IWSkinQuery::QueryListLabelBtn>, MakeColumnLabel},
    // A pale fill of the theme colour, the same in every state.
    {"btn_chatmsgtip", Has<&IWSkinQuery::QueryBtn>, [](const CWSCtrl& btn) { FillEvenly(btn, 0.8F); }},
    // A fill of the theme colour a little stronger than that of `btn_chatmsgtip`, the same in every state.
    {"btn_chattip", Has<&IWSkinQuery::QueryBtn>, [](const CWSCtrl& btn) { FillEvenly(btn, 0.7F); }},
    // The close cross of an icon button; on other buttons only its margins.
    {"btn_chattip_close", HasPictures, SetCloseIcon},
};

struct CheckLook {
    const char* name;
    bool setsFont;
    /// Unchecked and checked, for each of normal and hover; then disabled, where checked comes first.
    const wchar_t* images[6];
};

constexpr CheckLook kCheckLooks[] = {
    // Check-box pictures and a black caption.
    {"chkbox_config",
     false,
     {L"image\\ClkBox\\Checkbox_01.png", L"image\\ClkBox\\Checkbox_02.png", L"image\\ClkBox\\Checkbox_03.png",
      L"image\\ClkBox\\Checkbox_04.png", L"image\\ClkBox\\Checkbox_05.png", L"image\\ClkBox\\Checkbox_06.png"}},
    // The newer check-box pictures, a black caption in the default font: what `CreateCheckBox` gives.
    {"chkbox_nconfig",
     true,
     {L"image\\NewIcon\\checkbox\\Checkbox_01.png", L"image\\NewIcon\\checkbox\\Checkbox_02.png",
      L"image\\NewIcon\\checkbox\\Checkbox_03.png", L"image\\NewIcon\\checkbox\\Checkbox_04.png",
      L"image\\NewIcon\\checkbox\\Checkbox_05.png", L"image\\NewIcon\\checkbox\\Checkbox_06.png"}},
    // Radio pictures and a black caption.
    {"radio_config",
     false,
     {L"image\\RadioBtn\\RadioButton_01.png", L"image\\RadioBtn\\RadioButton_02.png",
      L"image\\RadioBtn\\RadioButton_03.png", L"image\\RadioBtn\\RadioButton_04.png",
      L"image\\RadioBtn\\RadioButton_05.png", L"image\\RadioBtn\\RadioButton_06.png"}},
    // The newer radio pictures, a black caption in the default font: what `CreateRadio` gives.
    {"radio_nconfig",
     true,
     {L"image\\NewIcon\\RadioBtn\\RadioButton_01.png", L"image\\NewIcon\\RadioBtn\\RadioButton_02.png",
      L"image\\NewIcon\\RadioBtn\\RadioButton_03.png", L"image\\NewIcon\\RadioBtn\\RadioButton_04.png",
      L"image\\NewIcon\\RadioBtn\\RadioButton_05.png", L"image\\NewIcon\\RadioBtn\\RadioButton_06.png"}},
};

struct PictureLook {
    const char* name;
    bool (*fits)(const CWSCtrl& btn) = HasPictures;
    /// Normal, hover, pressed and disabled.
    const wchar_t* images[4];
    COLORREF key = kNoColor;
    /// Without any the button keeps those that it has.
    std::optional<ImgMargins> margins = {};
    void (*finish)(const CWSCtrl& btn) = nullptr;
};

constexpr PictureLook kPictureLooks[] = {
    // An info sign, the same in every state.
    {.name = "definfobtn",
     .fits = HasIconOrPictures,
     .images = {L"image\\NewIcon\\mainpad\\info.png", L"image\\NewIcon\\mainpad\\info.png",
                L"image\\NewIcon\\mainpad\\info.png", nullptr},
     .margins = ImgMargins{}},
    // A light face under the mouse and while pressed, and none otherwise.
    {.name = "chat_midbar_icon_bk2",
     .fits = HasIconOrPictures,
     .images = {nullptr, L"image\\newskin\\btn\\textbtn2.png", L"image\\newskin\\btn\\textbtn1.png", nullptr},
     .margins = ImgMargins{4, 4, 4, 4}},
    // The ordinary button: a white face in a grey frame.
    {.name = "btn_config1",
     .images = {L"image\\newskin\\btn\\textbtn1.png", L"image\\newskin\\btn\\textbtn2.png",
                L"image\\newskin\\btn\\textbtn3.png", L"image\\newskin\\btn\\textbtn4.png"},
     .margins = ImgMargins{4, 4, 4, 4}},
    // A light face of the theme colour.
    {.name = "btn_config3",
     .images = {L"image\\AlphaButtons\\closeapplybtn000.png", L"image\\AlphaButtons\\closeapplybtn002.png",
                L"image\\AlphaButtons\\closeapplybtn001.png", L"image\\AlphaButtons\\closeapplybtn000.png"},
     .margins = ImgMargins{4, 4, 4, 4}},
    // A stronger face of the theme colour.
    {.name = "btn_config4",
     .images = {L"image\\DeskRecord\\DeskRecordBtn_Over.png", L"image\\DeskRecord\\DeskRecordBtn_Over.png",
                L"image\\DeskRecord\\DeskRecordBtn_Down.png", L"image\\DeskRecord\\DeskRecordBtn_Over.png"},
     .margins = ImgMargins{5, 5, 5, 5}},
    // The prominent button: a face of the theme colour, and a white caption one size larger.
    {.name = "colorbtn_config",
     .images = {L"image\\NewIcon\\chatWindow\\textbtn\\textbtn_nor.png",
                L"image\\NewIcon\\chatWindow\\textbtn\\textbtn_hov.png",
                L"image\\NewIcon\\chatWindow\\textbtn\\textbtn_clk.png",
                L"image\\NewIcon\\chatWindow\\textbtn\\textbtn_disable.png"},
     .margins = ImgMargins{5, 5, 5, 5},
     .finish = SetLightCaption},
    // A small cross that removes an entry.
    {.name = "btn_accountlist",
     .images = {L"image\\ACCOUNTEDIT\\close_normal.png", L"image\\ACCOUNTEDIT\\close_hover.png",
                L"image\\ACCOUNTEDIT\\close_click.png", L"image\\ACCOUNTEDIT\\close_normal.png"}},
    // A ground for a portrait, lit under the mouse.
    {.name = "btn_headback",
     .images = {L"image\\Head\\GroupHead\\HeadBack_nor.png", L"image\\Head\\GroupHead\\HeadBack_hov.png",
                L"image\\Head\\GroupHead\\HeadBack_hov.png", L"image\\Head\\GroupHead\\HeadBack_nor.png"},
     .margins = ImgMargins{6, 6, 6, 6}},
    // A frame for a portrait, the same in every state.
    {.name = "btn_headstatic",
     .images = {L"image\\Head\\GroupHead\\HeadStc.png", L"image\\Head\\GroupHead\\HeadStc.png",
                L"image\\Head\\GroupHead\\HeadStc.png", L"image\\Head\\GroupHead\\HeadStc.png"},
     .margins = ImgMargins{6, 6, 6, 6}},
    // A see-through frame for a portrait, the same in every state.
    {.name = "btn_headstatic_trans",
     .images = {L"image\\Head\\GroupHead\\HeadStcTrans.png", L"image\\Head\\GroupHead\\HeadStcTrans.png",
                L"image\\Head\\GroupHead\\HeadStcTrans.png", L"image\\Head\\GroupHead\\HeadStcTrans.png"},
     .margins = ImgMargins{6, 6, 6, 6}},
    // A frame for a portrait that shows it chosen under the mouse.
    {.name = "btn_headframe",
     .images = {L"image\\Head\\GroupHead\\正常框.png", L"image\\Head\\GroupHead\\选中框.png",
                L"image\\Head\\GroupHead\\选中框.png", nullptr},
     .margins = ImgMargins{10, 10, 10, 10}},
    // A tab: a face under the mouse and while pressed, and one for a switch button that is on.
    {.name = "btn_sys_tab",
     .images = {nullptr, L"image\\EmotionSelectDlg\\tab_hov.png", L"image\\EmotionSelectDlg\\tab_dow.png", nullptr},
     .margins = ImgMargins{8, 8, 5, 5},
     .finish = SetTabOnImage},
    // The left part of a split button, with a black caption.
    {.name = "dropbtn_left",
     .images = {L"image\\newskin\\btn\\textbtn_left1.png", L"image\\newskin\\btn\\textbtn_left2.png",
                L"image\\newskin\\btn\\textbtn_left3.png", L"image\\newskin\\btn\\textbtn_left4.png"},
     .margins = ImgMargins{3, 1, 4, 4},
     .finish = SetBlackCaption},
    // The right part of a split button, with a drop-down arrow.
    {.name = "dropbtn_right",
     .images = {L"image\\newskin\\btn\\textbtn_down1.png", L"image\\newskin\\btn\\textbtn_down2.png",
                L"image\\newskin\\btn\\textbtn_down3.png", L"image\\newskin\\btn\\textbtn_down4.png"},
     .margins = ImgMargins{3, 3, 4, 4},
     .finish = AddDropArrow},
    // Maximise, for the theme-coloured title band.
    {.name = "btn_max",
     .images = {L"image\\NewIcon\\mainpad\\btn\\btn_max_nor.png", L"image\\NewIcon\\mainpad\\btn\\btn_max_hov.png",
                L"image\\NewIcon\\mainpad\\btn\\btn_max_clk.png", L"image\\NewIcon\\mainpad\\btn\\btn_max_nor.png"}},
    // Maximise, grey, for a light title band.
    {.name = "btn_max_chat",
     .images = {L"image\\NewIcon\\btnGray\\btnGray_max_nor.png", L"image\\NewIcon\\btnGray\\btnGray_max_hov.png",
                L"image\\NewIcon\\btnGray\\btnGray_max_clk.png", L"image\\NewIcon\\btnGray\\btnGray_max_nor.png"}},
    // Restore, for the theme-coloured title band.
    {.name = "btn_restore",
     .images = {L"image\\NewIcon\\mainpad\\btn\\btn_mid_nor.png", L"image\\NewIcon\\mainpad\\btn\\btn_mid_hov.png",
                L"image\\NewIcon\\mainpad\\btn\\btn_mid_clk.png", L"image\\NewIcon\\mainpad\\btn\\btn_mid_nor.png"}},
    // Restore, grey, for a light title band.
    {.name = "btn_restore_chat",
     .images = {L"image\\NewIcon\\btnGray\\btnGray_mid_nor.png", L"image\\NewIcon\\btnGray\\btnGray_mid_hov.png",
                L"image\\NewIcon\\btnGray\\btnGray_mid_clk.png", L"image\\NewIcon\\btnGray\\btnGray_mid_nor.png"}},
    // The minimise button of a docked window.
    {.name = "btn_fix_min",
     .images = {L"image\\fixchatdlg\\最小化000.png", L"image\\fixchatdlg\\最小化002.png",
                L"image\\fixchatdlg\\最小化001.png", L"image\\fixchatdlg\\最小化000.png"},
     .key = kMagentaKey},
    // Minimise, for the theme-coloured title band.
    {.name = "btn_min",
     .images = {L"image\\NewIcon\\mainpad\\btn\\btn_min_nor.png", L"image\\NewIcon\\mainpad\\btn\\btn_min_hov.png",
                L"image\\NewIcon\\mainpad\\btn\\btn_min_clk.png", L"image\\NewIcon\\mainpad\\btn\\btn_min_nor.png"}},
    // Minimise, grey, for a light title band.
    {.name = "btn_min_chat",
     .images = {L"image\\NewIcon\\btnGray\\btnGray_min_nor.png", L"image\\NewIcon\\btnGray\\btnGray_min_hov.png",
                L"image\\NewIcon\\btnGray\\btnGray_min_clk.png", L"image\\NewIcon\\btnGray\\btnGray_min_nor.png"}},
    // Close, for the theme-coloured title band.
    {.name = "btn_close",
     .images = {L"image\\NewIcon\\mainpad\\btn\\btn_close_nor.png", L"image\\NewIcon\\mainpad\\btn\\btn_close_hov.png",
                L"image\\NewIcon\\mainpad\\btn\\btn_close_clk.png",
                L"image\\NewIcon\\mainpad\\btn\\btn_close_nor.png"}},
    // Close, grey, for a light title band.
    {.name = "btn_close_chat",
     .images = {L"image\\NewIcon\\btnGray\\btnGray_close_nor.png", L"image\\NewIcon\\btnGray\\btnGray_close_hov.png",
                L"image\\NewIcon\\btnGray\\btnGray_close_clk.png", L"image\\NewIcon\\btnGray\\btnGray_close_nor.png"}},
    // The pin that keeps a window on top.
    {.name = "btn_topmost",
     .images = {L"image\\NewIcon\\chatWindow\\btn\\btnGray_fix_nor.png",
                L"image\\NewIcon\\chatWindow\\btn\\btnGray_fix_hov.png",
                L"image\\NewIcon\\chatWindow\\btn\\btnGray_fix_clk.png",
                L"image\\NewIcon\\chatWindow\\btn\\btnGray_fix_nor.png"}},
    // The pin of a window that is kept on top.
    {.name = "btn_not_topmost",
     .images = {L"image\\NewIcon\\chatWindow\\btn\\btnGray_fixed_nor.png",
                L"image\\NewIcon\\chatWindow\\btn\\btnGray_fixed_hov.png",
                L"image\\NewIcon\\chatWindow\\btn\\btnGray_fixed_clk.png",
                L"image\\NewIcon\\chatWindow\\btn\\btnGray_fixed_nor.png"}},
    // Last page.
    {.name = "btn_msglog_last",
     .images = {L"image\\MSGLOGBG\\ButtonLastPage_Normal.png", L"image\\MSGLOGBG\\ButtonLastPage_Focus.png",
                L"image\\MSGLOGBG\\ButtonLastPage_Press.png", L"image\\MSGLOGBG\\ButtonLastPage_Disable.png"},
     .key = kMagentaKey},
    // First page.
    {.name = "btn_msglog_first",
     .images = {L"image\\MSGLOGBG\\ButtonFirstPage_Normal.png", L"image\\MSGLOGBG\\ButtonFirstPage_Focus.png",
                L"image\\MSGLOGBG\\ButtonFirstPage_Press.png", L"image\\MSGLOGBG\\ButtonFirstPage_Disable.png"},
     .key = kMagentaKey},
    // Next page.
    {.name = "btn_msglog_next",
     .images = {L"image\\MSGLOGBG\\NextPage_Normal.png", L"image\\MSGLOGBG\\NextPage_Focus.png",
                L"image\\MSGLOGBG\\NextPage_Press.png", L"image\\MSGLOGBG\\NextPage_Disable.png"},
     .key = kMagentaKey},
    // Previous page.
    {.name = "btn_msglog_prev",
     .images = {L"image\\MSGLOGBG\\PrevPage_Normal.png", L"image\\MSGLOGBG\\PrevPage_Focus.png",
                L"image\\MSGLOGBG\\PrevPage_Press.png", L"image\\MSGLOGBG\\PrevPage_Disable.png"},
     .key = kMagentaKey},
    // A menu button, for the theme-coloured title band.
    {.name = "btn_update_hist",
     .images = {L"image\\newskin\\btn\\menu_normal.png", L"image\\newskin\\btn\\menu_hover.png",
                L"image\\newskin\\btn\\menu_click.png", L"image\\newskin\\btn\\menu_normal.png"}},
    // The skin button, for the theme-coloured title band.
    {.name = "btn_change_skin",
     .images = {L"image\\newskin\\btn\\skin_normal.png", L"image\\newskin\\btn\\skin_hover.png",
                L"image\\newskin\\btn\\skin_click.png", L"image\\newskin\\btn\\skin_normal.png"}},
    // A tool button's face under the mouse and while pressed, and none otherwise.
    {.name = "btn_maindlg_toolicon",
     .images = {nullptr, L"image\\Caption\\bk.png", L"image\\Caption\\bk2.png", nullptr},
     .margins = ImgMargins{4, 4, 4, 4}},
    // As `btn_maindlg_toolicon`, with another face while pressed.
    {.name = "btn_appmanager_toolicon",
     .images = {nullptr, L"image\\Caption\\bk.png", L"image\\Caption\\bk1.png", nullptr},
     .margins = ImgMargins{4, 4, 4, 4}},
};

bool ApplyCheckLook(const CWSCtrl& btn, const CheckLook* look) {
    if (!look || !Has<&IWSkinQuery::QueryRadio>(btn))
        return false;
    if (look->setsFont)
        btn->QueryText()->SetFontW(kDefaultFontFace, kDefaultFontSize, FW_NORMAL);
    SetBlackCaption(btn);
    btn->QueryText()->SetFormat(kLeftCaptionFormat);
    const auto& images = look->images;
    btn->QueryRadio()->SetImage(images[0], images[1], images[2], images[3]);
    btn->QueryRadio()->SetDisableImage(images[4], images[5]);
    return true;
}

bool ApplyPictureLook(const CWSCtrl& btn, const PictureLook* look) {
    if (!look || !look->fits(btn))
        return false;
    const auto& [normal, hover, pressed, disabled] = look->images;
    btn->QueryBtn4State()->SetStateImage(normal, hover, pressed, disabled, look->key);
    if (look->margins)
        SetMargins(btn, *look->margins);
    if (look->finish)
        look->finish(btn);
    return true;
}

}  // namespace

bool ApplyToButton(const CWSCtrl& ctrl, std::string_view name) {
    return Has<&IWSkinQuery::QueryBtn>(ctrl) &&
           (ApplyPictureLook(ctrl, Find(kPictureLooks, name)) || ApplyCheckLook(ctrl, Find(kCheckLooks, name)) ||
            Apply(kRecipes, ctrl, name));
}

}  // namespace presets
