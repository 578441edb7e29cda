#pragma once

#include <array>

#include "wskinlib/IWSMenu.h"
#include "wskinlib/WSkinCursorCtrl.h"

class CWSMenuItemObj : public IWSMenuItem {
    IM_CLASS(CWSMenuItemObj, IWSMenuItem, "WSMENU")

    CImObj _Call(unsigned id, const CImObj& args, int& handled) override;

    CImObT<IImWStr> GetText() override { return m_core.text; }
    int GetId() override { return m_core.id; }
    CImObT<IWSMenuDesc> GetSubMenu() override { return m_core.subMenu; }
    int GetType() override { return m_core.type; }
    int IsDisabled() override { return m_core.disabled; }
    void SetDisabled(int disabled) override { _SetObj(m_core.disabled, disabled != 0); }
    int IsHidden() override { return m_core.hidden; }
    void SetHidden(int hidden) override { _SetObj(m_core.hidden, hidden != 0); }
    void SetSelectable(int selectable) override { _SetObj(m_core.selectable, selectable); }
    int IsSelectable() override { return m_core.selectable; }

    void SetIconKeyColor(COLORREF color) override { _SetObj(m_core.iconKeyColor, color); }
    COLORREF GetIconKeyColor() override { return m_core.iconKeyColor; }
    void SetIcon(const wchar_t* path) override { _SetStrW(m_icon, path); }
    CImObT<IImWStr> GetIcon() override { return m_icon; }
    void SetExtraText1(const wchar_t* text) override { _SetStrW(m_extraText1, text); }
    CImObT<IImWStr> GetExtraText1() override { return m_extraText1; }
    void SetExtraText2(const wchar_t* text) override { _SetStrW(m_extraText2, text); }
    CImObT<IImWStr> GetExtraText2() override { return m_extraText2; }
    void SetText(const wchar_t* text) override { _SetStrW(m_core.text, text); }
    void SetTextColor(COLORREF color) override { _SetObj(m_core.textColor, color); }
    COLORREF GetTextColor() override { return m_core.textColor; }
    void SetRightImage(const wchar_t* path) override { _SetStrW(m_rightImage, path); }
    CImObT<IImWStr> GetRightImage() override { return _IsNull() ? CImObT<IImWStr>() : m_rightImage; }

    void SetColors(COLORREF unused, COLORREF pressed, COLORREF hover, COLORREF normal) override;
    int HasColors() override { return m_hasColors; }
    COLORREF GetColor1() override { return m_colors[0]; }
    COLORREF GetColor2() override { return m_colors[1]; }
    COLORREF GetColor3() override { return m_colors[2]; }
    COLORREF GetColor4() override { return m_colors[3]; }
    void SetBold(int bold) override { _SetObj(m_core.bold, bold); }
    int IsBold() override { return m_core.bold; }

    void SetToolTip(const wchar_t* text, int maxWidth, int nextLine) override {
        _SetObj(m_toolTip, ToolTip{CImObj(text), maxWidth, nextLine});
    }
    CImObT<IImWStr> GetToolTipText() override { return m_toolTip.text; }
    int GetToolTipMaxWidth() override { return m_toolTip.maxWidth; }
    int GetToolTipNextLine() override { return m_toolTip.nextLine; }

    void SetInfoTip(const wchar_t* text, int tipWidth, int arrowOffset, const wchar_t* linkText, int infoId) override {
        _SetObj(m_infoTip, InfoTip{CImObj(text), tipWidth, arrowOffset, CImObj(linkText), infoId});
    }
    CImObT<IImWStr> GetInfoTipText() override { return m_infoTip.text; }
    int GetInfoTipValue1() override { return m_infoTip.width; }
    int GetInfoTipValue2() override { return m_infoTip.arrowOffset; }
    CImObT<IImWStr> GetInfoTipText2() override { return m_infoTip.linkText; }
    int GetInfoTipId() override { return m_infoTip.id; }

