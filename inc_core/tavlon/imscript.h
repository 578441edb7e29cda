#pragma once

#include <functional>

#include "tavlon/imobj.h"

/// The script service. It embeds no interpreter: a host binds its own through these two operations.
class TAVLON_API CImPyLib {
public:
    using Function = std::function<CImObj(const CImObj& arguments)>;

    /// Names the script class that wraps an object, as the narrow string "module.class".
    CImObj GetWrapperType(const char* module, const char* className, const CImObj& extra = {}) const;

    /// A value whose CImObj::CallBack runs `function`, which may drop that very value while it runs.
    CImObj MakeCallable(Function function) const;
};

extern TAVLON_API const CImPyLib* const g_pyLib;
