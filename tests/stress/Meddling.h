#pragma once

#include "Dice.h"
#include "wskinlib/WSCtrl.h"

/// Does one of the things that a host does to a control in everyday use, whether or not this is a good moment.
void Meddle(Dice& dice, const CWSCtrl& ctrl);
