#pragma once

#include "wskinlib/WSkinBtnX.h"

/// One key of an on-screen keyboard. The host tells every key about Shift and Caps Lock, repaints them, and asks a
/// clicked key for its character.
class QUILLET_API CWKeyboardBtn : public CWSkinBtnExX {
    IM_CLASS(CWKeyboardBtn, CWSkinBtnExX, "QUILLET")

    enum KEY_TYPE : int {
        FUNCTION = 1,  ///< a label
        LETTER,        ///< upper case while exactly one of Shift and Caps Lock is on
        SHIFT,         ///< two characters, the second while Shift is on
        STATIC,        ///< one character
        TOGGLE,        ///< a label and a latch that every press flips
    };

    int Create(IWSkin* owner, CWSCtrl parent) override { return CreateWithStockLook(owner, std::move(parent)); }
    void OnLButtonDown(int x, int y, unsigned flags) override;
    void _OnPaint(wnd_lib::WLDC& dc) override;

    /// Only a `SHIFT` key uses `second`. Answers `E_FAIL` for values that do not suit the type; a label cannot be given
    /// as a character.
    long SetKeyValueW(KEY_TYPE type, const wchar_t* first, const wchar_t* second);
    long SetKeyValueW(KEY_TYPE type, wchar_t first, wchar_t second);
    long SetKeyValue(KEY_TYPE type, const char* first, const char* second);
    long SetKeyValue(KEY_TYPE type, char first, char second);
    void SetKeyState(bool shift, bool caps);
    /// What the key stands for now.
    CImObT<IImWStr> GetChar();

    /// Makes the latch work the system's `VK_CAPITAL` or `VK_SHIFT`. A Shift held so is let go when the key ends.
    void AffectKeyboard(bool affect, int keyCode) { Store(m_keyCode, affect ? keyCode : 0); }
    /// Flips the latch as a press does.
    void ChangeStateByClick();
    /// Follows the real keyboard; it sends no key stroke.
    void ChangeStateByKeyboard(bool latched) { Store(m_latched, latched); }
    /// The latch.
    bool GetShiftEffect() const { return m_latched; }
    int IsPressedDown() const { return GetOwnState() == STATE_PRESSED; }

private:
    /// Owns a synthesised press of the system's Shift key.
    class QUILLET_API ShiftHold {
    public:
        ~ShiftHold();
        void Set(bool down);
        bool IsDown() const { return m_down; }

    private:
        bool m_down = false;
    };

    long SetLetter(std::wstring letter);
    WLSTATE GetLatchState() const;
    void PaintBothCharacters(wnd_lib::WLDC& dc, IWSkinText& caption);

    KEY_TYPE m_type{};
    CImObT<IImWStr> m_normalValue;
    CImObT<IImWStr> m_shiftedValue;
    CImObT<IImWStr> m_label;
    bool m_shiftOn = false;
    bool m_capsOn = false;
    bool m_latched = false;
    int m_keyCode = 0;  ///< of the system key that the latch works, if any
    TWSUncopied<ShiftHold> m_shiftHold;
};
