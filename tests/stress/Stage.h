#pragma once

#include <memory>

#include "Dice.h"
#include "wskinlib/quillet.h"

/// A framed window that the `Host` hears. Any of its operations may be cut short by a call-out that closes it.
class Stage {
public:
    Stage() = default;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage() { Close(); }

    /// Chance decides on the frame, the shadow, layered painting, and whether a script holds the skin.
    void Open(Dice& dice, SIZE size);
    bool IsOpen() const { return Handle() && Root().IsNotNull(); }
    void Close();
    /// The two halves of `Close`, which a host may take in either order.
    void DestroyWindow();
    void DeleteSkin();

    /// Skins the window as a script does, and answers the object that the script gets.
    CImObj AddScriptSkin() { return m_scriptSkin = g_skinRes->NewSkinObjX(Handle(), 1); }

    HWND Handle() const { return m_window->GetHwnd(); }
    /// The window as scripts hold it.
    CImObj Window() const { return m_window; }
    /// Without a skin, one that does nothing.
    IWSkin& Skin() const;
    CWSCtrl Root() const { return Skin().GetRootCtrl(); }

private:
    void AddSkin(Dice& dice);
    void AddFrame(Dice& dice);

    CImObT<CPellowX> m_window;
    std::unique_ptr<CWSkinObj> m_plainSkin;
    CImObT<CWSkinObjX> m_scriptSkin;
};

/// A menu with every kind of item.
CImObT<IWSMenuDesc> NewMenu(Dice& dice);
/// Each shows a popup for `owner` at a screen point. The first two return when it has ended.
void ShowMenu(Dice& dice, HWND owner, POINT point);
void ShowDropDownList(Dice& dice, HWND owner, POINT point);
void ShowNotice(Dice& dice, HWND owner, POINT point);
