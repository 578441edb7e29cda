#include <algorithm>

#include "Page.h"

namespace {

constexpr int kSampleWidth = 334;
constexpr int kSampleHeight = 180;
constexpr int kSampleLeft[] = {0, 366};
constexpr int kSampleTop[] = {84, 284};

/// A window with a drop shadow, to be given a frame.
class SampleWindow : public CPellowX, public Reporter {
    IM_CLASS(SampleWindow, CPellowX, "GALLERY")

    void OnCreate() override {
        skin.Create(GetHwnd(), TRUE);
        skin.SetSkinEvent(this);
    }
    void OnSkinPaintEnd(IWSkin*, wnd_lib::WLDC& dc) override {
        wnd_lib::WLRect rect = skin.GetRootCtrl()->GetRect();
        if (skin.GetWaterMarkDraw()->IsShow())
            skin.GetWaterMarkDraw()->Draw(dc, rect, 0);
    }

    void AddText(const wchar_t* text, COLORREF color) {
        const CWSCtrl label = CreateLabel(skin.GetRootCtrl(), text, color);
        label->QueryText()->SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        label->SetFromLTRB(0, 30, 0, 0, 1);
    }

    CWSkinObj skin;
};

void MakeThemed(SampleWindow& window) {
    CWSkinFrameParam frame;
    frame.m_topMostBtns = 1;
    g_skinRes->PrepareFrameWnd(&frame, &window.skin, 1, 1, 1, L"Themed frame", L"image\\gallery\\logo_light.png", 30, 0,
                               1, 1, 260, 120);
    window.AddText(L"Drag it anywhere; pull an edge to size it.", kTextColor);
}

void MakeClassic(SampleWindow& window) {
    CWSkinFrameParam frame;
    g_skinRes->CreateFrame(&frame, &window.skin, 1, 1, 1, L"One-picture frame", nullptr, 1, 1, 260, 120);
    window.AddText(L"A nine-grid that keeps its own colours.", kPaperColor);
}

void MakeWaterMarked(SampleWindow& window) {
    g_skinRes->PrepareFrameWnd(nullptr, &window.skin, 1, 0, 0, L"Watermark", nullptr, 30, 0, 1, 0, 0, 0);
    const CImObT<IWSkinDrawStringWaterMark> mark = g_skinRes->NewDrawStringWaterMark();
    mark->SetWaterMarkText(L"20481024");
    mark->SetAlpha(70);
    mark->SetShow(1);
    window.skin.SetWaterMarkDraw(mark);
    window.AddText(L"A number, made far stronger than usual.", kTextColor);
}

void MakeTranslucent(SampleWindow& window) {
    g_skinRes->PrepareFrameWnd(nullptr, &window.skin, 1, 0, 0, L"Translucent", nullptr, 0, 0, 1, 0, 0, 0);
    window.skin.SetWndAlpha(200);
    window.AddText(L"No title band, and an opacity of 200.", kPaperColor);
}

constexpr struct {
    const wchar_t* name;
    void (*make)(SampleWindow&);
} kSamples[] = {
    {L"Themed frame", MakeThemed},
    {L"One-picture frame", MakeClassic},
    {L"Watermark", MakeWaterMarked},
    {L"Translucent", MakeTranslucent},
};

class WindowsPage : public Page {
    void Build() override {
        Heading(L"Open a window", 0, 0);
        for (size_t i = 0; i < std::size(kSamples); ++i)
            m_buttons[i] =
                Button(kSamples[i].name, static_cast<int>(i) * 150, kHeadingHeight, 140, [this, i] { Show(i); });
        m_closeAll = Button(L"Close all", 600, kHeadingHeight, 100, [this] { std::ranges::fill(m_windows, CImObj()); });
    }

    void Show(size_t index) {
        const POINT corner = Spot(Panel(), kSampleLeft[index % 2], kSampleTop[index / 2]).Locate();
        const RECT rect = wnd_lib::WLRect::FromSize(corner.x, corner.y, kSampleWidth, kSampleHeight);
        CImObT<SampleWindow>& window = m_windows[index];
        window = New<SampleWindow>();
        if (!window->CreateWnd(Owner()->GetWnd(), "GallerySample", WS_POPUP, 0, &rect))
            return;
        kSamples[index].make(*window);
        window->Show(TRUE);
    }

    void Visit(Tour& tour) override {
        for (const CWSCtrl& button : m_buttons)
            tour.Click(button);
        tour.Shot();
        tour.Do([this, &tour] {
            SampleWindow& window = *m_windows[0];
            const wnd_lib::WLRect before = window.GetWindowRect();
            tour.Drag(window.skin.GetRootCtrl(), Spot::FromCursor(-30, 12));
            tour.Expect("a drag moves the window",
                        [&window, before] { return window.GetWindowRect().left < before.left; });
            tour.Drag({window.skin.GetRootCtrl(), kSampleWidth - 2, 90}, Spot::FromCursor(-40, 0));
            tour.Expect("a drag of the edge sizes the window",
                        [&window] { return window.GetWindowRect().Width() < kSampleWidth; });
            tour.Click(window.skin.GetCloseBtn());
            tour.Expect("the close button closes the window", [&window] { return window.IsNotValid(); });
        });
        tour.Click(m_closeAll);
    }

    CWSCtrl m_buttons[std::size(kSamples)];
    CWSCtrl m_closeAll;
    CImObT<SampleWindow> m_windows[std::size(kSamples)];
};

const PageEntry kEntry = AddPage<WindowsPage>({
    .order = 110,
    .name = "windows",
    .title = L"Windows",
    .summary = L"One call gives a window its frame, its shape, its caption buttons, moving and sizing.",
    .icon = L"image\\gallery\\page_windows.png",
});

}  // namespace
