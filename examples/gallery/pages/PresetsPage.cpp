/*
 * Lays out the rows of two tables as live controls in a grid, one control per named preset, with
 * the name printed below it. Build makes both views and both tabs once and ends in Show, which
 * from then on only flips visibility and the look of the tabs. On the way in, AddView turns a
 * row's index into a cell, AddSample fills that cell, and Make picks the factory call that suits
 * the sample's kind. A further preset of a known kind therefore needs no more than a row in a
 * table.
 */
#include <algorithm>
#include <string>

#include "Page.h"

namespace {

// Five cells of 140 give a grid 700 pixels wide.
constexpr int kColumns = 5;
constexpr int kCellWidth = 140;
constexpr int kNameHeight = 16;
constexpr int kViewTop = 40;
constexpr int kTabWidth = 120;
constexpr int kTabGap = 8;
// How far the coloured ground sticks out on each side: a 30 by 30 sample stands on a ground of 38
// by 38.
constexpr int kGroundMargin = 4;

/// What makes the control that shows a preset.
enum class Kind { kButton, kIconButton, kCheckBox, kRadio, kColumnLabel, kProgress, kSpin, kBarV, kBarH, kPanel };

/// One preset, on a control of a kind that takes it.
struct Sample {
    // Serves twice, as the key that the factory looks up and as the text of the label, so it must
    // not be null.
    const char* preset;
    Kind kind = Kind::kButton;
    SIZE size = {72, 24};
    // Null leaves the text of the control alone, and then the control is never asked for a text
    // object.
    const wchar_t* caption = nullptr;
    /// A look without a normal picture shows only under the mouse.
    bool hovered = false;
    /// A light look, made for the theme-coloured title band, is shown on that colour.
    bool onTheme = false;
};

/// Room for a sample above its name.
struct Cell {
    // The name starts 2 pixels below this height, and the rest of the cell has to hold it.
    int sampleHeight;
    int height;
};

// The sample takes 32, the gap 2 and the name 16, which makes 50 of 52 and leaves 2 pixels before
// the next row.
constexpr Cell kButtonCell = {32, 52};
// 56 is the height of the vertical scroll bars, the tallest samples in the table.
constexpr Cell kOtherCell = {56, 76};

constexpr const wchar_t* kSend = L"Send";

// Names that are the same as another, such as "btn_login", are left out.
constexpr Sample kButtonSamples[] = {
    {"btn_config1", Kind::kButton, {72, 24}, kSend},
    {"btn_config3", Kind::kButton, {72, 24}, kSend},
    {"btn_config4", Kind::kButton, {72, 24}, kSend},
    {"colorbtn_config", Kind::kButton, {72, 24}, kSend},
    {"btn_chatmsgtip", Kind::kButton, {72, 24}, kSend},
    {"btn_chattip", Kind::kButton, {72, 24}, kSend},
    {"dropbtn_left", Kind::kButton, {56, 24}, kSend},
    {"dropbtn_right", Kind::kButton, {18, 24}},
    {"qvchat_title_bk", Kind::kButton, {72, 24}, L"Title"},
    {"chat_midbar_icon_bk2", Kind::kButton, {72, 24}, kSend, true},
    {"btn_sys_tab", Kind::kButton, {48, 26}, L"Tab", true},
    {"btn_maindlg_toolicon", Kind::kButton, {24, 24}, nullptr, true, true},
    {"btn_appmanager_toolicon", Kind::kButton, {24, 24}, nullptr, true, true},
    {"btn_headback", Kind::kButton, {30, 30}},
    {"btn_headstatic", Kind::kButton, {30, 30}},
    {"btn_headstatic_trans", Kind::kButton, {30, 30}},
    {"btn_headframe", Kind::kButton, {30, 30}},
    {"definfobtn", Kind::kButton, {15, 15}},
    {"btn_chattip_close", Kind::kIconButton, {16, 16}},
    {"btn_accountlist", Kind::kButton, {16, 16}},
    {"btn_min", Kind::kButton, {30, 30}, nullptr, false, true},
    {"btn_max", Kind::kButton, {30, 30}, nullptr, false, true},
    {"btn_restore", Kind::kButton, {30, 30}, nullptr, false, true},
    {"btn_close", Kind::kButton, {30, 30}, nullptr, false, true},
    {"btn_topmost", Kind::kButton, {30, 30}},
    {"btn_min_chat", Kind::kButton, {30, 30}},
    {"btn_max_chat", Kind::kButton, {30, 30}},
    {"btn_restore_chat", Kind::kButton, {30, 30}},
    {"btn_close_chat", Kind::kButton, {30, 30}},
    {"btn_not_topmost", Kind::kButton, {30, 30}},
    {"btn_fix_min", Kind::kButton, {30, 30}, nullptr, false, true},
    {"btn_update_hist", Kind::kButton, {30, 30}, nullptr, false, true},
    {"btn_change_skin", Kind::kButton, {30, 30}, nullptr, false, true},
    {"btn_msglog_first", Kind::kButton, {22, 22}},
    {"btn_msglog_prev", Kind::kButton, {22, 22}},
    {"btn_msglog_next", Kind::kButton, {22, 22}},
    {"btn_msglog_last", Kind::kButton, {22, 22}},
    {"listlabel_config", Kind::kColumnLabel, {96, 24}, L"Name"},
};

// These kinds need the taller cell, or a view of their own would gain nothing. In the last row an
// octal escape ends after three digits, so the name closes with the plain characters 40.
constexpr Sample kOtherSamples[] = {
    {"chkbox_config", Kind::kCheckBox, {96, 20}, L"Check box"},
    {"chkbox_nconfig", Kind::kCheckBox, {96, 20}, L"Check box"},
    {"radio_config", Kind::kRadio, {96, 20}, L"Radio"},
    {"radio_nconfig", Kind::kRadio, {96, 20}, L"Radio"},
    {"progress_config", Kind::kProgress, {120, 12}},
    {"spin_config", Kind::kSpin, {21, 20}},
    {"scrollbarv_config", Kind::kBarV, {15, 56}},
    {"scrollbarv_config3", Kind::kBarV, {12, 56}},
    {"scrollbarh_config", Kind::kBarH, {120, 15}},
    {"scrollbarh_config3", Kind::kBarH, {120, 12}},
    {"static_bk", Kind::kPanel, {120, 28}},
    {"static_Pagebk", Kind::kPanel, {120, 28}},
    {"static_Pagebk_audio", Kind::kPanel, {120, 28}},
    {"static_listlabel", Kind::kPanel, {120, 24}},
    {"static_midbar", Kind::kPanel, {120, 24}},
    // "static_头像40" in code page 936
    {"static_\315\267\317\36140", Kind::kPanel, {30, 30}},
};

/// The presets of the factory, each under its name, in two views.
class PresetsPage : public Page {
    void Build() override {
        m_views[0] = AddView(kButtonSamples, kButtonCell);
        m_views[1] = AddView(kOtherSamples, kOtherCell);
        m_tabs[0] = Button(L"Buttons", 0, 0, kTabWidth, [this] { Show(0); });
        m_tabs[1] = Button(L"Other controls", kTabWidth + kTabGap, 0, kTabWidth, [this] { Show(1); });
        // Has to come last, because Show touches both views and both tabs.
        Show(0);
    }

