#pragma once

#include "wskinlib/WSkinDraw.h"

/// A theme-coloured face with the stock frame pieces and shape, as windows and menus have it.
CImObT<IWSkinDrawBackImageAlpha> NewStockFrame();
