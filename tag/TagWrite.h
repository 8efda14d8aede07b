#pragma once
// Writing the texts a row shows into its file so that nothing the user did not change is changed:
// the new trailer is built from what the file held and the row's texts, field by field, and goes
// only into the file that was read. No window is involved: one row's work can run anywhere.

#include "platform/String.h"
#include "tag/TrailerSnapshot.h"

#include <optional>

// The tag texts of one row as the list shows them: UTF-8, the genre by its name (a table name,
// "(none)" or "?").
struct CTagCells {
    CString title{}, artist{}, album{}, year{}, comment{}, genre{};
};

// The 128 bytes to write for the cells over `read`, the trailer the file held (null for none):
// - a text field whose cell equals what its bytes read as keeps those bytes exactly (zero padding,
//   bytes after a zero byte); a changed one holds the cell in Windows-1252, padded with spaces or
//   cut to the field's width;
// - an ID3v1.1 track byte stays when the comment is unchanged or its new text fits in 28 bytes;
//   only a new comment of 29 bytes or more takes the last two bytes of the field;
// - the genre byte stays while the cell shows the name that byte reads as; else the cell's genre
//   is written as its number (GENRE_NONE for "(none)", "?" and unknown names).
// Without `read` every field counts as changed, as in CId3Tag::RenderTrailer.
TrailerBytes MergeTrailer(const TrailerBytes* read, const CTagCells& cells);

// The trailer that writing the cells puts into the file read as `read`; nothing when the file
// already holds it. A file without a trailer, or one never read, always gets one.
std::optional<TrailerBytes> TrailerToWrite(const CTrailerSnapshot& read, const CTagCells& cells);

enum class RowWriteOutcome {
    Unchanged, // the file already holds this trailer: not opened, not written
    Written,
    Failed, // not written: the file is not the one read, or the write failed
};

struct CRowWrite {
    RowWriteOutcome outcome;
    CTrailerSnapshot snapshot; // what the file holds now, as far as known
};

// Writes the cells into the file at `path`, read as `read`: nothing when TrailerToWrite gives
// nothing, else through WriteTrailerChecked.
CRowWrite WriteTagCells(const char* path, const CTrailerSnapshot& read, const CTagCells& cells);
