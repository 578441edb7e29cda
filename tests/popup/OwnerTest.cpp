// What a window does to the popups that were opened for it.

#include "ModalTest.h"
#include "wskinlib/IWSMsgTip.h"

using namespace wnd_lib;

namespace {

enum class Popup { kMenu, kList, kMessageTip, kToolTip };

class PopupOwnerTest : public ModalTest {
protected:
    static constexpr WLRect kOwnerRect = WLRect::FromSize(600, 100, 300, 300);

    ~PopupOwnerTest() override { g_tipLib->DestroyMgrWnd(); }

    /// Runs `story` while a popup of that kind is open for `owner`.
    void With(Popup kind, const SkinWindow& owner, const Story& story) {
        mouse.MoveTo({610, 110});
        switch (kind) {
        case Popup::kMenu: {
            const CImObT<IWSMenuDesc> menu = g_menuLib->NewMenuDesc();
            menu->NewItem()->InitCommand(1, L"One");
            WhileOpen(story);
            g_menuLib->TrackPopupMenu(owner.Handle(), menu, 0, 700, 300);
            break;
        }
        case Popup::kList: {
            const CImObT<IImIMap> param = g_tavlon->NewIMap();
            param->SetAt(WSCOMBOLIST_MAX_HEIGHT, 80);
            WhileOpen(story);
            g_ComboBoxListLib->PopComboBoxList(owner.Handle(), 700, 300, param, nullptr, 0);
            break;
        }
        case Popup::kMessageTip:
            g_tipLib->ShowTip(owner.Handle(), L"Saved", 0, nullptr);
            Pump();
            story();
            g_tipLib->CloseTip();
            break;
        case Popup::kToolTip:
            ShowToolTip(owner);
            story();
            break;
        }
    }

    void ShowToolTip(const SkinWindow& owner) {
        CWSkinCtrl* source = Create<CWSkinCtrl>(owner.Skin(), {});
        source->SetSize(50, 50, 1);
        owner.Skin()->PopupToolTipW(source, 0, 0, L"Hint", 0);
        Wait(300);
    }

    /// The visible skinned windows other than the stage and `owner`.
    int CountPopups(const SkinWindow& owner) const {
        int count = 0;
        for (HWND wnd = GetTopWindow(nullptr); wnd; wnd = GetWindow(wnd, GW_HWNDNEXT))
            count += wnd != window.Handle() && wnd != owner.Handle() && IsWindowVisible(wnd) && SkinOf(wnd);
        return count;
    }
};

void MoveQuietly(HWND wnd, const WLRect& rect) {
    SetWindowPos(wnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

TEST_F(PopupOwnerTest, EveryKindClosesWithWhatHappensToItsOwnWindowOnly) {
    const std::pair<const char*, std::function<void(HWND)>> events[] = {
        {"a move", [](HWND wnd) { MoveQuietly(wnd, kOwnerRect.Offset(1, 1)); }},
        {"a new size", [](HWND wnd) { MoveQuietly(wnd, kOwnerRect.Deflate(0, 0, 5, 5)); }},
        {"hiding", [](HWND wnd) { ShowWindow(wnd, SW_HIDE); }},
        {"a left press", [&](HWND) { mouse.Click({610, 110}); }},
        {"a middle press", [&](HWND) { mouse.Click({610, 110}, Mouse::kMiddle); }},
        {"a request to close", [](HWND wnd) { SendMessageW(wnd, WM_CLOSE, 0, 0); }},
        {"its end", [](HWND wnd) { DestroyWindow(wnd); }},
    };
    int strangerX = 0;
    for (const Popup kind : {Popup::kMenu, Popup::kList, Popup::kMessageTip, Popup::kToolTip}) {
        for (const auto& [name, happen] : events) {
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", " << name);
            const SkinWindow owner(kOwnerRect);
            With(kind, owner, [&] {
                MoveQuietly(window.Handle(), SkinWindow::kDefaultRect.Offset(++strangerX, 0));
                EXPECT_GT(CountPopups(owner), 0);
                happen(owner.Handle());
                EXPECT_EQ(CountPopups(owner), 0);
            });
        }
    }
}

TEST_F(PopupOwnerTest, UnderItsMenuAWindowCountsAsFocusedAndShowsNoToolTip) {
    const SkinWindow owner(kOwnerRect);
    owner.Skin()->SetSkinEvent(&listener);
    listener.Forget();
    With(Popup::kMenu, owner, [&] {
        EXPECT_EQ(GetFocus(), g_menuLib->GetMenuWnd());
        EXPECT_TRUE(owner.Skin()->HasFocus() && owner.Skin()->IsMenuOpen());
        EXPECT_FALSE(Skin()->HasFocus() || Skin()->IsMenuOpen());
        ShowToolTip(owner);
        EXPECT_EQ(CountPopups(owner), 1);
        EXPECT_EQ(listener.Count("OnSkinKillFocus"), 0);
    });
}

}  // namespace
