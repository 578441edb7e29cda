// The edit's two ties to the system: the clipboard and the input method.

#include <cstring>
#include <cwctype>
#include <optional>

#include "pellow/wndlib.h"
#include "wskinlib/WSEdit.h"

using namespace wnd_lib;

namespace {

// Data is null both for a null handle and for a failed lock, so callers need only one test. The
// class holds the lock but does not own the block.
class LockedBlock {
public:
    explicit LockedBlock(HGLOBAL block) : m_block(block), m_data(block ? ::GlobalLock(block) : nullptr) {}
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;
    ~LockedBlock() {
        if (m_data)
            ::GlobalUnlock(m_block);
    }

    void* Data() const { return m_data; }
    // The allocated size, which may be more than was asked for, so it is a limit for reading and
    // not the length of the text.
    size_t Size() const { return ::GlobalSize(m_block); }

private:
    HGLOBAL m_block;
    void* m_data;
};

class InputContext {
public:
    // A null window gives a null context. Callers pass one when the edit lacks the focus, so a
    // single test covers both cases.
    explicit InputContext(HWND wnd) : m_wnd(wnd), m_context(wnd ? ::ImmGetContext(wnd) : nullptr) {}
    InputContext(const InputContext&) = delete;
    InputContext& operator=(const InputContext&) = delete;
    ~InputContext() {
        if (m_context)
            ::ImmReleaseContext(m_wnd, m_context);
    }

    operator HIMC() const { return m_context; }

private:
    HWND m_wnd;
    HIMC m_context;
};

template <class Char>
bool PutOnClipboard(HWND owner, UINT format, std::basic_string_view<Char> text) {
    const size_t size = text.size() * sizeof(Char);
    // GHND fills the block with zeros, so the one extra character is the terminator: "abc" as wide
    // text takes 6 bytes plus 2. The block is filled before the clipboard is emptied, so a failed
    // allocation leaves the old contents in place.
    std::unique_ptr<void, decltype(&::GlobalFree)> block(::GlobalAlloc(GHND | GMEM_DDESHARE, size + sizeof(Char)),
                                                         &::GlobalFree);
    if (const LockedBlock locked(block.get()); locked.Data())
        std::memcpy(locked.Data(), text.data(), size);
    else
        return false;

    const wnd_lib::WLHeld<CImObT<IImClipBoard>> clipboard(g_wndLib->OpenClipBoard(owner));
    clipboard->Empty();
    // Once SetData succeeds the system owns the block, so it is released here and not freed; after
    // a failure the pointer still frees it.
    return clipboard->SetData(format, block.get()) && block.release();
}

// No value means that there is no text to read. Blanks at both ends are cut, so " a b" with a line
// break becomes "a b"; a text of blanks only gives an empty string, which Paste still treats as
// text.
std::optional<std::wstring> ReadClipboard(HWND owner) {
    if (!::IsClipboardFormatAvailable(CF_UNICODETEXT))
        return {};
    const wnd_lib::WLHeld<CImObT<IImClipBoard>> clipboard(g_wndLib->OpenClipBoard(owner));
    // Declared after the clipboard, so the block is unlocked before the clipboard is let go.
    const LockedBlock block(clipboard->GetData(CF_UNICODETEXT));
    if (!block.Data())
        return {};

    // Another program wrote it: the terminator may be missing.
    std::wstring_view text(static_cast<const wchar_t*>(block.Data()), block.Size() / sizeof(wchar_t));
    text = text.substr(0, text.find(L'\0'));
    while (!text.empty() && std::iswspace(text.back()))
        text.remove_suffix(1);
    while (!text.empty() && std::iswspace(text.front()))
        text.remove_prefix(1);
    try {
        return std::wstring(text);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

// Null for an empty selection and for an edit whose text is secret; both copy methods then report
// 0 and leave the clipboard alone.
CImObT<IImWStr> CWSEdit::GetCopyableText() {
    const auto [min, max] = SelectedRange();
    return min < max && !IsSecret() ? GetTextW(min, max - min) : CImObT<IImWStr>();
}

int CWSEdit::CopyUnicode() {
    const wnd_lib::WLHeld<CImObT<IImWStr>> text(GetCopyableText());
    return text.IsNotNull() && PutOnClipboard(GetOwnerWnd(), CF_UNICODETEXT, text->View());
}

int CWSEdit::CopyAnsi() {
    const wnd_lib::WLHeld<CImObT<IImWStr>> text(GetCopyableText());
    return text.IsNotNull() && PutOnClipboard<char>(GetOwnerWnd(), CF_TEXT, g_strHelp->Narrow(text->View()));
}

int CWSEdit::Cut() {
    const CWSCtrlGuard self(this);
    // The text is deleted only after the copy has succeeded, so a failed copy loses nothing.
    if (!HasSel() || !Copy())
        return 0;
    self->QuerySEdit()->DeleteTextBySel();
    return 1;
}

int CWSEdit::Paste() {
    const CWSCtrlGuard self(this);
    // Read before the selection is touched, so that a clipboard without text leaves the edit as it
    // was. The result is an own copy, and the clipboard is no longer held during the insertion.
    const std::optional<std::wstring> text = ReadClipboard(GetOwnerWnd());
    if (!text)
        return 0;
    if (self->QuerySEdit()->HasSel())
        DeleteTextBySel();
    self->QuerySEdit()->InsertTextByCursor(text->c_str());
    return 1;
}

void CWSEdit::FollowIME() {
    const InputContext context(HasCtrlFocus() ? GetOwnerWnd() : nullptr);
    if (!context)
        return;

    WLRect caret;
    // The edit's top left corner serves when the caret is scrolled or clipped away.
    COMPOSITIONFORM form = {CFS_POINT, GetRect().TopLeft(), {}};
    if (CalcCaretRect(caret, nullptr))
        form.ptCurrentPos = {caret.right, caret.top};
    LOGFONTW font = {};
    const bool hasFont = m_state.font->GetFont()->GetLogFont(&font);

    // Both send the window a notification, so the edit is not touched after them.
    ::ImmSetCompositionWindow(context, &form);
    if (hasFont)
        ::ImmSetCompositionFontW(context, &font);
}

// Only moves the composition window to the caret. It leaves handled alone and so does not claim
// the message.
LRESULT CWSEdit::OnIMEStartComposition(UINT message, WPARAM wParam, LPARAM lParam, int& handled) {
    FollowIME();
    return 0;
}

// Completing the composition can send its characters to the window before ImmNotifyIME returns.
// The flag makes OnImeChar insert them at once in an ANSI window, and it also stops a nested call
// from completing again.
void CWSEdit::CheckCloseIME() {
    const InputContext context(HasCtrlFocus() ? GetOwnerWnd() : nullptr);
    if (!context || m_completingIME)
        return;

    // Held weakly because the edit may go away during the notification, while the flag is still to
    // be put back at the end of the scope.
    const wnd_lib::WLHeld<TWSWeak<CWSEdit>> object(this);
    const wnd_lib::WLScopedSet completing(m_completingIME, true, object);
    ::ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
}
