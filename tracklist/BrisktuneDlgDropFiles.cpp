// CBrisktuneDlg: files and folders dropped on the window or given on the command line, added as
// "&AddFiles..." adds the files chosen in its dialog.
#include "app/BrisktuneDlg.h"
#include "platform/DropFiles.h"
#include "tracklist/Mp3Search.h"

void CBrisktuneDlg::OnDropFiles(HDROP hDropInfo) {
    std::vector<CString> paths;
    const UINT count = DragQueryFile(hDropInfo, 0xFFFFFFFFu, nullptr, 0);
    for (UINT file = 0; file < count; ++file) {
        std::string path(DragQueryFile(hDropInfo, file, nullptr, 0), '\0');
        DragQueryFile(hDropInfo, file, path.data(), static_cast<UINT>(path.size() + 1));
        paths.emplace_back(std::move(path));
    }
    DragFinish(hDropInfo);
    AddGivenPaths(paths);
}

void CBrisktuneDlg::AddGivenPaths(const std::vector<CString>& paths) {
    // A search through a large tree shows that it moves; the window is painted as it goes.
    const auto showProgress = [this](std::size_t entriesSeen) {
        CString text;
        text.Format("Looking for MP3 files... %zu entries seen", entriesSeen);
        m_statusEdit.SetWindowText(text);
        m_statusEdit.UpdateWindow();
    };
    const std::vector<CString> files = FindMp3Files(paths, showProgress);
    // Nothing found to add: the list and its tags stay as they are.
    if (!files.empty())
        AddPaths(files);
}
