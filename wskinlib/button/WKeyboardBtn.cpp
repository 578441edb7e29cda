#include "wskinlib/WKeyboardBtn.h"

#include "button/BtnPaint.h"
#include "tavlon/imlog.h"

using namespace wnd_lib;

namespace {

constexpr COLORREF kActiveColor = RGB(0, 0, 0);
constexpr COLORREF kInactiveColor = RGB(120, 120, 120);
/// How far each of a key's two characters keeps from the bottom or the top.
constexpr int kCharacterStagger = 5;
constexpr BYTE kScanCode = 0x45;

void SendKey(BYTE key, bool down) {
    ::keybd_event(key, kScanCode, KEYEVENTF_EXTENDEDKEY | (down ? 0 : KEYEVENTF_KEYUP), 0);
}

}  // namespace

CWKeyboardBtn::ShiftHold::~ShiftHold() {
    if (m_down)
        Set(false);
}

void CWKeyboardBtn::ShiftHold::Set(bool down) {
    m_down = down;
    SendKey(VK_SHIFT, down);
}

long CWKeyboardBtn::SetKeyValueW(KEY_TYPE type, const wchar_t* first, const wchar_t* second) {
    if (_IsNull())
        return E_FAIL;

    m_type = type;
    switch (type) {
    case FUNCTION:
    case TOGGLE:
        m_normalValue = m_shiftedValue = CImObj(L"");
        m_label = CImObj(first);
        return S_OK;
    case LETTER:
        m_label = CImObj(L"");
        return SetLetter(g_strHelp->NotNull(first));
    case SHIFT:
        m_normalValue = CImObj(first);
        if (g_strHelp->IsEmpty(second))
            return E_FAIL;
        m_shiftedValue = CImObj(second);
        m_label = CImObj(L"");
        return S_OK;
    case STATIC:
        m_normalValue = CImObj(first);
        m_shiftedValue = m_label = CImObj(L"");
        return S_OK;
    default:
        return E_FAIL;
    }
}

long CWKeyboardBtn::SetLetter(std::wstring letter) {
    const bool upper = letter[0] >= L'A' && letter[0] <= L'Z';
    const bool lower = letter[0] >= L'a' && letter[0] <= L'z';
    if (!upper && !lower)
        return E_FAIL;

    const CImObj given(letter.c_str());
    const CImObj other(upper ? ::CharLowerW(letter.data()) : ::CharUpperW(letter.data()));
    m_normalValue = upper ? other : given;
    m_shiftedValue = upper ? given : other;
    return S_OK;
}

long CWKeyboardBtn::SetKeyValueW(KEY_TYPE type, wchar_t first, wchar_t second) {
    if (_IsNull())
        return E_FAIL;
    if (type == FUNCTION || type == TOGGLE) {
        IM_LOG_FAILED("type == STATIC || type == SHIFT");
        IM_LOG_INFO("%s", g_strHelp->Narrow(L"功能键不可以用char初始化").c_str());
        return E_FAIL;
    }
    const wchar_t firstText[] = {first, L'\0'};
    const wchar_t secondText[] = {second, L'\0'};
    return SetKeyValueW(type, firstText, secondText);
}

long CWKeyboardBtn::SetKeyValue(KEY_TYPE type, const char* first, const char* second) {
    return SetKeyValueW(type, g_strHelp->Widen(first).c_str(), g_strHelp->Widen(second).c_str());
}

long CWKeyboardBtn::SetKeyValue(KEY_TYPE type, char first, char second) {
    return SetKeyValueW(type, static_cast<wchar_t>(first), static_cast<wchar_t>(second));
}

void CWKeyboardBtn::SetKeyState(bool shift, bool caps) {
    Store(m_shiftOn, shift);
    Store(m_capsOn, caps);
}

CImObT<IImWStr> CWKeyboardBtn::GetChar() {
    switch (m_type) {
    case FUNCTION:
    case TOGGLE:
        return m_label;
    case LETTER:
        return m_shiftOn != m_capsOn ? m_shiftedValue : m_normalValue;
    case SHIFT:
        return m_shiftOn ? m_shiftedValue : m_normalValue;
    case STATIC:
        return m_normalValue;
    default:
        return CImObj(L"");
    }
}

void CWKeyboardBtn::ChangeStateByClick() {
    if (_IsNull())
        return;

    m_latched = !m_latched;
    if (m_keyCode == VK_SHIFT)
        m_shiftHold.Set(m_latched);
    else if (m_shiftHold.IsDown())
        m_shiftHold.Set(false);

    if (m_keyCode == VK_CAPITAL) {
        SendKey(VK_CAPITAL, true);
        SendKey(VK_CAPITAL, false);
    }
}

void CWKeyboardBtn::OnLButtonDown(int x, int y, unsigned flags) {
    if (_IsNull())
        return;
    const CWSCtrlGuard self(this);
    CWSkinBtnExX::OnLButtonDown(x, y, flags);
    if (self.IsNull() || m_type != TOGGLE || !IsPressedDown())
        return;
    if (m_shiftHold.IsDown() || ::GetKeyState(VK_SHIFT) >= 0)
        ChangeStateByClick();
}

/// The state that the latch shows in place of the real one, if any.
IWSkinBtn::WLSTATE CWKeyboardBtn::GetLatchState() const {
    if (m_type != TOGGLE)
        return STATE_NONE;
    if (m_latched)
        return STATE_PRESSED;
    return IsPressedDown() ? STATE_HOVER : STATE_NONE;
}

void CWKeyboardBtn::_OnPaint(WLDC& dc) {
    if (_IsNull() || !PaintInState(GetLatchState(), [&] { PaintWithoutCaption(dc); }))
        return;

    const wnd_lib::WLHeld<CImObT<IWSkinText>> caption(GetTextObj());
    if (m_type == SHIFT)
        PaintBothCharacters(dc, *caption);
    else
        DrawLikeCaption(dc, *caption, GetRect(), caption->GetColor(), GetChar()->GetStr());
}

void CWKeyboardBtn::PaintBothCharacters(WLDC& dc, IWSkinText& caption) {
    const WLRect rect = GetRect();
    const int middle = (rect.left + rect.right) / 2;
    // A lone ampersand would be taken for a mnemonic prefix.
    const wchar_t* shifted = m_shiftedValue->View() == L"&" ? L"&&" : m_shiftedValue->GetStr();
    DrawLikeCaption(dc, caption, {rect.left, rect.top, middle, rect.bottom - kCharacterStagger},
                    m_shiftOn ? kInactiveColor : kActiveColor, m_normalValue->GetStr());
    DrawLikeCaption(dc, caption, {middle, rect.top + kCharacterStagger, rect.right, rect.bottom},
                    m_shiftOn ? kActiveColor : kInactiveColor, shifted);
}
