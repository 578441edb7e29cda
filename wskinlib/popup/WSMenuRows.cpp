#include "popup/WSMenuRows.h"

#include <algorithm>

#include "corvane/imgmgr.h"
#include "popup/Picture.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/IWSkinStatic.h"
#include "wskinlib/WSkinCursorCtrl.h"

using wnd_lib::WLRect;
using wnd_lib::WLSize;

namespace {

constexpr int kIconColumnWidth = 30;
constexpr int kTextIndent = 10;
constexpr int kSeparatorHeight = 6;
constexpr int kSeparatorIndent = 11;
/// From the right edge of a row to its arrow, info button, picture or link.
constexpr int kRightMargin = 2;
constexpr int kArrowRoom = 10;
constexpr int kInfoButtonWidth = 15;
constexpr int kInfoButtonGap = 20;

constexpr UINT kTextFormat = DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS | DT_END_ELLIPSIS;
constexpr COLORREF kDisabledTextColor = RGB(150, 150, 150);
constexpr COLORREF kLinkColor = RGB(0, 0, 255);

WLSize SizeOfPicture(const CWSCtrl& picture) {
    return picture->QueryStatic()->GetBkImage().GetSize();
}

int TextWidth(const CWSCtrl& ctrl, const wchar_t* text) {
    SIZE size = {};
    ctrl->QueryText()->CalcTextSizeW(text, &size);
    return size.cx;
}

void SetToolTip(const CWSCtrl& btn, IWSMenuItem& item) {
    if (item.GetToolTipText()->IsEmpty())
        return;
    btn->QueryBtn()->SetToolTipStrW(item.GetToolTipText()->GetStr());
    btn->QueryBtn()->SetToolTipMaxWidth(item.GetToolTipMaxWidth());
    btn->QueryBtn()->SetToolTipSupportNextLine(item.GetToolTipNextLine());
}

/// A host's preset call-back may end the menu half-way; the handles then turn null and nothing more is made.
class RowBuilder {
public:
    RowBuilder(CWSCtrl area, int iconColumn, const MenuRowStyle& style)
        : m_area(std::move(area)), m_iconColumn(iconColumn), m_style(style) {}

    void Add(IWSMenuItem& item) {
        switch (item.GetType()) {
        case WSMENU_ITEM_SEPARATOR:
            return AddSeparator();
        case WSMENU_ITEM_ICON:
            return AddIconRow(item);
        case WSMENU_ITEM_COMMAND:
        case WSMENU_ITEM_SUBMENU:
            return AddTextRow(item);
        default:
            return;
        }
    }

    MenuRows Finish(ImStlVector items) {
        return {{m_widest, m_y - m_style.gap}, std::move(m_senders), std::move(items)};
    }

private:
    void AddSeparator() {
        const CWSCtrl band = g_skinRes->CreateStaticDraw(m_area->GetOwner(), m_area);
        band->SetFromLTRH(m_iconColumn ? kSeparatorIndent : 0, m_y + 2, 0, 4, 1);
        AddPicture(band, L"image\\NewIcon\\mainpad\\line.png")->SetFromVCenterLR(0, 1, 0, 0, 1);
        m_y += kSeparatorHeight;
    }

    CWSCtrl AddRowButton() {
        const CWSCtrl row = g_skinRes->CreateImageButton(m_area->GetOwner(), m_area, nullptr, 0);
        row->SetFromLTRH(0, m_y, 0, m_style.height, 1);
        m_senders.push_back(row);
        m_y += m_style.height + m_style.gap;
        return row;
    }

