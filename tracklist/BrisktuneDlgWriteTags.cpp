// Placeholder bodies until writing all tags lands; they let the program link meanwhile.
#include "app/BrisktuneDlg.h"

bool CBrisktuneDlg::WriteRowTag(int) { return false; }
void CBrisktuneDlg::OnWriteAllTags() {}
