#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "corvane/surface.h"
#include "tavlon/imtimer.h"
#include "wskinlib/IWSEdit.h"
#include "wskinlib/WSkinCursorCtrl.h"

class CWSEdit;
class IWSMenuDesc;

/// A second listener for the owner of an edit; see `CWSEdit::m_pCallback`.
class CWSEditCallback {
public:
    virtual ~CWSEditCallback() = default;

    virtual void OnKillFocus(CWSEdit* edit) {}
    virtual void OnSetFocus(CWSEdit* edit) {}
    /// After every change made at the cursor; not after undo, redo, `Clear`, `InsertTextW` or `DeleteText`.
    virtual void OnEditContentChange(CWSEdit* edit) {}
};

/// A windowless single-line text input.
class QUILLET_API CWSEdit : public CWSkinEventCtrlWithCursor, public WLTimerEvent, public TWSkinIntf<IWSEdit> {
public:
    /// The characters, and where each one starts when they are drawn in a row.
    class QUILLET_API CDataBuf {
    public:
        /// The capacity grows and shrinks in whole increments. Without one the buffer takes no text.
        int Create(int increment);
        void Destroy() { *this = {}; }
        /// Drops the text and its storage, and keeps the increment.
        void Free() { Create(m_increment); }
        void Clear() { DeleteText(0, GetCurLen()); }
        /// A full-width hyphen is stored as a plain one. Both answer 0 and change nothing for a bad position.
        int InsertText(const wchar_t* text, int pos);
        int DeleteText(int pos, int count);
        void CopyFrom(const CDataBuf& source) { *this = source; }

        const wchar_t* GetPtr() const { return m_text.c_str(); }
        wchar_t GetAt(int index) const { return index >= 0 && index < GetCurLen() ? m_text[index] : L'\0'; }
        int GetIncreCount() const { return m_increment; }
        int GetCurLen() const { return static_cast<int>(m_text.size()); }
        /// The capacity, with room for the terminator.
        int GetSize() const { return m_capacity; }

        /// The pixels from the start of the text to a position, which is clamped to what has been measured.
        int OffsetOf(int pos) const;
        int WidthOf(int index) const { return OffsetOf(index + 1) - OffsetOf(index); }
        /// The right edge of every character, for the edit to fill in after a change.
        std::vector<int>& Edges() { return m_edges; }

    private:
        bool Reallocate(int needed);

        std::wstring m_text;
        std::vector<int> m_edges;
        int m_increment = 0;
        int m_capacity = 0;
    };

    /// One change. Applying it takes its characters out when they are in the text and puts them in when they are not,
    /// so the same command does, undoes and redoes.
    class QUILLET_API CCmd {
    public:
        /// Answers 0 when a listener refused the insertion.
        int DoCmd(CWSEdit* edit);

        std::wstring m_text;  ///< the characters while they are out of the text
        int m_pos = -1;
        int m_count = 0;
        /// What the next application restores; -1 leaves it alone.
        int m_cursorPos = -1;
        int m_selStart = -1;
        int m_selEnd = -1;
    };

    /// The undo history. It fits one text only, so a copy starts empty and an assignment empties it.
    class QUILLET_API CCmdQueue {
    public:
        CCmdQueue() = default;
        CCmdQueue(const CCmdQueue&) {}
        CCmdQueue& operator=(const CCmdQueue& other);

        void Clear();
        /// Forgets what could be redone.
        void ClearAfterPos() { m_commands.resize(m_applied); }
        /// Appends a command and applies it; a refused one is dropped again.
        int Record(CWSEdit* edit, CCmd command);
        int CmdBackward(CWSEdit* edit) { return CanCmdBackward() && Apply(edit, m_applied - 1, m_applied - 1); }
        int CmdForward(CWSEdit* edit) { return CanCmdForward() && Apply(edit, m_applied, m_applied + 1); }
        int CanCmdBackward() const { return m_applied > 0; }
        int CanCmdForward() const { return m_applied < m_commands.size(); }

    private:
        bool Apply(CWSEdit* edit, size_t index, size_t appliedAfter);

        std::vector<std::shared_ptr<CCmd>> m_commands;
        size_t m_applied = 0;
    };

