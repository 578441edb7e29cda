#include <cmath>
#include <limits>
#include <utility>

#include "tavlon/imcontainers.h"
#include "tavlon/imstring.h"
#include "tavlon/wlfaultundo.h"

namespace {

bool IsNumber(IMOBJ_TYPE type) {
    return type != IMOBJ_EMPTY && type != IMOBJ_OBJECT;
}

std::int64_t Truncate(double real) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(real))
        return 0;
    if (real >= static_cast<double>(Limits::max()))
        return Limits::max();
    return real <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<std::int64_t>(real);
}

}  // namespace

CImObj::CImObj(const wchar_t* text) : CImObj(g_strHelp->NewWStr(text)) {}

CImObj::CImObj(const char* text) : CImObj(g_strHelp->NewAStr(text)) {}

CImObj::CImObj(std::wstring_view text) : CImObj(g_strHelp->NewWStr(text)) {}

CImObj::CImObj(std::string_view text) : CImObj(g_strHelp->NewAStr(text)) {}

CImObj CImObj::ListOf(std::initializer_list<CImObj> values) {
    CImObT<IImList> list = g_tavlon->NewList();
    for (const CImObj& value : values)
        list->AddTail(value);
    return list;
}

CImObj& CImObj::operator=(const CImObj& other) {
    return *this = CImObj(other);
}

// Every store ends here. The locals release their objects on return, when this value is no longer touched.
CImObj& CImObj::operator=(CImObj&& other) noexcept {
    CImObj incoming(std::move(other));
    const CImObj previous(std::move(*this));
    if (CheckAcceptType(incoming.m_type) && (incoming.m_type != IMOBJ_OBJECT || CheckAccept(incoming.m_data.object))) {
        m_data = incoming.m_data;
        m_type = std::exchange(incoming.m_type, IMOBJ_EMPTY);
    }
    return *this;
}

void CImObj::Clear() {
    const CImObj previous(std::move(*this));
}

int CImObj::IsNull() const {
    return m_type == IMOBJ_EMPTY || (m_type == IMOBJ_OBJECT && m_data.object->_IsNull());
}

void CImObj::SetPtr(IImObj* object, int addRef) {
    CImObj incoming;
    if (object) {
        incoming.m_type = IMOBJ_OBJECT;
        incoming.m_data.object = object;
        if (addRef)
            object->_AddRef();
    }
    *this = std::move(incoming);
}

void CImObj::DetachTo(CImObj& target) {
    target = std::move(*this);
}

void* CImObj::Query(unsigned classId) const {
    IImObj* object = GetPtr();
    return object && object->_IsNotNull() ? object->_Query(classId) : nullptr;
}

int CImObj::IsQueryClass(IImObj* object, unsigned classId, int /*reserved*/) {
    return object && object->_Query(classId);
}

int CImObj::IsEqual(const CImObj& other) const {
    if (!IsNumber(m_type) || !IsNumber(other.m_type))
        return m_type == other.m_type && GetPtr() == other.GetPtr();

    const auto asReal = [](const CImObj& value) {
        return value.m_type == IMOBJ_FLOAT ? value.m_data.real : static_cast<double>(value.m_data.integer);
    };
    if (m_type == IMOBJ_FLOAT || other.m_type == IMOBJ_FLOAT)
        return asReal(*this) == asReal(other);
    return m_data.integer == other.m_data.integer;
}

int CImObj::IsDataEqual(const CImObj& other) const {
    return IsEqual(other) || (m_type == IMOBJ_OBJECT && m_data.object->_IsDataEqual(other));
}

int CImObj::GetBool() const {
    return m_type == IMOBJ_FLOAT ? m_data.real != 0 : GetInt64() != 0;
}

std::int64_t CImObj::GetInt64() const {
    if (m_type == IMOBJ_FLOAT)
        return Truncate(m_data.real);
    return IsNumber(m_type) ? m_data.integer : 0;
}

float CImObj::GetFloat() const {
    if (m_type == IMOBJ_UINT)
        return static_cast<float>(static_cast<std::uint64_t>(m_data.integer));
    return m_type == IMOBJ_FLOAT ? static_cast<float>(m_data.real) : static_cast<float>(GetInt64());
}

const wchar_t* CImObj::GetWStr() const {
    const auto* text = static_cast<IImWStr*>(Query(IImWStr::GetClassId()));
    return text ? text->GetStr() : ImObj_GetNullWStr();
}

const char* CImObj::GetAStr() const {
    const auto* text = static_cast<IImAStr*>(Query(IImAStr::GetClassId()));
    return text ? text->GetStr() : ImObj_GetNullAStr();
}

void CImObj::NewList() {
    *this = g_tavlon->NewList();
}

void CImObj::NewSet(int count) {
    *this = g_tavlon->NewSet(count);
}

void CImObj::NewIMap() {
    *this = g_tavlon->NewIMap();
}

CImObj CImObj::operator+(const CImObj& next) const {
    auto* list = static_cast<IImList*>(Query(IImList::GetClassId()));
    if (!list)
        return ListOf({*this, next});
    list->AddTail(next);
    return *this;
}

CImObj CImObj::MakeRef() const {
    return m_type == IMOBJ_OBJECT ? m_data.object->_MakeRefObj() : CImObj();
}

CImObj CImObj::Call(unsigned id, const CImObj& args) const {
    int handled = 0;
    return Call(id, args, handled);
}

CImObj CImObj::Call(unsigned id, const CImObj& args, int& handled) const {
    const wnd_lib::WLHeld<CImObj> callee(*this);
    if (IImObj* object = callee.GetPtr())
        return object->_Call(id, args, handled);
    handled = 0;
    return {};
}

CImObj CImObj::CallBack(const char* name, const CImObj& args) const {
    const wnd_lib::WLHeld<CImObj> callee(*this);
    IImObj* object = callee.GetPtr();
    return object && object->_IsNotNull() ? object->_CallBack(name, args) : CImObj();
}
