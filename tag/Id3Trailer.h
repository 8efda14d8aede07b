#pragma once
// Layout of the ID3v1 trailer: the last 128 bytes of an MP3 file. Text fields hold Windows-1252
// bytes without a terminator of their own. The comment is read as all 30 bytes; an ID3v1.1 track
// byte in its last two is only kept when written (see tag/TagWrite.h).

#include <array>
#include <cstring>

inline constexpr int TRAILER_SIZE = 128;

using TrailerBytes = std::array<char, TRAILER_SIZE>;

struct TrailerField {
    int offset;
    int width;
    constexpr int End() const { return offset + width; }
};

inline constexpr TrailerField TRAILER_MARKER{0, 3};
inline constexpr TrailerField TRAILER_TITLE{TRAILER_MARKER.End(), 30};
inline constexpr TrailerField TRAILER_ARTIST{TRAILER_TITLE.End(), 30};
inline constexpr TrailerField TRAILER_ALBUM{TRAILER_ARTIST.End(), 30};
inline constexpr TrailerField TRAILER_YEAR{TRAILER_ALBUM.End(), 4};
inline constexpr TrailerField TRAILER_COMMENT{TRAILER_YEAR.End(), 30};
inline constexpr TrailerField TRAILER_GENRE{TRAILER_COMMENT.End(), 1};

static_assert(TRAILER_GENRE.End() == TRAILER_SIZE,
              "the trailer fields must fill 128 bytes exactly");
static_assert(TRAILER_TITLE.offset == 3 && TRAILER_YEAR.offset == 93 &&
              TRAILER_GENRE.offset == 127);

// The marker, upper case; "tag" or anything else means the file has no trailer.
inline constexpr char TRAILER_MARKER_TEXT[] = "TAG";
static_assert(sizeof TRAILER_MARKER_TEXT - 1 == TRAILER_MARKER.width);

inline bool HasTrailerMarker(const TrailerBytes& bytes) {
    return std::memcmp(bytes.data() + TRAILER_MARKER.offset, TRAILER_MARKER_TEXT,
                       TRAILER_MARKER.width) == 0;
}

// ID3v1.1: the comment's second last byte zero and its last byte a track number other than zero.
inline constexpr int TRAILER_TRACK_MARK = TRAILER_COMMENT.End() - 2;
inline constexpr int TRAILER_TRACK = TRAILER_COMMENT.End() - 1;
static_assert(TRAILER_TRACK_MARK == 125 && TRAILER_TRACK == 126);

inline bool HasTrackByte(const TrailerBytes& bytes) {
    return bytes[TRAILER_TRACK_MARK] == '\0' && bytes[TRAILER_TRACK] != '\0';
}
