#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Reporter.h"
#include "Tour.h"

inline constexpr COLORREF kTextColor = RGB(32, 32, 32);
inline constexpr COLORREF kQuietTextColor = RGB(92, 92, 92);
inline constexpr COLORREF kRuleColor = RGB(228, 228, 228);
inline constexpr COLORREF kPaperColor = RGB(255, 255, 255);

/// A line of text without a place yet.
CWSCtrl CreateLabel(const CWSCtrl& parent, const wchar_t* text, COLORREF color = kTextColor,
                    int size = kDefaultFontSize, int weight = FW_NORMAL);
/// A picture that lets the mouse through, without a place yet.
CWSCtrl CreatePicture(const CWSCtrl& parent, const wchar_t* path);

/// One page of the gallery, and the listener of the controls that it places. To add one, put a file into pages/:
///
///     class ClockPage : public Page {
///         void Build() override {
///             Heading(L"Time", 0, 0);
///             m_start = Button(L"Start", 0, 36, 90, [this] { ... });
///             Place(g_skinRes->CreateSlider(Owner(), Panel(), 0), 110, 36, 200, 28);
///         }
///         void Visit(Tour& tour) override { tour.Click(m_start); }
///         CWSCtrl m_start;
///     };
///     const PageEntry kEntry = AddPage<ClockPage>({.order = 50, .name = "clock", .title = L"Clock", ...});
class Page : public Reporter {
public:
    /// The size of the panel in the smallest window. It has margins around it already.
    static constexpr int kWidth = 700;
    static constexpr int kHeight = 460;
    /// The distance from the top of a heading to what follows it.
    static constexpr int kHeadingHeight = 36;
    static constexpr int kButtonHeight = 28;

    /// Builds the page, when it is first shown.
    void Open(const CWSCtrl& panel);
    /// Adds the page's own steps to the tour.
    virtual void Visit(Tour& tour) {}

    void OnBtnClickUp(CWSCtrl btn) override;

protected:
    virtual void Build() = 0;

    /// The parent of the page's controls.
    const CWSCtrl& Panel() const { return m_panel; }
    IWSkin* Owner() const { return m_panel->GetOwner(); }

    /// Gives a control its place, and this page as its listener.
    CWSCtrl Place(const CWSCtrl& ctrl, int x, int y, int width, int height);
    /// A title over a rule; without a width it reaches to the right edge.
    void Heading(const wchar_t* text, int x, int y, int width = 0);
    /// A line of quiet text, as high as a button.
    CWSCtrl Label(const wchar_t* text, int x, int y, int width);
    CWSCtrl Button(const wchar_t* text, int x, int y, int width, std::function<void()> action = {});
    /// Runs `action` at every click of a placed button.
    void OnClick(const CWSCtrl& btn, std::function<void()> action);

private:
    CWSCtrl m_panel;
    std::vector<std::pair<CWSCtrl, std::function<void()>>> m_actions;
};

struct PageInfo {
    int order;         ///< among the pages; controls come below 100
    const char* name;  ///< of its screenshots, and on the command line
    const wchar_t* title;
    const wchar_t* summary;
    const wchar_t* icon;  ///< from the program's folder, such as "image\\gallery\\page_ranges.png"
};

struct PageEntry {
    PageInfo info;
    std::unique_ptr<Page> (*make)();
};

/// Every page that has been added, in order.
const std::vector<PageEntry>& AllPages();
PageEntry AddPage(const PageEntry& entry);

template <class P>
PageEntry AddPage(const PageInfo& info) {
    return AddPage({info, []() -> std::unique_ptr<Page> { return std::make_unique<P>(); }});
}