    // Taking the array by reference keeps its length in N, so tables of different lengths can
    // share this code without an end marker.
    template <size_t N>
    CWSCtrl AddView(const Sample (&samples)[N], const Cell& cell) {
        // The samples are created on this view and not on the panel, so that hiding the view hides
        // them all at once.
        const CWSCtrl view = g_skinRes->CreateCtrl(Owner(), Panel());
        view->SetFromLTRB(0, kViewTop, 0, 0, 1);
        for (size_t i = 0; i < N; ++i) {
            // Cells fill row by row: in the button view, index 7 lands in column 2 of row 1, at x
            // = 280 and y = 52.
            const int x = static_cast<int>(i % kColumns) * kCellWidth;
            const int y = static_cast<int>(i / kColumns) * cell.height;
            AddSample(view, samples[i], cell, x, y);
        }
        return view;
    }

    void AddSample(const CWSCtrl& view, const Sample& sample, const Cell& cell, int x, int y) {
        // Centred in the cell: a sample 72 wide starts 34 pixels in.
        const int left = x + (kCellWidth - sample.size.cx) / 2;
        // The cast gives std::max two arguments of one type. A sample taller than its room starts
        // at the top of the cell instead of above it; one of 24 in a room of 32 starts 4 down.
        const int top = y + std::max(0, cell.sampleHeight - static_cast<int>(sample.size.cy)) / 2;
        // The ground is made before the control because the control has to appear on top of it.
        if (sample.onTheme) {
            const CWSCtrl ground = CreatePicture(view, nullptr);
            // The theme colour is read once, while the page is built.
            ground->QueryStatic()->SetBkColor(g_skinRes->GetSkinColorParam().m_color);
            ground->SetFromLTWH(left - kGroundMargin, top - kGroundMargin, sample.size.cx + 2 * kGroundMargin,
                                sample.size.cy + 2 * kGroundMargin, 1);
        }
        const CWSCtrl ctrl = Make(view, sample);
        if (sample.caption)
            ctrl->QueryText()->SetTextW(sample.caption);
        // The lock holds the hover look in place with no mouse near. It goes through the button
        // interface, so set the flag only on samples that are buttons.
        if (sample.hovered)
            ctrl->QueryBtn()->SetLockState(IWSkinBtn::STATE_HOVER);
        ctrl->SetFromLTWH(left, top, sample.size.cx, sample.size.cy, 1);

        const std::wstring name = g_strHelp->Widen(sample.preset);
        const CWSCtrl label = CreateLabel(view, name.c_str(), kQuietTextColor, kDefaultFontSize - 1);
        // The label spans the whole cell and not just the sample, since most names are far wider
        // than a button of 30.
        label->SetFromLTWH(x, y + cell.sampleHeight + 2, kCellWidth, kNameHeight, 1);
    }

