/*
 * Ties a slider, a spin and a progress bar to one number, and moves a sheet of pictures with two
 * scroll bars. The number edit is the hub: the slider and the spin write to it, and OnEditChange
 * carries the value on to the progress bar and the slider. A comparison there ends the round trip
 * when the slider was the source. For the scroll bars, lines, pages and track moves all end in
 * ScrollPos, which limits the position and places the sheet.
 */
#include <algorithm>

#include "Page.h"

namespace {

constexpr int kColumnWidth = 330;
constexpr int kRightColumn = 370;
constexpr int kKnobSize = 16;
constexpr int kGrooveWidth = 4;
constexpr int kSliderLength = 240;
constexpr int kBarThickness = 15;
// The view is 315 wide, so that the vertical bar of 15 beside it ends flush with the column of
// 330.
constexpr SIZE kViewSize = {kColumnWidth - kBarThickness, 380};
constexpr int kTileSize = 52;
// Twelve tiles of 52 make a sheet of 624 by 624, larger than the view both ways, so both bars have
// something to scroll.
constexpr int kTilesPerSide = 12;

constexpr const wchar_t* kPortraits[] = {
    L"image\\gallery\\avatar0.png", L"image\\gallery\\avatar1.png", L"image\\gallery\\avatar2.png",
    L"image\\gallery\\avatar4.png", L"image\\gallery\\avatar5.png", L"image\\gallery\\avatar6.png",
    L"image\\gallery\\avatar8.png",
};

class RangePage : public Page {
    void Build() override {
        BuildVolume();
        BuildEqualiser();
        BuildScrolledView();
        // Comes last, since the change of text reaches the slider and the progress bar through
        // OnEditChange, and both must exist by then.
        SetVolume(40);
    }

    /// A slider, a spin and a progress bar that all show one number.
    void BuildVolume() {
        Heading(L"One number, three controls", 0, 0, kColumnWidth);
        Label(L"Slider", 0, 40, 80);
        m_volume = AddSlider(90, 46, 0);
        m_volume->QuerySlider()->SetMarkValue(20);
        m_volume->QuerySlider()->SetMarkVisible(1);

        Label(L"Spin", 0, 80, 80);
        m_number = Place(g_skinRes->CreateEditNumber(Owner(), Panel(), 0), 90, 84, 60, 20);
        m_number->QuerySEdit()->SetFontW(kDefaultFontFace, kDefaultFontSize, FW_NORMAL, 0, 0, 0);
        m_number->QuerySEdit()->SetBoderColor(kRuleColor);
        // Three characters are enough for 100; a larger entry such as 999 is capped in
        // OnEditChange.
        m_number->QuerySEdit()->SetMaxWord(3);
        m_spin = Place(g_skinRes->CreateSpin(Owner(), Panel(), "spin_config"), 150, 84, 21, 20);
        m_spin->QuerySpin()->SetBuddyCtrl(m_number);

        Label(L"Progress", 0, 120, 80);
        m_progress = Place(g_skinRes->CreateProgress(Owner(), Panel(), "progress_config"), 90, 128, kSliderLength, 12);
        // The same maximum as the slider's, so that a value passes from one to the other unscaled.
        m_progress->QueryProgressCtrl()->SetProgressRange(100);
    }

    void BuildEqualiser() {
        Heading(L"Vertical sliders", 0, 176, kColumnWidth);
        // Seven sliders, 48 apart from x = 12, so the last starts at 300 and ends at 316, inside
        // the column.
        for (int x = 12; const int level : {72, 58, 44, 36, 50, 66, 80}) {
            IWSkinSlider* slider = AddSlider(x, 216, 1)->QuerySlider();
            slider->SetValue(level);
            // Wherever this page sets a value in code, UpdateThumb follows to bring the thumb to
            // it.
            slider->UpdateThumb(0);
            x += 48;
        }
    }

