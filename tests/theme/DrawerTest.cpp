/*
 * Paints the skin's drawers on a 100 by 80 canvas and checks them by counting pixels of marker
 * colours and taking their bounds. It covers frames built from pictures, the themed face with its
 * title band, the host's callback and the balloon with its arrow. The pictures are plain coloured
 * rectangles, so the expected counts follow from their sizes.
 */
#include <functional>

#include "ThemeFixture.h"
#include "corvane/imgmgr.h"
#include "wskinlib/WSkinDrawBack.h"

using wnd_lib::WLRect;

namespace {

constexpr COLORREF kTheme = RGB(20, 40, 120);

class HostPainter : public IWSkinDrawCallBack {
public:
    void OnDraw(wnd_lib::WLDC&, WLRect&, int forRegion) override {
        flags.push_back(forRegion);
        onCall();
    }
    int IsDrawFrame() override {
        onCall();
        return drawFrame;
    }

    std::vector<int> flags;
    int drawFrame = 1;
    // The default does nothing but is callable; invoking an empty std::function would throw.
    std::function<void()> onCall = [] {};
};

class DrawerTest : public ThemeFixture {
protected:
    DrawerTest() { SetTheme(kTheme); }

    void Paint(const CImObT<CWSkinDraw>& drawer, int forRegion = 0) {
        // Draw takes the rectangle by reference, so it gets a fresh copy. The white fill removes
        // the colours of the previous painting before they are counted.
        WLRect rect = canvas.Rect();
        canvas.FillSolidRect(rect, kWhite);
        drawer->Draw(canvas, rect, forRegion);
    }

    /// Without a title band, with red corners of 4 and green edges of 2 pixels.
    CImObT<IWSkinDrawBackImageAlpha> NewFramedFace() {
        const PictureFile corner(4, 4, kRed);
        const PictureFile edge(2, 2, kGreen);
        const CImObT<IWSkinDrawBackImageAlpha> face = g_skinRes->NewDrawBackImageAlpha();
        face->SetLeftTopImage(corner);
        face->SetRightTopImage(corner);
        face->SetLeftBottomImage(corner);
        face->SetRightBottomImage(corner);
        face->SetLeftImage(edge);
        face->SetRightImage(edge);
        face->SetTopImage(edge);
        face->SetBottomImage(edge);
        face->SetTitleHeight(0);
        return face;
    }

