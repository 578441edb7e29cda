#include <algorithm>
#include <set>

#include "support/SkinTest.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/IWSkinStatic.h"

namespace {

enum Kind {
    kStatic,
    kFlatStatic,
    kProgress,
    kSpin,
    kFlatButton,
    kImageButton,
    kIconButton,
    kLabel,
    kCheckBox,
    kScrollBar,
    kBare
};

const struct {
    std::set<Kind> kinds;
    std::vector<const char*> names;
} kPresets[] = {
    {{kProgress}, {"progress_config"}},
    {{kSpin}, {"spin_config"}},
    {{kStatic, kProgress, kSpin},
     {"static_bk", "static_listlabel", "static_Pagebk", "static_Pagebk_audio", "static_Pagebk3",
      "static_\xCD\xB7\xCF\xF1"
      "40",
      "static_midbar"}},
    {{kCheckBox}, {"chkbox_config", "chkbox_nconfig", "radio_config", "radio_nconfig"}},
    {{kLabel}, {"listlabel_config"}},
    {{kFlatButton, kImageButton, kIconButton, kLabel, kCheckBox}, {"btn_chatmsgtip", "btn_chattip"}},
    {{kImageButton, kIconButton, kLabel},
     {"definfobtn",
      "chat_midbar_icon_bk2",
      "chat_midbar_icon_bk",
      "qvchat_title_bk",
      "btn_config1",
      "notebtn_config",
      "btn_config3",
      "btn_config4",
      "colorbtn_config",
      "btn_accountlist",
      "btn_headback",
      "btn_headstatic",
      "btn_headstatic_trans",
      "btn_headframe",
      "btn_sys_tab",
      "btn_chattip_close",
      "btn_qv_modifyboard",
      "btn_chat_close",
      "dropbtn_left",
      "dropbtn_right",
      "btn_chat_send",
      "btn_chat_send_drop",
      "btn_max",
      "btn_max_chat",
      "btn_restore",
      "btn_restore_chat",
      "btn_fix_min",
      "btn_min",
      "btn_min_chat",
      "btn_close",
      "btn_close_chat",
      "btn_topmost",
      "btn_not_topmost",
      "btn_msglog_last",
      "btn_msglog_first",
      "btn_msglog_next",
      "btn_msglog_prev",
      "btn_update_hist",
      "btn_change_skin",
      "btn_login",
      "btn_maindlg_toolicon",
      "btn_appmanager_toolicon"}},
    {{kScrollBar},
     {"scrollbarv_config", "scrollbarv_config2", "scrollbarh_config", "scrollbarv_config3", "scrollbarh_config3"}},
    {{}, {"btn_close_chat_new", "listlabel_config2", "btn_clos", "", nullptr}},
};

class PresetTest : public SkinTest {
protected:
    static constexpr wnd_lib::WLRect kRect = {10, 10, 70, 90};

    /// Presets blend with the theme only in a window that has a face.
    PresetTest() { Skin()->SetBkDraw(g_skinRes->NewDrawBackImageAlpha()); }

    CWSCtrl Make(Kind kind) {
        switch (kind) {
        case kStatic:
            return g_skinRes->CreateStaticDraw(Skin(), {});
        case kFlatStatic:
            return g_skinRes->CreateStaticColor(Skin(), {});
        case kProgress:
            return g_skinRes->CreateProgress(Skin(), {}, nullptr);
        case kSpin:
            return g_skinRes->CreateSpin(Skin(), {}, nullptr);
        case kFlatButton:
            return g_skinRes->CreateColorButton(Skin(), {}, 0);
        case kImageButton:
            return g_skinRes->CreateImageButton(Skin(), {}, nullptr, 0);
        case kIconButton:
            return g_skinRes->CreateIconButton(Skin(), {}, nullptr);
        case kLabel:
            return g_skinRes->CreateListLabelBtn(Skin(), {}, nullptr);
        case kCheckBox:
            return g_skinRes->CreateCheckBox(Skin(), {}, 0, nullptr);
        case kScrollBar:
            return g_skinRes->CreateScrollBarV(Skin(), {}, nullptr);
        default:
            return g_skinRes->CreateCtrl(Skin(), {});
        }
    }

