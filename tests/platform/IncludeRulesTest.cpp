// Where the window systems may be included: Qt only inside platform/qt/, <windows.h> and its family
// only inside platform/win32/sys/. Read from the source tree itself, so a wrong include fails the
// test run, not a later port.
#include "tests/common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct IncludeRule {
    const char* system;
    std::regex header; // what the include names, inside <> or ""
    const char* home;  // the only folder whose files may include it
};

const IncludeRule kRules[] = {
    {"Qt", std::regex(R"((Qt\w*/)?(Q\w+|q\w+\.h)|platform/qt/.*)"), "platform/qt/"},
    {"Win32",
     std::regex(R"((windows|windowsx|commctrl|commdlg|shellapi|winuser)\.h)", std::regex::icase),
     "platform/win32/sys/"},
};

bool IsSourceFile(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// Build folders (build, build-sanitize, build-fuzz) and hidden ones hold no sources of ours.
bool IsSkippedFolder(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.starts_with(".") || name.starts_with("build");
}

std::vector<std::string> IncludedNames(const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> names;
    std::ifstream in(file);
    std::smatch match;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, match, include))
            names.push_back(match[1]);
    return names;
}

// One line per include outside its system's home: "app/A.cpp: Qt <QWidget>".
std::vector<std::string> MisplacedIncludes(const fs::path& root) {
    std::vector<std::string> found;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        if (it->is_directory() && IsSkippedFolder(it->path()))
            it.disable_recursion_pending();
        if (!it->is_regular_file() || !IsSourceFile(it->path()))
            continue;
        const std::string file = fs::relative(it->path(), root).generic_string();
        for (const std::string& name : IncludedNames(it->path()))
            for (const IncludeRule& rule : kRules)
                if (!file.starts_with(rule.home) && std::regex_match(name, rule.header))
                    found.push_back(file + ": " + rule.system + " <" + name + ">");
    }
    return found;
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(IncludeRules, WindowSystemsStayInTheirBackends) {
    EXPECT_EQ(MisplacedIncludes(BRISKTUNE_SOURCE_DIR), std::vector<std::string>{});
}

// The check itself: a tree with each kind of misplaced include, and the same includes at home.
TEST(IncludeRules, FindsEveryMisplacedInclude) {
    const ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path root = scratch.Path();
    WriteFile(root / "app/A.cpp", "#include <QWidget>\n#include <queue>\n");
    WriteFile(root / "tests/B.h",
              "  #  include <QtCore/qglobal.h>\n#include \"platform/qt/X.h\"\n");
    WriteFile(root / "platform/C.cpp", "#include <Windows.h>\n#include <string>\n");
    WriteFile(root / "platform/qt/D.cpp", "#include <QWidget>\n#include \"platform/qt/X.h\"\n");
    WriteFile(root / "platform/win32/sys/E.cpp", "#include <windows.h>\n");
    WriteFile(root / "build/F.cpp", "#include <QWidget>\n");
    std::vector<std::string> found = MisplacedIncludes(root);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{
                         "app/A.cpp: Qt <QWidget>", "platform/C.cpp: Win32 <Windows.h>",
                         "tests/B.h: Qt <QtCore/qglobal.h>", "tests/B.h: Qt <platform/qt/X.h>"}));
}

} // namespace
