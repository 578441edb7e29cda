/*
 * Paints skinned windows and checks the pixels, fonts and window attributes that result. Many
 * tests put `Spy` controls on the fixture's 400 by 300 skin, hang a lambda on `react` to draw or
 * probe in the middle of a paint, and then read colours back from a `Canvas`. Event objects handed
 * to `SetSkinEvent` act before and after the controls of the same paint; they are locals, so a
 * test puts `listener` back before they go out of scope. Reactions that draw take their context
 * from `GetCurPaintDC`, which is null once the paint is over.
 */
#include <functional>

#include "Spy.h"
#include "wskinlib/IWSEdit.h"
#include "wskinlib/IWSListCtrl.h"
#include "wskinlib/IWSTableCtrl.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSEdit.h"
#include "wskinlib/WSTableItem.h"
#include "wskinlib/WSkinBackground.h"
#include "wskinlib/WSkinClipWndCtrl.h"
#include "wskinlib/WSkinText.h"

namespace {

using namespace wnd_lib;

/// Blue, but for one pixel in the top-left corner and one in the middle.
class NotchedFace : public CWSkinDraw {
public:
    // The colour at (0, 0) is read first because the fill would replace it with blue. Both notches
    // then carry the colour the surface had before this face was drawn.
    void Draw(WLDC& dc, WLRect& rc, int) override {
        const COLORREF below = dc.GetPixel(0, 0);
        dc.FillSolidRect(rc, kBlue);
        dc.FillSolidRect(0, 0, 1, 1, below);
        dc.FillSolidRect(50, 50, 1, 1, below);
    }
};

/// Inverts what is under it, so that painting it twice on one surface undoes it.
class Inverter : public CWSkinCtrl {
public:
    void _OnPaint(WLDC& dc) override {
        const WLRect rect = GetRect();
        ::PatBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), DSTINVERT);
    }
};

// Gives the raw GDI handle and takes no reference, so the caller's `_WLResFont` pointer or the
// font cache has to keep the font alive while the handle is in use.
HFONT HandleOf(const CImObT<_WLResFont>& font) {
    return static_cast<HFONT>(font->GetFont()->m_hObject);
}

