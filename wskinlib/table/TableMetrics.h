#pragma once

inline constexpr int kTableBarThickness = 15;
