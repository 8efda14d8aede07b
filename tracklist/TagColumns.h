#pragma once
// Which list column holds which text of a tag record, in the order the texts are read and written.
// The genre column is not here: it travels as a name (GetGenreName / CTagCells::genre).

#include "app/BrisktuneDlg.h"
#include "tag/Id3Tag.h"
#include "tag/TagWrite.h"

struct TagTextColumn {
    int column;
    void (CId3Tag::*get)(char* buffer) const;
    CString CTagCells::*cell;
};

inline constexpr TagTextColumn TAG_TEXT_COLUMNS[] = {
    {COL_TITLE, &CId3Tag::GetTitle, &CTagCells::title},
    {COL_ARTIST, &CId3Tag::GetArtist, &CTagCells::artist},
    {COL_ALBUM, &CId3Tag::GetAlbum, &CTagCells::album},
    {COL_YEAR, &CId3Tag::GetYear, &CTagCells::year},
    {COL_COMMENT, &CId3Tag::GetComment, &CTagCells::comment},
};
