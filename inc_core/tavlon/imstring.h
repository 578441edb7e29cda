#pragma once

#include <string>
#include <string_view>

#include "tavlon/imobj.h"

class IImList;

/// The code page of all narrow text.
inline constexpr unsigned kImCodePage = 936;

/// The shared empty texts.
TAVLON_API const wchar_t* ImObj_GetNullWStr();
TAVLON_API const char* ImObj_GetNullAStr();

/// A wide string. It never changes, so any number of values may share it and its characters stay where they are.
class TAVLON_API IImWStr : public CImOQuery {
    IM_CLASS(IImWStr, CImOQuery, "TAVLON")

    /// Zero-terminated and never null.
    virtual const wchar_t* GetStr() const { return ImObj_GetNullWStr(); }
    virtual int GetLength() const { return 0; }

    int IsEmpty() const { return GetLength() == 0; }
    std::wstring_view View() const { return {GetStr(), static_cast<size_t>(GetLength())}; }

    /// The index of the first occurrence at or after `from`, or -1.
    int Find(const wchar_t* text, int from = 0) const;
    /// A new string of the first `count` characters.
    CImObT<IImWStr> Left(int count) const;
    /// A new string with every occurrence of `from` replaced.
    CImObT<IImWStr> Replace(const wchar_t* from, const wchar_t* to) const;
};

/// A wide string over a writable buffer of fixed size; the text ends at the first zero.
class TAVLON_API IImWStrBuf : public IImWStr {
    IM_CLASS(IImWStrBuf, IImWStr, "TAVLON")

    /// Room for GetSize() characters; null in the null object.
    virtual wchar_t* GetBuffer() { return nullptr; }
    virtual int GetSize() const { return 0; }

    /// Zero outside the buffer.
    wchar_t GetAt(int index) const { return index >= 0 && index < GetSize() ? GetStr()[index] : L'\0'; }
};

/// A narrow string, unchanging like the wide one.
class TAVLON_API IImAStr : public CImOQuery {
    IM_CLASS(IImAStr, CImOQuery, "TAVLON")

    /// Zero-terminated and never null.
    virtual const char* GetStr() const { return ImObj_GetNullAStr(); }
    virtual int GetLength() const { return 0; }

    int IsEmpty() const { return GetLength() == 0; }
    std::string_view View() const { return {GetStr(), static_cast<size_t>(GetLength())}; }
};

/// The string service. Every operation takes a null pointer for an empty text.
class TAVLON_API CImStrHelp {
public:
    const wchar_t* GetEmptyW() const { return ImObj_GetNullWStr(); }
    const char* GetEmptyA() const { return ImObj_GetNullAStr(); }
    int IsEmpty(const wchar_t* text) const { return !text || !*text; }
    int IsEmpty(const char* text) const { return !text || !*text; }
    const wchar_t* NotNull(const wchar_t* text) const { return text ? text : GetEmptyW(); }
    const char* NotNull(const char* text) const { return text ? text : GetEmptyA(); }

    CImObT<IImWStr> NewWStr(std::wstring_view text) const;
    CImObT<IImWStr> NewWStr(const wchar_t* text) const { return NewWStr(std::wstring_view(NotNull(text))); }
    CImObT<IImAStr> NewAStr(std::string_view text) const;
    CImObT<IImAStr> NewAStr(const char* text) const { return NewAStr(std::string_view(NotNull(text))); }

    /// Conversions between narrow and wide text; what the code page lacks becomes '?'.
    std::wstring Widen(std::string_view text) const;
    std::wstring Widen(const char* text) const { return Widen(std::string_view(NotNull(text))); }
    std::string Narrow(std::wstring_view text) const;
    std::string Narrow(const wchar_t* text) const { return Narrow(std::wstring_view(NotNull(text))); }
    /// The same conversions, answering string objects.
    CImObT<IImWStr> AToW(const char* text) const { return NewWStr(Widen(text)); }
    CImObT<IImAStr> WToA(const wchar_t* text) const { return NewAStr(Narrow(text)); }

    /// Up to `count` characters from `start`; a negative count takes the rest.
    CImObT<IImWStr> Mid(const wchar_t* text, int start, int count) const;
    int Contains(const wchar_t* text, const wchar_t* part, bool ignoreCase) const;

    /// The signed decimal number after any white space at the start, modulo 2^32; 0 when there is none.
    unsigned ToUint(const wchar_t* text) const;
    unsigned ToUint(const char* text) const;

    /// The non-empty pieces between the separators, as a list of narrow strings.
    CImObT<IImList> Split(std::string_view text, char separator) const;
};

extern TAVLON_API const CImStrHelp* const g_strHelp;

/// Reads a text argument: a narrow string is converted, a wide one passes, anything else gives an empty reference.
TAVLON_API CImObT<IImWStr> StrHelp_ToWStr(const CImObj& value);
