#include "Page.h"

namespace {

constexpr int kSectionHeight = 150;
constexpr int kInfoSize = 15;

class TipsPage : public Page {
    void Build() override {
        Heading(L"Tooltips", 0, 0);
        Button(L"Short", 0, kHeadingHeight, 100)->QueryBtn()->SetToolTipStrW(L"发送 Send");
        m_tipped = Button(L"Wrapped", 112, kHeadingHeight, 100);
        m_tipped->QueryBtn()->SetToolTipStrW(L"提示文字按照按钮指定的宽度自动换行，然后淡入。");

        Heading(L"Info tips", 0, kSectionHeight);
        m_info = InfoButton(L"Who can find me by phone number", 0);
        m_info->QueryInfoBtn()->SetTipText(L"Only people who already have\nyour number can find you by it.");
        m_info->QueryInfoBtn()->SetLinkText(L"了解更多 Learn more");
        IWSkinInfoBtn* above = InfoButton(L"A balloon can open upwards, too", 370)->QueryInfoBtn();
        above->SetTipText(L"It stays while the cursor is on it.");
        above->SetTipAbove(1);

        Heading(L"Message tips", 0, 2 * kSectionHeight);
        m_save = Button(L"Save", 0, 2 * kSectionHeight + kHeadingHeight, 100, [this] {
            const wnd_lib::WLRect rect = m_save->GetRect();
            wnd_lib::WLPoint beside(rect.right + 12, (rect.top + rect.bottom) / 2);
            Owner()->GetWnd().ClientToScreen(&beside);
            g_tipLib->ShowTip(Owner()->GetWnd(), L"已保存 Your changes are saved", WSMSGTIP_LEFT | WSMSGTIP_VCENTER,
                              &beside);
        });
    }

    CWSCtrl InfoButton(const wchar_t* label, int x) {
        constexpr int kLabelWidth = 210;
        constexpr int kTop = kSectionHeight + kHeadingHeight;
        Label(label, x, kTop, kLabelWidth);
        CWSCtrl button = Place(g_skinRes->CreateInfoButton(Owner(), Panel(), "definfobtn"), x + kLabelWidth,
                               kTop + (kButtonHeight - kInfoSize) / 2, kInfoSize, kInfoSize);
        button->QueryInfoBtn()->SetTipWidth(250);
        return button;
    }

    void Visit(Tour& tour) override {
        tour.Hover(m_tipped);
        tour.Wait(1200);
        tour.Shot("tooltip");
        tour.Click(m_save);
        tour.Hover(m_info);
        tour.Wait(900);
        tour.Expect("the balloon and the message are up",
                    [this] { return m_info->QueryInfoBtn()->GetTipWnd() && g_tipLib->IsTipShown(); });
        tour.Shot();
        tour.Do([] { g_tipLib->CloseTip(); });
    }

    CWSCtrl m_tipped;
    CWSCtrl m_info;
    CWSCtrl m_save;
};

const PageEntry kEntry = AddPage<TipsPage>({
    .order = 100,
    .name = "tips",
    .title = L"Tips",
    .summary = L"Tooltips, balloons with a link, and a notice that fades by itself.",
    .icon = L"image\\gallery\\page_tips.png",
});

}  // namespace
