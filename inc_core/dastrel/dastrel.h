#pragma once

#include <cstdint>
#include <string>

#include "dastrel/api.h"
#include "tavlon/imobj.h"

/// The base of the services that the script layer may hold as objects.
class IGovaFunctor : public IImObj {
    IM_CLASS(IGovaFunctor, IImObj, "GOVA")
};

/// Parameters: the `key = value` lines of the UTF-8 file "param.ini" in the resource directory, and what the host sets.
///
/// A key below a `[section]` line is named "section.key". Case does not matter in names. A missing parameter answers
/// the default passed in, and so does a numeric read of anything but a decimal or `0x` number that fits.
class IDastrel : public IGovaFunctor {
    IM_CLASS(IDastrel, IGovaFunctor, "DASTREL")

    virtual int GetInt(const char* key, int defaultValue) { return defaultValue; }
    virtual std::int64_t GetInt64(const char* key, std::int64_t defaultValue) { return defaultValue; }
    virtual std::wstring GetWStr(const char* key, const wchar_t* defaultValue = L"") {
        return defaultValue ? defaultValue : L"";
    }
    /// In code page 936, like every narrow text.
    virtual std::string GetAStr(const char* key, const char* defaultValue = "") {
        return defaultValue ? defaultValue : "";
    }

    /// Overrides the file for the life of the process; a null text takes the override back. Nothing is written to disk.
    virtual void SetValue(const char* key, const wchar_t* text) {}
};

/// Usable during the static construction and destruction of other modules too.
extern DASTREL_API IDastrel* const g_dastrelLib;
