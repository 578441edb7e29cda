#include "support/SkinTest.h"
#include "wskinlib/IWSEdit.h"
#include "wskinlib/IWSMenu.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/IWSkinText.h"
#include "wskinlib/WSkin.h"
#include "wskinlib/WSkinBackground.h"

namespace {

/// The window that the host's guide builds, from the guide's own code.
class GuideWindow : public wnd_lib::WLWnd {
public:
    GuideWindow() {
        const RECT rect = {100, 100, 500, 400};
        CreateW(0, L"QuilletGuide", L"", WS_POPUP | WS_VISIBLE, &rect, nullptr);
        const HWND hwnd = m_hWnd;
#include "guide/frame.inc"
        // The edit goes into the frame that the block above made.
#include "guide/edit-anchored.inc"
        m_name = name;
    }
    ~GuideWindow() override { DestroyWindow(); }

    void ChangeTheme() {
#include "guide/theme-colour.inc"
    }
    void ShowSkin() {
#include "guide/skin-background.inc"
    }

    // Compiled only: the menu's loop would wait for a choice.
    int OpenMenu(const CWSCtrl& button, const CImObT<IWSMenuDesc>& menu) {
#include "guide/popup-menu.inc"
        return id;
    }

    CWSkinObj m_skin;
    CWSCtrl m_name;
};

#include "guide/chained-presets.inc"

using GuideWindowTest = SkinTest;

TEST_F(GuideWindowTest, TheGuidesEditStretchesWithItsWindowAndItsSkinShows) {
    const CWSAlphaBkParam theme = g_skinRes->GetSkinColorParam();
    {
        GuideWindow guide;
        Pump();
        const auto width = [&] { return guide.m_name->GetSize().cx; };
        EXPECT_EQ(width(), 400 - 2 * 12);
        guide.SetWindowPos(nullptr, 0, 0, 360, 300, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(width(), 360 - 2 * 12);

        guide.ChangeTheme();
        EXPECT_EQ(g_skinRes->GetSkinColorParam().m_color, RGB(46, 160, 110));
        EXPECT_TRUE(guide.m_skin.GetSkinBg().IsNull());
        guide.ShowSkin();
        EXPECT_FALSE(guide.m_skin.GetSkinBg().IsNull());
        EXPECT_EQ(g_skinRes->GetSkinColorParam().m_color, g_skinBgMgr->GetSkinInfo(3).color);
    }
    g_skinRes->SelectSkinBg(0);
    g_skinRes->SetSkinColor(theme);
}

TEST_F(GuideWindowTest, TheGuidesPresetsPassTheNamesThatTheyDoNotKnowOn) {
    const CWSCtrl label = Place(g_skinRes->CreateImageButton(Skin(), {}, nullptr, 0), {10, 10, 90, 40});
    CWSkinCtrlLoadConfig* const builtIn = g_skinLib->GetLoadConfigCallback();
    {
        const Presets presets;
        EXPECT_TRUE(label->LoadConfig("listlabel_config2"));
        EXPECT_EQ(label->QueryText()->GetColor(), RGB(90, 90, 90));
        EXPECT_TRUE(label->LoadConfig("btn_config1")) << "the built-in presets hear what the host's do not know";
    }
    EXPECT_EQ(g_skinLib->GetLoadConfigCallback(), builtIn);
    EXPECT_FALSE(label->LoadConfig("listlabel_config2"));
}

}  // namespace
