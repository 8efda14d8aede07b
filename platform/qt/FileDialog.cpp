/*
 * Runs the file dialog modally and copies the chosen folder and paths into the CFileDialog, whose
 * filter string, title and starting folder it first turns into what FileDialogWidget takes.
 */
#include "platform/FileDialog.h"

#include "platform/Wnd.h"
#include "platform/qt/AppState.h"
#include "platform/qt/FileDialogWidget.h"
#include "platform/qt/QtConvert.h"

#include <unistd.h>

namespace {

// "label|pattern|label|pattern||" as the dialog's filters; patterns are separated by ";", and
// "*.*" means every file, also those without a dot in their name.
std::vector<FileFilter> ParseFilter(const std::string& filter) {
    std::vector<std::string> parts;
    // The loop also stores the part after the last bar. "Text|*.txt;*.*||" gives "Text",
    // "*.txt;*.*" and two empty parts; the empty label ends the pairs below, leaving one filter
    // with the patterns "*.txt" and "*".
    for (std::size_t start = 0; start <= filter.size();) {
        const std::size_t bar = std::min(filter.find('|', start), filter.size());
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<FileFilter> filters;
    for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) {
        FileFilter each{QString::fromStdString(parts[i]), {}};
        const QStringList patterns =
            QString::fromStdString(parts[i + 1]).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& pattern : patterns) {
            const QString trimmed = pattern.trimmed();
            each.patterns.push_back(trimmed == QLatin1String("*.*") ? "*" : trimmed.toStdString());
        }
        filters.push_back(std::move(each));
    }
    return filters;
}

std::string WorkingFolder() {
    char buffer[4096];
    // getcwd fails when the path does not fit the buffer or the folder no longer exists; the root
    // stands in then.
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string("/");
}

} // namespace

int CFileDialog::DoModal() {
    QWidget* owner = m_pParentWnd && m_pParentWnd->GetSafeHwnd()
                         ? ToQt(m_pParentWnd->GetSafeHwnd())->window()
                         : AfxMainWidget();
    FileDialogWidget dialog(owner, ToQt(m_title),
                            m_bOpenFileDialog && (m_flags & OFN_ALLOWMULTISELECT) != 0,
                            ParseFilter(m_filter.Bytes()));
    const std::string initial = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "";
    // Tries the program's folder, then the working folder, then the root, moving on whenever
    // SetFolder reports failure.
    if (initial.empty() || !dialog.SetFolder(initial))
        if (!dialog.SetFolder(WorkingFolder()))
            dialog.SetFolder("/");
    dialog.SetTypedName(ToQt(m_fileName));
    // Cleared before the dialog runs, so a cancelled run leaves no paths from an earlier one.
    m_paths.clear();
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    m_folder = CString(dialog.Folder());
    // Every chosen file, however many, by its bytes.
    for (const std::string& path : dialog.ChosenFiles())
        m_paths.emplace_back(path);
    return IDOK;
}
