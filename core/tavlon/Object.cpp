#include <windows.h>

#include <atomic>
#include <map>
#include <string>

#include "tavlon/immortal.h"
#include "tavlon/imobj.h"

namespace {

/// Added to the count of an object whose last reference has gone, so that it cannot reach zero again.
constexpr long kTornDown = 1L << 30;

std::atomic<long> g_liveObjects = 0;

struct NullSlot {
    void* object = nullptr;
    const im_detail::NullOwner* owner = nullptr;
};

struct Registry {
    Registry() { InitializeCriticalSection(&lock); }

    CRITICAL_SECTION lock;
    std::map<std::wstring, unsigned> classIds;
    std::map<std::string, NullSlot> nulls;
};

}  // namespace

void ImObj_Lock() {
    EnterCriticalSection(&Immortal<Registry>().lock);
}

void ImObj_Unlock() {
    LeaveCriticalSection(&Immortal<Registry>().lock);
}

unsigned ImObj_GenericClassId(const wchar_t* classIdString, unsigned* classId) {
    const CImObjLock lock;
    auto& ids = Immortal<Registry>().classIds;
    const unsigned id = ids.try_emplace(classIdString ? classIdString : L"", ids.size() + 1).first->second;
    if (classId)
        *classId = id;
    return id;
}

im_detail::NullOwner::~NullOwner() {
    const CImObjLock lock;
    for (auto& [key, slot] : Immortal<Registry>().nulls) {
        if (slot.owner == this)
            slot = {};
    }
}

void* const* im_detail::NullOwner::Publish(const char* key, void* (*build)()) const {
    const CImObjLock lock;
    NullSlot& slot = Immortal<Registry>().nulls[key];
    if (!slot.object) {
        const long before = g_liveObjects;
        slot = {build(), this};
        g_liveObjects -= g_liveObjects - before;
    }
    return &slot.object;
}

long ImObj_ReleaseAndUninit(long& count, IImObj* object) {
    const long remaining = InterlockedDecrement(&count);
    if (remaining != 0)
        return ImObj_GetRefCount(remaining);

    count = kTornDown + 1;
    object->_Uninit();
    object->_ClearRefObj();
    return ImObj_GetRefCount(InterlockedDecrement(&count));
}

long ImObj_AddRef(long& count) {
    return ImObj_GetRefCount(InterlockedIncrement(&count));
}

long ImObj_GetRefCount(long count) {
    return count >= kTornDown ? count - kTornDown : count;
}

long ImObj_GetLiveCount() {
    return g_liveObjects;
}

CImOQuery::CImOQuery() {
    ++g_liveObjects;
}

CImOQuery::CImOQuery(const CImOQuery& other) : IImObj(other) {
    ++g_liveObjects;
}

CImOQuery::~CImOQuery() {
    CImOQuery::_ClearRefObj();
    --g_liveObjects;
}

CImObj CImOQuery::_ThisObj() {
    CImObj self;
    self.SetPtr(this, 1);
    return self;
}