class SkinPaintTest : public SkinTest {
protected:
    /// Paints that part of the window and answers whether `spy` had to paint.
    bool Renders(const RECT& clip) {
        // The top-left pixel of the clip is expected to be red, so `clip` must start inside the
        // spy's square, 10 to 110 both ways. That holds whether the spy painted now or the pixels
        // came from the cache; the counter tells the two apart.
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
    // The clip spans 100 to 130 by 100 to 120 and the spy ends at 110, so red may cover just the
    // 10 by 10 overlap, while the rest of the clip is background.
    canvas.ClipInit({100, 100, 130, 120});
    Skin()->SkinPaint(canvas, {});
    EXPECT_EQ(canvas.BoundsOf(kRed), WLRect(100, 100, 110, 110));
    EXPECT_EQ(canvas.InkBounds(kBlack), WLRect(100, 100, 130, 120));

    // `react` runs inside the spy's `_OnPaint`, so it sees the skin in mid-paint; once the update
    // returns, the current context is null again.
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
    // Green is laid down first: 20 by 20 is 400 pixels, and the spy covers the 10 by 10 from (10,
    // 10), which leaves 300. Blue comes last, so its 400 stay whole although the spy reaches into
    // them.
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
        // `writer`, `font` and `color` are copied since they are parameters that end with `write`,
        // before the paint runs the lambda. The block glyph fills its character cell, so the
        // height of the coloured area stands for the font's height.
        writer->react = [=, this] {
            WLRect rect = writer->GetRect();
            g_skinLib->DrawTextGDI(Skin()->GetCurPaintDC()->GetDC(), &rect, font, color, L"█", DT_SINGLELINE, 0);
        };
    };
    write(spy, HandleOf(large), kBlue);
    write(AddSpy(Skin(), {120, 10, 220, 110}), HandleOf(small), kGreen);
    write(AddSpy(Skin(), {230, 10, 330, 110}), HandleOf(large), kRed);
    // A text without a font of its own draws in the context's, whatever the text before it chose.
    write(AddSpy(Skin(), {10, 120, 110, 220}), nullptr, kYellow);
    write(AddSpy(Skin(), {120, 120, 220, 220}), HandleOf(large), RGB(0, 255, 255));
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

// Paints each kind of text twice and compares pixel by pixel: once after a label in 40 bold, and
// once with the clip cut to the text's own area. The label ends at y 70 and the probes start at 80
// or lower, so it lies outside the second clip. A text that inherited the label's font would
// differ between the two.
TEST_F(SkinPaintTest, ATextWithoutAFontLooksTheSameWhateverWasPaintedBeforeIt) {
    const CWSCtrl label = Place(g_skinRes->CreateStatic(Skin(), {}, 0), {120, 10, 390, 70});
    label->QueryText()->SetFontW(kDefaultFontFace, 40, FW_BOLD);
    label->QueryText()->SetTextW(L"4(4(");
    constexpr WLRect kArea(120, 80, 390, 200);
    struct Case {
        const char* kind;
        std::function<CWSCtrl()> make;
        WLRect probe;
    };
    const Case cases[] = {
        {"caption cut before its suffix",
         [&] {
             const CWSCtrl caption = Place(g_skinRes->CreateStatic(Skin(), {}, 0), {120, 80, 230, 110});
             caption->SetTextObj(New<CWSkinTextX>());  // a new caption has no font
             caption->QueryText()->SetTextW(L"abcdefghijklmnop");
             caption->QueryText()->SetSuffixTextW(L"(27)");
             return caption;
         },
         {120, 80, 230, 110}},
        {"file name cut before its extension",
         [&] {
             const CWSCtrl caption = Place(g_skinRes->CreateStatic(Skin(), {}, 0), {120, 80, 230, 110});
             caption->SetTextObj(New<CWSkinFileTextX>());
             caption->QueryText()->SetTextW(L"abcdefghijklmnop.txt");
             return caption;
         },
         {120, 80, 230, 110}},
        {"number edit",
         [&] {
             const CWSCtrl edit = Place(g_skinRes->CreateEditNumber(Skin(), {}, 0), kArea);
             edit->QuerySEdit()->SetTextW(L"4027");
             return edit;
         },
         kArea},
        {"edit",
         [&] {
             const CWSCtrl edit = Add<CWSEdit>(kArea);
             edit->QuerySEdit()->SetTextW(L"4027");
             return edit;
         },
         kArea},
        {"table row",
         [&] {
             const CWSCtrl table = Place(g_skinRes->CreateTableCtrl(Skin(), {}, {}), kArea);
             CWSTableCtrlCol column;
             column.m_iWidth = kArea.Width();
             table->QueryTableCtrl()->SetColumns(&column, 1, 0);
             CWSTableTextItem* row = CWSTableTextItem::New(table);
             row->m_font.Clear();
             row->SetTextW(0, L"4027");
             table->QueryListCtrl()->InsertItem(0, row, 0);
             return table;
         },
         kArea.Deflate(0, 30, 0, 0)},  // below the header, which is painted before the rows
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        const CWSCtrl ctrl = test.make();
        const auto afterOthers = Paint();
        Canvas alone(400, 300, kBlack);
        alone.ClipInit(test.probe);
        Skin()->SkinPaint(alone, {});
        int differing = 0;
        for (int y = test.probe.top; y < test.probe.bottom; ++y) {
            for (int x = test.probe.left; x < test.probe.right; ++x)
                differing += afterOthers->Pixel(x, y) != alone.Pixel(x, y);
        }
        EXPECT_EQ(differing, 0);
        // Two blank areas would also be equal, so black pixels must be present as well.
        EXPECT_GT(alone.Count(kBlack, test.probe), 0) << "the text shows";
        Remove(ctrl);
    }
}

TEST_F(SkinPaintTest, AHostsFontIsDeselectedWhenTheCallThatDrewWithItReturns) {
    const CImObT<_WLResFont> library = QO_GetGlobal()->GetResFont(kDefaultFontFace, 30, FW_BOLD);
    HGDIOBJ afterHost = nullptr;
    HGDIOBJ afterLibrary = nullptr;
    spy->react = [&] {
        HDC dc = Skin()->GetCurPaintDC()->GetDC();
        WLRect rect = spy->GetRect();
        // `own` lives no longer than the lambda, and GDI does not free a font that a context still
        // has selected, so `DrawTextGDI` has to deselect it before it returns.
        const WLFont own(::CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial"));
        g_skinLib->DrawTextGDI(dc, &rect, own, kBlue, L"a", DT_SINGLELINE, 0);
        afterHost = ::GetCurrentObject(dc, OBJ_FONT);
        EXPECT_NE(afterHost, own.m_hObject);
        g_skinLib->DrawTextGDI(dc, &rect, HandleOf(library), kBlue, L"a", DT_SINGLELINE, 0);
        afterLibrary = ::GetCurrentObject(dc, OBJ_FONT);
    };
    Paint();
    spy->react = {};
    EXPECT_NE(afterHost, nullptr);
    EXPECT_EQ(afterLibrary, HandleOf(library)) << "the paint keeps the library's own font selected";
}

TEST_F(SkinPaintTest, TheFontCacheAtItsCapKeepsAFontThatThePaintHoldsSelected) {
    HFONT held = nullptr;
    spy->react = [&] {
        WLRect rect = spy->GetRect();
        held = HandleOf(QO_GetGlobal()->GetResFont(kDefaultFontFace, 37, FW_BOLD));  // the cache's only reference
        g_skinLib->DrawTextGDI(Skin()->GetCurPaintDC()->GetDC(), &rect, held, kBlue, L"a", DT_SINGLELINE, 0);
    };
    Spy* filler = AddSpy(Skin(), {120, 10, 220, 110});
    // Runs after the spy, while its font is still selected, and asks for 80 further fonts, sizes
    // 100 to 179, which pushes the cache to its limit.
    filler->react = [&] {
        for (int size = 100; size < 180; ++size)
            QO_GetGlobal()->GetResFont(kDefaultFontFace, size, FW_NORMAL);
    };
    Paint();
    spy->react = filler->react = {};
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(::GetObjectType(held), static_cast<DWORD>(OBJ_FONT)) << "deleted while it was selected";
}

/// Selects a starting font of the host's into every paint, while it has one.
struct StartingFont : CWSkinEvent {
    void OnSkinPaintBegin(IWSkin*, WLDC& dc) override {
        if (font)
            ::SelectObject(dc, font);
    }
    HFONT font = nullptr;
};

TEST_F(SkinPaintTest, EachPaintGivesTheCachesContextItsOwnFontBack) {
    spy->color = kWhite;
    spy->react = [&] {
        WLRect rect = spy->GetRect();
        g_skinLib->DrawTextGDI(Skin()->GetCurPaintDC()->GetDC(), &rect, nullptr, kBlue, L"█", DT_SINGLELINE, 0);
    };
    StartingFont starter;
    Skin()->SetSkinEvent(&starter);
    // Keeps the skin's picture in a cached surface, whose context outlives a single paint; a font
    // left selected there would show in the next one.
    Skin()->SetOwnerBgDC(1);
    const int plain = Paint()->BoundsOf(kBlue).Height();
    ASSERT_GT(plain, 0);

    const std::pair<const char*, std::function<void()>> paints[] = {
        {"WM_PAINT", [&] { Skin()->GetWnd().UpdateWindow(); }},
        {"SkinPaint", [&] { Paint(); }},
        {"GetBitmap", [&] { Skin()->GetBitmap(nullptr); }},
    };
    for (const auto& [kind, paint] : paints) {
        SCOPED_TRACE(kind);
        starter.font = ::CreateFontW(-60, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
        // Without the invalidation the cache would answer, and the spy with its text would not be
        // painted.
        Skin()->Invalidate();
        paint();
        // Taking the font out of `starter` first keeps the paint below from selecting a deleted
        // handle.
        HFONT deleted = std::exchange(starter.font, nullptr);
        EXPECT_TRUE(::DeleteObject(deleted));
        EXPECT_EQ(::GetObjectType(deleted), 0u) << "the font is gone";
        Skin()->Invalidate();
        EXPECT_EQ(Paint()->BoundsOf(kBlue).Height(), plain) << "the next paint draws in the context's font";
    }
    Skin()->SetSkinEvent(&listener);
    spy->react = {};
}

TEST_F(SkinPaintTest, AStartingFontFromTheFontCacheLastsToTheEndOfThePaint) {
    const CImObT<_WLResFont> small = QO_GetGlobal()->GetResFont(kDefaultFontFace, 10, FW_NORMAL);
    struct : CWSkinEvent {
        void OnSkinPaintBegin(IWSkin*, WLDC& dc) override {
            ::SelectObject(dc, *QO_GetGlobal()->GetResFont(kDefaultFontFace, 33, FW_BOLD)->GetFont());  // unheld
        }
    } starter;
    const auto write = [&](Spy* writer, COLORREF color, HFONT font) {
        writer->color = kWhite;
        writer->react = [=, this] {
            WLRect rect = writer->GetRect();
            g_skinLib->DrawTextGDI(Skin()->GetCurPaintDC()->GetDC(), &rect, font, color, L"█", DT_SINGLELINE, 0);
        };
    };
    // The order of the four controls is the test: green draws in the starting font, black swaps it
    // out for the small one, the maker floods the cache, and blue must still get the starting font
    // back. The heights of blue and green then agree.
    write(spy, kGreen, nullptr);
    write(AddSpy(Skin(), {120, 10, 220, 110}), kBlack, HandleOf(small));  // which deselects the starting font
    Spy* maker = AddSpy(Skin(), {230, 10, 330, 110});
    maker->react = [] {
        const CImObT<IWSkinText> caption = New<CWSkinTextX>();
        for (int size = 100; size < 250; ++size)
            caption->SetFontW(kDefaultFontFace, size, FW_NORMAL);
    };
    write(AddSpy(Skin(), {10, 120, 110, 220}), kBlue, nullptr);
    Skin()->SetSkinEvent(&starter);
    const auto canvas = Paint();
    Skin()->SetSkinEvent(&listener);

    const int starting = canvas->BoundsOf(kGreen).Height();
    EXPECT_GT(starting, canvas->BoundsOf(kBlack).Height());
    EXPECT_EQ(canvas->BoundsOf(kBlue).Height(), starting);
}

TEST_F(SkinPaintTest, APictureTakenInsideTheCachedPaintHasASurfaceAndAStartingFontOfItsOwn) {
    const CImObT<_WLResFont> small = QO_GetGlobal()->GetResFont(kDefaultFontFace, 10, FW_NORMAL);
    const CImObT<_WLResFont> large = QO_GetGlobal()->GetResFont(kDefaultFontFace, 30, FW_BOLD);
    struct : CWSkinEvent {
        void OnSkinPaintBegin(IWSkin*, WLDC& dc) override { ::SelectObject(dc, nested ? nestedFont : outerFont); }
        bool nested = false;
        HFONT outerFont = nullptr;
        HFONT nestedFont = nullptr;
    } starter;
    starter.outerFont = HandleOf(small);
    starter.nestedFont = HandleOf(large);
    CImg picture;
    spy->react = [&] {
        // The picture taken below paints the spy again, which brings control back here; the flag
        // ends that second call at once and stops an endless recursion.
        if (std::exchange(starter.nested, true))
            return;
        picture = Skin()->GetBitmap(nullptr);
        starter.nested = false;
    };
    Spy* writer = AddSpy(Skin(), {120, 10, 220, 110});
    writer->color = kWhite;
    writer->react = [&] {
        WLRect rect = writer->GetRect();
        g_skinLib->DrawTextGDI(Skin()->GetCurPaintDC()->GetDC(), &rect, nullptr, kBlue, L"█", DT_SINGLELINE, 0);
    };
    // Covers (230, 10) to (280, 60), or 50 by 50, which makes the 2500 pixels counted below. On
    // one shared surface the two paints would invert it back to the background.
    Create<Inverter>(Skin(), {})->SetFromLTWH(230, 10, 50, 50, 1);
    Skin()->SetOwnerBgDC(1);
    Skin()->SetSkinEvent(&starter);
    const auto canvas = Paint();
    Skin()->SetSkinEvent(&listener);
    spy->react = writer->react = {};

    const Canvas nested(picture);
    EXPECT_EQ(canvas->Count(kBlack, {230, 10, 280, 60}), 2500) << "the outer paint inverted it once";
    EXPECT_EQ(nested.Count(kBlack, {230, 10, 280, 60}), 2500);
    const int outerHeight = canvas->BoundsOf(kBlue).Height();
    EXPECT_GT(outerHeight, 0);
    EXPECT_GT(nested.BoundsOf(kBlue).Height(), 2 * outerHeight);
}

TEST_F(SkinPaintTest, TheCacheIsRenderedOnlyWhereItIsOutOfDate) {
    const RECT left = {20, 20, 40, 40};
    const RECT right = {40, 20, 60, 40};
    Skin()->SetOwnerBgDC(1);
    EXPECT_TRUE(Renders(left));
    EXPECT_FALSE(Renders(right));  // the first paint filled the whole cache

    // After the invalidation a paint refreshes just the clip it is given. Left and right share the
    // edge at x 40 and together cover 20 to 60, so the strip from 30 to 50 comes from the cache.
    // The square at 70 lies apart from them, and after it the left part has to be rendered again.
    Skin()->InvalidateRect(&left);
    EXPECT_TRUE(Renders(left));
    EXPECT_TRUE(Renders(right));
    EXPECT_FALSE(Renders({30, 20, 50, 40}));
    EXPECT_TRUE(Renders({70, 70, 80, 80}));
    EXPECT_TRUE(Renders(left));

    // Two seconds of idle time leave a visible window's cache in place; after hiding, the same
    // wait leaves it out of date and the spy has to paint again.
    clock.Advance(2000);
    EXPECT_FALSE(Renders(left));
    Skin()->GetWnd().ShowWindow(SW_HIDE);
    clock.Advance(2000);
    EXPECT_TRUE(Renders(left));
}

TEST_F(SkinPaintTest, ALayeredWindowPaintsAllItsControlsAndNothingOnTheDesktop) {
    // The spy moves to the corner so that a paint aimed at the screen's context would turn the
    // desktop's pixel (0, 0) red. It also lies outside the clip rectangle set next, which must not
    // keep it from being painted in a layered window.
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
    // `GetWindowRgn` answers `ERROR` when the window has no region; otherwise it copies the region
    // into `region`, which must exist beforehand, hence the empty one above.
    const auto hasRegion = [&] { return GetWindowRgn(window.Handle(), region) != ERROR; };
    Skin()->SetBkDraw(New<NotchedFace>());
    Skin()->SetRgnParam(0, kMagentaKey);
    EXPECT_FALSE(hasRegion());

    // The 5 limits the search to the corners: (0, 0) drops out, while the notch at (50, 50) stays
    // in although it has the same colour. The size changes to 450 by 320, so (449, 319) is the
    // last pixel and shows that the region was made for the new size.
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
    // Twelve windows of 10 by 10, set 20 apart so that none overlap, make 100 pixels each; ten of
    // them in the picture give 1000.
    for (int index = 0; index < 12; ++index) {
        children.push_back(Add<CWSkinClipWndCtrl>(WLRect::FromSize(index * 20, 200, 10, 10))->GetCtrlWnd());
        g_skinLib->GetSkinFromWnd(children.back())->SetBkColor(kGreen);
    }
    EXPECT_EQ(Canvas(Skin()->GetBitmap(nullptr)).Count(kGreen), 1000);

    for (HWND child : children)
        ShowWindow(child, SW_HIDE);
    // The list ends with null. Child 3 stands at x 3 * 20 = 60 and is drawn although hidden, and
    // the others stay out.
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
    // The parent's 400 by 300 area seen from the child at (30, 40): left and top become -30 and
    // -40, right 400 - 30 = 370 and bottom 300 - 40 = 260.
    EXPECT_EQ(rect, WLRect(-30, -40, 370, 260));
}

}  // namespace
