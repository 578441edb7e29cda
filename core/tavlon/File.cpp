#include <windows.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "tavlon/imfile.h"
#include "tavlon/immortal.h"

namespace {

constexpr DWORD kLongestPath = 32768;

struct Resources {
    std::wstring dir;  // empty until it is set or first needed
};

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

bool IsAbsolute(std::wstring_view path) {
    return IsSeparator(path[0]) || (path.size() > 1 && path[1] == L':');
}

std::wstring ProgramDir() {
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestPath));
    return path.substr(0, path.rfind(L'\\') + 1);
}

/// Resolved now, so that a later change of the current directory does not move it.
std::wstring AbsoluteDir(const wchar_t* dir) {
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetFullPathNameW(dir, kLongestPath, path.data(), nullptr));
    return path.empty() || IsSeparator(path.back()) ? path : path + L'\\';
}

constexpr CImFS kFS;

}  // namespace

const CImFS* const g_imFS = &kFS;

std::wstring CImFS::GetResourceDir() const {
    const CImObjLock lock;
    std::wstring& dir = Immortal<Resources>().dir;
    if (dir.empty())
        dir = ProgramDir();
    return dir;
}

void CImFS::SetResourceDir(const wchar_t* dir) const {
    const std::wstring absolute = g_strHelp->IsEmpty(dir) ? std::wstring() : AbsoluteDir(dir);
    const CImObjLock lock;
    Immortal<Resources>().dir = absolute;
}

std::wstring CImFS::GetFullPath(const wchar_t* path) const {
    if (g_strHelp->IsEmpty(path))
        return {};
    return IsAbsolute(path) ? path : GetResourceDir() + path;
}

bool CImFS::FileExists(const wchar_t* path) const {
    const DWORD attributes = GetFileAttributesW(GetFullPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

CImObT<IImBuf> CImFS::ReadFile(const wchar_t* path, int maxBytes) const {
    HANDLE handle = CreateFileW(GetFullPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    const std::unique_ptr<void, HandleCloser> file(handle);

    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle, &size))
        return {};
    const auto wanted = static_cast<DWORD>(std::min<LONGLONG>(size.QuadPart, std::max(maxBytes, 0)));
    std::string bytes(wanted, '\0');
    DWORD read = 0;
    if (!::ReadFile(handle, bytes.data(), wanted, &read, nullptr))
        return {};
    bytes.resize(read);
    return g_tavlon->NewBuf(std::move(bytes));
}
