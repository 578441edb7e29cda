/*
 * Finds texts by section and key in the ini file of the configured language, and in the one of the
 * default language when the first has none or an empty one. Lookups without a section and those
 * through a section object, which stores only the section's name, meet in CImLanguage::Find, which
 * holds the lock while it reads both files and the set of answers.
 */
#include <set>

#include "IniFile.h"
#include "dastrel/dastrel.h"
#include "dastrel/imlanguage.h"
#include "tavlon/imstring.h"

namespace {

constexpr const wchar_t* kDefaultLanguage = L"en";

/// The name comes from a file, so it must not lead out of the language folder.
std::wstring PathOf(const std::wstring& language) {
    const bool isPlainName = language.find_first_of(L"\\/:") == std::wstring::npos;
    return L"language\\" + (isPlainName ? language : kDefaultLanguage) + L".ini";
}

class CImLanguage final : public IImLanguage {
public:
    const wchar_t* GetText(const char* key) override { return Find({}, key); }
    CImObT<IImLanguageObj> GetSection(const char* section) override;

    const wchar_t* Find(std::string_view section, const char* key) {
        const CImObjLock lock;
        const std::string name = dastrel::MakeName(section, g_strHelp->NotNull(key));
        // Asked at each lookup, so section objects already handed out follow a change of language
        // too.
        m_chosen.Open(PathOf(g_dastrelLib->GetWStr("language", kDefaultLanguage)));
        std::wstring text = m_chosen.Find(name).value_or(std::wstring());
        if (text.empty()) {
            m_fallback.Open(PathOf(kDefaultLanguage));
            text = m_fallback.Find(name).value_or(std::wstring());
        }
        // Set nodes stay in place when others are inserted, so the pointer outlives this call. A
        // text found in neither file gives an empty string, not null.
        return m_handedOut.insert(std::move(text)).first->c_str();
    }

private:
    dastrel::IniFile m_chosen;
    dastrel::IniFile m_fallback;
    std::set<std::wstring> m_handedOut;  ///< keeps every answer valid across a change of language
};

CImLanguage g_service;

class CImLanguageObj : public IImLanguageObj {
public:
    int _Init(const CImObj& section) override {
        m_section = section.GetAStr();
        return 1;
    }

    const wchar_t* GetText(const char* key) override { return g_service.Find(m_section, key); }

private:
    std::string m_section;
};

CImObT<IImLanguageObj> CImLanguage::GetSection(const char* section) {
    return New<CImLanguageObj>(section);
}

}  // namespace

IImLanguage* const g_imLanguage = &g_service;
