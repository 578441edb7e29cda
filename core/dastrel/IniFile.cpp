/*
 * Reads an ini file in UTF-8 into a map from names such as "main.width" to wide strings. Parse
 * takes the text apart line by line as views, and copies are made for the names and values it
 * stores. Find compares names exactly, so callers need the form that MakeName gives.
 */
#include "IniFile.h"

#include <windows.h>

#include <algorithm>

#include "tavlon/imfile.h"

namespace dastrel {
namespace {

constexpr int kMaxFileBytes = 4 << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view text) {
    // For nothing but blanks both searches give npos: all is removed, and npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack its newline, so the step past it is capped.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return Trim(line);
}

/// Nothing for bytes that are not UTF-8.
std::optional<std::wstring> Decode(std::string_view bytes) {
    // UTF-8 never takes fewer bytes than UTF-16 takes units, so this buffer suffices.
    std::wstring text(bytes.size(), L'\0');
    const int size = static_cast<int>(bytes.size());
    text.resize(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), size, text.data(), size));
    if (text.empty() && !bytes.empty())
        return std::nullopt;
    return text;
}

IniValues Parse(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    IniValues values;
    std::string_view section;
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        // The first equals sign divides, so "a=b=c" gives key "a" the value "b=c".
        const size_t equals = line.find('=');
        if (line.starts_with('[')) {
            section = Trim(line.substr(1, line.find(']') - 1));
        } else if (!line.starts_with(';') && equals != std::string_view::npos) {
            if (auto value = Decode(Trim(line.substr(equals + 1))))
                values[MakeName(section, Trim(line.substr(0, equals)))] = std::move(*value);
        }
    }
    return values;
}

}  // namespace

std::string MakeName(std::string_view section, std::string_view key) {
    std::string name(section);
    if (!name.empty())
        name += '.';
    name += key;
    // Folds ASCII letters alone, independent of the locale.
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

void IniFile::Open(const std::wstring& relativePath) {
    std::wstring fullPath = g_imFS->GetFullPath(relativePath.c_str());
    // The same path again keeps the values already parsed.
    if (fullPath == m_fullPath)
        return;
    m_values = Parse(g_imFS->ReadFile(fullPath.c_str(), kMaxFileBytes)->View());
    m_fullPath = std::move(fullPath);
}

std::optional<std::wstring> IniFile::Find(const std::string& name) const {
    const auto found = m_values.find(name);
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace dastrel