    /// What `InitEditDC` has replaced in a context.
    struct CDCData {
        HGDIOBJ m_hOldFont = nullptr;
        int m_oldBkMode = 0;
    };

    /// The ids of the context menu's items.
    enum MenuId {
        kMenuUndo = 100,
        kMenuRedo,
        kMenuCut,
        kMenuCopy,
        kMenuPaste,
        kMenuDelete,
        kMenuSeparator1 = 201,
        kMenuSeparator2
    };

    ~CWSEdit() override;

    using CWSkinCtrl::GetNull;
    using CWSkinCtrl::SetSel;

    int Create(IWSkin* owner, CWSCtrl parent) override;
    void Destroy() override;
    IWSEdit* QuerySEdit() override { return this; }
    void OnSetFocus() override;
    void OnKillFocus() override;
    int GetCursor(int x, int y, HICON& cursor) override;
    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) override;
    void _OnPaint(wnd_lib::WLDC& dc) override;
    void _ResetState() override;
    void _OnLButtonDown(int x, int y, unsigned flags) override;
    void _OnLButtonUp(int x, int y, unsigned flags) override { m_state.mouseSelecting = 0; }
    void _OnRButtonDown(int x, int y, unsigned flags) override;
    void _OnRButtonUp(int x, int y, unsigned flags) override;
    void _OnMouseMove(int x, int y, unsigned flags) override;
    void _OnLButtonDblClk(int x, int y, unsigned flags) override;
    void _ModifyAllCtrlAlpha() override { m_bkAlpha = Calcalpha(m_bkAlpha); }
    /// The edit takes the focus itself, once it has placed the cursor.
    void AutoSetCtrlFocus() override {}
    CImObj CtrlCall(unsigned id, const CImObj& args, int& handled) override;
    int IsAcceptLangChange() override { return !m_state.readOnly; }
    void OnTimer(WLTimer* timer) override;

    /// Has the last word on whether the hint is shown.
    virtual int NeedShowNoFocusTip(int show) { return show; }
    /// The text as it is shown.
    virtual const wchar_t* GetGraphText() { return m_dataBuf.GetPtr(); }
    /// The text area: the rectangle less the edges, and less what the alignment leaves free on the left.
    virtual void GetEditRect(RECT& rect);
    /// What typing does.
    virtual void InsertTextByCursorAndDelSel(const wchar_t* text);
    virtual void CreateEditMenu(CImObT<IWSMenuDesc> menu);
    /// Runs the menu at a screen point, and then the chosen command.
    virtual int TrackPopupEditMenu(CImObT<IWSMenuDesc> menu, UINT flags, int x, int y);
    virtual void OnEditMenuCommand(int id);
    /// Answer non-zero after filling in another rectangle for the mouse to enter and leave.
    virtual int GetCheckMouseRect(wnd_lib::WLRect& rect) { return 0; }

    void SetNoFocusTipW(const wchar_t* text) override { m_state.hint = g_strHelp->NotNull(text); }
    void SetNoFocusColor(COLORREF color) override { m_state.hintColor = color; }
    int SetFontW(const wchar_t* face, long height, long weight, int italic, int underline, int strikeOut) override;
    void SetFormat(unsigned format) override { m_state.format = format; }
    unsigned GetFormat() override { return m_state.format; }
    int GetCurLen() override { return m_dataBuf.GetCurLen(); }
    void SetColor(COLORREF color) override { m_textColor = color; }
    COLORREF GetColor() override { return m_textColor; }
    void SetCursorColor(COLORREF color) override { SetAndRepaint(m_state.cursorColor, color); }
    COLORREF GetCursorColor() override { return m_state.cursorColor; }
    void SetSelColor(COLORREF color) override { SetAndRepaint(m_state.selColor, color); }
    COLORREF GetSelColor() override { return m_state.selColor; }
    void SetBoderColor(COLORREF color) override { SetAndRepaint(m_state.borderColor, color); }
    COLORREF GetBoderColor() override { return m_state.borderColor; }
    void SetBkColor(COLORREF color) override { SetAndRepaint(m_state.bkColor, color); }
    COLORREF GetBkColor() override { return m_state.bkColor; }
    int InsertText(const char* text, int pos) override { return InsertTextW(g_strHelp->Widen(text).c_str(), pos); }
    int InsertTextW(const wchar_t* text, int pos) override;
    int DeleteText(int pos, int count) override;
    void InsertTextByCursor(const wchar_t* text) override;
    void DeleteTextByCursor(int backward) override;
    void DeleteTextBySel() override;
    int GetCursorPos() override { return m_state.cursorPos; }
    int SetCursorPos(int pos, int keepSel) override;
    int SetCursorPosFromX(int x, int keepSel, int clampLeft) override;
    int FindPosFromX(int x, int clampLeft) override;
    void MakeCursorVisible(int force) override;
    void GetSel(int& anchor, int& end) override;
    void GetSelMinMax(int& min, int& max) override;
    int IsInSel(int pos) override;
    int IsPointInSel(int x, int y) override { return IsInSel(FindPosFromX(x, 1)); }
    void SetSel(int anchor, int end) override;
    int HasSel() override;
    void SetFV(int index) override { SetAndRepaint(m_state.firstVisible, index); }
    int GetFV() override { return m_state.firstVisible; }
    void SetText(const char* text) override { SetTextW(g_strHelp->Widen(text).c_str()); }
    void SetTextW(const wchar_t* text) override;
    CImObT<IImWStr> GetTextW(int start, int count) override;
    CImObT<IImAStr> GetTextX(int start, int count) override { return GetTextA(start, count); }
    CImObT<IImAStr> GetTextA(int start, int count) override {
        return g_strHelp->WToA(GetTextW(start, count)->GetStr());
    }
    void Clear() override;
    int Copy() override { return !HasSel() || CopyUnicode(); }
    int Paste() override;
    int Cut() override;
    int GetReadOnly() override { return m_state.readOnly; }
    void SetReadOnly(int readOnly) override { m_state.readOnly = readOnly; }
    int CanCmdBackward() override { return m_cmdQueue.CanCmdBackward(); }
    int CanCmdForward() override { return m_cmdQueue.CanCmdForward(); }
    int CmdBackward() override { return m_cmdQueue.CmdBackward(this); }
    int CmdForward() override { return m_cmdQueue.CmdForward(this); }
    void CmdClear() override { m_cmdQueue.Clear(); }
    int GetEdgeWidth() override { return m_state.edgeWidth; }
    void SetEdgeWidth(int width) override { m_state.edgeWidth = width; }
    void SetMaxWord(int limit) override { m_state.maxWord = limit; }
    int GetMaxWord() override { return m_state.maxWord; }
    void SetMaxChar(int limit) override { m_state.maxChar = limit; }
    int GetMaxChar() override { return m_state.maxChar; }
    void CalcTextSize(const char* text, SIZE* size) override { CalcTextSizeW(g_strHelp->Widen(text).c_str(), size); }
    void CalcTextSizeW(const wchar_t* text, SIZE* size) override;
    int HasEditFocus() override;
    void AdjustWidth(int extra, int rightMargin) override;
    void SetRightFormatShowCursor(int on) override { m_rightFormatShowCursor = on; }
    int GetRightFormatShowCursor() override { return m_rightFormatShowCursor; }
    void SetEnableMenu(int on) override { m_enableMenu = on; }
    int GetEnableMenu() override { return m_enableMenu; }
    void SetEnableMenuOnlySel(int on) override { m_enableMenuOnlySel = on; }
    int GetEnableMenuOnlySel() override { return m_enableMenuOnlySel; }
    void SetHideDisableMenuItem(int on) override { m_hideDisableMenuItem = on; }
    int GetHideDisableMenuItem() override { return m_hideDisableMenuItem; }
    void SetMouseSelecting(int on) override { m_state.mouseSelecting = on; }
    int GetMouseSelecting() override { return m_state.mouseSelecting; }
    void SetBorderAlpha(float alpha) override { m_borderAlpha = alpha; }
    void SetBkAlpha(float alpha) override { m_bkAlpha = alpha; }
    void SetShowNoFocusTipOnEmpty(int on) override { m_showNoFocusTipOnEmpty = on; }
    void SetHasBoderCol(int on) override { m_hasBorder = on; }
    void CheckCloseIME() override;

    /// The border colour while the edit has the focus and is not read-only.
    void SetSelBoderColor(COLORREF color) { SetAndRepaint(m_state.selBorderColor, color); }
    COLORREF GetSelBoderColor() const { return m_state.selBorderColor; }
    /// Shifts the text, the selection and the caret sideways.
    void SetTextOffset(int offset) { m_textOffset = offset; }
    /// What `SetMaxChar` limits: a code unit below U+0100 counts 1, any other 2.
    int CalcCharCount() const;
    /// Each answers whether the clipboard took the selection.
    int CopyUnicode();
    int CopyAnsi();
    /// Puts the input method's composition window at the caret, in the edit's font.
    void FollowIME();
    /// None marks its message as handled: the window's default processing turns a composition into characters.
    LRESULT OnIMEStartComposition(UINT message, WPARAM wParam, LPARAM lParam, int& handled);
    LRESULT OnIMEComposition(UINT message, WPARAM wParam, LPARAM lParam, int& handled) { return 0; }
    LRESULT OnIMEEndComposition(UINT message, WPARAM wParam, LPARAM lParam, int& handled) { return 0; }

    /// Gives a context the edit's font and a transparent background, and takes them back. On a window's paint
    /// context an edit without a font takes the font that the paint began with, and the edit's own font may stay
    /// selected after `UninitEditDC`, as the font of any library text does there.
    void InitEditDC(HDC dc, CDCData* saved) const;
    static void UninitEditDC(HDC dc, const CDCData* saved);

    /// Up to `count` characters of any text; a negative count takes the rest.
    static CImObT<IImWStr> Mid(const wchar_t* text, int start, int count) { return g_strHelp->Mid(text, start, count); }
    static CImObT<IImWStr> Copy(const wchar_t* text, int count) { return Mid(text, 0, count); }

    CWSEditCallback* m_pCallback = nullptr;  ///< not owned

