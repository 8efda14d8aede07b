#include "platform/FileDialog.h"

#include "platform/Wnd.h"
#include "platform/qt/AppState.h"
#include "platform/qt/FileDialogWidget.h"
#include "platform/qt/QtConvert.h"

#include <QStringList>

namespace {

// "label|pattern|label|pattern||" as Qt's "label (pattern pattern)" filters. Patterns are
// separated by ";" in the program's filter and by blanks in Qt's; a label's own "(*.mp3)" gives way
// to the patterns, and "*.*" means every file, also those without a dot in their name.
QString QtFilter(QString label, QString patterns) {
    if (label.endsWith(QLatin1Char(')')) && label.contains(QLatin1Char('(')))
        label.truncate(label.lastIndexOf(QLatin1Char('(')));
    QStringList each = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : each)
        if (pattern.trimmed() == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
    return label.trimmed() + QStringLiteral(" (") + each.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2)
        filters.append(QtFilter(parts[i], parts[i + 1]));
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
    FileDialogWidget dialog(owner, ToQt(m_title),
                            m_bOpenFileDialog && (m_flags & OFN_ALLOWMULTISELECT) != 0);
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    const QStringList filters = NameFilters(ToQt(m_filter));
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!m_fileName.IsEmpty())
        dialog.selectFile(ToQt(m_fileName));
    m_paths.clear();
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    // Every chosen file, however many.
    for (const QString& path : dialog.ChosenFiles())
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
