#include "wskinlib/WSEdit.h"

#include <algorithm>
#include <array>

#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinEvent.h"

using namespace wnd_lib;

namespace {

constexpr int kBufferIncrement = 10;
constexpr int kNoLimit = -1;
constexpr size_t kMaxMaskLength = 255;

int CharCountOf(wchar_t character) {
    return character < 0x100 ? 1 : 2;
}

}  // namespace

CWSEdit::~CWSEdit() {
    CWSEdit::Destroy();
}

int CWSEdit::Create(IWSkin* owner, CWSCtrl parent) {
    if (!CWSkinEventCtrlWithCursor::Create(owner, std::move(parent)))
        return 0;
    SetProcessMouseMsg(1);
    SetAutoAcceptFocus(1);
    SetCursor(::LoadCursorW(nullptr, IDC_IBEAM), 0);
    return m_dataBuf.Create(kBufferIncrement);
}

void CWSEdit::Destroy() {
    const wnd_lib::WLHeld<TWSWeak<CWSEdit>> object(this);
    CWSEdit::CheckCloseIME();
    if (!object)
        return;

    m_state = {};
    m_metrics = {};
    m_cmdQueue.Clear();
    m_dataBuf.Destroy();
    m_caretTimer.Stop();
    CWSkinEventCtrlWithCursor::Destroy();
}

int CWSEdit::HasEditFocus() {
    const CWSCtrlGuard self(this);
    return HasCtrlFocus() && GetOwner()->HasFocus() && self.IsNotNull();
}

int CWSEdit::InsertTextW(const wchar_t* text, int pos) {
    const CWSCtrlGuard self(this);
    const std::wstring copy = g_strHelp->NotNull(text);  // it may be this edit's own, which the listener can change
    return GetSkinEvent()->OnEditCanInsert(CWSCtrlLent(self), copy.c_str(), pos) && self.IsNotNull() &&
           InsertUnasked(copy.c_str(), pos);
}

bool CWSEdit::InsertUnasked(const wchar_t* text, int pos) {
    if (!m_dataBuf.InsertText(text, pos))
        return false;
    NotifyChange();
    return true;
}

int CWSEdit::DeleteText(int pos, int count) {
    if (!m_dataBuf.DeleteText(pos, count))
        return 0;
    NotifyChange();
    return 1;
}

void CWSEdit::NotifyChange() {
    InitCharSize();
    GetSkinEvent()->OnEditChange(CWSCtrlLent(this));
}

void CWSEdit::Clear() {
    m_cmdQueue.Clear();
    ClearText();
}

void CWSEdit::ClearText() {
    const CWSCtrlGuard self(this);
    m_dataBuf.Clear();
    SetCursorPos(0, 0);
    self->QuerySEdit()->MakeCursorVisible(1);
}

void CWSEdit::SetTextW(const wchar_t* text) {
    const CWSCtrlGuard self(this);
    const std::wstring copy = g_strHelp->NotNull(text);
    Clear();
    if (copy.empty())
        return;
    self->QuerySEdit()->InsertTextByCursor(copy.c_str());
    self->QuerySEdit()->CmdClear();
    self->QuerySEdit()->SetCursorPos(0, 0);
    self->QuerySEdit()->MakeCursorVisible(0);
}

CImObT<IImWStr> CWSEdit::GetTextW(int start, int count) {
    return Mid(m_dataBuf.GetPtr(), start < 0 ? GetCurLen() : start, count);
}

int CWSEdit::CalcCharCount() const {
    int count = 0;
    for (const wchar_t character : std::wstring_view(m_dataBuf.GetPtr()))
        count += CharCountOf(character);
    return count;
}

size_t CWSEdit::CountWithinMaxChar(std::wstring_view text) const {
    if (m_state.maxChar == kNoLimit)
        return text.size();
    size_t count = 0;
    int room = std::max(m_state.maxChar, 0) - CalcCharCount();
    while (count < text.size() && (room -= CharCountOf(text[count])) >= 0)
        ++count;
    return count;
}

void CWSEdit::InsertTextByCursor(const wchar_t* text) {
    if (g_strHelp->IsEmpty(text))
        return;

    const CWSCtrlGuard self(this);
    CCmd command;
    command.m_text = text;
    wnd_lib::WLHeld<CImObT<IImWStr>> replacement;
    if (!GetSkinEvent()->OnEditCanInsertByCursor(CWSCtrlLent(self), command.m_text.c_str(), GetCursorPos(),
                                                 &replacement) ||
        self.IsNull())
        return;
    if (replacement.IsNotNull())
        command.m_text = replacement->GetStr();

    const int room = std::max(m_state.maxWord, 0) - GetCurLen();
    if (m_state.maxWord != kNoLimit && room < std::ssize(command.m_text)) {
        command.m_text.resize(std::max(room, 0));
        GetSkinEvent()->OnEditMaxLength(CWSCtrlLent(self));
        if (self.IsNull())
            return;
    }
    command.m_text.resize(CountWithinMaxChar(command.m_text));
    command.m_pos = std::min(GetCursorPos(), GetCurLen());
    command.m_cursorPos = command.m_pos + static_cast<int>(command.m_text.size());
    RecordChange(std::move(command));
}

