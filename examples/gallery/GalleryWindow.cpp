#include "GalleryWindow.h"

#include <algorithm>

namespace {

constexpr int kHeaderHeight = 104;
constexpr int kFooterHeight = 28;
constexpr int kNavigationWidth = 190;
constexpr int kNavigationMargin = 10;
constexpr int kTabHeight = 32;
constexpr int kTabGap = 2;
constexpr int kPageMarginX = 28;
constexpr int kPageMarginY = 20;
constexpr int kWidth = kNavigationWidth + Page::kWidth + 2 * kPageMarginX;
constexpr int kHeight = kHeaderHeight + Page::kHeight + 2 * kPageMarginY + kFooterHeight;

/// White, or dark under a light theme.
CWSCtrl CreateHeaderLabel(const CWSCtrl& parent, int size) {
    CWSCtrl label = CreateLabel(parent, L"", RGB(250, 250, 250), size);
    label->QueryText()->SetColorAdjust(1);
    return label;
}

CWSCtrl CreateTab(const CWSCtrl& column, const PageInfo& info) {
    CWSCtrl tab = g_skinRes->CreateImageButton(nullptr, column, nullptr, 0);
    tab->QueryBtn4State()->SetStateImage(nullptr, L"image\\gallery\\nav_hover.png", L"image\\gallery\\nav_selected.png",
                                         nullptr, kNoColor);
    tab->QueryScale()->SetScaleParam(4, 4, 4, 4);

    IWSkinText* caption = tab->QueryText();
    caption->SetTextW(info.title);
    caption->SetFontW(kDefaultFontFace, kDefaultFontSize + 1, FW_NORMAL);
    caption->SetColor(kTextColor);
    caption->SetFormat(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    caption->SetLeftOffset(38);
    caption->SetPressOffset(0);
    CreatePicture(tab, info.icon)->SetFromVCenterLW(12, 8, 16, 8, 1);
    return tab;
}

}  // namespace

GalleryWindow::GalleryWindow() {
    const wnd_lib::WLRect work = g_wndLib->GetMonitorRect(nullptr, MONITOR_AREA_WORK);
    const RECT rect = wnd_lib::WLRect::FromSize(work.left + std::max(work.Width() - kWidth, 0) / 2,
                                                work.top + std::max(work.Height() - kHeight, 0) / 2, kWidth, kHeight);
    CreateW(WS_EX_APPWINDOW, L"Gallery", nullptr, WS_POPUP | WS_MINIMIZEBOX | WS_CLIPCHILDREN, &rect, nullptr);
    m_skin.Create(m_hWnd, TRUE);
    m_skin.SetSkinEvent(this);
    m_skin.SetCloseOnEsc(0);

    CWSkinFrameParam frame;
    frame.m_topMostBtns = 1;
    g_skinRes->PrepareFrameWnd(&frame, &m_skin, 1, 1, 1, L"quillet gallery", L"image\\gallery\\logo_light.png",
                               kHeaderHeight, kFooterHeight, 1, 1, kWidth, kHeight);
    const CImObT<IWSkinDrawBackImageAlpha> face = frame.m_bkDraw;
    face->SetSkinBg(g_skinBgMgr->CreateBackground(WSKIN_BG_INFO_PAGE, kHeaderHeight, 0));
    face->SetBottomWeight(0.82F);

    BuildHeader();
    BuildNavigation(frame.m_clientBk);
    m_paper = CreatePicture(frame.m_clientBk, nullptr);
    m_paper->SetAcceptMouseMsg(1);
    m_paper->QueryStatic()->SetBkColor(kPaperColor);
    m_paper->SetFromLTRB(kNavigationWidth, 0, 0, 0, 1);

    const CWSCtrl line = CreateLabel(m_skin.GetRootCtrl(), L"Notifications appear here as they come.");
    line->QueryText()->SetSuffixColor(kQuietTextColor);
    line->SetFromLBRH(2 * kNavigationMargin, 0, kNavigationMargin, kFooterHeight, 1);
    SetNotificationLine(line);

    Select(m_tabs.front());
}

GalleryWindow::~GalleryWindow() {
    DestroyWindow();  // while the pages, its listeners, still exist
    SetNotificationLine({});
}

void GalleryWindow::BuildHeader() {
    const int left = kNavigationWidth + kPageMarginX;
    m_title = CreateHeaderLabel(m_skin.GetRootCtrl(), 24);
    m_title->SetFromLTRH(left, 36, kPageMarginX, 34, 1);
    m_summary = CreateHeaderLabel(m_skin.GetRootCtrl(), kDefaultFontSize + 1);
    m_summary->SetFromLTRH(left, 70, kPageMarginX, 20, 1);
}

void GalleryWindow::BuildNavigation(const CWSCtrl& client) {
    // The skin's picture shows through the column, as far as the theme's transparency lets it.
    const CWSCtrl column = CreatePicture(client, nullptr);
    column->SetAcceptMouseMsg(1);
    column->SetFromLTWB(0, 0, kNavigationWidth, 0, 1);
    column->SetTransparentBg(1);
    column->SetSkinBg(g_skinBgMgr->CreateBackground(WSKIN_BG_WINDOW, 0, 0));
    column->SetCtrlAlphaMode(IWSkinLib::CTRLALPHA_84);
    column->QueryStatic()->SetBkColor(kPaperColor);
    column->QueryStatic()->ModifyAlpha(column);

    const int room = client->GetSize().cy - 2 * kNavigationMargin;
    const int pitch = std::min(kTabHeight + kTabGap, room / static_cast<int>(AllPages().size()));
    int top = kNavigationMargin;
    for (const PageEntry& entry : AllPages()) {
        const CWSCtrl button = CreateTab(column, entry.info);
        button->SetFromLTRH(kNavigationMargin, top, kNavigationMargin, pitch - kTabGap, 1);
        button->SetSkinEvent(this);
        m_tabs.push_back({&entry, button, {}, {}});
        top += pitch;
    }
}

void GalleryWindow::Select(Tab& tab) {
    m_skin.SetCtrlFocus({});
    if (!tab.page) {
        tab.panel = g_skinRes->CreateCtrl(&m_skin, m_paper);
        tab.panel->SetFromLTRB(kPageMarginX, kPageMarginY, kPageMarginX, kPageMarginY, 1);
        tab.page = tab.entry->make();
        tab.page->Open(tab.panel);
    }
    for (const Tab& each : m_tabs) {
        each.button->QueryBtn()->SetLockState(&each == &tab ? IWSkinBtn::STATE_PRESSED : IWSkinBtn::STATE_NONE);
        each.panel->SetVisible(&each == &tab);
    }
    m_title->QueryText()->SetTextW(tab.entry->info.title);
    m_summary->QueryText()->SetTextW(tab.entry->info.summary);
    m_skin.Invalidate();
}

void GalleryWindow::OnBtnClickUp(CWSCtrl btn) {
    Reporter::OnBtnClickUp(btn);
    if (const auto tab = std::ranges::find(m_tabs, btn, &Tab::button); tab != m_tabs.end())
        Select(*tab);
}

bool GalleryWindow::PlanTour(Tour& tour, std::span<const std::string> names) {
    size_t planned = 0;
    for (Tab& tab : m_tabs) {
        if (!names.empty() && std::ranges::count(names, tab.entry->info.name) == 0)
            continue;
        ++planned;
        tour.AddPage(tab.entry->info.name, [&tour, &tab] {
            tour.Click(tab.button);
            tour.Expect("a click on its title opens the page", [&tab] { return tab.panel->GetVisible(); });
            tour.Do([&tour, &tab] {
                if (tab.page)
                    tab.page->Visit(tour);
            });
        });
    }
    return planned >= names.size();
}

LRESULT GalleryWindow::ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DESTROY)
        PostQuitMessage(0);
    return WLWnd::ProcessMessage(msg, wParam, lParam);
}
