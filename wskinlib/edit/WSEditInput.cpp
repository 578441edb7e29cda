/*
 * Turns key, character, input method, mouse, focus and timer events into calls on the edit's
 * cursor, selection and text operations. Window messages enter through ProcessMessage; keys go on
 * to OnKeyDown, while characters take a wide or an ANSI path, both of which end in
 * InsertTextByCursorAndDelSel. The mouse handlers share m_state.mouseSelecting for a running drag
 * and m_state.lastMouse for the hover state. Methods whose calls may reach other code hold a
 * CWSCtrlGuard first and go on through it, because the edit may be gone when such a call returns.
 */
#include <cctype>
#include <cwctype>

#include "wskinlib/IWSkin.h"
#include "wskinlib/WSEdit.h"
#include "wskinlib/WSkinEvent.h"

using namespace wnd_lib;

namespace {

constexpr unsigned kCaretBlinkMs = 500;

enum Modifiers { kShift = 1, kCtrl = 2, kAlt = 4 };

int HeldModifiers() {
    // GetKeyState sets the high bit of a held key, which makes the value negative. Ctrl and Shift
    // together give 3, Ctrl and Alt give 6.
    const auto held = [](int key, int bit) { return ::GetKeyState(key) < 0 ? bit : 0; };
    return held(VK_SHIFT, kShift) | held(VK_CONTROL, kCtrl) | held(VK_MENU, kAlt);
}

// Refuses control characters such as Backspace (8) and Enter (13), which also arrive as
// characters. Bytes from 0x80 up pass untested, as their meaning depends on the code page.
bool IsTypable(unsigned char byte) {
    return byte >= 0x80 || byte == ' ' || std::isgraph(byte);
}

}  // namespace

LRESULT CWSEdit::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) {
    const bool takesKeys = HasCtrlFocus() && GetEnable();
    if (message == WM_KILLFOCUS) {
        Invalidate();
    } else if (message == WM_IME_STARTCOMPOSITION) {
        return OnIMEStartComposition(message, wParam, lParam, handled);
    } else if (message == WM_IME_CHAR && GetEnable() && GetOwner()) {
        OnImeChar(wParam, handled);
    } else if (message == WM_KEYDOWN && takesKeys) {
        // Set before the key is looked at, so a key that changes nothing here still counts as
        // taken.
        handled = 1;
        OnKeyDown(wParam);
    } else if (message == WM_CHAR && takesKeys) {
        handled = 1;
        if (m_state.readOnly)
            return 0;
        if (GetOwner()->IsUnicodeWnd() == 1)
            TypeWideChar(LOWORD(wParam));
        else
            OnAnsiChar(static_cast<char>(wParam));
    }
    return 0;
}

// The order of the tests carries rules. Movement and Ctrl+C stand before the read-only test and so
// work in a read-only edit; whatever stands behind it, Ctrl+A included, does not. Modifiers are
// compared for equality, so AltGr, which Windows reports as Ctrl and Alt (6), starts no Ctrl
// command.
void CWSEdit::OnKeyDown(WPARAM key) {
    const int modifiers = HeldModifiers();
    if (key == VK_LEFT)
        CursorLeft();
    else if (key == VK_RIGHT)
        CursorRight();
    else if (key == VK_HOME)
        CursorHome();
    else if (key == VK_END)
        CursorEnd();
    else if (key == 'C' && modifiers == kCtrl)
        Copy();
    else if (m_state.readOnly)
        return;
    else if (key == VK_DELETE && modifiers == kShift)
        return;  // taken but left alone: Ctrl+X cuts
    else if ((key == VK_DELETE || key == VK_BACK) && HasSel())
        DeleteTextBySel();
    else if (key == VK_DELETE || key == VK_BACK)
        DeleteTextByCursor(key == VK_BACK);
    else if (key == VK_INSERT && modifiers == kShift)
        Paste();
    else if (modifiers == kCtrl)
        OnCtrlKey(key);
}

void CWSEdit::OnCtrlKey(WPARAM key) {
    switch (key) {
    case 'A':
        SetSel(0, GetCurLen());
        Invalidate();
        break;
    case 'V':
        Paste();
        break;
    case 'X':
        Cut();
        break;
    case 'Z':
        CmdBackward();
        break;
    case 'Y':
        CmdForward();
        break;
    default:
        break;
    }
}

// A double-byte character comes as two messages. The first byte waits in m_state.leadByte and the
// exchange clears it whatever follows. In code page 936, 0xD6 is stored and inserts nothing; 0xD0
// then completes the pair, which goes in as one character. The second byte is not put to
// IsTypable, since it means nothing alone.
void CWSEdit::OnAnsiChar(char byte) {
    if (const char lead = std::exchange(m_state.leadByte, 0))
        TypeAnsiBytes(std::string{lead, byte});
    else if (::IsDBCSLeadByteEx(CP_THREAD_ACP, byte))
        m_state.leadByte = byte;
    else if (IsTypable(byte))
        TypeAnsiBytes({&byte, 1});
}

void CWSEdit::OnImeChar(WPARAM character, int& handled) {
    if (GetOwner()->IsUnicodeWnd() == 1) {
        if (!m_state.readOnly && TypeWideChar(LOWORD(character)))
            handled = 1;
        // With handled left at its old value, a character that was not inserted is not claimed
        // either.
        return;
    }

    // An ANSI window gets the character again as WM_CHAR, unless the focus is just leaving.
    m_state.leadByte = 0;
    // Set only while CheckCloseIME completes a composition. At other times the message is left
    // unclaimed, and inserting here as well would double the text.
    if (!m_completingIME)
        return;
    handled = 1;
    // The high byte is the lead byte, or zero for a single-byte character: 0xD6D0 inserts the
    // pair, 0x0041 only the second byte, 'A'.
    const char bytes[] = {static_cast<char>(HIBYTE(character)), static_cast<char>(LOBYTE(character))};
    if (m_state.readOnly)
        return;
    if (bytes[0])
        TypeAnsiBytes({bytes, 2});
    else if (IsTypable(bytes[1]))
        TypeAnsiBytes({bytes + 1, 1});
}

