#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dastrel {

/// Texts by the names that `MakeName` gives.
using IniValues = std::map<std::string, std::wstring>;

/// "section.key" in lower case, or the key alone when the section is empty.
std::string MakeName(std::string_view section, std::string_view key);

/// The values of a UTF-8 file of `[section]`, `key = value` and `; comment` lines; other lines are passed over.
/// A missing file has no values.
class IniFile {
public:
    /// Reads the file unless it is the one read last, so a change of the resource directory is followed.
    void Open(const std::wstring& relativePath);
    std::optional<std::wstring> Find(const std::string& name) const;

private:
    std::wstring m_fullPath;
    IniValues m_values;
};

}  // namespace dastrel