    Canvas canvas{100, 80};
};

TEST_F(DrawerTest, NinePicturesMakeAFrame) {
    // Corners of 6 by 5 leave 100 - 12 = 88 pixels for the upper and lower edges and 80 - 10 = 70
    // for the side ones. The centre spans from side edge to side edge but starts below the
    // corners, at 5, not below the edge of height 2.
    const PictureFile corner(6, 5, kRed);
    const PictureFile edge(3, 2, kGreen);
    const PictureFile center(2, 2, kBlue);
    const CImObT<IWSkinDrawBackImage> frame = g_skinRes->NewDrawBackImage();
    frame->SetTopImages(corner.NarrowPath(), edge.NarrowPath(), corner.NarrowPath());
    frame->SetMiddleImages(edge.NarrowPath(), nullptr, edge.NarrowPath());
    frame->SetBottomImages(corner.NarrowPath(), edge.NarrowPath(), corner.NarrowPath());
    Paint(frame);
    EXPECT_EQ(canvas.Count(kRed), 4 * 6 * 5);
    EXPECT_EQ(canvas.Count(kGreen), 2 * 88 * 2 + 2 * 70 * 3);
    EXPECT_EQ(canvas.Pixel(50, 40), kWhite);

    frame->SetMiddleImages(edge.NarrowPath(), center.NarrowPath(), edge.NarrowPath());
    Paint(frame);
    EXPECT_EQ(canvas.BoundsOf(kBlue), WLRect(3, 5, 97, 75));

    frame->SetCenterColor(kYellow);
    Paint(frame);
    EXPECT_EQ(canvas.BoundsOf(kYellow), WLRect(3, 5, 97, 75));
}

TEST_F(DrawerTest, TheCentreOfAOnePictureFaceIsTintedExactlyWhenThePictureIs) {
    const COLORREF stock = g_skinRes->GetDefSkinColorParam().m_color;
    const PictureFile picture(30, 30, kRed);
    for (const auto& [mode, center] : {std::pair(kImgLoadUntinted, stock), std::pair(kImgLoadThemed, kTheme)}) {
        const CImgLoadModeLock lock(mode);
        const CImObT<IWSkinDrawBackImageEx> face = g_skinRes->NewDrawBackImageEx();
        face->SetImage(picture.NarrowPath(), kWhite);
        // The order is left, right, top, bottom: the centre runs from 1 to 100 - 2 = 98 and from 3
        // to 80 - 4 = 76.
        face->SetMargins(1, 2, 3, 4);
        face->SetColor(stock);
        Paint(face);
        EXPECT_EQ(canvas.BoundsOf(center), WLRect(1, 3, 98, 76));
        EXPECT_EQ(face->GetMarginTop(), 3);
    }
}

TEST_F(DrawerTest, TheThemedFaceHasThreeBandsAndThenNoFrame) {
    const CImObT<IWSkinDrawBackImageAlpha> face = NewFramedFace();
    face->SetTitleHeight(30);
    face->SetBottomWeight(0.5F);
    Paint(face);
    // The face has corner and edge pictures, yet with a title height set the theme colour fills
    // all of the title band.
    EXPECT_EQ(canvas.Count(kTheme, WLRect(0, 0, 100, 30)), 100 * 30);
    EXPECT_EQ(canvas.BoundsOf(g_skinRes->BlendColor(kTheme, kWhite, 0.95F)), WLRect(0, 30, 100, 70));
    EXPECT_EQ(canvas.BoundsOf(g_skinRes->BlendColor(kTheme, kWhite, 0.5F)), WLRect(0, 70, 100, 80));

    face->SetColors(kNoColor, kBlue, kYellow);
    face->SetBackWeight(0.25F);
    Paint(face);
    // A weight is the share of the theme colour, so 0.25 blends it three quarters of the way to
    // white.
    EXPECT_EQ(canvas.Pixel(50, 10), g_skinRes->BlendColor(kTheme, kWhite, 0.75F));
    EXPECT_EQ(canvas.Pixel(50, 50), kBlue);
    EXPECT_EQ(canvas.Pixel(50, 75), kYellow);
}

TEST_F(DrawerTest, ASquareSideHasNoFramePiecesAndKeepsItsCorners) {
    const CImObT<IWSkinDrawBackImageAlpha> face = NewFramedFace();
    Paint(face);
    EXPECT_EQ(canvas.Count(kRed), 4 * 4 * 4);
    EXPECT_EQ(canvas.Count(kGreen), 2 * 92 * 2 + 2 * 72 * 2);

    face->SetRightRound(0);
    Paint(face);
    EXPECT_EQ(canvas.BoundsOf(kRed), WLRect(0, 0, 4, 80));
    // Without the two right corners the upper and lower edges grow from 92 to 96 pixels, and one
    // side edge of 72 remains.
    EXPECT_EQ(canvas.Count(kGreen), 2 * 96 * 2 + 72 * 2);

    face->SetScaleImage(PictureFile(16, 16, kMagentaKey));
    // When drawing for the region, the scaled picture shapes the face, and the two corners of the
    // square side are filled with squares of 10 by 10.
    Paint(face, 1);
    EXPECT_EQ(canvas.Pixel(0, 0), kMagentaKey);
    EXPECT_EQ(canvas.BoundsOf(kTheme), WLRect(90, 0, 100, 80));
    EXPECT_EQ(canvas.Count(kTheme), 2 * 10 * 10);
}

TEST_F(DrawerTest, ASkinPictureStaysInTheTitleBand) {
    g_skinRes->SelectSkinBg(1);
    const CImObT<IWSkinDrawBackImageAlpha> face = g_skinRes->NewDrawBackImageAlpha();
    face->SetSkinBg(g_skinBgMgr->CreateBackground(WSKIN_BG_MAIN_PANEL, 60, 0));
    Paint(face);
    // Fewer pixels of the back colour than the band holds means that the picture shows there.
    EXPECT_LT(canvas.Count(face->GetBackColor()), 100 * 40);
    EXPECT_EQ(canvas.Count(face->GetBodyColor(), WLRect(0, 40, 100, 80)), 100 * 40);
}

TEST_F(DrawerTest, TheCallBackPaintsLastAndMayRefuseTheFrame) {
    const CImObT<IWSkinDrawCallBack> callBack = New<HostPainter>();
    auto& host = static_cast<HostPainter&>(*callBack);
    host.drawFrame = 0;
    for (const auto& face : {NewFramedFace(), g_skinRes->NewDrawBackCB()}) {
        host.flags.clear();
        face->SetDrawCallBack(callBack);
        Paint(face, 1);
        Paint(face);
        EXPECT_THAT(host.flags, testing::ElementsAre(1, 0));
        EXPECT_EQ(canvas.Count(kRed), 0);
    }
}

TEST_F(DrawerTest, TheCallBackMayDropTheDrawer) {
    CImObT<CWSkinDraw> drawer = NewFramedFace();
    CImObT<IWSkinDrawCallBack> callBack = New<HostPainter>();
    static_cast<HostPainter&>(*callBack).onCall = [&] { drawer.Clear(); };
    // Paint takes the drawer by reference and the callback is moved in, so clearing the variable
    // during the call drops the last outside reference to both. Draw has to keep them alive until
    // it is done, and the frame must still be complete.
    CImObT<IWSkinDrawBackImageAlpha>(drawer)->SetDrawCallBack(std::move(callBack));
    Paint(drawer);
    EXPECT_EQ(canvas.Count(kRed), 4 * 4 * 4);
}

TEST_F(DrawerTest, ABalloonsArrowOverlapsItsBox) {
    const CImObT<CWSkinDrawBackImageTip> balloon = New<CWSkinDrawBackImageTip>();
    balloon->m_borderColor = kBlue;
    balloon->m_arrow = SolidImg(8, 10, kRed);
    Paint(balloon);
    // The arrow takes the lowest 10 rows, from 70 to 80, and the box ends at 71, so they share row
    // 70. The arrow ends 6 pixels before the right edge.
    EXPECT_EQ(canvas.BoundsOf(kBlue), WLRect(0, 0, 100, 71));
    EXPECT_EQ(canvas.BoundsOf(kRed), WLRect(86, 70, 94, 80));

    balloon->m_arrowAtBottom = 0;
    Paint(balloon);
    EXPECT_EQ(canvas.BoundsOf(kBlue), WLRect(0, 9, 100, 80));
    EXPECT_EQ(canvas.BoundsOf(kRed), WLRect(86, 0, 94, 10));

    // An arrow as high as the canvas leaves no room for a box, so it is left out.
    balloon->m_arrow = SolidImg(8, 80, kRed);
    Paint(balloon);
    EXPECT_EQ(canvas.BoundsOf(kBlue), canvas.Rect());
    EXPECT_EQ(canvas.Count(kRed), 0);
}

TEST_F(DrawerTest, ABalloonsBoxKeepsItsColoursWhenItsArrowIsTinted) {
    const PictureFile arrow(8, 10, RGB(13, 118, 193));
    const CImObT<CWSkinDrawBackImageTip> balloon = New<CWSkinDrawBackImageTip>();
    const CImgLoadModeLock themed(kImgLoadThemed);
    balloon->m_arrow.SetW(arrow);
    // Makes sure that the tint did change the arrow; otherwise an unchanged border would prove
    // nothing.
    ASSERT_NE(Canvas(balloon->m_arrow).Pixel(0, 0), RGB(13, 118, 193));

    for (const COLORREF border : {RGB(13, 118, 193), kBlue}) {
        balloon->m_borderColor = border;
        Paint(balloon);
        EXPECT_EQ(canvas.Pixel(0, 40), border);
        EXPECT_EQ(canvas.Pixel(50, 40), RGB(246, 251, 255));
    }
}

}  // namespace
