#include <algorithm>
#include <exception>

#include "wskinlib/WSEdit.h"

namespace {

constexpr wchar_t kFullWidthHyphen = 0xFF0D;

}  // namespace

int CWSEdit::CDataBuf::Create(int increment) {
    Destroy();
    m_increment = increment;
    return 1;
}

bool CWSEdit::CDataBuf::Reallocate(int needed) try {
    const int capacity = (needed + m_increment - 1) / m_increment * m_increment;
    std::wstring text;
    text.reserve(capacity);
    m_edges.reserve(capacity);
    m_text.swap(text.append(m_text));
    m_capacity = capacity;
    return true;
} catch (const std::exception&) {
    return false;
}

int CWSEdit::CDataBuf::InsertText(const wchar_t* text, int pos) try {
    if (pos < 0 || pos > GetCurLen() || m_increment <= 0)
        return 0;

    std::wstring inserted = g_strHelp->NotNull(text);
    std::ranges::replace(inserted, kFullWidthHyphen, L'-');
    const int needed = GetCurLen() + static_cast<int>(inserted.size()) + 1;
    if (needed > m_capacity && !Reallocate(needed))
        return 0;
    m_text.insert(pos, inserted);
    return 1;
} catch (const std::exception&) {
    return 0;
}

int CWSEdit::CDataBuf::DeleteText(int pos, int count) {
    if (pos < 0 || pos >= GetCurLen() || count < 0)
        return 0;

    m_text.erase(pos, count);
    m_edges.resize(std::min(m_edges.size(), m_text.size()));
    // The slack keeps typing and deleting at a boundary from reallocating back and forth.
    if (const int needed = GetCurLen() + 1; needed + m_increment * 3 / 2 < m_capacity)
        Reallocate(needed);
    return 1;
}

int CWSEdit::CDataBuf::OffsetOf(int pos) const {
    pos = std::min(pos, static_cast<int>(m_edges.size()));
    return pos > 0 ? m_edges[pos - 1] : 0;
}

int CWSEdit::CCmd::DoCmd(CWSEdit* edit) {
    if (!edit)
        return 0;

    // The command turns round before the edit notifies, because a listener may undo or redo in its turn.
    const CCmd before = *this;
    m_cursorPos = edit->GetCursorPos();
    edit->GetSel(m_selStart, m_selEnd);

    const CWSCtrlGuard handle(edit);
    if (before.m_text.empty()) {
        m_text = edit->GetTextW(m_pos, m_count)->View();
        edit->DeleteText(m_pos, m_count);
    } else {
        m_count = static_cast<int>(m_text.size());
        m_text.clear();
        if (!edit->InsertTextW(before.m_text.c_str(), m_pos)) {
            *this = before;
            return 0;
        }
    }

    handle->QuerySEdit()->SetCursorPos(before.m_cursorPos, 0);
    if (before.m_selStart != -1 && before.m_selEnd != -1)
        handle->QuerySEdit()->SetSel(before.m_selStart, before.m_selEnd);
    handle->QuerySEdit()->MakeCursorVisible(1);
    handle->Invalidate();
    return 1;
}

CWSEdit::CCmdQueue& CWSEdit::CCmdQueue::operator=(const CCmdQueue& other) {
    if (this != &other)
        Clear();
    return *this;
}

void CWSEdit::CCmdQueue::Clear() {
    m_commands.clear();
    m_applied = 0;
}

int CWSEdit::CCmdQueue::Record(CWSEdit* edit, CCmd command) {
    const CWSCtrlGuard handle(edit);
    ClearAfterPos();
    m_commands.push_back(std::make_shared<CCmd>(std::move(command)));
    if (CmdForward(edit))
        return 1;
    if (handle.IsNotNull())
        ClearAfterPos();
    return 0;
}

bool CWSEdit::CCmdQueue::Apply(CWSEdit* edit, size_t index, size_t appliedAfter) {
    const CWSCtrlGuard handle(edit);
    const wnd_lib::WLHeld<std::shared_ptr<CCmd>> command(m_commands[index]);  // a listener may clear the queue
    const size_t appliedBefore = std::exchange(m_applied, appliedAfter);
    if (command->DoCmd(edit))
        return true;
    if (handle.IsNotNull() && index < m_commands.size() && m_commands[index] == command)
        m_applied = appliedBefore;
    return false;
}
