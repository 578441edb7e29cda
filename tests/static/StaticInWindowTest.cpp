#include "support/SkinTest.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/IWSkinStatic.h"
#include "wskinlib/WSkinBackground.h"

using namespace wnd_lib;

namespace {

class StaticInWindowTest : public SkinTest {
protected:
    ~StaticInWindowTest() override {
        g_skinBgMgr->SetSkin(0);
        g_skinRes->SetSkinColor(theme);
    }

    const CWSAlphaBkParam theme = g_skinRes->GetSkinColorParam();
};

TEST_F(StaticInWindowTest, ColoursBlendWithTheThemeInAWindowThatHasADrawer) {
    const CWSCtrl ctrl = Place(g_skinRes->CreateStaticDraw(Skin(), {}), {10, 10, 70, 40});
    ctrl->QueryStatic()->SetBkColor(kRed);
    ctrl->QueryStatic()->SetBkAlpha(0.7F);
    ctrl->QueryStatic()->SetBorderAlpha(0.4F);
    Skin()->SetBkDraw(g_skinRes->NewDrawBackImageAlpha());
    const auto canvas = Paint();
    EXPECT_EQ(canvas->Pixel(40, 25), g_skinRes->BlendColor(theme.m_color, kRed, 0.7F));
    EXPECT_EQ(canvas->Pixel(10, 25), g_skinRes->BlendColor(theme.m_color, theme.m_color2, 0.4F));
}

TEST_F(StaticInWindowTest, ATransparentStaticVeilsTheBuiltInSkin) {
    struct Black : IWSkinBackground {
        void Draw(HDC dc, const RECT* paint, const RECT*) override { WLDC(dc).FillSolidRect(*paint, kBlack); }
    };
    const CWSCtrl ctrl = Place(g_skinRes->CreateStaticDraw(Skin(), {}), {10, 10, 70, 40});
    ctrl->SetTransparentBg(1);
    ctrl->SetSkinBg(New<Black>());
    ctrl->QueryStatic()->SetBkColor(kRed);
    ctrl->QueryStatic()->SetBkAlpha(0.5F);
    ctrl->QueryStatic()->SetBoderColor(kBlue);
    EXPECT_EQ(Paint()->Pixel(40, 25), theme.m_color) << "no skin is selected";

    g_skinBgMgr->SetSkin(1);
    const Canvas veiled(ctrl->GetBitmap(kWhite));
    EXPECT_NEAR(veiled.Pixel(30, 15), RGB(128, 0, 0), 1);
    EXPECT_EQ(veiled.Pixel(0, 15), kBlue);
}

TEST_F(StaticInWindowTest, AnAnimationAsksForAPaintOnlyWhenItsFrameChanges) {
    const PictureFile file = PictureFile::Gif(20, 20, {{kRed, 100}, {kGreen, 100}});
    const CWSCtrl ctrl = Place(g_skinRes->CreateGif(Skin(), {}), {10, 10, 50, 50});
    ctrl->QueryGif()->SetImageW(file, 1);
    Pump();
    clock.Advance(90);
    EXPECT_FALSE(::GetUpdateRect(window.Handle(), nullptr, FALSE));
    clock.Advance(10);
    EXPECT_TRUE(::GetUpdateRect(window.Handle(), nullptr, FALSE));
    EXPECT_EQ(Paint()->BoundsOf(kGreen), ctrl->GetRect());
}

}  // namespace
