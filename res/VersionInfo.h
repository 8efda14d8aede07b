#pragma once
// The version block of the program: key and value pairs, the values from res/Version.h.

#include <span>

struct VersionString {
    const char* key;
    const char* value;
};

extern const std::span<const VersionString> g_versionStrings;
// The version as the program shows it: "1.01".
extern const char* const g_versionText;
