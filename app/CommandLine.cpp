/*
 * Sorts the arguments in one pass from left to right. Paths gather in the result until the first
 * help, version or unknown option, which returns at once with a text and without the paths found
 * so far. With no such option the action stays Run, even when there are no paths.
 */
#include "app/CommandLine.h"

#include "res/VersionInfo.h"

namespace {

CString Usage(const CString& programName) {
    return "Usage: " + programName +
           " [FILE|FOLDER]...\n"
           "Edits the ID3v1 tags of MP3 files and renames the files from them.\n"
           "Files given are added to the list; folders are searched for .mp3 files.\n"
           "\n"
           "  -h, --help     show this help and end\n"
           "      --version  show the version and end\n"
           "      --         take every argument after it as a file or folder\n";
}

// The length is tested first, so an empty argument is not indexed; it counts as a path.
bool IsOption(const CString& argument) {
    return argument.GetLength() > 1 && argument[0] == '-';
}

} // namespace

CCommandLine ParseCommandLine(const CString& programName, const std::vector<CString>& arguments) {
    CCommandLine line;
    bool options = true;
    for (const CString& argument : arguments) {
        // Once "--" has cleared the flag, even a second "--" is a path: "-- -h --" gives the paths
        // "-h" and "--".
        if (!options || !IsOption(argument)) {
            line.paths.push_back(argument);
        } else if (argument == "--") {
            options = false;
        } else if (argument == "-h" || argument == "--help") {
            return {CCommandLine::Action::Print, {}, Usage(programName)};
        } else if (argument == "--version") {
            return {CCommandLine::Action::Print, {}, programName + " " + g_versionText + "\n"};
        } else {
            return {CCommandLine::Action::Refuse,
                    {},
                    programName + ": unknown option '" + argument + "'\n" + Usage(programName)};
        }
    }
    return line;
}
