#include "support/SkinTest.h"
#include "wskinlib/quillet.h"

namespace {

using namespace wnd_lib;

constexpr COLORREF kChalk = RGB(10, 200, 90);
constexpr DWORD kWatchedMs = 5000;
constexpr DWORD kGlanceMs = 250;

/// A framed window with many kinds of control, which the user has left alone with the pointer on a button.
class IdleTest : public SkinTest {
protected:
    IdleTest() {
        g_skinRes->PrepareFrameWnd(nullptr, Skin(), 1, 0, 1, L"Idle", nullptr, 30, 0, 1, 0, 0, 0);
        int top = 0;
        const auto add = [&](const CWSCtrl& ctrl) { return Place(ctrl, WLRect::FromSize(10, top += 24, 150, 22)); };
        const CWSCtrl button = add(g_skinRes->CreateImageButton(Skin(), {}, "btn_config1", 0));
        edit = add(g_skinRes->CreateEdit(Skin(), {}, 0));
        add(g_skinRes->CreateCheckBox(Skin(), {}, 1, nullptr));
        add(g_skinRes->CreateComboBox(Skin(), {}));
        add(g_skinRes->CreateSlider(Skin(), {}, 0));
        add(g_skinRes->CreateProgress(Skin(), {}, nullptr));
        add(g_skinRes->CreateScrollBarH(Skin(), {}, "scrollbarh_config"));
        add(g_skinRes->CreateListCtrl(Skin(), {}));
        add(g_skinRes->CreateTableCtrl(Skin(), {}, {}));
        add(g_skinRes->CreateTreeCtrl(Skin(), {}, "scrollbarv_config"));
        mouse.MoveTo(CentreOf(button));
    }

    /// Chalks the window over, again and again, and answers the bounds of whatever is drawn on the chalk. That finds
    /// what is drawn straight onto the window as well as what a paint message draws.
    WLRect WatchForPainting() {
        Wait(kWatchedMs);                                                            // for fades to end
        const WLRect client = Skin()->GetWnd().GetClientRect().Deflate(5, 5, 5, 5);  // without the cut corners
        WLRect painted;
        for (DWORD ms = 0; ms < kWatchedMs; ms += kGlanceMs) {
            WLClientDC(window.Handle()).FillSolidRect(client, kChalk);
            Wait(kGlanceMs);
            Canvas seen(client.right, client.bottom, kChalk);
            seen.BitBlt(client.left, client.top, client.Width(), client.Height(), WLClientDC(window.Handle()),
                        client.left, client.top);
            const WLRect ink = seen.InkBounds(kChalk);
            ::UnionRect(&painted, &painted, &ink);
        }
        return painted;
    }

    CWSCtrl edit;
};

TEST_F(IdleTest, NothingIsPainted) {
    EXPECT_EQ(WatchForPainting(), WLRect());
}

TEST_F(IdleTest, AFocusedEditPaintsOnlyItsCaret) {
    edit->SetCtrlFocus();
    const WLRect painted = WatchForPainting();
    EXPECT_EQ(painted.Width(), 1);
    EXPECT_EQ(painted.Intersect(edit->GetRect()), painted);
}

TEST_F(IdleTest, AnAnimationPaintsOnlyItself) {
    const PictureFile file = PictureFile::Gif(20, 20, {{kRed, 100}, {kGreen, 100}});
    const CWSCtrl animation = Place(g_skinRes->CreateGif(Skin(), {}), {200, 100, 240, 140});
    animation->QueryGif()->SetImageW(file, 1);
    EXPECT_EQ(WatchForPainting(), animation->GetRect());
}

}  // namespace
