#include "Page.h"

namespace {

struct Swatch {
    const char* name;
    COLORREF color;
};

constexpr Swatch kSwatches[] = {
    {"Stock", RGB(30, 135, 220)}, {"Indigo", RGB(79, 84, 196)}, {"Violet", RGB(138, 79, 190)},
    {"Rose", RGB(214, 69, 116)},  {"Brick", RGB(204, 84, 56)},  {"Green", RGB(46, 148, 92)},
    {"Teal", RGB(0, 137, 140)},   {"Slate", RGB(44, 54, 72)},   {"Mist", RGB(176, 206, 226)},
    {"Sand", RGB(240, 200, 120)},
};
constexpr size_t kStockSwatch = 0;
constexpr size_t kDarkSwatch = 7;
constexpr size_t kLightSwatch = 9;

constexpr int kAlphaLevels[] = {0, 33, 66, 99};
constexpr int kRingWidth = 3;

class ThemePage : public Page {
    /// A button inside a ring that shows while it stands for the current setting.
    struct Choice {
        CWSCtrl button;
        CWSCtrl ring;
        std::function<bool()> isCurrent;
    };

    void Build() override {
        Heading(L"Colour", 0, 0);
        for (int x = 0; const Swatch& swatch : kSwatches) {
            m_colors.push_back(AddColor(swatch, x, kHeadingHeight));
            x += 71;
        }

        Heading(L"Built-in skins", 0, 100);
        for (int i = 0; i < kSkinBgCount; ++i)
            m_skins.push_back(AddSkin(i + 1, i % 4 * 177, 100 + kHeadingHeight + i / 4 * 68));

        Heading(L"Transparency of the navigation column", 0, 290, 328);
        for (int x = 0; const int level : kAlphaLevels) {
            AddAlpha(level, x, 290 + kHeadingHeight);
            x += 84;
        }

        Heading(L"Pictures follow the colour", 354, 290);
        BuildPreview(354, 290 + kHeadingHeight);
        ShowChoices();
    }

    CWSCtrl AddChoice(const wnd_lib::WLRect& rect, COLORREF color, std::function<void()> choose,
                      std::function<bool()> isCurrent) {
        const CWSCtrl ring = CreatePicture(Panel(), L"image\\Head\\GroupHead\\选中框.png");
        ring->QueryScale()->SetScaleParam(5, 5, 5, 5);
        Place(ring, rect.left, rect.top, rect.Width(), rect.Height());

        CWSCtrl button = g_skinRes->CreateColorButton(Owner(), Panel(), 0);
        const COLORREF hover = g_skinRes->BlendColor(color, kPaperColor, 0.15F);
        button->QueryBtnColor()->SetBkColor(color, color, hover, color);
        Place(button, rect.left + kRingWidth, rect.top + kRingWidth, rect.Width() - 2 * kRingWidth,
              rect.Height() - 2 * kRingWidth);
        OnClick(button, [this, choose = std::move(choose)] {
            choose();
            ShowChoices();
        });
        m_choices.push_back({button, ring, std::move(isCurrent)});
        return button;
    }

    CWSCtrl AddColor(const Swatch& swatch, int x, int y) {
        const auto choose = [&swatch] {
            CWSAlphaBkParam theme = g_skinRes->GetSkinColorParam();
            theme.m_color = swatch.color;
            g_skinRes->SelectSkinBg(0);
            g_skinRes->SetSkinColor(theme);
        };
        CWSCtrl button = AddChoice(wnd_lib::WLRect::FromSize(x, y, 61, 44), swatch.color, choose,
                                   [&swatch] { return g_skinRes->GetSkinColorParam().m_color == swatch.color; });
        button->SetName(swatch.name);
        button->QueryBtn()->SetToolTipStr(swatch.name);
        return button;
    }

    CWSCtrl AddSkin(int index, int x, int y) {
        const WSkinBgInfo skin = g_skinBgMgr->GetSkinInfo(index);
        CWSCtrl button = AddChoice(
            wnd_lib::WLRect::FromSize(x, y, 169, 60), skin.color, [index] { g_skinRes->SelectSkinBg(index); },
            [index] { return g_skinBgMgr->GetSkin() == index; });
        button->SetName(("Skin " + std::to_string(index)).c_str());
        const CImgLoadModeLock untinted(kImgLoadUntinted);
        CreatePicture(button, skin.mainPanel)->SetFromLTRB(0, 0, 0, 0, 1);
        return button;
    }

    void AddAlpha(int level, int x, int y) {
        const CWSCtrl button = AddChoice(
            wnd_lib::WLRect::FromSize(x, y, 76, 34), RGB(242, 242, 242),
            [level] { g_skinRes->SetSkinAlpha(static_cast<BYTE>(level)); },
            [level] { return g_skinRes->GetSkinColorParam().m_alpha == level; });
        button->QueryText()->SetTextW((L"Level " + std::to_wstring(level)).c_str());
    }

    void BuildPreview(int x, int y) {
        const CWSCtrl send = g_skinRes->CreateImageButton(Owner(), Panel(), "colorbtn_config", 0);
        Place(send, x, y + kRingWidth, 100, kButtonHeight)->QueryText()->SetTextW(L"Send 发送");
        Button(L"Cancel", x + 110, y + kRingWidth, 100);

        const auto addChecked = [&](const CWSCtrl& ctrl, const wchar_t* text, int left) {
            Place(ctrl, left, y + 46, 105, 20)->QueryText()->SetTextW(text);
            ctrl->QueryRadio()->SetCheck(1);
        };
        addChecked(g_skinRes->CreateCheckBox(Owner(), Panel(), 0, nullptr), L"Remember me", x);
        addChecked(g_skinRes->CreateRadio(Owner(), Panel(), 0, nullptr), L"Online", x + 110);

        const CWSCtrl progress =
            Place(g_skinRes->CreateProgress(Owner(), Panel(), "progress_config"), x, y + 84, 346, 12);
        progress->QueryProgressCtrl()->SetProgressRange(100);
        progress->QueryProgressCtrl()->SetProgressPos(64);
    }

    void ShowChoices() {
        for (const Choice& choice : m_choices)
            choice.ring->SetVisible(choice.isCurrent());
        Owner()->Invalidate();
    }

    void Visit(Tour& tour) override {
        tour.Shot();
        tour.Click(m_colors[kDarkSwatch]);
        tour.Expect("the dark colour is dark", [] { return !g_skinRes->IsSkinColorLight(); });
        tour.Shot("dark");
        tour.Click(m_colors[kLightSwatch]);
        tour.Expect("the light colour is light", [] { return g_skinRes->IsSkinColorLight(); });
        tour.Shot("light");
        tour.Click(m_skins.front());
        tour.Expect("the first skin is selected", [] { return g_skinBgMgr->GetSkin() == 1; });
        tour.Shot("skin");
        tour.Click(m_colors[kStockSwatch]);
    }

    std::vector<Choice> m_choices;
    std::vector<CWSCtrl> m_colors;
    std::vector<CWSCtrl> m_skins;
};

const PageEntry kEntry = AddPage<ThemePage>({
    .order = 200,
    .name = "theme",
    .title = L"Theme",
    .summary = L"One colour tints every picture, and every open window follows at once.",
    .icon = L"image\\gallery\\page_theme.png",
});

}  // namespace
