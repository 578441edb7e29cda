/*
 * Checks the drawing surfaces, clips, stretches and fonts that the corvane globals hand out, and
 * the log line written for a crash. The pool and font tests share the caches of QO_GetGlobal, so
 * they call ReleaseCaches themselves and then ask GDI whether a handle still exists. The remaining
 * tests paint on a Canvas of their own and read the pixels back.
 */
#include <gmock/gmock.h>

#include "corvane/crashreport.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"

namespace {

using namespace wnd_lib;

TEST(SurfaceTest, ThePoolLendsSeveralAtOnceAndTakesThemBackAsNew) {
    const WLGlobal& global = *QO_GetGlobal();
    // Starts from an empty pool, so that surfaces left by other tests cannot be lent here.
    global.ReleaseCaches();
    const auto outer = global.GetMemBmpDC(100, 50);
    HDC lent = nullptr;
    {
        const auto inner = global.GetMemBmpDC(100, 50);
        lent = inner->GetDC();
        ASSERT_NE(lent, nullptr);
        EXPECT_NE(lent, outer->GetDC());
        // The surface goes back with a moved origin and a tiny clip; the next borrower must find
        // neither.
        inner->SetViewportOrg(7, 7);
        WLDC(lent).ClipInit({1, 1, 2, 2});
    }
    {
        const auto again = global.GetMemBmpDC(10, 10);
        EXPECT_EQ(again->GetDC(), lent);
        EXPECT_EQ(WLDC(lent).GetClipBox(), WLRect(0, 0, again->GetWidth(), again->GetHeight()));
        EXPECT_GE(global.GetMemBmpDC(10, 500)->GetHeight(), 500);
    }
    // Only surfaces lying in the pool are destroyed. `outer` is still on loan and keeps its DC.
    global.ReleaseCaches();
    EXPECT_EQ(GetObjectType(lent), 0U);
    EXPECT_NE(GetObjectType(outer->GetDC()), 0U);
    EXPECT_EQ(global.GetMemBmpDC(0, 5)->GetDC(), nullptr);
    EXPECT_TRUE(global.NewBmpDC(INT_MAX, INT_MAX).IsNull());
}

TEST(SurfaceTest, ASurfaceBecomesAnOpaqueImage) {
    const CImObT<IImDC> surface = g_dcLib->CreateBmpDC(3, 2);
    g_dcLib->FromHDC(surface->GetDC())->FillSolidRect(0, 0, 3, 2, kRed);
    // GDI leaves the alpha byte at zero, yet the pixel has to come out as solid black.
    SetPixel(surface->GetDC(), 2, 1, kBlack);
    CImg image;
    ASSERT_EQ(g_dcLib->BmpDCToImg(surface, image), 1);
    EXPECT_EQ(Canvas(image).Count(kRed), 5);
    EXPECT_EQ(Canvas(image).Pixel(2, 1), kBlack);
    EXPECT_EQ(g_dcLib->BmpDCToImg({}, image), 0);
    EXPECT_TRUE(image.IsNull());
}

TEST(SurfaceTest, ClipInitReplacesTheClipInLogicalCoordinates) {
    const Canvas canvas(20, 20);
    canvas.SetViewportOrg(-100, -50);
    // This clip and the next do not overlap. If ClipInit intersected them instead of replacing the
    // first, nothing could be painted.
    canvas.ClipInit({100, 50, 101, 51});
    canvas.ClipInit({105, 55, 110, 58});
    {
        // A rectangle with its sides swapped lets nothing through rather than being put in order.
        const WLScopedClip inverted(canvas, {109, 57, 106, 56});
        canvas.FillSolidRect(0, 0, 500, 500, kBlue);
        EXPECT_EQ(canvas.Count(kBlue), 0);
    }
    canvas.FillSolidRect(0, 0, 500, 500, kRed);
    // Logical 105 and 55 less the origin of 100 and 50 give 5 and 5.
    EXPECT_EQ(canvas.BoundsOf(kRed), WLRect(5, 5, 10, 8));
}

TEST(SurfaceTest, AHalftoneStretchAveragesItsSourceEvenAtTheEdge) {
    const Canvas source(TestPixels::Columns(4, 2, {kRed, kBlack, kBlue, kBlue}).ToImg());
    source.SetViewportOrg(-10, 0);
    const Canvas canvas(5, 5);
    canvas.SetStretchBltMode(HALFTONE);
    // Six source columns go into three, two for each. Red and black average to 128; the last pair
    // lies beyond the four-column bitmap and still yields blue.
    EXPECT_TRUE(canvas.StretchBlt({1, 1, 4, 2}, source, {10, 0, 16, 2}));
    EXPECT_EQ(canvas.Pixel(1, 1), RGB(128, 0, 0));
    EXPECT_EQ(canvas.BoundsOf(kBlue), WLRect(2, 1, 4, 2));
}

TEST(SurfaceTest, FontsAreSharedByDescriptionAndOutliveACacheReleaseWhileHeld) {
    const WLGlobal& global = *QO_GetGlobal();
    const auto font = global.GetResFont(L"Tahoma", 12, FW_BOLD, 0, 1, 0);
    // The temporary font object is gone after this line, so only the cache keeps the handle alive.
    HFONT unused = *global.GetResFont(L"Tahoma", 12, FW_BOLD)->GetFont();
    EXPECT_NE(unused, *font->GetFont());
    global.ReleaseCaches();
    EXPECT_EQ(GetObjectType(unused), 0U);
    // The underline flag is 5 here and was 1 before: any nonzero value describes the same font.
    EXPECT_EQ(global.GetResFont(L"Tahoma", 12, FW_BOLD, 0, 5, 0), font);

    LOGFONTW description{};
    ASSERT_TRUE(font->GetFont()->GetLogFont(&description));
    EXPECT_EQ(description.lfHeight, -12);
    EXPECT_EQ(description.lfWeight, FW_BOLD);
    EXPECT_TRUE(description.lfUnderline && !description.lfItalic && !description.lfStrikeOut);
}

TEST(CrashReportTest, NamesTheCodeAndTheModule) {
    const LogCapture log;
    EXCEPTION_RECORD record{};
    record.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
    // No fault is raised. The address is made up from the module's base, so the offset in the log
    // is known.
    record.ExceptionAddress = reinterpret_cast<char*>(GetModuleHandleW(L"corvane.dll")) + 0x1234;
    const EXCEPTION_POINTERS fault{&record, nullptr};
    EXPECT_EQ(_Qo_UnhandledExceptionFilterEx(&fault), EXCEPTION_EXECUTE_HANDLER);
    EXPECT_THAT(log.Texts(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("C0000005"),
                                                                 testing::HasSubstr("corvane.dll+0x1234"))));
}

}  // namespace