    CWSCtrl AddSlider(int x, int y, int vertical) {
        // Centres the groove under the knob: (16 - 4) / 2 = 6, so it runs from 6 to 10 across the
        // slider.
        constexpr int kNear = (kKnobSize - kGrooveWidth) / 2;
        constexpr int kFar = kNear + kGrooveWidth;
        const int length = vertical ? 212 : kSliderLength;
        const CWSCtrl ctrl = g_skinRes->CreateSlider(Owner(), Panel(), 0);
        IWSkinSlider* slider = ctrl->QuerySlider();
        slider->SetVertical(vertical);
        slider->SetMax(100);
        slider->SetThumbSize(kKnobSize);
        // The same groove with its axes swapped: 6, 0, 10, 212 when upright and 0, 6, 240, 10 when
        // level.
        if (vertical)
            slider->SetTrackRect(kNear, 0, kFar, length);
        else
            slider->SetTrackRect(0, kNear, length, kFar);
        slider->SetTrackImage(L"image\\gallery\\slider_track.png");
        slider->SetFillImage(L"image\\gallery\\slider_fill.png");
        slider->GetThumbCtrl()->QueryBtn4State()->SetStateImage(
            L"image\\gallery\\slider_thumb.png", L"image\\gallery\\slider_thumb_hover.png",
            L"image\\gallery\\slider_thumb_pressed.png", nullptr, kNoColor);
        const wchar_t* mark = L"image\\gallery\\slider_mark.png";
        slider->GetMarkCtrl()->QueryBtn4State()->SetStateImage(mark, mark, mark, nullptr, kNoColor);
        return Place(ctrl, x, y, vertical ? kKnobSize : length, vertical ? length : kKnobSize);
    }

    void BuildScrolledView() {
        Heading(L"Scroll bars", kRightColumn, 0, kColumnWidth);
        const CWSCtrl view =
            Place(g_skinRes->CreateCtrl(Owner(), Panel()), kRightColumn, kHeadingHeight, kViewSize.cx, kViewSize.cy);
        // The sheet is a child of the view, which acts as a window onto it; scrolling moves the
        // sheet and leaves its tiles where they are.
        m_sheet = g_skinRes->CreateCtrl(Owner(), view);
        m_sheet->SetFromLTWH(0, 0, kTilesPerSide * kTileSize, kTilesPerSide * kTileSize, 1);
        AddPortraits();

        m_barV = Place(g_skinRes->CreateScrollBarV(Owner(), Panel(), "scrollbarv_config"), kRightColumn + kViewSize.cx,
                       kHeadingHeight, kBarThickness, kViewSize.cy);
        m_barH = Place(g_skinRes->CreateScrollBarH(Owner(), Panel(), "scrollbarh_config"), kRightColumn,
                       kHeadingHeight + kViewSize.cy, kViewSize.cx, kBarThickness);
        // The vertical bar pages by the height of the view and the horizontal one by its width.
        // The first pair fixes the element type, so that the second can be written in bare braces.
        for (const auto& [bar, page] : {std::pair{m_barV, kViewSize.cy}, {m_barH, kViewSize.cx}}) {
            bar->QueryScrollBar()->SetMin(0);
            bar->QueryScrollBar()->SetMax(kTilesPerSide * kTileSize);
            bar->QueryScrollBar()->SetPage(page);
            bar->QueryScrollBar()->SetPos(0);
        }
    }

    void AddPortraits() {
        // Holds the loading mode for as long as it is in scope, so it has to stand before the
        // loops that load the pictures.
        const CImgLoadModeLock untinted(kImgLoadUntinted);
        for (int row = 0; row < kTilesPerSide; ++row) {
            for (int column = 0; column < kTilesPerSide; ++column) {
                // Every row starts three portraits further on in the list of seven, so no tile
                // matches the one above it: column 2 shows index 2 in row 0 and index 5 in row 1.
                const wchar_t* portrait = kPortraits[(row * 3 + column) % std::size(kPortraits)];
                // A portrait of 40 with 6 pixels on each side fills the tile of 52.
                CreatePicture(m_sheet, portrait)->SetFromLTWH(column * kTileSize + 6, row * kTileSize + 6, 40, 40, 1);
            }
        }
    }

    // Writes only the edit and leaves the other controls to OnEditChange.
    void SetVolume(int value) { m_number->QuerySEdit()->SetTextW(std::to_wstring(value).c_str()); }

    void OnEditChange(CWSCtrl edit) override {
        // Empty text counts as 0 and 250 counts as 100. Only the value passed on is capped; the
        // text stays as typed.
        const int value = std::min(_wtoi(edit->QuerySEdit()->GetTextW(0, -1)->GetStr()), 100);
        m_progress->QueryProgressCtrl()->SetProgressPos(value);
        // When the slider started the change it already has the value, and setting it again would
        // disturb a drag.
        if (value == m_volume->QuerySlider()->GetValue())
            return;
        m_volume->QuerySlider()->SetValue(value);
        m_volume->QuerySlider()->UpdateThumb(0);
    }

