/*
 * Answers settings by name as text or numbers, from the values set at run time first and from
 * param.ini second. GetInt goes through GetInt64 and GetAStr to the private Find, which takes the
 * lock, and the caller's default stands in where nothing usable is found.
 */
#include <charconv>
#include <optional>
#include <utility>

#include "IniFile.h"
#include "dastrel/dastrel.h"
#include "tavlon/imstring.h"

namespace {

// The whole text must be a number: "0x1F" gives 31 and "-5" gives -5, while "", "12 " and "+5"
// give nothing, as does a value too large for 64 bits.
std::optional<std::int64_t> ParseNumber(std::string_view text) {
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex)
        text.remove_prefix(2);
    const char* const last = text.data() + text.size();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), last, number, hex ? 16 : 10);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return number;
}

class CDastrel final : public IDastrel {
public:
    int _IsNull() override { return 0; }

    int GetInt(const char* key, int defaultValue) override {
        const std::int64_t number = GetInt64(key, defaultValue);
        // Without the range check, 4294967297 would be cut down to 1; it gives the default
        // instead.
        return std::in_range<int>(number) ? static_cast<int>(number) : defaultValue;
    }

    std::int64_t GetInt64(const char* key, std::int64_t defaultValue) override {
        return ParseNumber(GetAStr(key, "")).value_or(defaultValue);
    }

    std::wstring GetWStr(const char* key, const wchar_t* defaultValue) override {
        return Find(key).value_or(g_strHelp->NotNull(defaultValue));
    }

    std::string GetAStr(const char* key, const char* defaultValue) override {
        const auto text = Find(key);
        return text ? g_strHelp->Narrow(*text) : g_strHelp->NotNull(defaultValue);
    }

    // A null text takes the override away, so the file's value shows again; an empty text stays as
    // an override and hides it.
    void SetValue(const char* key, const wchar_t* text) override {
        const CImObjLock lock;
        if (text)
            m_overrides[NameOf(key)] = text;
        else
            m_overrides.erase(NameOf(key));
    }

private:
    static std::string NameOf(const char* key) { return dastrel::MakeName({}, g_strHelp->NotNull(key)); }

    std::optional<std::wstring> Find(const char* key) {
        const CImObjLock lock;
        const std::string name = NameOf(key);
        if (const auto found = m_overrides.find(name); found != m_overrides.end())
            return found->second;
        m_file.Open(L"param.ini");
        return m_file.Find(name);
    }

    dastrel::IniValues m_overrides;
    dastrel::IniFile m_file;
};

// Modules that import this one are constructed after it and destroyed before it.
CDastrel g_service;

}  // namespace

IDastrel* const g_dastrelLib = &g_service;
