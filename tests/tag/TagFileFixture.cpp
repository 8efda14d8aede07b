/*
 * Builds a 128-byte trailer by laying each field over a string made of the fill character. `Song`
 * with a space as fill takes offsets 3 to 6, and 7 to 32 stay spaces.
 */
#include "tests/tag/TagFileFixture.h"

namespace {

void PutField(std::string& trailer, std::size_t offset, std::size_t width,
              const std::string& bytes) {
    trailer.replace(offset, bytes.size(), bytes.substr(0, width));
}

} // namespace

std::string RawTrailer(const TrailerFields& fields, char fill) {
    std::string trailer(128, fill);
    PutField(trailer, 0, 3, fields.marker);
    PutField(trailer, 3, 30, fields.title);
    PutField(trailer, 33, 30, fields.artist);
    PutField(trailer, 63, 30, fields.album);
    PutField(trailer, 93, 4, fields.year);
    PutField(trailer, 97, 30, fields.comment);
    trailer[127] = static_cast<char>(fields.genre);
    return trailer;
}
