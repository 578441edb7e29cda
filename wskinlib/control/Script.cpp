#include "control/Script.h"

void script::ReadArguments(const CImObj& args, std::span<CImObj> values, unsigned flags, bool reversed) {
    const int count = static_cast<int>(values.size());
    const CImObT<IImFetch> list = count > 1 ? args.NewFetch() : CImObj();
    for (int i = 0; i < count; ++i) {
        const int parameter = reversed ? count - 1 - i : i;
        const CImObj value = count > 1 ? list->Fetch() : args;
        values[parameter] = flags & FlagAt(parameter) ? CImObj(value.GetBool()) : value;
    }
}
