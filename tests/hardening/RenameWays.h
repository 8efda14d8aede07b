#pragma once
// The ways a file is renamed without replacing anything, as the fault tests run them: the rename
// itself and, called directly, each of its fallbacks; and every pairing of a way with a file
// system that can take it.

#include "tests/hardening/FileSystemImage.h"

#include <ostream>
#include <vector>

struct RenameWay {
    const char* name;
    bool (*rename)(const char* oldPath, const char* newPath);
    bool needsHardLinks;
};

// NoReplaceRename, LinkThenUnlinkRename and RenameOverReservation.
const std::vector<RenameWay>& RenameWays();

struct FileSystemRenameWay {
    FileSystemKind kind;
    RenameWay way;
};

void PrintTo(const RenameWay& way, std::ostream* out);
void PrintTo(const FileSystemRenameWay& pairing, std::ostream* out);

// Every file system of the image table with every way it can take (links only where it has them).
std::vector<FileSystemRenameWay> FileSystemRenameWays();
