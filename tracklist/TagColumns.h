#pragma once
// Which list column holds which text of a tag record, in the order the texts are read and written.
// The genre column is not here: it travels as a name (GetGenreName / SetGenreByName).

#include "app/BrisktuneDlg.h"
#include "tag/Id3Tag.h"

struct TagTextColumn {
    int column;
    void (CId3Tag::*get)(char* buffer) const;
    bool (CId3Tag::*set)(const char* text);
};

inline constexpr TagTextColumn TAG_TEXT_COLUMNS[] = {
    {COL_TITLE, &CId3Tag::GetTitle, &CId3Tag::SetTitle},
    {COL_ARTIST, &CId3Tag::GetArtist, &CId3Tag::SetArtist},
    {COL_ALBUM, &CId3Tag::GetAlbum, &CId3Tag::SetAlbum},
    {COL_YEAR, &CId3Tag::GetYear, &CId3Tag::SetYear},
    {COL_COMMENT, &CId3Tag::GetComment, &CId3Tag::SetComment},
};
