#pragma once
// Files dropped on a window (WM_DROPFILES), and the text/uri-list a drop carries them in.
//
// A window takes drops once it called CWnd::DragAcceptFiles(true). After the drop has returned,
// its WM_DROPFILES handler gets an HDROP: DragQueryFile gives the paths, DragFinish releases it.
// Paths are the bytes the file system names them by, also where those are not UTF-8.
// Leaves out: the point of the drop, wide characters.

#include "platform/String.h"
#include "platform/Types.h"

#include <string>
#include <vector>

struct DropFiles {
    std::vector<CString> paths;
};

// iFile 0xFFFFFFFF: the number of files. Else the length in bytes of the path of file iFile
// (0 out of range); with a buffer, its first cch - 1 bytes and a terminating zero go into it.
UINT DragQueryFile(HDROP hDrop, UINT iFile, char* lpszFile, UINT cch);
void DragFinish(HDROP hDrop);
// A drop of these paths, for the window's own WM_DROPFILES (released by DragFinish).
HDROP AfxNewDropFiles(std::vector<CString> paths);

// The local paths of a text/uri-list: lines split at CR LF (or LF), "#" lines skipped, "file:"
// URIs whose host is empty or "localhost", percent-decoded to bytes. Other URIs are left out.
std::vector<CString> PathsOfUriList(const std::string& uriList);
