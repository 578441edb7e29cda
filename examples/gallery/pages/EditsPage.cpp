#include "Page.h"

namespace {

constexpr int kColumnWidth = 330;
constexpr int kRightColumn = 370;
constexpr int kLabelWidth = 100;
constexpr int kRowHeight = 40;
constexpr int kPadding = 6;

class EditsPage : public Page {
    void Build() override {
        int y = kHeadingHeight;
        Heading(L"Text", 0, 0, kColumnWidth);
        m_name = Field(L"Name", 0, y, NewEdit());
        Field(L"With a hint", 0, y += kRowHeight, NewEdit())->QuerySEdit()->SetNoFocusTipW(L"搜索联系人 Search");
        Field(L"Bold", 0, y += kRowHeight, g_skinRes->CreateEdit(Owner(), Panel(), 1), L"Weekend hiking");
        Field(L"Right-aligned", 0, y += kRowHeight, NewEdit(), L"1,024.00")->QuerySEdit()->SetFormat(DT_RIGHT);
        IWSEdit* fixed = Field(L"Read-only", 0, y += kRowHeight, NewEdit(), L"Select and copy me")->QuerySEdit();
        fixed->SetReadOnly(1);
        fixed->SetBkColor(RGB(246, 246, 246));

        Heading(L"History", 0, y += 2 * kRowHeight - 12, kColumnWidth);
        Label(L"Of the name", 0, y += kHeadingHeight, kLabelWidth);
        Button(L"Undo", kLabelWidth, y, 80, [this] { m_name->QuerySEdit()->CmdBackward(); });
        Button(L"Redo", kLabelWidth + 88, y, 80, [this] { m_name->QuerySEdit()->CmdForward(); });

        y = kHeadingHeight;
        Heading(L"Secrets and limits", kRightColumn, 0);
        Field(L"Password", kRightColumn, y, g_skinRes->CreateEditPwd(Owner(), Panel()), L"correct horse");
        m_short = Field(L"Eight at most", kRightColumn, y += kRowHeight, NewEdit());
        m_short->QuerySEdit()->SetMaxWord(8);
        m_code = Field(L"Six digits", kRightColumn, y += kRowHeight, g_skinRes->CreateEditNumber(Owner(), Panel(), 0));
        m_code->QuerySEdit()->SetFontW(kDefaultFontFace, 16, FW_BOLD, 0, 0, 0);
        m_code->QuerySEdit()->SetBoderColor(m_name->QuerySEdit()->GetBoderColor());
        m_code->QuerySEdit()->SetMaxWord(6);
    }

    CWSCtrl NewEdit() { return g_skinRes->CreateEdit(Owner(), Panel(), 0); }

    CWSCtrl Field(const wchar_t* label, int x, int y, const CWSCtrl& edit, const wchar_t* text = L"") {
        Label(label, x, y, kLabelWidth);
        edit->QuerySEdit()->SetEdgeWidth(kPadding);
        edit->QuerySEdit()->SetTextW(text);
        return Place(edit, x + kLabelWidth, y, kColumnWidth - kLabelWidth, kButtonHeight);
    }

    int OnEditCanInsertByCursor(CWSCtrl edit, const wchar_t* text, int pos, CImObT<IImWStr>* replacement) override {
        return edit != m_code || std::wstring_view(text).find_first_not_of(L"0123456789") == std::wstring_view::npos;
    }

    void Visit(Tour& tour) override {
        tour.Click(m_code);
        tour.Type(L"20a48");
        tour.Click(m_short);
        tour.Type(L"Juniper Road");
        tour.Click(m_name);
        tour.Type(L"林小雨 Xiaoyu Lin");
        for (int i = 0; i < 3; ++i)
            tour.Key(VK_LEFT, VK_SHIFT);
        tour.Expect("the listener and the limit filter what is typed", [this] {
            return m_code->QuerySEdit()->GetCurLen() == 4 && m_short->QuerySEdit()->GetCurLen() == 8;
        });
        tour.Shot();
        tour.RightClick(m_name);
        tour.Wait(200);
        tour.Shot("menu");
        tour.Key(VK_ESCAPE);
    }

    CWSCtrl m_name;
    CWSCtrl m_short;
    CWSCtrl m_code;
};

const PageEntry kEntry = AddPage<EditsPage>({
    .order = 30,
    .name = "edits",
    .title = L"Edits",
    .summary = L"One line of text with undo, the clipboard, an input method and a context menu.",
    .icon = L"image\\gallery\\page_edits.png",
});

}  // namespace
