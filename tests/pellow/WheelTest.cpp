#include "PellowFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using wnd_lib::WLPoint;
using wnd_lib::WLRect;

struct Wheeler final : IImMouseWheeler {
    Wheeler(HWND wnd, const WLRect& covered) : area(covered) { g_wndLib->GetMouseWheelMgr()->Register(this, wnd); }
    ~Wheeler() { g_wndLib->GetMouseWheelMgr()->UnRegister(this); }

    int MouseWheeler_IsIn(int x, int y) override { return area.PtInRect(x, y); }
    long MouseWheeler_Proc(int x, int y, short delta, unsigned keys, int& handled) override {
        EXPECT_EQ(delta, -WHEEL_DELTA);
        EXPECT_EQ(keys, unsigned{MK_SHIFT});
        offers.emplace_back(x, y);
        handled = takes();
        return 7;
    }

    WLRect area;
    std::function<bool()> takes = [] { return true; };
    std::vector<WLPoint> offers;
};

class WheelTest : public PellowFixture {
protected:
    static bool Turn(HWND receiver, int x, int y) {
        int handled = -1;
        const LRESULT result = g_wndLib->GetMouseWheelMgr()->Dispatch(receiver, x, y, -WHEEL_DELTA, MK_SHIFT, handled);
        EXPECT_EQ(result, handled ? 7 : 0);
        return handled == 1;
    }
};

TEST_F(WheelTest, NewestWheelerUnderThePointIsAskedFirstInClientCoordinates) {
    const auto wnd = OpenWindow("Wheel", {100, 100, 300, 200});
    const Wheeler outer(*wnd, {0, 0, 400, 100});
    Wheeler inner(*wnd, {0, 0, 50, 50});

    EXPECT_TRUE(Turn(*wnd, 110, 120));
    EXPECT_TRUE(Turn(*wnd, 160, 120));
    EXPECT_FALSE(Turn(*wnd, 350, 120));  // in the wheeler's area, but cut off by the window
    inner.takes = [] { return false; };
    EXPECT_TRUE(Turn(*wnd, 111, 121));
    EXPECT_THAT(inner.offers, ElementsAre(WLPoint(10, 20), WLPoint(11, 21)));
    EXPECT_THAT(outer.offers, ElementsAre(WLPoint(60, 20), WLPoint(11, 21)));
}

TEST_F(WheelTest, PopupWithoutTheFocusTakesTheTurnAndShieldsWhatItCovers) {
    const auto main = OpenWindow("Wheel", {100, 100, 300, 200});
    const auto popup = OpenWindow("Wheel", {150, 150, 250, 250}, *main);
    main->Show(TRUE);
    popup->Show(TRUE);
    const Wheeler inPopup(*popup, {0, 0, 50, 100});
    const Wheeler inMain(*main, {0, 0, 200, 100});

    EXPECT_TRUE(Turn(*main, 160, 170));
    EXPECT_FALSE(Turn(*main, 220, 170));
    EXPECT_THAT(inPopup.offers, ElementsAre(WLPoint(10, 20)));
    EXPECT_THAT(inMain.offers, IsEmpty());
}

TEST_F(WheelTest, WheelerRemovedDuringATurnIsNotAsked) {
    const auto wnd = OpenWindow("Wheel");
    auto doomed = std::make_unique<Wheeler>(*wnd, WLRect(0, 0, 50, 50));
    g_wndLib->GetMouseWheelMgr()->Register(doomed.get(), *wnd);  // still one entry
    Wheeler remover(*wnd, {0, 0, 50, 50});
    remover.takes = [&] {
        g_wndLib->GetMouseWheelMgr()->UnRegister(doomed.get());
        doomed.reset();
        return false;
    };
    EXPECT_FALSE(Turn(*wnd, 110, 110));
    EXPECT_EQ(remover.offers.size(), 1U);
}

}  // namespace
