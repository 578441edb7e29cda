#pragma once

#include <climits>
#include <string>

#include "tavlon/imcontainers.h"

/// The file service. Relative paths start at the resource directory.
class TAVLON_API CImFS {
public:
    /// Ends in a backslash. It is the folder of the running program until the host sets another.
    std::wstring GetResourceDir() const;
    /// A null or empty `dir` goes back to the program's folder.
    void SetResourceDir(const wchar_t* dir) const;

    /// An absolute path is answered as it is, an empty one stays empty.
    std::wstring GetFullPath(const wchar_t* path) const;
    bool FileExists(const wchar_t* path) const;
    /// The first `maxBytes` of a file; an empty reference when it cannot be read.
    CImObT<IImBuf> ReadFile(const wchar_t* path, int maxBytes = INT_MAX) const;
};

/// The host's modules by number: objects that take commands through CImObj::Call.
class TAVLON_API CImModuleMgr {
public:
    /// Keeps `module`, which may be a weak reference to the real one; an empty value takes it out.
    void SetModule(unsigned id, const CImObj& module) const;
    /// The module, with a weak reference already followed; an empty value when there is none.
    CImObj GetModule(unsigned id) const;
};

extern TAVLON_API const CImFS* const g_imFS;
extern TAVLON_API const CImModuleMgr* const g_imModuleMgr;
