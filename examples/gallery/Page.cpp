#include "Page.h"

#include <algorithm>

namespace {

constexpr int kHeadingTextHeight = 22;

std::vector<PageEntry>& Pages() {
    static std::vector<PageEntry> pages;
    return pages;
}

}  // namespace

const std::vector<PageEntry>& AllPages() {
    return Pages();
}

PageEntry AddPage(const PageEntry& entry) {
    const auto order = [](const PageEntry& page) { return page.info.order; };
    Pages().insert(std::ranges::upper_bound(Pages(), entry.info.order, {}, order), entry);
    return entry;
}

CWSCtrl CreateLabel(const CWSCtrl& parent, const wchar_t* text, COLORREF color, int size, int weight) {
    CWSCtrl label = g_skinRes->CreateStatic(nullptr, parent, 0);
    label->QueryText()->SetFontW(kDefaultFontFace, size, weight);
    label->QueryText()->SetColor(color);
    label->QueryText()->SetTextW(text);
    return label;
}

CWSCtrl CreatePicture(const CWSCtrl& parent, const wchar_t* path) {
    CWSCtrl picture = g_skinRes->CreateStaticDraw(nullptr, parent);
    picture->QueryStatic()->SetBkImageW(path);
    picture->SetProcessMouseMsg(0);
    picture->SetAcceptMouseMsg(0);
    return picture;
}

void Page::Open(const CWSCtrl& panel) {
    m_panel = panel;
    Build();
}

void Page::OnBtnClickUp(CWSCtrl btn) {
    Reporter::OnBtnClickUp(btn);
    const auto found = std::ranges::find_if(m_actions, [&](const auto& entry) { return entry.first == btn; });
    if (found == m_actions.end())
        return;
    const std::function<void()> action = found->second;  // it may add others
    action();
}

CWSCtrl Page::Place(const CWSCtrl& ctrl, int x, int y, int width, int height) {
    ctrl->SetFromLTWH(x, y, width, height, 1);
    ctrl->SetSkinEvent(this);
    return ctrl;
}

void Page::Heading(const wchar_t* text, int x, int y, int width) {
    const auto span = [&](const CWSCtrl& ctrl, int top, int height) {
        if (width > 0)
            ctrl->SetFromLTWH(x, top, width, height, 1);
        else
            ctrl->SetFromLTRH(x, top, 0, height, 1);
    };
    span(CreateLabel(m_panel, text, kTextColor, kDefaultFontSize + 1, FW_BOLD), y, kHeadingTextHeight);

    const CWSCtrl rule = CreatePicture(m_panel, nullptr);
    rule->QueryStatic()->SetBkColor(kRuleColor);
    span(rule, y + kHeadingTextHeight + 2, 1);
}

CWSCtrl Page::Label(const wchar_t* text, int x, int y, int width) {
    return Place(CreateLabel(m_panel, text, kQuietTextColor), x, y, width, kButtonHeight);
}

CWSCtrl Page::Button(const wchar_t* text, int x, int y, int width, std::function<void()> action) {
    CWSCtrl btn = Place(g_skinRes->CreateImageButton(Owner(), m_panel, "btn_config1", 0), x, y, width, kButtonHeight);
    btn->QueryText()->SetTextW(text);
    if (action)
        OnClick(btn, std::move(action));
    return btn;
}

void Page::OnClick(const CWSCtrl& btn, std::function<void()> action) {
    m_actions.emplace_back(btn, std::move(action));
}
