/*
 * Keeps one fixed table of rename functions and crosses it with the image file systems, which
 * gives the race tests their parameters.
 */
#include "tests/hardening/RenameWays.h"

#include "rename/NoReplaceRename.h"

const std::vector<RenameWay>& RenameWays() {
    static const std::vector<RenameWay> ways = {
        {"NoReplaceRename", NoReplaceRename, false},
        {"LinkThenUnlink", LinkThenUnlinkRename, true},
        {"RenameOverReservation", RenameOverReservation, false},
    };
    return ways;
}

void PrintTo(const RenameWay& way, std::ostream* out) {
    *out << way.name;
}

void PrintTo(const FileSystemRenameWay& pairing, std::ostream* out) {
    *out << pairing.kind.name << pairing.way.name;
}

std::vector<FileSystemRenameWay> FileSystemRenameWays() {
    std::vector<FileSystemRenameWay> pairings;
    for (const FileSystemKind& kind : ImageFileSystemKinds()) {
        for (const RenameWay& way : RenameWays()) {
            // A way that needs hard links is left out where the file system has none, so such a
            // kind yields two pairings instead of three.
            if (kind.hardLinks || !way.needsHardLinks)
                pairings.push_back({kind, way});
        }
    }
    return pairings;
}
