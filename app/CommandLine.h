#pragma once
// The program's own command line, what is left after the window system took its options out:
//   brisktune [-h|--help] [--version] [--] [FILE|FOLDER]...
// -h and --help give the usage and --version the version, to be shown on standard output before
// the program ends with 0. "--" makes every argument after it a file or folder, even one that
// begins with "-". Any other argument that begins with "-" (but "-" itself) is refused: the usage
// for standard error, exit code 2. Every other argument is a file or folder to add.

#include "platform/String.h"

#include <vector>

struct CCommandLine {
    enum class Action {
        Run,    // open the window with `paths`
        Print,  // show `text` on standard output and end with 0
        Refuse, // show `text` on standard error and end with 2
    };

    Action action = Action::Run;
    std::vector<CString> paths;
    CString text; // ends with a line break
};

CCommandLine ParseCommandLine(const CString& programName, const std::vector<CString>& arguments);
