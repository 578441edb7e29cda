#pragma once

#include "tavlon/imstring.h"
#include "wskinlib/WSCtrl.h"

/// A single-line text input. Positions count UTF-16 code units; a colour may be `kNoColor`.
class IWSEdit : public IWSkinCtrlBase {
    IM_NULL(IWSEdit)

    /// The hint that an empty edit shows while it has no focus.
    virtual void SetNoFocusTipW(const wchar_t* text) {}
    virtual void SetNoFocusColor(COLORREF color) {}
    virtual int SetFontW(const wchar_t* face, long height, long weight, int italic, int underline, int strikeOut) {
        return 0;
    }
    /// Where a text narrower than the edit stands: 0 left, 1 centred, 2 right.
    virtual void SetFormat(unsigned format) {}
    virtual unsigned GetFormat() { return 0; }
    virtual int GetCurLen() { return 0; }

    /// The text colour shows at the next paint; the other four repaint.
    virtual void SetColor(COLORREF color) {}
    virtual COLORREF GetColor() { return 0; }
    virtual void SetCursorColor(COLORREF color) {}
    virtual COLORREF GetCursorColor() { return 0; }
    virtual void SetSelColor(COLORREF color) {}
    virtual COLORREF GetSelColor() { return 0; }
    virtual void SetBoderColor(COLORREF color) {}
    virtual COLORREF GetBoderColor() { return 0; }
    virtual void SetBkColor(COLORREF color) {}
    virtual COLORREF GetBkColor() { return 0; }

    /// Raw changes: no limits, no undo step, no cursor move, no repaint. They answer 0 for a bad position or a refusal.
    virtual int InsertText(const char* text, int pos) { return 0; }
    virtual int InsertTextW(const wchar_t* text, int pos) { return 0; }
    virtual int DeleteText(int pos, int count) { return 0; }
    /// Changes as a user makes them; each is one undo step.
    virtual void InsertTextByCursor(const wchar_t* text) {}
    /// Before the cursor when `backward` is 1, else after it.
    virtual void DeleteTextByCursor(int backward) {}
    virtual void DeleteTextBySel() {}

    virtual int GetCursorPos() { return 0; }
    /// With `keepSel` the selection stretches to the new position. Answers 0 for a position outside the text.
    virtual int SetCursorPos(int pos, int keepSel) { return 0; }
    virtual int SetCursorPosFromX(int x, int keepSel, int clampLeft) { return 0; }
    /// The position nearest to a client x; with `clampLeft` 1 never one that is scrolled out on the left.
    virtual int FindPosFromX(int x, int clampLeft) { return 0; }
    /// Scrolls as little as needed, or with `force` 1 so that as much text as possible shows before the cursor.
    virtual void MakeCursorVisible(int force) {}

    /// Both ends are -1 after the focus has left.
    virtual void GetSel(int& anchor, int& end) {}
    virtual void GetSelMinMax(int& min, int& max) {}
    virtual int IsInSel(int pos) { return 0; }
    virtual int IsPointInSel(int x, int y) { return 0; }
    /// Only stores: the cursor stays and nothing is repainted.
    virtual void SetSel(int anchor, int end) {}
    virtual int HasSel() { return 0; }
    /// The first visible character.
    virtual void SetFV(int index) {}
    virtual int GetFV() { return 0; }

    /// Replaces the text within the limits, puts the cursor at the start and forgets the undo history.
    virtual void SetText(const char* text) {}
    virtual void SetTextW(const wchar_t* text) {}
    /// A `count` of -1 takes the rest.
    virtual CImObT<IImWStr> GetTextW(int start, int count) { return CImObj(L""); }
    virtual CImObT<IImAStr> GetTextX(int start, int count) { return CImObj(""); }
    virtual CImObT<IImAStr> GetTextA(int start, int count) { return CImObj(""); }
    /// Empties the text and the undo history without a notification.
    virtual void Clear() {}

    /// Each answers 0, and leaves the text alone, when the clipboard fails. Pasting trims white space at both ends.
    virtual int Copy() { return 0; }
    virtual int Paste() { return 0; }
    virtual int Cut() { return 0; }
    /// It keeps the user from changing the text, not the host.
    virtual int GetReadOnly() { return 1; }
    virtual void SetReadOnly(int readOnly) {}

    /// Undo is backward, redo is forward.
    virtual int CanCmdBackward() { return 0; }
    virtual int CanCmdForward() { return 0; }
    virtual int CmdBackward() { return 0; }
    virtual int CmdForward() { return 0; }
    virtual void CmdClear() {}

    /// The margin around the text, in pixels.
    virtual int GetEdgeWidth() { return 0; }
    virtual void SetEdgeWidth(int width) {}
    /// The limit on the length; -1 is none.
    virtual void SetMaxWord(int limit) {}
    virtual int GetMaxWord() { return 0; }
    /// The same, counting each code unit from U+0100 on as two.
    virtual void SetMaxChar(int limit) {}
    virtual int GetMaxChar() { return 0; }

    /// The size that an edit needs for that text, margins included. An edit without a font measures in the font in
    /// which its last paint drew, which a host may choose in `OnSkinPaintBegin`; before its first paint, in the system
    /// font. Each paint whose font differs lays the text out again.
    virtual void CalcTextSize(const char* text, SIZE* size) {}
    virtual void CalcTextSizeW(const wchar_t* text, SIZE* size) {}
    /// It is the focus control, and its window has the focus.
    virtual int HasEditFocus() { return 0; }
    /// Fits the width to the text plus `extra`, keeping `rightMargin` from the parent's edge unless that is negative.
    virtual void AdjustWidth(int extra, int rightMargin) {}

    /// Keeps the caret of an empty, right-aligned edit visible.
    virtual void SetRightFormatShowCursor(int on) {}
    virtual int GetRightFormatShowCursor() { return 0; }
    /// The context menu.
    virtual void SetEnableMenu(int on) {}
    virtual int GetEnableMenu() { return 1; }
    virtual void SetEnableMenuOnlySel(int on) {}
    virtual int GetEnableMenuOnlySel() { return 0; }
    virtual void SetHideDisableMenuItem(int on) {}
    virtual int GetHideDisableMenuItem() { return 0; }
    /// Whether moving the mouse stretches the selection.
    virtual void SetMouseSelecting(int on) {}
    virtual int GetMouseSelecting() { return 0; }

    /// Below 1 the colour is blended with the theme's, in a window with an alpha background drawer.
    virtual void SetBorderAlpha(float alpha) {}
    virtual void SetBkAlpha(float alpha) {}
    /// 1 shows the hint while the edit has the focus too.
    virtual void SetShowNoFocusTipOnEmpty(int on) {}
    /// Whether there is a border at all.
    virtual void SetHasBoderCol(int on) {}
    /// Makes the input method deliver what is being composed.
    virtual void CheckCloseIME() {}
    /// Whether a password edit shows its text.
    virtual int GetSeePassWord() { return 0; }
    virtual void SetSeePassword(int see) {}
};
