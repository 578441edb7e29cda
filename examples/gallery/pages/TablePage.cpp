/*
 * Fills a table of four columns with 100,000 generated rows and lets a click on a title sort them.
 * Build sets up the control, its bars and its columns before AddRows runs, and fits the scroll
 * bars and the last column afterwards, when the content is known. Each size has a second, padded
 * text for sorting besides the one on show.
 */
#include <random>

#include "Page.h"

namespace {

constexpr int kRowCount = 100'000;
constexpr int kHeaderHeight = 28;
constexpr int kRowHeight = 24;

constexpr const wchar_t* kTopics[] = {L"Trail map", L"会议纪要", L"Budget", L"旅行照片", L"Packing list", L"Timetable"};
constexpr const wchar_t* kKinds[] = {L".pdf", L".txt", L".png", L".zip"};
constexpr const wchar_t* kSenders[] = {L"林小雨", L"Odile Marsh", L"Kofi Adler", L"陈知远", L"Mira Voss"};

// The number must not have more digits than asked for, since the subtraction is unsigned and would
// wrap. Padded(7, 2) gives 07.
std::wstring Padded(unsigned number, size_t digits) {
    const std::wstring text = std::to_wstring(number);
    return std::wstring(digits - text.size(), L'0') + text;
}

class TablePage : public Page {
    void Build() override {
        m_table = Place(g_skinRes->CreateTableCtrl(Owner(), Panel(), kHeaderHeight), 0, 0, kWidth, kHeight);
        m_table->SetFromLTRB(0, 0, 0, 0, 1);
        IWSTableCtrl* table = m_table->QueryTableCtrl();
        table->SetFrameColor(kRuleColor);
        table->SetVScrollBar(1);
        table->SetHScrollBar();
        table->GetListCtrl()->SetSkinEvent(this);
        m_table->QueryListCtrl()->SetItemHeight(kRowHeight);

        std::vector<CWSTableCtrlCol> columns;
        // The widths add up to 680; FitLastColumn adjusts the last one at the end.
        for (const auto& [title, width] : {std::pair(L"File", 280), {L"From", 150}, {L"Size", 110}, {L"Sent", 140}}) {
            // The reference is good only until the next emplace_back may move the vector, so it is
            // used within this pass alone.
            CWSTableCtrlCol& column = columns.emplace_back();
            column.m_strTitle = CImObj((L" " + std::wstring(title)).c_str());
            column.m_iWidth = width;
            column.SetSingleLineFormat(DT_LEFT);
        }
        table->SetColumns(columns.data(), static_cast<int>(columns.size()), 0);

        AddRows();
        table->UpdateScrollBars();
        table->FitLastColumn();
    }

    void AddRows() {
        // With no seed given, the generator starts from its default and yields the same rows in
        // each run.
        std::minstd_rand random;
        const auto oneOf = [&](const auto& texts) { return std::wstring(texts[random() % std::size(texts)]); };
        // Held until the function returns, so that the list does not update for each of the many
        // rows.
        const CImObj delay = m_table->QueryListCtrl()->CreateDelayUpdate();
        for (int i = 0; i < kRowCount; ++i) {
            const unsigned size = 1 + random() % 900'000;
            CWSTableTextItem* row = CWSTableTextItem::New(m_table);
            row->m_clrText = kTextColor;
            row->SetTextW(0, (oneOf(kTopics) + L" " + std::to_wstring(i + 1) + oneOf(kKinds)).c_str());
            row->SetTextW(1, oneOf(kSenders).c_str());
            row->SetTextW(2, (std::to_wstring(size) + L" KB").c_str());
            // Sorting by the visible text would put 10 KB before 9 KB; 000009 and 000010 compare
            // correctly. Six digits hold the largest size, 900,000.
            row->SetSortTextW(2, Padded(size, 6).c_str());
            // Days stop at 28 so that every month has them, and the padding makes the order of the
            // text the order of the dates.
            row->SetTextW(3, (L"2024-" + Padded(1 + random() % 12, 2) + L"-" + Padded(1 + random() % 28, 2)).c_str());
            m_table->QueryListCtrl()->InsertItem(i, row, 0);
        }
    }

    void Visit(Tour& tour) override {
        // x = 330 lies in the second column, which runs from 280 to 430, hence sort column 1
        // below.
        tour.Click(Spot(m_table, 330, kHeaderHeight / 2));
        tour.Expect("a click on a title sorts", [this] { return m_table->QueryTableCtrl()->GetSortColumn({}) == 1; });
        tour.Do([this] { m_table->QueryTableCtrl()->SortByColumn(2, 1); });
        tour.Click(Spot(m_table, 100, 140));
        tour.Wheel(Spot(m_table, 100, 240), -1);
    }

    CWSCtrl m_table;
};

const PageEntry kEntry = AddPage<TablePage>({
    .order = 80,
    .name = "table",
    .title = L"Table",
    .summary = L"100,000 rows. Click a title to sort; drag between two to size a column.",
    .icon = L"image\\gallery\\page_tables.png",
});

}  // namespace
