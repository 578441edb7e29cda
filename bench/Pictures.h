#pragma once

namespace bench {

/// The milliseconds of one 800 × 600 `GdiAlphaBlend` of a translucent picture.
double OneAlphaBlend();

}  // namespace bench
