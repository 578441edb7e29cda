#pragma once

#include "wskinlib/WSkinCtrl.h"
#include "wskinlib/WSkinPostedEvent.h"
#include "wskinlib/WSkinRText.h"

/// Gives a control base a wrapped text, and the part of `IWSkinRText` that only concerns that text.
template <class Base>
class CWSkinCtrlRText : public Base, public CWSkinRText, public TWSkinIntf<IWSkinRText> {
public:
    IWSkinRText* QueryRText() override { return this; }

    int Create(IWSkin* owner, CWSCtrl parent) override {
        return Base::Create(owner, std::move(parent)) && CWSkinRText::Create();
    }
    void Destroy() override {
        CWSkinRText::Destroy();
        Base::Destroy();
    }

    int SetFontW(const wchar_t* face, long size, long weight, int italic = 0, int underline = 0,
                 int strikeOut = 0) override {
        return CWSkinRText::SetFontW(face, size, weight, italic, underline, strikeOut);
    }
    wnd_lib::WLFont* GetFont() override { return CWSkinRText::GetFont(); }
    void SetColor(COLORREF color) override { CWSkinRText::SetColor(color); }
    COLORREF GetColor() override { return CWSkinRText::GetColor(); }
    void SetFormat(UINT format) override { CWSkinRText::SetFormat(format); }
    UINT GetFormat() override { return CWSkinRText::GetFormat(); }
    void SetTextW(const wchar_t* text) override {
        CWSkinRText::SetTextW(text);
        UpdateText(0);
    }
    CImObT<IImWStr> GetTextW() override { return CWSkinRText::GetTextW(); }
    void SetTextCharacterExtra(int extra) override { CWSkinRText::SetTextCharacterExtra(extra); }
    int GetTextCharacterExtra() override { return CWSkinRText::GetTextCharacterExtra(); }
    void SetTextBtnInfo(int start, int length, COLORREF color) override {
        CWSkinRText::SetTextBtnInfo(start, length, color);
    }
    void SetRoundRect(int on, COLORREF color) override { CWSkinRText::SetRoundRect(on, color); }
    void SetLineInterval(int interval) override { CWSkinRText::SetLineInterval(interval); }
    int GetLineInterval() override { return CWSkinRText::GetLineInterval(); }
    int IsOverMaxTextHeight() override { return CWSkinRText::IsOverMaxTextHeight(); }
    void SetLastCutLineSpace(int space) override { CWSkinRText::SetLastCutLineSpace(space); }
    int GetLastCutLineSpace() override { return CWSkinRText::GetLastCutLineSpace(); }
    void SetMaxTextHeight(int height) override { CWSkinRText::SetMaxTextHeight(height); }
    int GetMaxTextHeight() override { return CWSkinRText::GetMaxTextHeight(); }
    int GetLineCount() override { return static_cast<int>(GetLines().size()); }
    void SetSupportNextLine(int wrap) override { CWSkinRText::SetSupportNextLine(wrap); }
    void GetLine(int index, CWSkinRTextLine& line) override {
        line = index >= 0 && index < GetLineCount() ? GetLines()[index] : CWSkinRTextLine();
    }
    void SetCanShowTab(int on) override { CWSkinRText::SetCanShowTab(on); }
    void SetTabSize(int size) override { CWSkinRText::SetTabSize(size); }
};

/// A wrapped text with an optional scroll bar, whose listener it is.
class QUILLET_API CWSkinRTextCtrl : public CWSkinCtrlRText<CWSkinCtrl>, public CWSkinEvent {
public:
    CWSkinRTextCtrl() = default;
    CWSkinRTextCtrl(const CWSkinRTextCtrl&) = default;
    CWSkinRTextCtrl& operator=(const CWSkinRTextCtrl&) = default;
    ~CWSkinRTextCtrl() override;

    int Create(IWSkin* owner, CWSCtrl parent) override;
    void Destroy() override;
    void _OnPaint(wnd_lib::WLDC& dc) override;
    void _OnCtrlRectChange() override;
    void _OnLButtonUp(int x, int y, unsigned flags) override { CWSkinRText::_OnLButtonUp(x, y, flags); }
    int GetCursor(int x, int y, HICON& cursor) override { return CWSkinRText::GetCursor(x, y, cursor); }
    void DoLBtnClickUp() override;

    int CalcTextHeight(int* width, int withMargin) override;
    int SetScrollBar(CWSCtrl bar, int defaultLook) override;
    void RemoveScrollBar() override;
    CWSCtrl GetScrollBar() override { return m_scrollBar.Value(); }
    void SetTextMargin(int margin) override { m_textMargin = margin; }
    int GetTextMargin() override { return m_textMargin; }
    void GetTextRect(RECT* rect) override;
    void UpdateText(int width) override;
    int CalcTextSizeW(int width, const wchar_t* text, SIZE* size) override;

    int ScrollLineUp(CWSCtrl bar) override;
    int ScrollLineDown(CWSCtrl bar) override;
    /// A page is one line too.
    int ScrollPageUp(CWSCtrl bar) override { return ScrollLineUp(CWSCtrlLent(std::move(bar))); }
    int ScrollPageDown(CWSCtrl bar) override { return ScrollLineDown(CWSCtrlLent(std::move(bar))); }
    int ScrollPos(CWSCtrl bar, int pos) override;
    int ScrollTrack(CWSCtrl bar, int pos) override;

private:
    static constexpr int kDefaultMargin = 2;

    wnd_lib::WLRect TextRect();
    int TextHeight() const { return CWSkinRText::CalcTextHeight(nullptr); }
    int MaxScrollPos();
    void LayOut(int width);
    CWSCtrl CreateScrollBar(bool defaultLook);
    CWSCtrl TakeScrollBar();
    bool IsOwnBar(const CWSCtrl& bar) { return bar.IsNotNull() && bar == m_scrollBar.Value(); }
    void ScrollTo(int pos);

    TWSUncopied<CWSCtrl> m_scrollBar;
    int m_scrollPos = 0;
    int m_textMargin = kDefaultMargin;
    wnd_lib::WLWndPoster m_poster;
};

/// The posted click on the range of a wrapped text.
class QUILLET_API CWSkinRTextBtnEvent : public CWSkinPostedEvent {
    IM_CLASS(CWSkinRTextBtnEvent, CWSkinPostedEvent, "WLWND")

    static constexpr int kClickUp = 1;

protected:
    void Deliver(CWSkinEvent& listener, const CWSCtrl& sender, int kind, int param) override;
};
