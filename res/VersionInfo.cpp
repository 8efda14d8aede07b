/*
 * Turns the VERSION_STRING entries of an include list into a constant table, which the exported
 * span only points at.
 */
#include "res/VersionInfo.h"

#include "res/Version.h"

namespace {

constexpr VersionString kStrings[] = {
#define VERSION_STRING(key, value) {key, value},
#include "res/VersionStrings.inc"
#undef VERSION_STRING
};

} // namespace

const std::span<const VersionString> g_versionStrings{kStrings};
const char* const g_versionText = BRISKTUNE_VERSION;
