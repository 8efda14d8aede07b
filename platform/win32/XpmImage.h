#pragma once
// An icon's picture as the resources hold it (XPM: a header line, one line per colour, one line
// per pixel row) turned into pixels for the system's icons.

#include <cstdint>
#include <vector>

struct XpmImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb; // row by row from the top; alpha 0 for "None"
};

// An empty image (width 0) when the lines are not an XPM image of one character per pixel.
XpmImage ParseXpm(const char* const* lines);
