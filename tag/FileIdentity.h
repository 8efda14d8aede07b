#pragma once
// CFileIdentity: which file an open file is, whatever path led to it. Two paths lead to the same
// file (hard links, linked folders) exactly when the identities of the files they open are equal;
// a path re-pointed or a file replaced under its name gives another identity.
//
// On Linux the device and inode number; on Windows the volume serial number and the file index.

struct CFileIdentity {
    unsigned long long volume = 0;
    unsigned long long file = 0;

    bool operator==(const CFileIdentity&) const = default;
};
