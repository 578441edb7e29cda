#include "button/ButtonTest.h"

namespace {

class MoveButtonTest : public TwinTest {
protected:
    static constexpr WLRect kParent{10, 10, 210, 110};
    static constexpr WLPoint kGrab{23, 25};

    MoveButtonTest() : parent(Place(g_skinRes->CreateCtrl(Skin(), {}), kParent)) { btn = AddMoveButton(); }

    CWSCtrl AddMoveButton() {
        const WLRect rect{10, 10, 30, 30};
        return IsCounted() ? Add<CWSkinMoveBtnEx>(rect, parent) : Add<CWSkinMoveBtn>(rect, parent);
    }

    void DragTo(WLPoint point) {
        mouse.MoveTo(point);
        clock.Advance(50);
    }

    CWSCtrl parent;
    CWSCtrl btn;
};
INSTANTIATE_TEST_SUITE_P(Twins, MoveButtonTest, testing::Bool(), TwinName);

TEST_P(MoveButtonTest, TheRegionFollowsItsRule) {
    const struct {
        WLRect rule;
        int absolute;
        WLRect region;
    } cases[] = {
        {{0, 0, -1, -1}, 0, kParent},
        {{10, 0, 110, -1}, 0, {20, 10, 120, 110}},
        {{-60, 5, -1, 500}, 0, {151, 15, 210, 110}},
        {{5, 5, 500, 50}, 1, {15, 15, 510, 60}},
    };
    for (const auto& [rule, absolute, expected] : cases) {
        btn->GetRefObj().Call(1019, CImObj::ListOf({rule.left, rule.top, rule.right, rule.bottom, absolute}));
        WLRect region;
        btn->QueryBtn()->CalcMoveRgn(&region);
        EXPECT_EQ(region, expected);
        EXPECT_EQ(region.Intersect(btn->GetRect()), btn->GetRect());
    }

    btn->QueryBtn()->SetMoveRgn(40, 40, 45, 45, 0);
    EXPECT_EQ(btn->GetRect(), WLRect(50, 50, 70, 70)) << "a region that is too small";
    EXPECT_EQ(btn->GetPos(), WLPoint(40, 40));
}

TEST_P(MoveButtonTest, FollowsTheCursorInsideItsParentAndClicksWhereverReleased) {
    btn->QueryBtn()->EnableDragEvent(1);
    mouse.Press(kGrab);
    DragTo({63, 45});
    EXPECT_EQ(btn->GetRect().TopLeft(), WLPoint(60, 40));
    EXPECT_EQ(HeardOf("Drag").size(), IsCounted() ? 1U : 0U);
    DragTo({260, 160});
    EXPECT_EQ(btn->GetRect().TopLeft(), WLPoint(190, 90));

    mouse.Release();
    if (IsCounted())
        EXPECT_THAT(Clicks(), ElementsAre("OnBtnSliderClickUp", "OnBtnClickUp"));
    else
        EXPECT_THAT(Clicks(), ElementsAre("OnBtnClickUp"));
    EXPECT_FALSE(btn->HasCtrlCapture());
    DragTo(kGrab);
    EXPECT_EQ(btn->GetRect().TopLeft(), WLPoint(190, 90));
}

TEST_P(MoveButtonTest, ADragWhoseReleaseWentElsewhereStops) {
    const SkinWindow other(WLRect::FromSize(600, 100, 200, 150));
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"another window takes the mouse",
         [&] {
             SetCapture(other.Handle());
             mouse.Release();
             ReleaseCapture();
         }},
        {"the window lets the mouse go",
         [&] {
             Skin()->ReleaseWndCapture();
             mouse.MoveTo({550, 50});
             mouse.Release();
         }},
    };
    for (const auto& [name, lose] : losses) {
        btn->SetPos(10, 10, 1);
        mouse.Press(kGrab);
        DragTo({63, 45});
        Heard();
        lose();
        Wait(50);
        EXPECT_NE(StateOf(btn), STATE_PRESSED) << name;
        EXPECT_TRUE(Skin()->GetCtrlCapture().IsNull()) << name;
        EXPECT_EQ(Clicks().size(), IsCounted() ? 1U : 0U) << name << ": a slider reports its release";

        DragTo({103, 85});
        EXPECT_EQ(btn->GetRect().TopLeft(), WLPoint(60, 40)) << name;
    }
}

TEST_P(MoveButtonTest, OnlyALeftPressMovesIt) {
    const WLRect before = btn->GetRect();
    mouse.Press({35, 35}, Mouse::kRight);
    EXPECT_EQ(StateOf(btn), IsCounted() ? STATE_PRESSED : STATE_NORMAL);
    clock.Advance(50);
    mouse.Release(Mouse::kRight);

    mouse.MoveTo({100, 80});
    btn->SetCtrlFocus();
    keys.Down(VK_SPACE);
    EXPECT_EQ(StateOf(btn), STATE_PRESSED);
    clock.Advance(50);
    keys.Up(VK_SPACE);
    EXPECT_EQ(btn->GetRect(), before);
}

TEST_P(MoveButtonTest, TheListenerMayRemoveItDuringADrag) {
    listener.On("OnSkinCtrlRectChange", [&](auto&) { Remove(btn); });
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "the step of its release" : "a step while it follows the cursor");
        if (btn.IsNull())
            btn = AddMoveButton();
        btn->QueryBtn()->EnableDragEvent(1);
        mouse.Press(kGrab);
        mouse.MoveTo({63, 45});
        if (letGo)
            mouse.Release();
        else
            DragTo({83, 45});
        DragTo({83, 45});
        EXPECT_TRUE(btn.IsNull());
        mouse.ReleaseAll();
    }
}

}  // namespace