    void AddIconRow(IWSMenuItem& item) {
        const CWSCtrlGuard row(AddRowButton());
        const wnd_lib::WLHeld<CImObT<IImWStr>> icon(item.GetIcon());
        if (icon->IsEmpty())
            return;
        const std::string preset = g_strHelp->Narrow(item.GetText()->GetStr());
        const CWSCtrl btn = g_skinRes->CreateIconButton(row->GetOwner(), row, preset.c_str());
        SetToolTip(btn, item);
        const wchar_t* path = icon->GetStr();
        btn->QueryIconBtn()->SetIcon(path, path, path, path, kNoColor);
        btn->SetId(kMenuIconButton);
        btn->SetUserObj(item._ThisObj());
        m_senders.push_back(btn);

        CImg image;
        image.SetW(path);
        const WLSize border = preset.empty() ? WLSize() : WLSize(4, 2);
        btn->SetFromLTWH(0, 0, image.GetWidth() + border.cx, image.GetHeight() + border.cy, 1);
        m_widest = std::max<int>(m_widest, image.GetWidth() + border.cx);
    }

    void AddTextRow(IWSMenuItem& item) {
        const bool opensSubMenu = item.GetType() == WSMENU_ITEM_SUBMENU;
        const CWSCtrlGuard row(AddRowButton());
        row->SetId(opensSubMenu ? kMenuSubMenuRow : kMenuCommandRow);
        row->SetUserObj(item._ThisObj());
        SetToolTip(row, item);
        row->QueryCursor()->SetCursor(item.GetCursor(), 0);
        SetRowLook(row, item);
        AddIcon(row, item);

        int width = AddText(row, item) + m_style.rightGap;
        // The arrow, the info button and the link share the end of the row, and the last of them sets its room.
        int endRoom = opensSubMenu ? AddArrow(row) : 0;
        if (!item.GetInfoTipText()->IsEmpty()) {
            endRoom = AddInfoButton(row, item);
            width += kInfoButtonGap;
        }
        AddBadge(row, item);
        width += AddRightImage(row, item);
        if (!g_strHelp->IsEmpty(item.GetLinkText()))
            endRoom = AddLink(row, item.GetLinkText());
        m_widest = std::max(m_widest, width + endRoom);
    }

    void SetRowLook(const CWSCtrl& row, IWSMenuItem& item) const {
        const bool menuColors = std::ranges::any_of(m_style.colors, [](COLORREF color) { return color != kNoColor; });
        if (menuColors || item.HasColors()) {
            const auto [unused, pressed, hover, normal] =
                menuColors ? m_style.colors
                           : std::array{item.GetColor1(), item.GetColor2(), item.GetColor3(), item.GetColor4()};
            row->QueryBtn()->SetBtnDraw(g_skinRes->NewBtnDrawColor(), 0);
            row->QueryBtnColor()->SetBkColor(normal, pressed, hover, normal);
            return;
        }
        const wchar_t* highlight = item.IsDisabled() ? L"" : L"image\\NewIcon\\chatWindow\\textbtn\\menu_hover.png";
        row->QueryBtn4State()->SetStateImage(L"", highlight, highlight, L"", kNoColor);
        row->QueryScale()->SetScaleParam(3, 3, 3, 3);
    }

    void AddIcon(const CWSCtrl& row, IWSMenuItem& item) const {
        if (item.GetIcon()->IsEmpty())
            return;
        const CWSCtrl icon = AddPicture(row, item.GetIcon()->GetStr(), item.GetIconKeyColor());
        if (m_iconColumn != 1) {
            icon->SetFromVCenterLW(2, 5, 11, 5, 1);
            return;
        }
        const WLRect box = WLRect(0, 0, kIconColumnWidth - 5, m_style.height).Deflate(1, 1, 1, 1);
        const WLSize size = SizeOfPicture(icon);
        const WLRect place = g_imgMgr->FitIntoBox(box.Width(), box.Height(), size.cx, size.cy);
        icon->SetFromLTWH(box.left + place.left, box.top + place.top, place.Width(), place.Height(), 1);
    }