    /// The pixels of a control with that preset; a button is shown hovered.
    std::vector<COLORREF> Look(Kind kind, const char* preset) {
        const CWSCtrl ctrl = Place(Make(kind), kRect);
        ctrl->LoadConfig(preset);
        ctrl->QueryBtn()->SetLockState(IWSkinBtn::STATE_HOVER);
        const Canvas canvas(ctrl->GetBitmap(kYellow));
        Remove(ctrl);
        std::vector<COLORREF> pixels;
        for (int i = 0; i < kRect.Width() * kRect.Height(); ++i)
            pixels.push_back(canvas.Pixel(i % kRect.Width(), i / kRect.Width()));
        return pixels;
    }
};

TEST_F(PresetTest, EachAppliesToItsKindsAloneAndFindsItsPictures) {
    for (const auto& [kinds, names] : kPresets) {
        for (const char* name : names) {
            for (int kind = 0; kind <= kBare; ++kind) {
                const CWSCtrl ctrl = Make(Kind(kind));
                EXPECT_EQ(ctrl->LoadConfig(name), kinds.contains(Kind(kind))) << (name ? name : "") << " on " << kind;
                Remove(ctrl);
            }
        }
    }
    EXPECT_THAT(log.Texts(), IsEmpty());
}

TEST_F(PresetTest, EachShowsAndLeavesNoKeyColour) {
    for (const auto& [kinds, names] : kPresets) {
        if (kinds.empty() || kinds.contains(kCheckBox))
            continue;
        const Kind kind = kinds.contains(kIconButton) ? kIconButton : *kinds.begin();
        const std::vector<COLORREF> plain = Look(kind, nullptr);
        for (const char* name : names) {
            const std::vector<COLORREF> look = Look(kind, name);
            EXPECT_TRUE(look != plain) << name;
            EXPECT_EQ(std::ranges::count(look, kMagentaKey), 0) << name;
        }
    }
}

TEST_F(PresetTest, SomeNamesShareALook) {
    const std::tuple<Kind, const char*, const char*> cases[] = {
        {kStatic, "static_Pagebk3", "static_Pagebk"},           {kScrollBar, "scrollbarv_config2", "scrollbarv_config"},
        {kScrollBar, "ScrollBarV_CONFIG", "scrollbarv_config"}, {kImageButton, "BTN_login", "btn_config1"},
        {kImageButton, "btn_chat_send", "dropbtn_left"},        {kImageButton, "btn_chat_send_drop", "dropbtn_right"},
    };
    for (const auto& [kind, name, sameAs] : cases)
        EXPECT_TRUE(Look(kind, name) == Look(kind, sameAs)) << name;
}

TEST_F(PresetTest, OnlyAsciiLettersAreFolded) {
    EXPECT_TRUE(Make(kStatic)->LoadConfig(g_strHelp->Narrow(L"STATIC_头像40").c_str()));
    EXPECT_FALSE(Make(kStatic)->LoadConfig("static_\355\267\357\36140"));
}

TEST_F(PresetTest, AnOrnamentIsAddedEachTimeAndLetsClicksThrough) {
    const CWSCtrl btn = Place(Make(kImageButton), kRect);
    btn->LoadConfig("dropbtn_right");
    btn->LoadConfig("dropbtn_right");
    EXPECT_EQ(btn->GetChildren()->GetCount(), 2);
    EXPECT_EQ(btn->GetChild(0)->GetSize(), btn->GetChild(0)->QueryStatic()->GetBkImage().GetSize());
    mouse.Click(CentreOf(btn));
    EXPECT_THAT(Heard(), ElementsAre("OnBtnClickDown", "OnBtnClickUp"));
}

TEST_F(PresetTest, ADeadControlTakesNone) {
    const CWSCtrl btn = Make(kImageButton);
    Remove(btn);
    EXPECT_FALSE(g_skinLib->GetLoadConfigCallback()->LoadConfig(btn, "btn_chattip"));
}

}  // namespace