void CWSEdit::DeleteTextByCursor(int backward) {
    const int pos = GetCursorPos() - (backward == 1 ? 1 : 0);
    if (pos >= 0 && pos < GetCurLen())
        RecordChange({.m_text = {}, .m_pos = pos, .m_count = 1, .m_cursorPos = pos});
}

void CWSEdit::DeleteTextBySel() {
    if (!HasSel())
        return;
    const auto [min, max] = SelectedRange();
    RecordChange({.m_text = {}, .m_pos = min, .m_count = max - min, .m_cursorPos = min});
}

void CWSEdit::RecordChange(CCmd command) {
    const CWSCtrlGuard self(this);
    if (m_cmdQueue.Record(this, std::move(command)) && self.IsNotNull() && m_pCallback)
        m_pCallback->OnEditContentChange(this);
}

int CWSEdit::SetCursorPos(int pos, int keepSel) {
    if (pos < 0 || pos > GetCurLen())
        return 0;
    const bool moves = pos != m_state.cursorPos;
    if (keepSel && !moves)
        return 1;

    if (!keepSel)
        m_state.selStart = pos;
    else if (m_state.selStart == -1)
        m_state.selStart = m_state.cursorPos;
    m_state.selEnd = m_state.cursorPos = pos;
    if (moves && IsVisiblable())
        m_state.caretOn = true;

    const CWSCtrlGuard self(this);
    Invalidate();
    if (moves && self.IsNotNull())
        FollowIME();
    return 1;
}

int CWSEdit::SetCursorPosFromX(int x, int keepSel, int clampLeft) {
    SetCursorPos(FindPosFromX(x, clampLeft), keepSel);
    return 1;
}

int CWSEdit::StepCursor(bool canMove, int pos) {
    if (!canMove && m_state.selStart == m_state.selEnd)
        return 0;

    const CWSCtrlGuard self(this);
    if (canMove)
        SetCursorPos(std::min(pos, GetCurLen()), ::GetKeyState(VK_SHIFT) < 0);
    else
        SetSel(GetCursorPos(), GetCursorPos());
    self->QuerySEdit()->MakeCursorVisible(0);
    self->Invalidate();
    return 1;
}

void CWSEdit::GetSel(int& anchor, int& end) {
    anchor = m_state.selStart;
    end = m_state.selEnd;
}

void CWSEdit::GetSelMinMax(int& min, int& max) {
    min = std::min(m_state.selStart, m_state.selEnd);
    max = std::max(m_state.selStart, m_state.selEnd);
}

void CWSEdit::SetSel(int anchor, int end) {
    m_state.selStart = anchor;
    m_state.selEnd = end;
}

int CWSEdit::HasSel() {
    return m_state.selStart != m_state.selEnd && m_state.selStart != -1 && m_state.selEnd != -1;
}

int CWSEdit::IsInSel(int pos) {
    const auto [min, max] = std::minmax(m_state.selStart, m_state.selEnd);
    return HasSel() && min <= pos && pos < max;
}

std::pair<int, int> CWSEdit::SelectedRange() {
    if (!HasSel())
        return {};
    const auto [min, max] = std::minmax(m_state.selStart, m_state.selEnd);
    return {std::clamp(min, 0, GetCurLen()), std::clamp(max, 0, GetCurLen())};
}

const wchar_t* CWSEditPwd::GetGraphText() {
    static constexpr auto kMask = [] {
        std::array<wchar_t, kMaxMaskLength + 1> mask{};
        std::fill_n(mask.begin(), kMaxMaskLength, L'*');
        return mask;
    }();
    if (m_seePassword)
        return CWSEdit::GetGraphText();
    return &kMask[kMaxMaskLength - std::min<size_t>(GetCurLen(), kMaxMaskLength)];
}

int CWSEditNumber::InsertTextW(const wchar_t* text, int pos) {
    const bool full = m_fullLength > 0 && GetCurLen() >= m_fullLength;
    const std::wstring content = std::wstring(full ? L"" : m_dataBuf.GetPtr()) + g_strHelp->NotNull(text);
    const CWSCtrlGuard self(this);
    if (!GetSkinEvent()->OnEditCanInsert(CWSCtrlLent(self), content.c_str(), 0) || self.IsNull())
        return 0;
    ClearText();
    return self.IsNotNull() && InsertUnasked(content.c_str(), 0);
}

void CWSEditNumber::InsertTextByCursor(const wchar_t* text) {
    const CWSCtrlGuard self(this);
    m_state.cursorPos = GetCurLen();
    CWSEdit::InsertTextByCursor(text);
    self->QuerySEdit()->CmdClear();
}

void CWSEditNumber::DeleteTextByCursor(int backward) {
    const CWSCtrlGuard self(this);
    const int fromEnd = backward == 1 ? 0 : 1;
    SetCursorPos(GetCurLen() - fromEnd, 0);
    if (self.IsNotNull())
        CWSEdit::DeleteTextByCursor(backward);
    if (self.IsNotNull())
        SetCursorPos(GetCurLen() - fromEnd, 0);
    self->QuerySEdit()->CmdClear();
}
