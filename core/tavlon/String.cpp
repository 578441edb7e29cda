#include <windows.h>

#include <algorithm>

#include "Internal.h"
#include "tavlon/imcontainers.h"
#include "tavlon/imstring.h"

namespace {

template <class Interface>
bool HasSameText(const Interface& text, const CImObj& other) {
    const auto* otherText = static_cast<Interface*>(other.Query(Interface::GetClassId()));
    return otherText && otherText->View() == text.View();
}

template <class Interface, class Char>
class String : public Interface {
public:
    static CImObj Make(std::basic_string_view<Char> text) {
        return NewFilled<String>([text](String& string) { string.m_text = text; });
    }

    const Char* GetStr() const override { return m_text.c_str(); }
    int GetLength() const override { return static_cast<int>(m_text.size()); }
    int _IsDataEqual(const CImObj& other) override { return HasSameText<Interface>(*this, other); }

private:
    std::basic_string<Char> m_text;
};

class WStrBuf : public IImWStrBuf {
public:
    void Allocate(int size) { m_chars.resize(std::max(size, 0)); }

    const wchar_t* GetStr() const override { return m_chars.c_str(); }
    int GetLength() const override { return static_cast<int>(std::wstring_view(GetStr()).size()); }
    wchar_t* GetBuffer() override { return m_chars.data(); }
    int GetSize() const override { return static_cast<int>(m_chars.size()); }
    int _IsDataEqual(const CImObj& other) override { return HasSameText<IImWStr>(*this, other); }

private:
    std::wstring m_chars;
};

template <class Char>
unsigned ParseUint(const Char* text) {
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    const bool negative = *text == '-';
    if (negative || *text == '+')
        ++text;
    unsigned number = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        number = number * 10 + static_cast<unsigned>(*text - '0');
    return negative ? 0U - number : number;
}

std::wstring Lowered(std::wstring text) {
    CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

constexpr CImStrHelp kStrHelp;

}  // namespace

const CImStrHelp* const g_strHelp = &kStrHelp;

const wchar_t* ImObj_GetNullWStr() {
    return L"";
}

const char* ImObj_GetNullAStr() {
    return "";
}

int IImWStr::Find(const wchar_t* text, int from) const {
    if (g_strHelp->IsEmpty(text))
        return -1;
    const size_t index = View().find(text, std::max(from, 0));
    return index == std::wstring_view::npos ? -1 : static_cast<int>(index);
}

CImObT<IImWStr> IImWStr::Left(int count) const {
    return g_strHelp->NewWStr(View().substr(0, std::max(count, 0)));
}

CImObT<IImWStr> IImWStr::Replace(const wchar_t* from, const wchar_t* to) const {
    const std::wstring_view pattern = g_strHelp->NotNull(from);
    std::wstring_view rest = View();
    std::wstring result;
    for (size_t at = rest.find(pattern); !pattern.empty() && at != std::wstring_view::npos; at = rest.find(pattern)) {
        result.append(rest.substr(0, at)).append(g_strHelp->NotNull(to));
        rest.remove_prefix(at + pattern.size());
    }
    return g_strHelp->NewWStr(result.append(rest));
}

CImObT<IImWStrBuf> CImTavlon::NewWStrBuf(int size) const {
    return NewFilled<WStrBuf>([size](WStrBuf& buffer) { buffer.Allocate(size); });
}

CImObT<IImWStr> CImStrHelp::NewWStr(std::wstring_view text) const {
    return String<IImWStr, wchar_t>::Make(text);
}

CImObT<IImAStr> CImStrHelp::NewAStr(std::string_view text) const {
    return String<IImAStr, char>::Make(text);
}

std::wstring CImStrHelp::Widen(std::string_view text) const {
    if (text.empty())
        return {};
    // A character takes at least one byte.
    const int size = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(kImCodePage, 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string CImStrHelp::Narrow(std::wstring_view text) const {
    if (text.empty())
        return {};
    // A character takes at most two bytes.
    std::string narrow(text.size() * 2, '\0');
    narrow.resize(WideCharToMultiByte(kImCodePage, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                                      static_cast<int>(narrow.size()), nullptr, nullptr));
    return narrow;
}

CImObT<IImWStr> CImStrHelp::Mid(const wchar_t* text, int start, int count) const {
    std::wstring_view rest = NotNull(text);
    rest.remove_prefix(std::min<size_t>(std::max(start, 0), rest.size()));
    return NewWStr(count < 0 ? rest : rest.substr(0, count));
}

int CImStrHelp::Contains(const wchar_t* text, const wchar_t* part, bool ignoreCase) const {
    if (ignoreCase)
        return Lowered(NotNull(text)).find(Lowered(NotNull(part))) != std::wstring::npos;
    return std::wstring_view(NotNull(text)).find(NotNull(part)) != std::wstring_view::npos;
}

unsigned CImStrHelp::ToUint(const wchar_t* text) const {
    return ParseUint(NotNull(text));
}

unsigned CImStrHelp::ToUint(const char* text) const {
    return ParseUint(NotNull(text));
}

CImObT<IImList> CImStrHelp::Split(std::string_view text, char separator) const {
    CImObT<IImList> pieces = g_tavlon->NewList();
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty())
            pieces->AddTail(NewAStr(piece));
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

CImObT<IImWStr> StrHelp_ToWStr(const CImObj& value) {
    if (const auto* narrow = static_cast<IImAStr*>(value.Query(IImAStr::GetClassId())))
        return g_strHelp->NewWStr(g_strHelp->Widen(narrow->View()));
    return value;
}