    // The value is changed in place before the base class sees it, so a step up from 100 stays at
    // 100.
    void OnSpinValueChange(CWSCtrl spin, int* value) override {
        *value = std::clamp(*value, 0, 100);
        Page::OnSpinValueChange(spin, value);
    }

    void OnSliderPosChange(CWSCtrl slider) override {
        const int value = slider->QuerySlider()->GetValue();
        // The equaliser's sliders are reported like this one, but must not change the number.
        if (slider == m_volume)
            SetVolume(value);
        Report(L"OnSliderPosChange", slider, std::to_wstring(value));
    }

    void OnSliderThumbDown(CWSCtrl slider) override { SetVolume(slider->QuerySlider()->GetValue()); }

    // A line is half a tile, 26 pixels.
    int ScrollLineUp(CWSCtrl bar) override { return ScrollBy(bar, -kTileSize / 2); }
    int ScrollLineDown(CWSCtrl bar) override { return ScrollBy(bar, kTileSize / 2); }
    int ScrollPageUp(CWSCtrl bar) override { return ScrollBy(bar, -bar->QueryScrollBar()->GetPage()); }
    int ScrollPageDown(CWSCtrl bar) override { return ScrollBy(bar, bar->QueryScrollBar()->GetPage()); }
    int ScrollTrack(CWSCtrl bar, int pos) override { return ScrollPos(bar, pos); }
    int ScrollBy(const CWSCtrl& bar, int distance) {
        return ScrollPos(bar, bar->QueryScrollBar()->GetPos() + distance);
    }

    // The largest position is the range less one page: 624 - 380 = 244 for the vertical bar. The
    // page must not exceed the range, or std::clamp gets its limits in the wrong order. The result
    // is 1 only if the position asked for was reached: 260 ends at 244 and gives 0.
    int ScrollPos(CWSCtrl bar, int pos) override {
        IWSkinScrollBar* range = bar->QueryScrollBar();
        range->SetPos(std::clamp(pos, 0, range->GetMax() - range->GetPage()));
        // Both positions are read back, whichever bar moved, so that the other axis keeps its
        // place. The sheet moves against the bars, hence the signs.
        m_sheet->SetPos(-m_barH->QueryScrollBar()->GetPos(), -m_barV->QueryScrollBar()->GetPos(), 1);
        m_sheet->Invalidate();
        bar->Invalidate();
        Report(L"ScrollPos", bar, std::to_wstring(range->GetPos()));
        return range->GetPos() == pos;
    }

    void Visit(Tour& tour) override {
        tour.Click({m_spin, 10, 5});
        // One step up from the 40 that Build has set, carried through the edit.
        tour.Expect("the spin has moved the slider", [this] { return m_volume->QuerySlider()->GetValue() == 41; });
        tour.Hover(m_volume->QuerySlider()->GetThumbCtrl());
        tour.Press();
        tour.Glide({m_volume, 176, 8});
        tour.Wait(150);
        tour.Release();
        // Pixel 176 of 240 lies a little above 70 percent; the exact value depends on where the
        // knob was gripped.
        tour.Expect("the progress bar has followed the slider",
                    [this] { return m_progress->QueryProgressCtrl()->GetProgressPos() > 70; });
        tour.Drag({m_barV, 6, 60}, {m_barV, 6, 130});
        tour.Expect("the portraits have scrolled", [this] { return m_sheet->GetPos().y < 0; });
    }

    CWSCtrl m_volume;
    CWSCtrl m_number;
    CWSCtrl m_spin;
    CWSCtrl m_progress;
    CWSCtrl m_sheet;
    CWSCtrl m_barV;
    CWSCtrl m_barH;
};

const PageEntry kEntry = AddPage<RangePage>({
    .order = 40,
    .name = "ranges",
    .title = L"Ranges",
    .summary = L"Sliders, a spin, a progress bar and scroll bars. The hollow mark leads back to its value.",
    .icon = L"image\\gallery\\page_ranges.png",
});

}  // namespace
