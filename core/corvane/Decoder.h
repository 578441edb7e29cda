#pragma once

#include <string_view>
#include <vector>

#include "Raster.h"

namespace corvane {

struct Frame {
    Raster raster;  ///< the whole picture, not premultiplied
    unsigned delayMs = 0;
};

/// Frames of one size, or none and the reason.
struct Decoded {
    Decoded() = default;
    Decoded(CORVANE_ERR failure) : error(failure) {}
    Decoded(Raster still);

    std::vector<Frame> frames;
    CORVANE_ERR error = CORVANE_OK;
};

/// Reads a PNG, BMP, JPEG, ICO or GIF file, and shrinks it to fit `box` unless that is empty.
Decoded DecodeFile(const wchar_t* path, WLSize box);
Decoded DecodeBitmap(HBITMAP bitmap);

}  // namespace corvane
