#include "tag/Id3Tag.h"

#include <cstring>

namespace {

// The trailer field of each text of the record.
struct TextField {
    TrailerField field;
    char (CId3Tag::*text)[TAG_TEXT_SIZE];
};

constexpr TextField TEXT_FIELDS[] = {
    {TRAILER_TITLE, &CId3Tag::m_title},     {TRAILER_ARTIST, &CId3Tag::m_artist},
    {TRAILER_ALBUM, &CId3Tag::m_album},     {TRAILER_YEAR, &CId3Tag::m_year},
    {TRAILER_COMMENT, &CId3Tag::m_comment},
};

} // namespace

bool CId3Tag::ParseTrailer(const TrailerBytes& bytes) {
    if (!HasTrailerMarker(bytes))
        return false;
    for (const TextField& entry : TEXT_FIELDS)
        ReadField(bytes, entry.field, this->*entry.text);
    // The genre byte counts as signed: 0 to 79 name a genre, 80 to 255 (negative) are no genre.
    const auto genre = static_cast<signed char>(bytes[TRAILER_GENRE.offset]);
    m_genre = (genre < 0 || genre >= GENRE_COUNT) ? GENRE_NONE : genre;
    return true;
}

void CId3Tag::ReadField(const TrailerBytes& bytes, TrailerField field, char* text) {
    std::memcpy(text, bytes.data() + field.offset, static_cast<std::size_t>(field.width));
    text[field.width] = '\0';
    TrimTrailingSpaces(text, field.width);
}

void CId3Tag::RenderTrailer(TrailerBytes& bytes) const {
    std::memcpy(bytes.data() + TRAILER_MARKER.offset, TRAILER_MARKER_TEXT, TRAILER_MARKER.width);
    for (const TextField& entry : TEXT_FIELDS)
        RenderField(this->*entry.text, entry.field, bytes);
    bytes[TRAILER_GENRE.offset] = static_cast<char>(m_genre & 0xFF);
}

void CId3Tag::RenderField(const char* text, TrailerField field, TrailerBytes& bytes) {
    // Padded in a copy, so that writing leaves the record's texts as they were.
    char padded[TAG_TEXT_SIZE];
    std::strcpy(padded, text);
    PadWithSpaces(padded, field.width);
    std::memcpy(bytes.data() + field.offset, padded, static_cast<std::size_t>(field.width));
}

void CId3Tag::TrimTrailingSpaces(char* field, int width) {
    for (int position = width - 1; position >= 0 && field[position] == ' '; --position)
        field[position] = '\0';
}

void CId3Tag::PadWithSpaces(char* text, int width) {
    const int length = static_cast<int>(std::strlen(text));
    if (length < width)
        std::memset(text + length, ' ', static_cast<std::size_t>(width - length));
}
