#include <string>
#include <utility>

#include "Internal.h"
#include "tavlon/imfile.h"
#include "tavlon/immortal.h"
#include "tavlon/imscript.h"

namespace {

class Callable : public CImOQuery {
public:
    void SetFunction(CImPyLib::Function function) { m_function = std::move(function); }
    CImObj _CallBack(const char* /*name*/, const CImObj& args) override { return m_function(args); }

private:
    CImPyLib::Function m_function;
};

/// What is still registered at unload is abandoned: the code that would release it may be gone already.
struct Modules {
    ImIMap byId;
};

constexpr CImPyLib kPyLib;
constexpr CImModuleMgr kModuleMgr;

}  // namespace

const CImPyLib* const g_pyLib = &kPyLib;
const CImModuleMgr* const g_imModuleMgr = &kModuleMgr;

CImObj CImPyLib::GetWrapperType(const char* module, const char* className, const CImObj& /*extra*/) const {
    return g_strHelp->NewAStr(std::string(g_strHelp->NotNull(module)) + '.' + g_strHelp->NotNull(className));
}

CImObj CImPyLib::MakeCallable(Function function) const {
    if (!function)
        return {};
    return NewFilled<Callable>([&function](Callable& callable) { callable.SetFunction(std::move(function)); });
}

void CImModuleMgr::SetModule(unsigned id, const CImObj& module) const {
    ImIMap& modules = Immortal<Modules>().byId;
    const auto releasedLast = modules.extract(id);
    if (module.IsNotNull())
        modules.emplace(id, module);
}

CImObj CImModuleMgr::GetModule(unsigned id) const {
    const ImIMap& modules = Immortal<Modules>().byId;
    const auto found = modules.find(id);
    if (found == modules.end())
        return {};
    const CImObT<IImRef> ref = found->second;
    return ref.IsNotNull() ? ref->GetObj() : found->second;
}
