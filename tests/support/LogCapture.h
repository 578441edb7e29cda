/*
 * Declares a log sink that is installed by its constructor and keeps records as entries for a test
 * to search.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tavlon/imlog.h"

/// Collects the library's log for its lifetime.
class LogCapture final : public IImLogSink {
public:
    struct Entry {
        std::string file;
        int line;
        std::string kind;
        std::string text;
    };

    LogCapture();
    ~LogCapture() override;
    // The log holds a pointer to this very object, and a copy would restore the earlier sink a
    // second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return m_entries; }
    std::vector<std::string> Texts() const;
    /// Whether the text of any record contains `part`.
    bool Contains(std::string_view part) const;
    void Clear() { m_entries.clear(); }

private:
    void OnLog(const ImLogRecord& record) override;

    // Must stay before `m_previous`, whose initialiser installs the sink: records need a finished
    // list.
    std::vector<Entry> m_entries;
    IImLogSink* m_previous;
};