protected:
    /// Whether the text may go to the clipboard.
    virtual bool IsSecret() { return false; }

    /// Each keeps the selection's anchor while Shift is down, and answers whether anything changed.
    int CursorLeft() { return StepCursor(GetCursorPos() > 0, GetCursorPos() - 1); }
    int CursorRight() { return StepCursor(GetCursorPos() < GetCurLen(), GetCursorPos() + 1); }
    int CursorHome() { return StepCursor(GetCursorPos() > 0, 0); }
    int CursorEnd() { return StepCursor(GetCursorPos() < GetCurLen(), GetCurLen()); }
    /// The smallest first visible character at which `pos` is still in view.
    int CalcFirstCursor(int pos);
    /// Measures the shown text again.
    void InitCharSize();

    /// The rectangle of the characters from `from` up to `to` (-1: the end) when drawing starts with `from`.
    int CalcTextRect(int from, int to, wnd_lib::WLRect& rect);
    /// Cuts the sides of `rect` to what the ancestors show of the text area, which `visible` receives.
    int ClipInEditRect(wnd_lib::WLRect& rect, wnd_lib::WLRect* visible);
    void DrawSel(wnd_lib::WLDC& dc, int from, int to);
    /// Inverts the caret, in `dc` or, without one, on the window.
    void DrawCursor(HDC dc);
    void CheckMouseRegion(int x, int y);

