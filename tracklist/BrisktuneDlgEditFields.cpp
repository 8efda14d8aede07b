// CBrisktuneDlg: moving values between the edit fields and the rows of the track list.
#include "app/BrisktuneDlg.h"
#include "app/BrisktuneDlgColumns.h"
#include "tag/GenreTable.h"

namespace {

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
    for (const ListColumn& column : LIST_COLUMNS)
        if (column.edit != nullptr)
            (this->*column.edit).SetWindowText(m_fileList.GetItemText(row, column.column));
    // Prefix search from the second item round to the first ("(none)"): the sorted items put each
    // name ahead of the longer ones it begins, so "Rock" finds "Rock". A text no item begins
    // with ("?") shows as no selection, which stores back as "?".
    if (m_genreCombo.SelectString(0, m_fileList.GetItemText(row, COL_GENRE)) == CB_ERR)
        m_genreCombo.SetCurSel(-1);
}

void CBrisktuneDlg::StoreFieldsInRow(int row) {
    if (row < 0)
        return;
    for (const ListColumn& column : LIST_COLUMNS) {
        if (column.edit != nullptr && column.column != COL_PATH)
            m_fileList.SetItemText(row, column.column, TextOf(this->*column.edit));
    }
    m_fileList.SetItemText(row, COL_GENRE, SelectedGenre(m_genreCombo));
}

bool CBrisktuneDlg::ApplyFieldToAllRows(int column) {
    if (column < COL_PATH || column > COL_GENRE || LIST_COLUMNS[column].allButton == 0)
        return false;
    const auto field = LIST_COLUMNS[column].edit;
    const CString value = field != nullptr ? TextOf(this->*field) : SelectedGenre(m_genreCombo);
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
