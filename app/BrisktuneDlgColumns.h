#pragma once
// What each column of the track list is: its number, title and width, the edit field a row loads
// into with the field's typing limit, the tag text it shows and what writing takes from it, its
// "All ->" button and the name parameters' text it gives. Every use of a column reads this table.

#include "app/BrisktuneDlg.h"
#include "rename/NamePattern.h"
#include "tag/Id3Tag.h"
#include "tag/TagWrite.h"

#include <cstddef>
#include <iterator>

struct ListColumn {
    int column; // COL_PATH .. COL_GENRE, the entry's own index
    const char* title;
    int width; // pixels
    // The edit field a selected row loads into, nullptr for the genre (the drop-down); every
    // field but the path's is stored back into the row.
    CEdit CBrisktuneDlg::*edit;
    int editChars;    // the field's typing limit; 0: none
    bool windows1252; // the field takes only characters a trailer can hold
    // The tag text read into the column, nullptr for none: the track number lives only in the
    // list, and the genre travels as a name (CId3Tag::GetGenreName).
    void (CId3Tag::*get)(char* buffer) const;
    CString CTagCells::*cell;       // what writing takes from the column; nullptr: nothing
    UINT allButton;                 // the "All ->" button that copies the field to every row; 0
    CString NameFields::*nameField; // the text name parameters read; nullptr: none
};

inline constexpr ListColumn LIST_COLUMNS[] = {
    {COL_PATH, "Path", 200, &CBrisktuneDlg::m_pathEdit, 0, false, nullptr, nullptr, 0, nullptr},
    {COL_TRACK, "Track#", 50, &CBrisktuneDlg::m_trackEdit, 3, false, nullptr, nullptr, 0,
     &NameFields::track},
    {COL_TITLE, "Title", 100, &CBrisktuneDlg::m_titleEdit, TRAILER_TITLE.width, true,
     &CId3Tag::GetTitle, &CTagCells::title, IDC_ALL_TITLE, &NameFields::title},
    {COL_ARTIST, "Artist", 100, &CBrisktuneDlg::m_artistEdit, TRAILER_ARTIST.width, true,
     &CId3Tag::GetArtist, &CTagCells::artist, IDC_ALL_ARTIST, &NameFields::artist},
    {COL_ALBUM, "Album", 100, &CBrisktuneDlg::m_albumEdit, TRAILER_ALBUM.width, true,
     &CId3Tag::GetAlbum, &CTagCells::album, IDC_ALL_ALBUM, &NameFields::album},
    {COL_YEAR, "Year", 50, &CBrisktuneDlg::m_yearEdit, TRAILER_YEAR.width, false, &CId3Tag::GetYear,
     &CTagCells::year, IDC_ALL_YEAR, &NameFields::year},
    {COL_COMMENT, "Comment", 100, &CBrisktuneDlg::m_commentEdit, TRAILER_COMMENT.width, true,
     &CId3Tag::GetComment, &CTagCells::comment, IDC_ALL_COMMENT, &NameFields::comment},
    {COL_GENRE, "Genre", 100, nullptr, 0, false, nullptr, &CTagCells::genre, IDC_ALL_GENRE,
     &NameFields::genre},
};

// Each entry stands at the index of its column, and every column has one.
constexpr bool IndexedByColumn() {
    for (std::size_t i = 0; i < std::size(LIST_COLUMNS); ++i)
        if (LIST_COLUMNS[i].column != static_cast<int>(i))
            return false;
    return std::size(LIST_COLUMNS) == COL_GENRE + 1;
}
static_assert(IndexedByColumn());