private:
    friend class CWSEditNumber;

    /// All that `Destroy` puts back.
    struct State {
        int cursorPos = 0;
        int selStart = -1;
        int selEnd = -1;
        int firstVisible = 0;
        int readOnly = 0;
        int mouseSelecting = 0;
        int edgeWidth = 2;
        int maxWord = -1;
        int maxChar = -1;
        unsigned format = 0;
        bool caretOn = false;  ///< the caret is drawn by inverting, so only this tells whether it is there
        char leadByte = 0;
        POINT lastMouse = {};
        COLORREF cursorColor = RGB(0, 0, 0);
        COLORREF selColor = RGB(49, 106, 197);
        COLORREF borderColor = kNoColor;
        COLORREF selBorderColor = kNoColor;
        COLORREF bkColor = kNoColor;
        COLORREF hintColor = RGB(125, 125, 125);
        std::wstring hint;
        CImObT<wnd_lib::_WLResFont> font;
        /// Without a font of its own, the edit is laid out in the one its last paint drew in; empty before any paint.
        CImObT<wnd_lib::_WLResFont> paintFont;
    };

    /// What has been measured in the current font.
    struct Metrics {
        bool known = false;
        int lineHeight = 0;
        int tabStep = 0;
        std::vector<short> widths;  ///< by code unit; -1 until measured
    };

    template <class T>
    void SetAndRepaint(T& member, T value) {
        if (std::exchange(member, value) != value)
            Invalidate();
    }

    bool InsertUnasked(const wchar_t* text, int pos);
    void NotifyChange();
    void ClearText();
    size_t CountWithinMaxChar(std::wstring_view text) const;
    void RecordChange(CCmd command);
    int StepCursor(bool canMove, int pos);
    /// The selection, cut to the text; an empty range when there is none.
    std::pair<int, int> SelectedRange();
    int FirstVisible() const;
    const Metrics& GetMetrics();
    int MeasureChar(wchar_t character);
    const CImObT<wnd_lib::_WLResFont>& LayoutFont() const;
    void FollowPaintFont(HDC dc);

    bool IsBlended(float alpha);
    void PaintGround(wnd_lib::WLDC& dc, COLORREF focusBorder, bool hasBorder);
    bool PaintHint(wnd_lib::WLDC& dc, bool focused);
    void PaintText(wnd_lib::WLDC& dc, int selFrom, int selTo);
    bool CalcCaretRect(wnd_lib::WLRect& rect, wnd_lib::WLRect* visible);

    void OnKeyDown(WPARAM key);
    void OnCtrlKey(WPARAM key);
    void OnAnsiChar(char byte);
    void OnImeChar(WPARAM character, int& handled);
    bool TypeWideChar(wchar_t character);
    void TypeAnsiBytes(std::string_view bytes);
    void EndMouseSelecting();
    void UpdateMenuItems(IWSMenuDesc& menu);
    CImObT<IImWStr> GetCopyableText();

    State m_state;
    CDataBuf m_dataBuf;
    Metrics m_metrics;
    CCmdQueue m_cmdQueue;
    TWSUncopied<CImTimer> m_caretTimer;
    COLORREF m_textColor = RGB(0, 0, 0);
    float m_bkAlpha = 1;
    float m_borderAlpha = 1;
    int m_textOffset = 0;
    int m_rightFormatShowCursor = 0;
    int m_enableMenu = 1;
    int m_enableMenuOnlySel = 0;
    int m_hideDisableMenuItem = 0;
    int m_showNoFocusTipOnEmpty = 0;
    int m_hasBorder = 1;
    bool m_completingIME = false;
};

