#pragma once

#include "dastrel/api.h"
#include "tavlon/imobj.h"

/// The texts of one section, in whichever language is current.
class IImLanguageObj : public CImOQuery {
    IM_CLASS(IImLanguageObj, CImOQuery, "DASTREL")

    /// Never null, empty for an unknown key, and valid for the life of the process.
    virtual const wchar_t* GetText(const char* key) { return L""; }
};

/// Texts shown to users, read from the UTF-8 files "language\NAME.ini" in the resource directory.
///
/// The parameter "language" (see `IDastrel`) gives the name: "en", the default, and "zh-CN" are shipped. A text that
/// the chosen language lacks is answered in English. Case does not matter in sections and keys.
class IImLanguage {
public:
    /// A text of the default section, which is the part of the file above its first `[section]` line. Never null, empty
    /// for an unknown key, and valid for the life of the process.
    virtual const wchar_t* GetText(const char* key) = 0;
    virtual CImObT<IImLanguageObj> GetSection(const char* section) = 0;

protected:
    ~IImLanguage() = default;
};

extern DASTREL_API IImLanguage* const g_imLanguage;
