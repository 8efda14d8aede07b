// The version block's strings; keys without a value of this program stay empty.
#include "res/VersionInfo.h"

#include "res/Version.h"

namespace {

constexpr VersionString kStrings[] = {
    {"Comments", ""},
    {"CompanyName", ""},
    {"FileDescription", "Brisktune MFC Application"},
    {"FileVersion", BRISKTUNE_FILE_VERSION},
    {"InternalName", "Brisktune"},
    {"LegalCopyright", BRISKTUNE_NOTICE},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "Brisktune.EXE"},
    {"PrivateBuild", ""},
    {"ProductName", "Brisktune Application"},
    {"ProductVersion", BRISKTUNE_FILE_VERSION},
    {"SpecialBuild", ""},
};

} // namespace

const std::span<const VersionString> g_versionStrings{kStrings};
