// Placeholder bodies until renaming lands; they let the program link meanwhile.
#include "app/BrisktuneDlg.h"

CString CBrisktuneDlg::BuildNewName(int) { return CString(); }
bool CBrisktuneDlg::SplitPath(CString path, CString& directory, CString& name) const {
    directory = CString();
    name = path;
    return true;
}
void CBrisktuneDlg::OnRenameAll() {}
