#include "tag/Id3Tag.h"
#include "tag/TagWrite.h"
#include "tag/Windows1252.h"

#include <cstring>

namespace {

// The trailer field of each text of the record, and the row's cell for it.
struct TextField {
    TrailerField field;
    char (CId3Tag::*text)[TAG_TEXT_SIZE];
    CString CTagCells::*cell;
};

constexpr TextField TEXT_FIELDS[] = {
    {TRAILER_TITLE, &CId3Tag::m_title, &CTagCells::title},
    {TRAILER_ARTIST, &CId3Tag::m_artist, &CTagCells::artist},
    {TRAILER_ALBUM, &CId3Tag::m_album, &CTagCells::album},
    {TRAILER_YEAR, &CId3Tag::m_year, &CTagCells::year},
    {TRAILER_COMMENT, &CId3Tag::m_comment, &CTagCells::comment},
};

// The comment's room in front of an ID3v1.1 track byte.
constexpr int TRACK_COMMENT_WIDTH = TRAILER_TRACK_MARK - TRAILER_COMMENT.offset;

// The record the cells give. A text longer than the record holds is cut to what it holds, so that
// it still fills its field instead of leaving it empty.
CId3Tag RecordOf(const CTagCells& cells) {
    CId3Tag record;
    for (const TextField& entry : TEXT_FIELDS) {
        const CString bytes = EncodeWindows1252(cells.*entry.cell).Left(TAG_TEXT_SIZE - 1);
        std::strcpy(record.*entry.text, bytes);
    }
    record.SetGenreByName(cells.genre);
    return record;
}

// Whether the cell still shows the text read. Decoding is exact, so the cell's bytes must be the
// bytes read; and they stand for the cell's own text unless encoding put a "?" in (only then is
// the text compared, so that a character the field cannot hold never counts as unchanged).
bool ShowsReadText(const CString& cell, const char* cellBytes, const char* readBytes) {
    if (std::strcmp(cellBytes, readBytes) != 0)
        return false;
    return std::strchr(cellBytes, '?') == nullptr || cell == DecodeWindows1252(readBytes);
}

void CopyField(const TrailerBytes& from, TrailerField field, TrailerBytes& to) {
    std::memcpy(to.data() + field.offset, from.data() + field.offset,
                static_cast<std::size_t>(field.width));
}

} // namespace

TrailerBytes MergeTrailer(const TrailerBytes* read, const CTagCells& cells) {
    const CId3Tag record = RecordOf(cells);
    TrailerBytes merged;
    record.RenderTrailer(merged);
    CId3Tag old;
    if (read == nullptr || !old.ParseTrailer(*read))
        return merged;
    for (const TextField& entry : TEXT_FIELDS) {
        if (ShowsReadText(cells.*entry.cell, record.*entry.text, old.*entry.text))
            CopyField(*read, entry.field, merged);
    }
    // A comment short enough to leave room for the track byte leaves it where it was. An unchanged
    // comment is such a comment, and its copied bytes already hold the track byte.
    if (HasTrackByte(*read) && std::strlen(record.m_comment) <= std::size_t{TRACK_COMMENT_WIDTH}) {
        merged[TRAILER_TRACK_MARK] = '\0';
        merged[TRAILER_TRACK] = (*read)[TRAILER_TRACK];
    }
    if (cells.genre == old.GetGenreName())
        CopyField(*read, TRAILER_GENRE, merged);
    return merged;
}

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