// Filters only below 0x100, where control characters lie; Backspace and Tab are refused, carriage
// return and line feed pass. The result tells OnImeChar whether to claim the message.
bool CWSEdit::TypeWideChar(wchar_t character) {
    if (character < 0x100 && !std::iswgraph(character) && character != L' ' && character != L'\r' && character != L'\n')
        return false;
    const wchar_t text[] = {character, L'\0'};
    InsertTextByCursorAndDelSel(text);
    return true;
}

// Takes one character of one or two bytes. The conversion may write two elements at most, so the
// third stays zero and ends the string.
void CWSEdit::TypeAnsiBytes(std::string_view bytes) {
    wchar_t text[3] = {};
    ::MultiByteToWideChar(CP_THREAD_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), text, 2);
    InsertTextByCursorAndDelSel(text);
}

void CWSEdit::InsertTextByCursorAndDelSel(const wchar_t* text) {
    const CWSCtrlGuard self(this);
    DeleteTextBySel();
    self->QuerySEdit()->InsertTextByCursor(text);
}

void CWSEdit::OnSetFocus() {
    const CWSCtrlGuard self(this);
    // Marks the caret as shown before the repaint is asked for: _OnPaint draws a caret only if it
    // finds this flag set.
    m_state.caretOn = true;
    if (!m_caretTimer.IsRunning())
        m_caretTimer.Start(kCaretBlinkMs, this);
    if (m_pCallback)
        m_pCallback->OnSetFocus(this);
    self->Invalidate();
}

void CWSEdit::OnKillFocus() {
    const CWSCtrlGuard self(this);
    m_caretTimer.Stop();
    SetSel(-1, -1);
    CheckCloseIME();
    self->Invalidate();
    // Comes last and tests the guard, since ending the selection and the composition may already
    // have cost the edit its life.
    if (self.IsNotNull() && m_pCallback)
        m_pCallback->OnKillFocus(this);
}

void CWSEdit::OnTimer(WLTimer* timer) {
    if (m_caretTimer.IsTimer(timer))
        DrawCursor(nullptr);
}

int CWSEdit::GetCursor(int x, int y, HICON& cursor) {
    cursor = ::LoadCursorW(nullptr, IDC_IBEAM);
    return 1;
}

// The composition is completed before the cursor moves, so that its text lands at the old position
// and not under the mouse. The focus is requested last, when cursor and selection state are
// already set.
void CWSEdit::_OnLButtonDown(int x, int y, unsigned flags) {
    if (!GetRect().PtInRect(x, y))
        return;
    const CWSCtrlGuard self(this);
    SetCtrlCapture();
    self->QuerySEdit()->CheckCloseIME();
    self->QuerySEdit()->SetMouseSelecting(1);
    self->QuerySEdit()->SetCursorPosFromX(x, ::GetKeyState(VK_SHIFT) < 0, 1);
    self->SetCtrlFocus();
}

void CWSEdit::_OnRButtonDown(int x, int y, unsigned flags) {
    if (!GetRect().PtInRect(x, y))
        return;
    const CWSCtrlGuard self(this);
    SetCtrlCapture();
    self->QuerySEdit()->CheckCloseIME();
    self->SetCtrlFocus();
}

void CWSEdit::_OnLButtonDblClk(int x, int y, unsigned flags) {
    const CWSCtrlGuard self(this);
    SetCursorPos(0, 0);
    if (self.IsNotNull())
        SetCursorPos(GetCurLen(), 1);
}

// A move without the left button ends the drag, even if the release itself never got here. During
// a drag the hover check is skipped; the first move after it catches up.
void CWSEdit::_OnMouseMove(int x, int y, unsigned flags) {
    if (!(flags & MK_LBUTTON))
        EndMouseSelecting();
    if (m_state.mouseSelecting != 1) {
        CheckMouseRegion(x, y);
        return;
    }
    const CWSCtrlGuard self(this);
    SetCursorPosFromX(x, 1, 0);
    self->QuerySEdit()->MakeCursorVisible(0);
}

void CWSEdit::_ResetState() {
    EndMouseSelecting();
    WLPoint mouse;
    if (GetOwner() && ::GetCursorPos(&mouse) && GetOwner()->GetWnd().ScreenToClient(&mouse))
        CheckMouseRegion(mouse.x, mouse.y);
}

void CWSEdit::EndMouseSelecting() {
    m_state.mouseSelecting = 0;
    if (HasCtrlCapture())
        GetOwner()->SetCtrlCapture({});
}

// Tests the previous and the new mouse position against the same region and reports only a
// crossing. With a region from x 10 to 50, going from 5 to 20 is an enter, and going on to 30
// reports nothing.
void CWSEdit::CheckMouseRegion(int x, int y) {
    WLRect region;
    if (!GetCheckMouseRect(region))
        region = GetRect();
    const bool wasInside = region.PtInRect(std::exchange(m_state.lastMouse, {x, y}));
    if (region.PtInRect(x, y) == wasInside)
        return;

    const CWSCtrlGuard self(this);
    if (wasInside) {
        OnMouseLeave();
        self->GetSkinEvent()->OnMouseLeave(CWSCtrlLent(self));
    } else {
        OnMouseEnter();
        self->GetSkinEvent()->OnMouseEnter(CWSCtrlLent(self));
    }
}