/// Shows a mask in place of its text, and keeps the text off the clipboard.
class QUILLET_API CWSEditPwd : public CWSEdit {
public:
    const wchar_t* GetGraphText() override;
    int Copy() override { return 0; }
    int GetSeePassWord() override { return m_seePassword; }
    /// Takes effect with the next change of text or font.
    void SetSeePassword(int see) override { m_seePassword = see; }

protected:
    bool IsSecret() override { return true; }

private:
    int m_seePassword = 0;
};

/// An entry field in which typing appends and deleting takes the last character, with no caret and no undo. A full
/// field starts over with the next insertion.
class QUILLET_API CWSEditNumber : public CWSEdit {
public:
    void _OnPaint(wnd_lib::WLDC& dc) override;
    void OnTimer(WLTimer* timer) override {}
    void InsertTextByCursorAndDelSel(const wchar_t* text) override { InsertTextByCursor(text); }
    int InsertTextW(const wchar_t* text, int pos) override;
    void InsertTextByCursor(const wchar_t* text) override;
    void DeleteTextByCursor(int backward) override;
    void DeleteTextBySel() override { DeleteTextByCursor(1); }
    /// The length at which the field is full; 0 is none.
    void SetMaxWord(int limit) override { m_fullLength = limit; }
    int GetMaxWord() override { return m_fullLength; }

private:
    int m_fullLength = 100;
};
