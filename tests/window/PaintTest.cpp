#include "Spy.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinBackground.h"
#include "wskinlib/WSkinClipWndCtrl.h"

namespace {

using namespace wnd_lib;

/// Blue, but for one pixel in the top-left corner and one in the middle.
class NotchedFace : public CWSkinDraw {
public:
    void Draw(WLDC& dc, WLRect& rc, int) override {
        const COLORREF below = dc.GetPixel(0, 0);
        dc.FillSolidRect(rc, kBlue);
        dc.FillSolidRect(0, 0, 1, 1, below);
        dc.FillSolidRect(50, 50, 1, 1, below);
    }
};

class SkinPaintTest : public SkinTest {
protected:
    /// Paints that part of the window and answers whether `spy` had to paint.
    bool Renders(const RECT& clip) {
        Canvas canvas(400, 300, kBlack);
        canvas.ClipInit(clip);
        const int before = spy->paints;
        Skin()->SkinPaint(canvas, {});
        EXPECT_EQ(canvas.Pixel(clip.left, clip.top), kRed);
        return spy->paints > before;
    }

    Spy* spy = AddSpy(Skin(), {10, 10, 110, 110});
};

TEST_F(SkinPaintTest, PaintsOnlyTheDamagedPart) {
    Canvas canvas(400, 300, kBlack);
    canvas.ClipInit({100, 100, 130, 120});
    Skin()->SkinPaint(canvas, {});
    EXPECT_EQ(canvas.BoundsOf(kRed), WLRect(100, 100, 110, 110));
    EXPECT_EQ(canvas.InkBounds(kBlack), WLRect(100, 100, 130, 120));

    spy->react = [&] { EXPECT_TRUE(Skin()->IsOnPaint() && Skin()->GetCurPaintDC().IsNotNull()); };
    Skin()->Invalidate();
    Skin()->GetWnd().UpdateWindow();
    spy->react = {};
    EXPECT_EQ(WLClientDC(window.Handle()).GetPixel(20, 20), kRed);
    EXPECT_TRUE(Skin()->GetCurPaintDC().IsNull());
}

TEST_F(SkinPaintTest, TheListenerPaintsUnderOverOrInsteadOfTheControls) {
    struct : CWSkinEvent {
        void OnSkinPaintBegin(IWSkin*, WLDC& dc) override { dc.FillSolidRect({0, 0, 20, 20}, kGreen); }
        void OnSkinPaintEnd(IWSkin*, WLDC& dc) override { dc.FillSolidRect({100, 100, 120, 120}, kBlue); }
    } painter;
    Skin()->SetSkinEvent(&painter);
    const auto canvas = Paint();
    EXPECT_EQ(canvas->Count(kGreen), 300);
    EXPECT_EQ(canvas->Count(kBlue), 400);

    Skin()->SetSkinEvent(&listener);
    listener.Answer("OnSkinCustomPaint", 1);
    EXPECT_EQ(Paint()->Count(kRed), 0);
}

TEST_F(SkinPaintTest, EachTextHasItsOwnFontAndTheListenerFindsTheContextAsItWas) {
    const CImObT<_WLResFont> large = QO_GetGlobal()->GetResFont(kDefaultFontFace, 30, FW_BOLD);
    const CImObT<_WLResFont> small = QO_GetGlobal()->GetResFont(kDefaultFontFace, 10, FW_NORMAL);
    constexpr COLORREF kMagenta = RGB(255, 0, 255);
    const auto write = [&](Spy* writer, HFONT font, COLORREF color) {
        writer->color = kWhite;
        writer->react = [=, this] {
            WLRect rect = writer->GetRect();
            g_skinLib->DrawTextGDI(Skin()->GetCurPaintDC()->GetDC(), &rect, font, color, L"█", DT_SINGLELINE, 0);
        };
    };
    const auto handle = [](const CImObT<_WLResFont>& font) { return static_cast<HFONT>(font->GetFont()->m_hObject); };
    write(spy, handle(large), kBlue);
    write(AddSpy(Skin(), {120, 10, 220, 110}), handle(small), kGreen);
    write(AddSpy(Skin(), {230, 10, 330, 110}), handle(large), kRed);
    // A text without a font of its own draws in the context's, whatever the text before it chose.
    write(AddSpy(Skin(), {10, 120, 110, 220}), nullptr, kYellow);
    write(AddSpy(Skin(), {120, 120, 220, 220}), handle(large), RGB(0, 255, 255));
    write(AddSpy(Skin(), {230, 120, 330, 220}), nullptr, kMagenta);
    struct : CWSkinEvent {
        void OnSkinPaintBegin(IWSkin*, WLDC& dc) override { atBegin = ::GetCurrentObject(dc, OBJ_FONT); }
        void OnSkinPaintEnd(IWSkin*, WLDC& dc) override { atEnd = ::GetCurrentObject(dc, OBJ_FONT); }
        HGDIOBJ atBegin = nullptr;
        HGDIOBJ atEnd = nullptr;
    } watcher;
    Skin()->SetSkinEvent(&watcher);
    const auto canvas = Paint();
    Skin()->SetSkinEvent(&listener);

    const int largeHeight = canvas->BoundsOf(kBlue).Height();
    EXPECT_GT(largeHeight, 2 * canvas->BoundsOf(kGreen).Height());
    EXPECT_EQ(canvas->BoundsOf(kRed).Height(), largeHeight);
    EXPECT_GT(canvas->BoundsOf(kYellow).Height(), 0);
    EXPECT_LT(canvas->BoundsOf(kYellow).Height(), largeHeight);
    EXPECT_EQ(canvas->BoundsOf(kMagenta).Height(), canvas->BoundsOf(kYellow).Height());
    EXPECT_EQ(watcher.atEnd, watcher.atBegin);
    EXPECT_EQ(::GetCurrentObject(*canvas, OBJ_FONT), watcher.atBegin);
}

TEST_F(SkinPaintTest, TheCacheIsRenderedOnlyWhereItIsOutOfDate) {
    const RECT left = {20, 20, 40, 40};
    const RECT right = {40, 20, 60, 40};
    Skin()->SetOwnerBgDC(1);
    EXPECT_TRUE(Renders(left));
    EXPECT_FALSE(Renders(right));  // the first paint filled the whole cache

    Skin()->InvalidateRect(&left);
    EXPECT_TRUE(Renders(left));
    EXPECT_TRUE(Renders(right));
    EXPECT_FALSE(Renders({30, 20, 50, 40}));
    EXPECT_TRUE(Renders({70, 70, 80, 80}));
    EXPECT_TRUE(Renders(left));

    clock.Advance(2000);
    EXPECT_FALSE(Renders(left));
    Skin()->GetWnd().ShowWindow(SW_HIDE);
    clock.Advance(2000);
    EXPECT_TRUE(Renders(left));
}

TEST_F(SkinPaintTest, ALayeredWindowPaintsAllItsControlsAndNothingOnTheDesktop) {
    spy->SetFromLTWH(0, 0, 50, 50, 1);
    Skin()->SetDCClipRect({200, 200, 210, 210});
    Skin()->SetLayeredWindow(1);
    const COLORREF corner = WLClientDC(nullptr).GetPixel(0, 0);
    spy->paints = 0;
    Skin()->Invalidate();
    Skin()->GetWnd().UpdateWindow();
    EXPECT_EQ(spy->paints, 1);
    EXPECT_TRUE(Skin()->GetWnd().GetExStyle() & WS_EX_LAYERED);
    EXPECT_EQ(WLClientDC(nullptr).GetPixel(0, 0), corner);
}

TEST_F(SkinPaintTest, TheRegionLacksTheKeyPixelsOfTheCornersAndFollowsTheSize) {
    WLRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    const auto hasRegion = [&] { return GetWindowRgn(window.Handle(), region) != ERROR; };
    Skin()->SetBkDraw(New<NotchedFace>());
    Skin()->SetRgnParam(0, kMagentaKey);
    EXPECT_FALSE(hasRegion());

    Skin()->SetRgnParam(5, kMagentaKey);
    Skin()->GetWnd().MoveWindow(100, 100, 450, 320);
    ASSERT_TRUE(hasRegion());
    EXPECT_FALSE(PtInRegion(region, 0, 0));
    EXPECT_TRUE(PtInRegion(region, 1, 0) && PtInRegion(region, 50, 50) && PtInRegion(region, 449, 319));

    Skin()->GetWnd().ShowWindow(SW_MAXIMIZE);
    EXPECT_FALSE(hasRegion());
    Skin()->GetWnd().ShowWindow(SW_RESTORE);
    EXPECT_TRUE(hasRegion());
}

TEST_F(SkinPaintTest, OnlyFullOpacityEndsTransparency) {
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    Skin()->SetWndAlphaByColor(kGreen);
    GetLayeredWindowAttributes(window.Handle(), &key, &alpha, &flags);
    EXPECT_EQ(std::pair(key, flags), std::pair(kGreen, DWORD{LWA_COLORKEY}));
    Skin()->SetWndAlpha(255);
    EXPECT_FALSE(Skin()->GetWnd().GetExStyle() & WS_EX_LAYERED);
}

TEST_F(SkinPaintTest, APictureShowsTenChildWindowsThatAreVisibleOrListed) {
    std::vector<HWND> children;
    for (int index = 0; index < 12; ++index) {
        children.push_back(Add<CWSkinClipWndCtrl>(WLRect::FromSize(index * 20, 200, 10, 10))->GetCtrlWnd());
        g_skinLib->GetSkinFromWnd(children.back())->SetBkColor(kGreen);
    }
    EXPECT_EQ(Canvas(Skin()->GetBitmap(nullptr)).Count(kGreen), 1000);

    for (HWND child : children)
        ShowWindow(child, SW_HIDE);
    HWND extra[] = {children[3], nullptr};
    const Canvas picture(Skin()->GetBitmap(extra));
    EXPECT_EQ(picture.BoundsOf(kGreen), WLRect(60, 200, 70, 210));
    EXPECT_EQ(picture.BoundsOf(kRed), spy->GetRect());

    Skin()->GetWnd().ShowWindow(SW_MINIMIZE);
    EXPECT_EQ(Skin()->GetBitmap(nullptr).GetSize(), WLSize(400, 300));
}

TEST_F(SkinPaintTest, AForgedCaptureRequestIsIgnored) {
    spy->paints = 0;
    for (const LPARAM record : {0, 0x1234})
        Skin()->GetWnd().SendMessageW(0x1788, 0, record);
    EXPECT_EQ(spy->paints, 0);
}

TEST_F(SkinPaintTest, AChildWindowPaintsOnItsParentsBackground) {
    HWND child = Add<CWSkinClipWndCtrl>({30, 40, 80, 90})->GetCtrlWnd();
    WLRect rect;
    EXPECT_TRUE(g_skinLib->GetSkinFromWnd(child)->GetPaintBg(rect, child).IsNull());
    EXPECT_EQ(rect, WLRect(0, 0, 1, 1));

    const CImObj background = g_skinBgMgr->CreateBackground(WSKIN_BG_WINDOW, 0, 0);
    Skin()->SetBkDraw(g_skinRes->NewDrawBackImageAlpha());
    Skin()->SetSkinBg(background);
    EXPECT_TRUE(g_skinLib->GetSkinFromWnd(child)->GetPaintBg(rect, child) == background);
    EXPECT_EQ(rect, WLRect(-30, -40, 370, 260));
}

}  // namespace