    /// Answers the width of the row up to the end of the text's right inset.
    int AddText(const CWSCtrl& row, IWSMenuItem& item) const {
        const CImObT<IImWStr> text = item.GetText();
        const CWSCtrl label = g_skinRes->CreateStatic(row->GetOwner(), row, item.IsBold());
        IWSkinText* caption = label->QueryText();
        caption->SetFormat(kTextFormat);
        if (const COLORREF color = item.IsDisabled() ? kDisabledTextColor : item.GetTextColor(); color != kNoColor)
            caption->SetColor(color);
        caption->SetTextW(text->GetStr());

        const int left = (m_iconColumn == 1 ? kIconColumnWidth : 0) + kTextIndent + m_style.textLeft;
        label->SetFromLTRB(left, 0, m_style.textRight, 0, 1);
        return left + TextWidth(label, text->GetStr()) + m_style.textRight;
    }

    // Each of these answers the room that it takes at the end of the row.

    static int AddArrow(const CWSCtrl& row) {
        AddPicture(row, L"image\\MenuBackGround\\MenuPic_RHint.png")->SetFromVCenterRW(kRightMargin, 4, 7, 3, 1);
        return kArrowRoom;
    }

    int AddInfoButton(const CWSCtrl& row, IWSMenuItem& item) {
        const CWSCtrl btn = g_skinRes->CreateInfoButton(row->GetOwner(), row, "definfobtn");
        btn->SetFromVCenterRW(kRightMargin, 7, kInfoButtonWidth, 8, 1);
        IWSkinInfoBtn* tip = btn->QueryInfoBtn();
        tip->SetArrowOffset(item.GetInfoTipValue2());
        tip->SetTipWidth(item.GetInfoTipValue1());
        tip->SetTipText(item.GetInfoTipText()->GetStr());
        tip->SetLinkText(item.GetInfoTipText2()->GetStr());
        tip->SetHideOnPress(1);
        item.SetInfoBtnCtrl(btn);
        m_senders.push_back(btn);
        return kInfoButtonWidth;
    }

    int AddRightImage(const CWSCtrl& row, IWSMenuItem& item) const {
        if (item.GetRightImage()->IsEmpty())
            return 0;
        const CWSCtrl picture = AddPicture(row, item.GetRightImage()->GetStr());
        const WLSize size = SizeOfPicture(picture);
        const int half = std::min<int>(size.cy, m_style.height) / 2;
        picture->SetFromVCenterRW(kRightMargin, half, size.cx, half, 1);
        return size.cx;
    }

    int AddLink(const CWSCtrl& row, const std::wstring& text) {
        const CWSCtrl link = g_skinRes->CreateLinkButton(row->GetOwner(), row);
        link->QueryStringBtn()->SetText(text.c_str(), DT_CENTER | DT_VCENTER | DT_SINGLELINE, kLinkColor, kLinkColor,
                                        kLinkColor);
        link->QueryStringBtn()->SetAlwaysUnderline(1);
        const int width = TextWidth(link, text.c_str());
        link->SetFromRTWB(kRightMargin, 0, width, 0, 1);
        m_senders.push_back(link);
        return width;
    }

    static void AddBadge(const CWSCtrl& row, IWSMenuItem& item) {
        if (!item.GetNewFlag())
            return;
        const CWSCtrl badge = AddPicture(row, L"image\\NewIcon\\menuicon\\new.png");
        badge->SetFromVCenterLW(item.GetNewFlagOffset() + 8, 7, 27, 7, 1);
    }

    CWSCtrl m_area;
    int m_iconColumn;
    MenuRowStyle m_style;
    int m_y = 0;
    int m_widest = 0;
    std::vector<CWSCtrl> m_senders;
};

}  // namespace

MenuRows BuildMenuRows(const CWSCtrl& area, const CImObT<IWSMenuDesc>& desc, const MenuRowStyle& style) {
    // A preset of a row may be a host's code.
    wnd_lib::WLHeld<RowBuilder> builder(area, desc->GetIconColumn(), style);
    wnd_lib::WLHeld<ImStlVector> items(desc->GetItemList()->Snapshot());
    for (const CImObj& value : items) {
        const wnd_lib::WLHeld<CImObT<IWSMenuItem>> item(value);
        if (!item->IsHidden())
            builder.Add(*item);
    }
    return builder.Finish(std::move(items));
}
