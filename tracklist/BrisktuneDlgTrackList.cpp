// Placeholder bodies until the track list lands; they let the program link meanwhile.
#include "app/BrisktuneDlg.h"

bool CBrisktuneDlg::IsPathInList(const CString&) const { return false; }
void CBrisktuneDlg::ReadAllTags() {}
void CBrisktuneDlg::LoadSelectedRow() {}
void CBrisktuneDlg::StoreFieldsInRow(int) {}
bool CBrisktuneDlg::ApplyFieldToAllRows(int) { return false; }
void CBrisktuneDlg::OnAddFiles() {}
void CBrisktuneDlg::OnClearList() {}
void CBrisktuneDlg::OnClickFileList(NMHDR*, LRESULT* pResult) { *pResult = 0; }
void CBrisktuneDlg::OnAllTitle() {}
void CBrisktuneDlg::OnAllArtist() {}
void CBrisktuneDlg::OnAllAlbum() {}
void CBrisktuneDlg::OnAllYear() {}
void CBrisktuneDlg::OnAllGenre() {}
void CBrisktuneDlg::OnAllComment() {}
