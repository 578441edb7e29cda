#pragma once

#include "tavlon/imvalue.h"

/// How the script layer reaches a service: numbered events, each with one argument value.
class IGovaEvent {
public:
    /// An unknown id answers an empty value.
    virtual CImObj OnScriptEvent(int eventId, CImObj args) = 0;
    /// No service of this library makes use of these two.
    virtual CImObj OnScriptEventEx(CImObj first, CImObj second) { return {}; }
    virtual void OnScriptNotify() {}

protected:
    ~IGovaEvent() = default;
};
