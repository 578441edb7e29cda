#pragma once

#include "wskinlib/WSkinDef.h"

/// Every kind query in table order: `KIND` for those that answer an interface, `POINTER` for the two that answer an
/// untyped pointer.
#define WSKIN_KINDS(KIND, POINTER)            \
    KIND(QueryText, IWSkinText)               \
    KIND(QueryRText, IWSkinRText)             \
    KIND(QueryCursor, IWSkinCursor)           \
    KIND(QueryBtn, IWSkinBtn)                 \
    KIND(QueryBtnColor, IWSkinBtnColor)       \
    KIND(QueryBtn4State, IWSkinBtn4State)     \
    KIND(QueryScrollBar, IWSkinScrollBar)     \
    KIND(QueryStringBtn, IWSStringBtn)        \
    KIND(QuerySwitchBtn, IWSwitchBtn)         \
    KIND(QueryInfoBtn, IWSkinInfoBtn)         \
    KIND(QueryIconBtn, IWSkinIconBtn)         \
    KIND(QueryListLabelBtn, IWListLabelBtn)   \
    KIND(QueryGif, IWSkinGif)                 \
    KIND(QueryListCtrl, IWSListCtrl)          \
    KIND(QueryCtrlList, IWSCtrlList)          \
    KIND(QueryScale, IWSkinScale)             \
    KIND(QueryStatic, IWSkinStatic)           \
    KIND(QuerySpacing, IWSkinSpacing)         \
    KIND(QueryIconStatic, IWSkinIconStatic)   \
    KIND(QueryStaticColor, IWSkinStaticColor) \
    KIND(QueryTableCtrl, IWSTableCtrl)        \
    KIND(QuerySEdit, IWSEdit)                 \
    KIND(QueryRadio, IWSkinRadio)             \
    KIND(QuerySpin, IWSkinSpin)               \
    KIND(QueryProgressCtrl, IWSProgressCtrl)  \
    KIND(QuerySlider, IWSkinSlider)           \
    KIND(QuerySplitCtrl, IWSSplitCtrl)        \
    KIND(QueryWndCtrl, IWSkinWndCtrl)         \
    KIND(QueryTreeCtrl, IWSTreeCtrl)          \
    KIND(QueryCtrlGroup, IWSCtrlGroup)        \
    KIND(QueryContextCtrl, IWSContextCtrl)    \
    KIND(QueryListCtrlEx, IWSListCtrlEx)      \
    POINTER(QueryReserved)                    \
    KIND(QueryComboBoxEx, IWSComboBoxEx)      \
    POINTER(QueryHostObj)                     \
    KIND(QueryCtrlFrame, IWSCtrlFrame)

#define WSKIN_DECLARE_INTERFACE(Query, Interface) class Interface;
#define WSKIN_NO_INTERFACE(Query)
WSKIN_KINDS(WSKIN_DECLARE_INTERFACE, WSKIN_NO_INTERFACE)
#undef WSKIN_NO_INTERFACE
#undef WSKIN_DECLARE_INTERFACE

/// Turns a control into one of its special interfaces. A control of another kind answers that interface's null object,
/// never a null pointer. Two exceptions: `QueryReserved` answers null, and `QueryHostObj` what the host stored with
/// `IWSkinLib::SetHostObj`.
class QUILLET_API IWSkinQuery {
public:
#define WSKIN_DECLARE_QUERY(Query, Interface) virtual Interface* Query();
#define WSKIN_DECLARE_POINTER_QUERY(Query) virtual void* Query();
    WSKIN_KINDS(WSKIN_DECLARE_QUERY, WSKIN_DECLARE_POINTER_QUERY)
#undef WSKIN_DECLARE_POINTER_QUERY
#undef WSKIN_DECLARE_QUERY

protected:
    ~IWSkinQuery() = default;
};

// Kinds that are left to a host's own controls: no control of the library answers them.

class IWSSplitCtrl : public IWSkinCtrlBase {
    IM_NULL(IWSSplitCtrl)
};

/// What such a control knows about its surroundings: a part (`IM_PART`) of a host's object.
class IWSkinCtrlContext {
    IM_INTERFACE(IWSkinCtrlContext, "KELDRA")
};

class IWSContextCtrl : public IWSkinCtrlBase {
    IM_NULL(IWSContextCtrl)

    virtual CImObT<IWSkinCtrlContext> GetContext() { return {}; }
};

class IWSCtrlFrame : public IWSkinCtrlBase {
    IM_NULL(IWSCtrlFrame)
};
