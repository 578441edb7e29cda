/*
 * Makes a listener throw std::bad_alloc in the middle of a walk over the controls or a paint, and
 * checks that the caller catches it. A census taken before and after compares objects, windows and
 * GDI handles, and then the interrupted work is done again to show that it still succeeds.
 */
#include <new>

#include "Spy.h"
#include "support/Census.h"
#include "wskinlib/WSkinBtnX.h"

namespace {

using ExceptionTest = SkinTest;

// A host's listener runs out of memory while the library is working for one of the host's own calls. The exception
// comes out of that call, and the window goes on as if the call had not been made.
TEST_F(ExceptionTest, FromAListenerReachesTheHostsCatchAndLeavesNothingBehind) {
    Spy* spy = AddSpy(Skin(), {20, 20, 80, 60});
    const CWSCtrl btn = Add<CWSkinBtnX>({120, 20, 200, 50});
    btn->QueryBtn()->SetStateChangeData(1);
    const POINT outside = {300, 250};
    Canvas canvas(400, 300);

    // Each case gives a notification to throw from, the call that triggers it, and the work that
    // must succeed afterwards.
    const struct {
        const char* where;
        const char* notification;
        std::function<void()> call;
        std::function<void()> goOn;
    } cases[] = {
        {"a walk of the children", "OnBtnStateChange", [&] { Root()->SetEnable(0); },
         [&] {
             Root()->SetEnable(1);
             EXPECT_EQ(btn->QueryBtn()->GetState(), IWSkinBtn::STATE_NORMAL);
             listener.Forget();
             mouse.MoveTo(CentreOf(btn));
             mouse.MoveTo(outside);
             EXPECT_THAT(Heard("OnMouse"), ElementsAre("OnMouseEnter", "OnMouseLeave"));
         }},
        {"a paint into a picture", "OnSkinPaintBegin", [&] { (void)Skin()->GetBitmap(nullptr); },
         [&] {
             const Canvas picture(Skin()->GetBitmap(nullptr));
             EXPECT_EQ(picture.Pixel(CentreOf(CWSCtrl(spy))), kRed);
             EXPECT_EQ(listener.Count("OnSkinPaintBegin"), 1);
         }},
        {"a paint onto the host's context", "OnSkinPaintBegin", [&] { Skin()->SkinPaint(canvas, {}); },
         [&] {
             // Painted over first, so that red left by the interrupted paint can't satisfy the
             // check.
             canvas.FillSolidRect(canvas.Rect(), kWhite);
             Skin()->SkinPaint(canvas, {});
             EXPECT_EQ(canvas.Pixel(CentreOf(CWSCtrl(spy))), kRed);
         }},
    };
    for (const auto& [where, notification, call, goOn] : cases) {
        SCOPED_TRACE(where);
        // Hover changes and waiting messages are settled before the census, or their effects would
        // be counted as the call's.
        mouse.MoveTo(outside);
        Pump();
        const Census before = Census::Take();
        listener.On(notification, [](const Notification&) { throw std::bad_alloc(); });
        EXPECT_THROW(call(), std::bad_alloc);
        // The handler has to go before goOn, which triggers the same notifications and would throw
        // again.
        listener.Reset();

        // Flags held during a walk or a paint must be put back by the exception's way out as well.
        EXPECT_FALSE(Root()->GetChildren()->IsBeingWalked());
        EXPECT_FALSE(Skin()->IsOnPaint());
        EXPECT_TRUE(Skin()->GetCurPaintDC().IsNull());
        const Census after = Census::Take();
        EXPECT_EQ(after.objects, before.objects);
        EXPECT_EQ(after.windows, before.windows);
        EXPECT_EQ(after.gdiHandles, before.gdiHandles);
        goOn();
    }
}

}  // namespace
