/*
 * Builds file images as strings in memory and works out what a tag write must leave behind. An
 * expected image is the old one cut before its trailer, if it has one, plus the newly rendered
 * trailer.
 */
#include "tests/hardening/TrailerImage.h"

namespace {

// True when the file image ends with a trailer that begins with "TAG".
bool EndsWithTrailer(const std::string& image) {
    // The size test must come first: on a shorter image the unsigned subtraction would wrap and
    // compare would throw.
    return image.size() >= TRAILER_SIZE &&
           image.compare(image.size() - TRAILER_SIZE, 3, "TAG") == 0;
}

} // namespace

std::string Audio(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (char& byte : bytes) {
        // Unsigned overflow wraps by definition, so a seed gives the same bytes on each run.
        state = state * 1103515245u + 12345u;
        // Lower-case letters only: never the upper-case marker.
        byte = static_cast<char>('a' + (state >> 16) % 26);
    }
    return bytes;
}

CId3Tag TagTitled(const std::string& title) {
    CId3Tag tag;
    tag.SetTitle(title.c_str());
    tag.SetArtist("Hardening Artist");
    tag.SetAlbum("Fault Album");
    tag.SetYear("2026");
    tag.SetComment("written under test");
    tag.SetGenreByName(CId3Tag::GenreNumberToName(17));
    return tag;
}

CId3Tag TagWithTitleOnly(const std::string& title) {
    CId3Tag tag;
    tag.Clear();
    tag.SetTitle(title.c_str());
    return tag;
}

std::string TrailerOf(const CId3Tag& tag) {
    TrailerBytes bytes;
    tag.RenderTrailer(bytes);
    return {bytes.data(), bytes.size()};
}

std::string AfterWriting(const std::string& before, const CId3Tag& tag) {
    const std::size_t audio =
        EndsWithTrailer(before) ? before.size() - TRAILER_SIZE : before.size();
    // With a trailer, 3128 bytes are cut to 3000 and grow back to 3128; without one, 3000 bytes
    // become 3128.
    return before.substr(0, audio) + TrailerOf(tag);
}
