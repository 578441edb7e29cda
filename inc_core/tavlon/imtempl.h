#pragma once

#include <cstdint>

#include "tavlon/imcontainers.h"

/// An ordered list of pointers that it does not own. The core list is made by the first insertion; copies taken
/// after that share it.
template <class T>
class CImListT : public CImObT<IImList> {
public:
    CImObT<IImList> ValidList() {
        if (IsNull())
            SetObj(g_tavlon->NewList());
        return *this;
    }

    int GetCount() const { return (*this)->GetCount(); }
    int IsEmpty() const { return GetCount() <= 0; }
    POSITION GetHeadPosition() const { return (*this)->GetHeadPosition(); }
    POSITION GetTailPosition() const { return (*this)->GetTailPosition(); }

    T GetHead() const { return Unwrap((*this)->GetHead()); }
    T GetTail() const { return Unwrap((*this)->GetTail()); }
    T GetAt(POSITION pos) const { return Unwrap((*this)->GetAt(pos)); }
    T GetNext(POSITION& pos) const { return Unwrap((*this)->GetNext(pos)); }
    T GetPrev(POSITION& pos) const { return Unwrap((*this)->GetPrev(pos)); }

    POSITION AddHead(T element) { return ValidList()->AddHead(Wrap(element)); }
    POSITION AddTail(T element) { return ValidList()->AddTail(Wrap(element)); }
    POSITION InsertBefore(POSITION pos, T element) { return ValidList()->InsertBefore(pos, Wrap(element)); }
    POSITION InsertAfter(POSITION pos, T element) { return ValidList()->InsertAfter(pos, Wrap(element)); }

    T RemoveHead() { return Unwrap((*this)->RemoveHead()); }
    T RemoveTail() { return Unwrap((*this)->RemoveTail()); }
    T RemoveAt(POSITION pos) { return Unwrap((*this)->RemoveAt(pos)); }
    void RemoveAll() { (*this)->RemoveAll(); }

    POSITION IndexToPos(int index) const { return (*this)->IndexToPos(index); }
    int PosToIndex(POSITION pos) const { return (*this)->PosToIndex(pos); }

private:
    static CImObj Wrap(T element) { return reinterpret_cast<std::intptr_t>(element); }
    static T Unwrap(const CImObj& value) { return reinterpret_cast<T>(value.GetParam()); }
};
