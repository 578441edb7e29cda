#pragma once

#include <span>

#include "Page.h"

/// The main window: the pages' titles on the left, one page on the right, and the notification line below.
class GalleryWindow : public wnd_lib::WLWnd, private Reporter {
public:
    /// Creates the window, still hidden, in the middle of the screen.
    GalleryWindow();
    ~GalleryWindow() override;

    /// Adds the pages of these names to the tour, or all when there are none. Answers false for an unknown name.
    bool PlanTour(Tour& tour, std::span<const std::string> names);

    LRESULT ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    struct Tab {
        const PageEntry* entry;
        CWSCtrl button;
        CWSCtrl panel;
        std::unique_ptr<Page> page;
    };

    void BuildHeader();
    void BuildNavigation(const CWSCtrl& client);
    void Select(Tab& tab);
    void OnBtnClickUp(CWSCtrl btn) override;

    CWSkinObj m_skin;
    std::vector<Tab> m_tabs;
    CWSCtrl m_paper;
    CWSCtrl m_title;
    CWSCtrl m_summary;
};
