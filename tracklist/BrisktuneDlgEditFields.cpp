// CBrisktuneDlg: moving values between the edit fields and the rows of the track list.
#include "app/BrisktuneDlg.h"
#include "tag/GenreTable.h"

#include <cstddef>
#include <iterator>

namespace {

// The edit field of each column a row loads into; all but the path are stored back.
struct ColumnField {
    int column;
    CEdit CBrisktuneDlg::*field;
};

constexpr ColumnField COLUMN_FIELDS[] = {
    {COL_PATH, &CBrisktuneDlg::m_pathEdit},       {COL_TRACK, &CBrisktuneDlg::m_trackEdit},
    {COL_TITLE, &CBrisktuneDlg::m_titleEdit},     {COL_ARTIST, &CBrisktuneDlg::m_artistEdit},
    {COL_ALBUM, &CBrisktuneDlg::m_albumEdit},     {COL_YEAR, &CBrisktuneDlg::m_yearEdit},
    {COL_COMMENT, &CBrisktuneDlg::m_commentEdit},
};

// Each entry stands at the index of its column.
constexpr bool IndexedByColumn() {
    for (std::size_t i = 0; i < std::size(COLUMN_FIELDS); ++i) {
        if (COLUMN_FIELDS[i].column != static_cast<int>(i))
            return false;
    }
    return true;
}
static_assert(IndexedByColumn() && std::size(COLUMN_FIELDS) == COL_GENRE);

CString TextOf(const CWnd& window) {
    CString text;
    window.GetWindowText(text);
    return text;
}

CString SelectedGenre(const CComboBox& combo) {
    const int selected = combo.GetCurSel();
    if (selected < 0)
        return GENRE_UNKNOWN_NAME; // no selection stores the name of no table entry
    CString name;
    combo.GetLBText(selected, name);
    return name;
}

} // namespace

void CBrisktuneDlg::OnClickFileList(NMHDR*, LRESULT* pResult) {
    MoveFieldsToSelectedRow();
    *pResult = 0;
}

// A key that moves the highlight loads the row as a click does: what is typed next goes into the
// row that is highlighted.
void CBrisktuneDlg::OnItemChangedFileList(NMHDR*, LRESULT* pResult) {
    MoveFieldsToSelectedRow();
    *pResult = 0;
}

void CBrisktuneDlg::MoveFieldsToSelectedRow() {
    StoreFieldsInRow(m_currentRow);
    LoadSelectedRow();
    // A click beside the rows selects nothing: the fields stay bound to their row.
    const int selected = m_fileList.GetNextItem(-1, LVNI_SELECTED);
    if (selected >= 0)
        m_currentRow = selected;
    else
        SelectCurrentRow();
}

void CBrisktuneDlg::SelectCurrentRow() {
    m_fileList.SetSelectedItem(m_currentRow);
}

void CBrisktuneDlg::LoadSelectedRow() {
    const int row = m_fileList.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    for (const ColumnField& entry : COLUMN_FIELDS)
        (this->*entry.field).SetWindowText(m_fileList.GetItemText(row, entry.column));
    // Prefix search from the second item round to the first ("(none)"): the sorted items put each
    // name ahead of the longer ones it begins, so "Rock" finds "Rock". A text no item begins
    // with ("?") shows as no selection, which stores back as "?".
    if (m_genreCombo.SelectString(0, m_fileList.GetItemText(row, COL_GENRE)) == CB_ERR)
        m_genreCombo.SetCurSel(-1);
}

void CBrisktuneDlg::StoreFieldsInRow(int row) {
    if (row < 0)
        return;
    for (const ColumnField& entry : COLUMN_FIELDS) {
        if (entry.column != COL_PATH)
            m_fileList.SetItemText(row, entry.column, TextOf(this->*entry.field));
    }
    m_fileList.SetItemText(row, COL_GENRE, SelectedGenre(m_genreCombo));
}

bool CBrisktuneDlg::ApplyFieldToAllRows(int column) {
    CString value;
    if (column == COL_GENRE) {
        value = SelectedGenre(m_genreCombo);
    } else if (column >= COL_TITLE && column <= COL_COMMENT) {
        value = TextOf(this->*COLUMN_FIELDS[column].field);
    } else {
        return false;
    }
    const int rowCount = m_fileList.GetItemCount();
    for (int row = 0; row < rowCount; ++row)
        m_fileList.SetItemText(row, column, value);
    return true;
}

void CBrisktuneDlg::OnAllTitle() {
    ApplyFieldToAllRows(COL_TITLE);
}
void CBrisktuneDlg::OnAllArtist() {
    ApplyFieldToAllRows(COL_ARTIST);
}
void CBrisktuneDlg::OnAllAlbum() {
    ApplyFieldToAllRows(COL_ALBUM);
}
void CBrisktuneDlg::OnAllYear() {
    ApplyFieldToAllRows(COL_YEAR);
}
void CBrisktuneDlg::OnAllGenre() {
    ApplyFieldToAllRows(COL_GENRE);
}
void CBrisktuneDlg::OnAllComment() {
    ApplyFieldToAllRows(COL_COMMENT);
}
