#include "PellowFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> g_heard;

class CProbeWnd : public CPellowX {
    IM_CLASS(CProbeWnd, CPellowX, "TEST")

    void OnCreate() override {
        g_heard.emplace_back(g_wndLib->GetWndMgr()->GetWnd(GetKey()) == _ThisObj() ? "create" : "unregistered");
        onCreate();
    }
    void OnUninit() override {
        g_heard.emplace_back("uninit");
        onUninit();
    }
    int OnClose() override { return closable; }
    int QuitMessageOnDestroy() override { return isMain; }

    std::function<void()> onCreate = [] {};
    std::function<void()> onUninit = [] {};
    bool closable = true;
    bool isMain = false;
};

/// Holds the only reference to a window object until its window ends, as a tooltip's popup does.
struct Holder final : IPellowEvent {
    void OnWndDestroy(const CImObj& ended) override {
        g_heard.emplace_back("ended");
        if (ended == wnd)
            wnd.Clear();
    }

    CImObT<CProbeWnd> wnd;
};

class WindowObjectTest : public PellowFixture {
protected:
    void SetUp() override { g_heard.clear(); }

    IPellowMgr& registry = *g_wndLib->GetWndMgr();
};

TEST_F(WindowObjectTest, ObjectOutlivesItsWindowAndMayOpenAnother) {
    auto wnd = OpenWindow<CProbeWnd>("Probe");
    EXPECT_FALSE(wnd->CreateWnd(nullptr, "Second", WS_POPUP));
    EXPECT_STREQ(wnd->GetKey(), "Probe");

    wnd->closable = false;
    wnd->SendMessageW(WM_CLOSE);
    EXPECT_TRUE(wnd->IsValid());
    wnd->closable = true;
    wnd->SendMessageW(WM_CLOSE);
    EXPECT_EQ(wnd->GetHwnd(), nullptr);
    EXPECT_TRUE(wnd.IsNotNull());
    EXPECT_TRUE(registry.GetWnd("Probe").IsNull());

    ASSERT_TRUE(wnd->CreateWnd(GetDesktopWindow(), "Probe", WS_POPUP));
    HWND handle = wnd->GetHwnd();
    wnd.Clear();
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_TRUE(registry.GetWnd("Probe").IsNull());
    EXPECT_THAT(g_heard, ElementsAre("create", "uninit", "create", "uninit"));
}

TEST_F(WindowObjectTest, FailedCreationIsReported) {
    EXPECT_FALSE(CPellowX::GetNull()->CreateWnd(nullptr, "Probe", WS_POPUP));

    CImObT<CProbeWnd> orphan = New<CProbeWnd>();
    EXPECT_FALSE(orphan->CreateWnd(nullptr, "Probe", WS_CHILD));
    EXPECT_THAT(g_heard, IsEmpty());
    orphan.Clear();
    EXPECT_THAT(g_heard, ElementsAre("uninit"));

    const CImObT<CProbeWnd> quitter = New<CProbeWnd>();
    quitter->onCreate = [&] { quitter->DestroyWnd(); };
    EXPECT_FALSE(quitter->CreateWnd(nullptr, "Probe", WS_POPUP));
    EXPECT_THAT(registry.GetWndsByPrefix(""), IsEmpty());
}

TEST_F(WindowObjectTest, ListenerMayDropTheLastReferenceHoweverTheWindowEnds) {
    const std::function<void(HWND)> endings[] = {
        [&](HWND) { registry.CloseWnd("Probe"); },
        [](HWND wnd) { SendMessageW(wnd, WM_CLOSE, 0, 0); },
        [](HWND wnd) { DestroyWindow(wnd); },
        [](HWND wnd) { DestroyWindow(GetWindow(wnd, GW_OWNER)); },
    };
    for (const auto& end : endings) {
        g_heard.clear();
        const auto owner = OpenWindow("Owner");
        Holder holder;
        holder.wnd = OpenWindow<CProbeWnd>("Probe", {0, 0, 50, 50}, owner->GetHwnd());
        holder.wnd->SetWndEvent(&holder);
        holder.wnd->Show(TRUE);
        end(holder.wnd->GetHwnd());
        EXPECT_TRUE(holder.wnd.IsNull());
        EXPECT_THAT(g_heard, ElementsAre("create", "uninit", "ended"));
    }
}

TEST_F(WindowObjectTest, MainWindowEndsTheMessageLoop) {
    MSG msg;
    OpenWindow<CProbeWnd>("Probe");
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    OpenWindow<CProbeWnd>("Probe")->isMain = true;
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(WindowObjectTest, RegistryFindsAndClosesByKeyAndPrefix) {
    const CImObj tip1 = OpenWindow("Tip");
    const CImObj tip2 = OpenWindow("Tip");
    const auto list0 = OpenWindow("Tip_0");
    const auto list1 = OpenWindow("Tip_1");
    EXPECT_TRUE(registry.GetWnd("Tip") == tip2);
    EXPECT_TRUE(registry.GetWnd("Ti").IsNull());
    EXPECT_TRUE(registry.GetWnd(nullptr).IsNull());
    EXPECT_EQ(GetClassWord(list0->GetHwnd(), GCW_ATOM), GetClassWord(list1->GetHwnd(), GCW_ATOM));

    registry.CloseWnd("Tip");
    EXPECT_TRUE(registry.GetWndsByPrefix("Tip") == (std::vector<CImObj>{list0, list1}));
    registry.CloseWndsByPrefix("Tip_");
    EXPECT_TRUE(list0->IsNotValid() && list1->IsNotValid());
}

TEST_F(WindowObjectTest, HandlerMayCloseAndReleaseWhileTheRegistryCloses) {
    auto first = OpenWindow<CProbeWnd>("Probe");
    auto second = OpenWindow<CProbeWnd>("Probe");
    auto third = OpenWindow<CProbeWnd>("Probe");
    first->onUninit = [&] {
        first.Clear();
        second.Clear();
        registry.CloseWnd("Probe");
    };
    g_heard.clear();
    registry.CloseWnd("Probe");
    EXPECT_TRUE(third->IsNotValid());
    EXPECT_THAT(g_heard, ElementsAre("uninit", "uninit", "uninit"));
}

}  // namespace
