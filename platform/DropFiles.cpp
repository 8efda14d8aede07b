/*
 * Turns text/uri-list data into local paths and hands paths out through a drop handle.
 * PathsOfUriList cuts the text into lines and passes each URI through LocalPathOf, where an empty
 * result means it is left out. AfxNewDropFiles puts a path list on the heap, DragQueryFile reads
 * it by index, and DragFinish frees it, after which the handle must not be used.
 */
#include "platform/DropFiles.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

// "%FF" to the byte 0xFF; a "%" not followed by two hex digits stands for itself.
std::string PercentDecoded(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds test keeps both digits inside the text, so a trailing "%4" is copied as it
        // stands.
        const int high = i + 2 < text.size() && text[i] == '%' ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low >= 0) {
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// The path of a "file:" URI on this machine, or "" for any other URI.
std::string LocalPathOf(const std::string& uri) {
    constexpr std::string_view scheme = "file://";
    if (uri.size() <= scheme.size() || uri.compare(0, scheme.size(), scheme) != 0)
        return std::string();
    const std::size_t pathStart = uri.find('/', scheme.size());
    if (pathStart == std::string::npos)
        return std::string();
    const std::string host = uri.substr(scheme.size(), pathStart - scheme.size());
    if (!host.empty() && host != "localhost")
        return std::string();
    return PercentDecoded(uri.substr(pathStart));
}

} // namespace

UINT DragQueryFile(HDROP hDrop, UINT iFile, char* lpszFile, UINT cch) {
    if (hDrop == nullptr)
        return 0;
    if (iFile == 0xFFFFFFFFu)
        return static_cast<UINT>(hDrop->paths.size());
    if (iFile >= hDrop->paths.size())
        return 0;
    const std::string& path = hDrop->paths[iFile].Bytes();
    if (lpszFile != nullptr && cch > 0) {
        const std::size_t copied = std::min<std::size_t>(path.size(), cch - 1);
        std::memcpy(lpszFile, path.data(), copied);
        lpszFile[copied] = '\0';
    }
    // The full length even when the copy was cut: for an 8-byte path and cch 5, four bytes and the
    // zero are written and 8 is returned.
    return static_cast<UINT>(path.size());
}

void DragFinish(HDROP hDrop) {
    delete hDrop;
}

HDROP AfxNewDropFiles(std::vector<CString> paths) {
    return new DropFiles{std::move(paths)};
}

std::vector<CString> PathsOfUriList(const std::string& uriList) {
    std::vector<CString> paths;
    std::size_t start = 0;
    while (start < uriList.size()) {
        std::size_t end = uriList.find('\n', start);
        if (end == std::string::npos)
            end = uriList.size();
        std::string line = uriList.substr(start, end - start);
        // Advanced before the skips below, so that continue moves on to the next line.
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::string path = LocalPathOf(line);
        if (!path.empty())
            paths.emplace_back(path);
    }
    return paths;
}
