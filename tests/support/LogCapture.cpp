/*
 * Installs a log sink that copies records into a list, and puts the earlier sink back at the end.
 */
#include "LogCapture.h"

#include <algorithm>

LogCapture::LogCapture() : m_previous(ImLog_SetSink(this)) {}

LogCapture::~LogCapture() {
    // Nested captures must end in reverse order, since each restores the sink it found.
    ImLog_SetSink(m_previous);
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        texts.push_back(entry.text);
    return texts;
}

bool LogCapture::Contains(std::string_view part) const {
    return std::ranges::any_of(m_entries, [&](const Entry& e) { return e.text.find(part) != std::string::npos; });
}

void LogCapture::OnLog(const ImLogRecord& record) {
    m_entries.push_back({record.file, record.line, record.kind, record.text});
}
