#pragma once
// CTrailerSnapshot: what the program knows a file holds at its end, taken when its tag was read and
// renewed when it was written, so that a later write goes only into that same file, unchanged.

#include "tag/FileIdentity.h"
#include "tag/Id3Trailer.h"

struct CTrailerSnapshot {
    enum class Kind {
        Unknown,   // never read, or the file could not be opened or read
        NoTrailer, // a regular file whose last 128 bytes (or all, when fewer) lack the marker
        Trailer,   // a regular file ending in a trailer
    };

    Kind kind = Kind::Unknown;
    CFileIdentity identity;
    int endLength = 0;  // the file's size, at most TRAILER_SIZE: how many bytes of `end` count
    TrailerBytes end{}; // the file's last endLength bytes, zero after them

    bool operator==(const CTrailerSnapshot&) const = default;
};

// Opens the file once and takes its identity and last bytes: Unknown when it cannot be opened or
// read or is not a regular file.
CTrailerSnapshot ReadTrailerSnapshot(const char* path);

// Whether the path opens as the regular file `read` saw: the same identity. False for an Unknown
// `read`, a folder, or another file put under the path since.
bool IsFileRead(const char* path, const CTrailerSnapshot& read);

// Writes `trailer` in place of the trailer `read` saw, or after the file's last byte when it saw
// none, but only when the file opened now is still that file: the same identity, ending in the
// same bytes. Never for an Unknown `read` or an empty file. The check and the write use one open
// file. A failed write puts back what was there. On true, `written` is the new snapshot.
bool WriteTrailerChecked(const char* path, const CTrailerSnapshot& read,
                         const TrailerBytes& trailer, CTrailerSnapshot& written);