    // Some factory calls take the preset themselves. Check boxes, radios and panels are created
    // bare and get theirs from Loaded.
    CWSCtrl Make(const CWSCtrl& view, const Sample& sample) {
        const char* preset = sample.preset;
        switch (sample.kind) {
        case Kind::kCheckBox:
            return Loaded(g_skinRes->CreateCheckBox(Owner(), view, 0, nullptr), preset);
        case Kind::kRadio:
            return Loaded(g_skinRes->CreateRadio(Owner(), view, 0, nullptr), preset);
        case Kind::kIconButton:
            return g_skinRes->CreateIconButton(Owner(), view, preset);
        case Kind::kColumnLabel:
            return g_skinRes->CreateListLabelBtn(Owner(), view, preset);
        case Kind::kProgress: {
            const CWSCtrl progress = g_skinRes->CreateProgress(Owner(), view, preset);
            // At 60 of 100 both the filled and the empty part of the look can be seen.
            progress->QueryProgressCtrl()->SetProgressRange(100);
            progress->QueryProgressCtrl()->SetProgressPos(60);
            return progress;
        }
        case Kind::kSpin:
            return g_skinRes->CreateSpin(Owner(), view, preset);
        case Kind::kBarV:
        // Both directions share the numbers below: a page of 40 at position 20 covers 20 to 60 of
        // 100, so track shows on either side of the thumb.
        case Kind::kBarH: {
            const CWSCtrl bar = sample.kind == Kind::kBarV ? g_skinRes->CreateScrollBarV(Owner(), view, preset)
                                                           : g_skinRes->CreateScrollBarH(Owner(), view, preset);
            bar->QueryScrollBar()->SetMin(0);
            bar->QueryScrollBar()->SetMax(100);
            bar->QueryScrollBar()->SetPage(40);
            bar->QueryScrollBar()->SetPos(20);
            return bar;
        }
        case Kind::kPanel:
            return Loaded(g_skinRes->CreateStaticDraw(Owner(), view), preset);
        // Serves kButton, and also a kind that is added to the enum without a case here.
        default:
            return g_skinRes->CreateImageButton(Owner(), view, preset, 0);
        }
    }

    // Hands the control back so that Make can create, load and return in one expression.
    static CWSCtrl Loaded(const CWSCtrl& ctrl, const char* preset) {
        ctrl->LoadConfig(preset);
        return ctrl;
    }

    // Expects 0 or 1. Each pass sets one view and its tab together, so one view shows while the
    // other hides, and the tab of the visible view stays locked in its pressed look.
    void Show(int index) {
        for (int i = 0; i < 2; ++i) {
            m_views[i]->SetVisible(i == index);
            m_tabs[i]->QueryBtn()->SetLockState(i == index ? IWSkinBtn::STATE_PRESSED : IWSkinBtn::STATE_NONE);
        }
        Panel()->Invalidate();
    }

    void Visit(Tour& tour) override {
        // Taken before the first click, so it shows the view that Build left open.
        tour.Shot();
        tour.Click(m_tabs[1]);
        tour.Expect("the other presets show", [this] { return m_views[1]->GetVisible() != 0; });
        tour.Shot("others");
    }

    CWSCtrl m_views[2];
    CWSCtrl m_tabs[2];
};

// Runs during static initialisation, so defining the constant is what registers the page. The
// unnamed namespace lets every page here call its entry kEntry.
const PageEntry kEntry = AddPage<PresetsPage>({
    .order = 95,
    .name = "presets",
    .title = L"Presets",
    .summary = L"Every look that the factory knows by name, on a control that takes it.",
    .icon = L"image\\gallery\\page_buttons.png",
});

}  // namespace
