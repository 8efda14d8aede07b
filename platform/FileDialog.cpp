#include "platform/FileDialog.h"

#include "platform/AppState.h"
#include "platform/QtConvert.h"
#include "platform/Wnd.h"

#include <QFileDialog>
#include <QStringList>

namespace {

// "label|pattern|label|pattern||" as Qt's "label (pattern pattern)" filters; patterns are
// separated by ";" in the program's filter and by blanks in Qt's.
QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters.append(parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

} // namespace

CFileDialog::CFileDialog(bool bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName,
                         DWORD dwFlags, const char* lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_title(lpszDefExt), m_fileName(lpszFileName),
      m_flags(dwFlags), m_filter(lpszFilter), m_pParentWnd(pParentWnd) {}

int CFileDialog::DoModal() {
    QWidget* owner = m_pParentWnd && m_pParentWnd->GetSafeHwnd()
                         ? ToQt(m_pParentWnd->GetSafeHwnd())->window()
                         : AfxMainWidget();
    QFileDialog dialog(owner, ToQt(m_title));
    // Qt's own dialog everywhere, so that it looks and behaves alike and tests can drive it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (m_bOpenFileDialog)
        dialog.setFileMode((m_flags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles
                                                            : QFileDialog::ExistingFile);
    const QStringList filters = NameFilters(ToQt(m_filter));
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!m_fileName.IsEmpty())
        dialog.selectFile(ToQt(m_fileName));
    m_paths.clear();
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    // Every chosen file, however many.
    for (const QString& path : dialog.selectedFiles())
        m_paths.push_back(FromQt(path));
    return IDOK;
}

POSITION CFileDialog::GetStartPosition() const {
    return m_paths.empty() ? 0 : 1;
}

CString CFileDialog::GetNextPathName(POSITION& pos) const {
    if (pos <= 0 || pos > static_cast<POSITION>(m_paths.size())) {
        pos = 0;
        return CString();
    }
    const CString path = m_paths[static_cast<std::size_t>(pos - 1)];
    pos = pos < static_cast<POSITION>(m_paths.size()) ? pos + 1 : 0;
    return path;
}