    void SetCursor(HCURSOR cursor, int owned) override { m_cursor.Set(_IsNull() ? nullptr : cursor, owned == 1); }
    HCURSOR GetCursor() override { return m_cursor.Get(); }
    void SetHandCursor() override;
    void ClearCursor() override { m_cursor.Set(nullptr, false); }
    void SetInfoBtnCtrl(CWSCtrl btn) override { _SetObj(m_infoBtn, std::move(btn)); }
    CWSCtrl GetInfoBtnCtrl() override { return m_infoBtn; }

    void SetLink(const wchar_t* text, int linkId) override { _SetObj(m_link, Link{CImObj(text), linkId}); }
    const wchar_t* GetLinkText() override { return m_link.text->GetStr(); }
    int GetLinkId() override { return m_link.id; }

    CImObT<IWSMenuItem> InitCommand(int id, const wchar_t* text, const wchar_t* icon, const wchar_t* extraText1,
                                    const wchar_t* extraText2, COLORREF iconKeyColor) override;
    CImObT<IWSMenuItem> InitSeparator(int id) override;
    CImObT<IWSMenuDesc> InitSubMenu(const wchar_t* text, const wchar_t* icon, int id, int selectable) override;
    CImObT<IWSMenuItem> InitIconItem(int id, const wchar_t* icon, const wchar_t* preset) override;

    void SetNewFlag(int on) override { _SetObj(m_newFlag, on); }
    int GetNewFlag() override { return m_newFlag; }
    void SetNewFlagOffset(int offset) override { _SetObj(m_newFlagOffset, offset); }
    int GetNewFlagOffset() override { return m_newFlagOffset; }

private:
    /// What every initialiser starts afresh.
    struct Core {
        WSMENU_ITEMTYPE type = WSMENU_ITEM_NONE;
        int id = -1;
        CImObT<IImWStr> text = {};
        int selectable = 0;
        CImObT<IWSMenuDesc> subMenu = {};
        COLORREF iconKeyColor = kNoColor;
        COLORREF textColor = kNoColor;
        int bold = 0;
        bool disabled = false;
        bool hidden = false;
    };

    struct ToolTip {
        CImObT<IImWStr> text;
        int maxWidth = 220;
        int nextLine = 0;
    };

    struct InfoTip {
        CImObT<IImWStr> text;
        int width = 300;
        int arrowOffset = 100;
        CImObT<IImWStr> linkText;
        int id = 0;
    };

    struct Link {
        CImObT<IImWStr> text;
        int id = 0;
    };

    /// Answers the item, or an empty reference when it is null.
    CImObT<IWSMenuItem> Init(Core core, const wchar_t* icon);
    void SetUnlessEmpty(CImObj& member, const wchar_t* text);

    Core m_core;
    CImObT<IImWStr> m_icon;
    CImObT<IImWStr> m_extraText1;
    CImObT<IImWStr> m_extraText2;
    CImObT<IImWStr> m_rightImage;
    std::array<COLORREF, 4> m_colors = {kNoColor, kNoColor, kNoColor, kNoColor};
    bool m_hasColors = false;
    ToolTip m_toolTip;
    InfoTip m_infoTip;
    Link m_link;
    CWSCursorHolder m_cursor;
    CWSCtrl m_infoBtn;
    int m_newFlag = 0;
    int m_newFlagOffset = 0;
};

class CWSMenuDescObj : public IWSMenuDesc {
    IM_CLASS(CWSMenuDescObj, IWSMenuDesc, "WSMENU")

    void _Uninit() override;
    CImObj _Call(unsigned id, const CImObj& args, int& handled) override;

    CImObT<IWSMenuItem> GetItem(int index) override;
    CImObT<IWSMenuItem> FindItem(int id) override;
    CImObT<IWSMenuItem> NewItem() override;
    CImObT<IImList> GetItemList() override { return m_items; }
    int IsAllHidden() override;
    int GetIconColumn() override { return m_iconColumn; }
    void SetIconColumn(int on) override { _SetObj(m_iconColumn, on); }

private:
    CImObT<IImList> m_items;
    int m_iconColumn = 0;
};
