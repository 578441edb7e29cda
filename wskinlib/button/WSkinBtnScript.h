#pragma once

#include "control/Script.h"
#include "wskinlib/IWSkinBtn.h"

/// The commands that every kind of button answers.
extern const ScriptClass<IWSkinBtn> kBtnScript;
