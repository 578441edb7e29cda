/*
 * Builds the edit's context menu on a right click, shows it and runs the chosen command. The items
 * are created from kMenuEntries, enabled or disabled by the state of the edit, and shown by
 * TrackPopupEditMenu, whose result goes to OnEditMenuCommand. The MenuId values tie these steps
 * together, so a new command needs a table entry, a line in UpdateMenuItems and a case in
 * OnEditMenuCommand.
 */
#include "dastrel/imlanguage.h"
#include "wskinlib/IWSMenu.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/WSEdit.h"

using namespace wnd_lib;

namespace {

struct MenuEntry {
    CWSEdit::MenuId id;
    const char* textKey;  ///< null for a separator
};

constexpr MenuEntry kMenuEntries[] = {
    {CWSEdit::kMenuUndo, "undo"},        {CWSEdit::kMenuRedo, "redo"},     {CWSEdit::kMenuSeparator1, nullptr},
    {CWSEdit::kMenuCut, "cut"},          {CWSEdit::kMenuCopy, "copy"},     {CWSEdit::kMenuPaste, "paste"},
    {CWSEdit::kMenuSeparator2, nullptr}, {CWSEdit::kMenuDelete, "delete"},
};

// A single hidden command takes both separators along, so no line is left at an end of the menu or
// next to another.
void HideDisabledItems(IWSMenuDesc& menu) {
    for (const CImObT<IWSMenuItem> item : menu.GetItemList()->Snapshot()) {
        if (!item->IsDisabled())
            continue;
        item->SetHidden(1);
        menu.FindItem(CWSEdit::kMenuSeparator1)->SetHidden(1);
        menu.FindItem(CWSEdit::kMenuSeparator2)->SetHidden(1);
    }
}

}  // namespace

void CWSEdit::_OnRButtonUp(int x, int y, unsigned flags) {
    if (!GetRect().PtInRect(x, y) || !m_enableMenu || (m_enableMenuOnlySel && !HasSel()))
        return;

    const CWSCtrlGuard self(this);
    const wnd_lib::WLHeld<CImObT<IWSMenuDesc>> menu(g_menuLib->NewMenuDesc());
    CreateEditMenu(menu);
    // Tested again because creating the menu calls into other objects, and the owner is needed
    // below.
    if (self.IsNull() || menu.IsNull() || !GetOwner())
        return;
    UpdateMenuItems(*menu.Get());
    // When no command applies and disabled items are hidden, the separators are hidden too and the
    // menu would open empty.
    if (menu->IsAllHidden())
        return;

    WLPoint point(x, y);
    GetOwner()->GetWnd().ClientToScreen(&point);
    TrackPopupEditMenu(menu, 0, point.x, point.y);
}

void CWSEdit::CreateEditMenu(CImObT<IWSMenuDesc> menu) {
    const CImObT<IImLanguageObj> texts = g_imLanguage->GetSection("EditData");
    menu->SetIconColumn(1);
    for (const auto& [id, textKey] : kMenuEntries) {
        if (textKey)
            menu->NewItem()->InitCommand(id, texts->GetText(textKey));
        else
            menu->NewItem()->InitSeparator(id);
    }
}

void CWSEdit::UpdateMenuItems(IWSMenuDesc& menu) {
    const auto enable = [&menu](MenuId id, bool on) { menu.FindItem(id)->SetDisabled(!on); };
    const bool writable = !m_state.readOnly;
    enable(kMenuUndo, writable && CanCmdBackward());
    enable(kMenuRedo, writable && CanCmdForward());
    enable(kMenuCut, writable && HasSel());
    enable(kMenuCopy, HasSel());
    // Windows offers CF_TEXT for text stored as CF_UNICODETEXT as well, so this test also finds
    // what CopyUnicode puts there.
    enable(kMenuPaste, writable && (::IsClipboardFormatAvailable(CF_TEXT) || ::IsClipboardFormatAvailable(CF_DIB)));
    enable(kMenuDelete, writable && HasSel());
    if (m_hideDisableMenuItem)
        HideDisabledItems(menu);
}

int CWSEdit::TrackPopupEditMenu(CImObT<IWSMenuDesc> given, UINT flags, int x, int y) {
    // The argument lives in the caller's frame, which a fault while the menu is open may cut short.
    const wnd_lib::WLHeld<CImObT<IWSMenuDesc>> menu(std::exchange(given, {}));
    const CWSCtrlGuard self(this);
    const int id = g_menuLib->TrackPopupMenu(GetOwner() ? GetOwner()->GetWnd().m_hWnd : nullptr, menu, flags, x, y);
    // A negative id carries no command. The edit may have been destroyed while the menu was open,
    // so the guard is asked before a member is used.
    if (id >= 0 && self.IsNotNull())
        OnEditMenuCommand(id);
    return 1;
}

void CWSEdit::OnEditMenuCommand(int id) {
    switch (id) {
    case kMenuUndo:
        CmdBackward();
        break;
    case kMenuRedo:
        CmdForward();
        break;
    case kMenuCut:
        Cut();
        break;
    case kMenuCopy:
        Copy();
        break;
    case kMenuPaste:
        Paste();
        break;
    case kMenuDelete:
        DeleteTextBySel();
        break;
    default:
        break;
    }
}
