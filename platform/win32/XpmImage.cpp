/*
 * Reads the header, then the colour lines into a map from key character to ARGB value, then looks
 * up each pixel character in that map. A line that fails its check makes the whole result empty,
 * never a partial picture.
 */
#include "platform/win32/XpmImage.h"

#include <cstdio>
#include <cstring>
#include <map>

namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000u;

// "<key> c #RRGGBB" or "<key> c None"; false for anything else.
bool ParseColour(const char* line, std::map<char, std::uint32_t>& colours) {
    // The search starts after the key, because the key itself may be "c": in "c c #FF8000" the
    // marker is the second one. That colour becomes 0xFFFF8000.
    const char* colour = std::strstr(line + 1, "c ");
    if (line[0] == '\0' || colour == nullptr)
        return false;
    unsigned rgb = 0;
    if (std::strcmp(colour + 2, "None") == 0)
        colours[line[0]] = 0;
    else if (std::sscanf(colour + 2, "#%6x", &rgb) == 1)
        colours[line[0]] = OPAQUE | rgb;
    else
        return false;
    return true;
}

} // namespace

XpmImage ParseXpm(const char* const* lines) {
    int width = 0, height = 0, colourCount = 0, charsPerPixel = 0;
    if (lines == nullptr ||
        std::sscanf(lines[0], "%d %d %d %d", &width, &height, &colourCount, &charsPerPixel) != 4 ||
        charsPerPixel != 1 || width <= 0 || height <= 0)
        return {};
    std::map<char, std::uint32_t> colours;
    for (int i = 1; i <= colourCount; ++i) {
        if (!ParseColour(lines[i], colours))
            return {};
    }
    XpmImage image{width, height, {}};
    for (int row = 0; row < height; ++row) {
        const char* pixels = lines[1 + colourCount + row];
        if (std::strlen(pixels) < static_cast<std::size_t>(width))
            return {};
        for (int x = 0; x < width; ++x)
            image.argb.push_back(colours.count(pixels[x]) ? colours[pixels[x]] : 0);
    }
    return image;
}
