#include "corvane/imgmgr.h"
#include "support/LogCapture.h"
#include "support/StageTest.h"
#include "wskinlib/IWSkinStatic.h"
#include "wskinlib/WSkinEvent.h"

using namespace wnd_lib;

namespace {

class GifTest : public StageTest, public CWSkinEvent {
protected:
    void OnGifPlayEnd(CWSCtrl sender) override {
        ++arrivals;
        if (removeOnArrival)
            stage->RemoveChild(sender);
    }

    const PictureFile file = PictureFile::Gif(20, 20, {{kRed, 100}, {kGreen, 200}, {kBlue, 100}});
    const CWSCtrl ctrl = Place(g_skinRes->CreateGif(nullptr, stage), {10, 10, 50, 50});
    IWSkinGif* const gif = ctrl->QueryGif();
    int arrivals = 0;
    bool removeOnArrival = false;
};

TEST_F(GifTest, PlaysByThePicturesOwnDelaysUntilPausedOrStopped) {
    ASSERT_TRUE(gif->SetImageW(file, 1));
    for (const auto& [ms, color] : {std::pair{90, kRed}, {10, kGreen}, {190, kGreen}, {10, kBlue}, {200, kGreen}}) {
        clock.Advance(ms);
        EXPECT_EQ(Paint(ctrl).BoundsOf(color), ctrl->GetRect());
    }
    EXPECT_TRUE(gif->Pause(1));
    clock.Advance(250);
    EXPECT_EQ(gif->GetCurFrame(), 1);
    gif->Pause(0);
    clock.Advance(200);
    EXPECT_EQ(gif->GetCurFrame(), 2);
    gif->Play(0);
    EXPECT_FALSE(gif->IsPlaying());
    EXPECT_EQ(gif->GetCurFrame(), 0);
}

TEST_F(GifTest, SteppingGoesRoundAndLeavesItPaused) {
    gif->SetImageW(file, 1);
    gif->PrevFrame();
    EXPECT_EQ(gif->GetCurFrame(), 2);
    EXPECT_FALSE(gif->IsPlaying());
    gif->NextFrame();
    EXPECT_EQ(gif->GetCurFrame(), 0);
}

TEST_F(GifTest, AStillOrBrokenPictureDoesNotPlay) {
    gif->SetImage(SolidImg(4, 4, kRed), 1, 50);
    EXPECT_FALSE(gif->IsPlaying());
    EXPECT_FALSE(gif->Pause(1));

    gif->SetBkColor(kBlue);
    EXPECT_FALSE(gif->SetImageW(PictureFile("GIF89a"), 1));
    gif->NextFrame();
    EXPECT_TRUE(gif->IsEmpty());
    EXPECT_EQ(Paint(ctrl).InkBounds(), WLRect());
}

TEST_F(GifTest, WhatLiesBehindShowsThroughOnEitherPath) {
    gif->SetImage(TestPixels::Solid(20, 20, kRed).Fill({10, 0, 20, 20}, kBlack, 0).ToImg(), 0, 50);
    gif->SetBkAlpha(0.5F);
    const COLORREF blended = g_skinRes->BlendColor(g_skinRes->GetSkinColorParam().m_color, kGreen, 0.5F);
    for (const int composed : {1, 0}) {
        gif->SetMemDCDraw(composed);
        for (const auto& [background, opaque, seen] :
             {std::tuple{kNoColor, 0, kWhite}, {kGreen, 0, blended}, {kGreen, 1, kBlack}}) {
            gif->SetBkColor(background);
            gif->SetOpaque(opaque);
            EXPECT_EQ(Paint(ctrl).Pixel(45, 30), seen) << composed;
            EXPECT_EQ(canvas.Pixel(15, 30), kRed);
        }
    }
}

TEST_F(GifTest, ALatePictureIsAnnouncedOnceAndTheListenerMayRemoveTheControl) {
    ctrl->SetSkinEvent(this);
    CAsyncLoadOnShowLock held;
    held.Lock();
    EXPECT_TRUE(gif->SetImageW(file, 1));
    clock.Advance(200);
    EXPECT_EQ(arrivals, 0);
    held.Unlock();
    clock.Advance(150);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NE(gif->GetCurFrame(), 0);

    const PictureFile broken("broken");
    held.Lock();
    gif->SetImageW(broken, 0);
    held.Unlock();
    EXPECT_EQ(Paint(ctrl).InkBounds(), WLRect());
    gif->SetDrawOpenErr(1);
    EXPECT_NE(Paint(ctrl).InkBounds(), WLRect());
    removeOnArrival = true;
    clock.Advance(50);
    EXPECT_TRUE(ctrl.IsNull());
}

class IconTest : public StageTest {
protected:
    const CWSCtrl ctrl = Place(g_skinRes->CreateIconStatic(nullptr, stage), {10, 10, 60, 60});
    IWSkinIconStatic* const icon = ctrl->QueryIconStatic();
};

TEST_F(IconTest, ShrinksInProportionButNeverGrowsUnlessStretched) {
    const struct {
        WLSize picture, room;
        int stretch;
        WLSize shown;
    } cases[] = {
        {{16, 16}, {32, 32}, 0, {16, 16}},   {{16, 16}, {32, 20}, 1, {32, 20}},   {{200, 100}, {51, 50}, 0, {51, 26}},
        {{100, 200}, {50, 50}, 0, {25, 50}}, {{200, 100}, {50, 20}, 0, {40, 20}}, {{16, 16}, {0, 20}, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        const CImg picture = SolidImg(c.picture.cx, c.picture.cy, kRed);
        icon->SetImages(&picture, nullptr, 0, c.stretch);
        Place(ctrl, {0, 0, c.room.cx, c.room.cy});
        EXPECT_EQ(Paint(ctrl).BoundsOf(kRed), WLRect(0, 0, c.shown.cx, c.shown.cy));
    }
}

TEST_F(IconTest, TheOverlayCoversTheControlWithAClampedAlpha) {
    const CImg overlay = SolidImg(2, 2, kBlack);
    icon->SetImages(nullptr, &overlay, 300, 0);
    EXPECT_EQ(Paint(ctrl).BoundsOf(kBlack), ctrl->GetRect());
    icon->SetAlpha(128);
    EXPECT_NEAR(GetRValue(Paint(ctrl).Pixel(30, 30)), 127, 1);
    icon->SetAlpha(-5);
    EXPECT_EQ(Paint(ctrl).InkBounds(), WLRect());

    icon->SetAlpha(255);
    icon->SetBitmap(SolidImg(4, 4, kRed).CopyHBitmap(), 0);
    EXPECT_EQ(Paint(ctrl).InkBounds(), WLRect(10, 10, 14, 14));
}

TEST_F(IconTest, FallsBackWhenAFileFailsAtOnceOrLater) {
    const PictureFile good(8, 8, kRed), fallback(8, 8, kBlue), broken("broken");
    const LogCapture log;
    icon->SetDefaultIconW(fallback);
    EXPECT_FALSE(icon->LoadIcon(L"missing.png", 0));
    EXPECT_TRUE(log.Contains("ret == FALSE"));
    EXPECT_EQ(Paint(ctrl).Pixel(12, 12), kBlue);

    for (const auto& [path, color] : {std::pair{good.Path(), kRed}, {broken.Path(), kBlue}}) {
        CAsyncLoadOnShowLock held;
        held.Lock();
        EXPECT_TRUE(icon->LoadIcon(path, 0));
        clock.Advance(100);
        EXPECT_EQ(Paint(ctrl).InkBounds(), WLRect());
        held.Unlock();
        clock.Advance(100);
        EXPECT_EQ(Paint(ctrl).Pixel(12, 12), color);
    }
}

using SpacingTest = StageTest;

TEST_F(SpacingTest, KeepsTheEndOfItsPictureAndReportsAMissingFile) {
    const PictureFile file(TestPixels::Solid(120, 2, kBlue).Fill({0, 0, 5, 2}, kRed));
    const CWSCtrl ctrl = Place(g_skinRes->CreateSpacing(nullptr, stage), {0, 0, 200, 2});
    EXPECT_TRUE(ctrl->QuerySpacing()->SetImage(file.NarrowPath()));
    EXPECT_EQ(Paint(ctrl).BoundsOf(kBlue), WLRect(85, 0, 200, 2));
    EXPECT_FALSE(ctrl->QuerySpacing()->SetImage("missing.png"));
    EXPECT_EQ(Paint(ctrl).InkBounds(), WLRect());
    EXPECT_TRUE(ctrl->QuerySpacing()->SetImage(""));
}

}  // namespace
