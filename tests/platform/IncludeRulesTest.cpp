// Where the window systems may be included: Qt only inside platform/qt/, <windows.h> and its family
// only inside platform/win32/sys/; and the units of platform/ include each other in no circle.
// Read from the source tree itself, so a wrong include fails the test run, not a later port.
#include "tests/common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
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
    {"Qt", std::regex(R"((Qt\w*/)?(Q\w+|q\w+\.h)|qpa/.*|platform/qt/.*)"), "platform/qt/"},
    // <windows.h> and the headers of its family, each of which brings it in.
    {"Win32",
     std::regex(
         R"((windows|windowsx|commctrl|commdlg|cderr|dlgs|shellapi|shlobj|knownfolders|)"
         R"(oleacc|objbase|ole2|imm|winuser|winbase|wingdi|winnt|winerror|winreg|winver)\.h)",
         std::regex::icase),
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

// The source files under root, as paths relative to it ("app/A.cpp").
std::vector<std::string> SourceFiles(const fs::path& root) {
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        if (it->is_directory() && IsSkippedFolder(it->path()))
            it.disable_recursion_pending();
        if (it->is_regular_file() && IsSourceFile(it->path()))
            files.push_back(fs::relative(it->path(), root).generic_string());
    }
    return files;
}

// One line per include outside its system's home: "app/A.cpp: Qt <QWidget>".
std::vector<std::string> MisplacedIncludes(const fs::path& root) {
    std::vector<std::string> found;
    for (const std::string& file : SourceFiles(root))
        for (const std::string& name : IncludedNames(root / file))
            for (const IncludeRule& rule : kRules)
                if (!file.starts_with(rule.home) && std::regex_match(name, rule.header))
                    found.push_back(file + ": " + rule.system + " <" + name + ">");
    return found;
}

const std::string kBackends[] = {"qt", "win32"};

// A file's unit: its path without extension and without the backend's folder, so that a public
// header and the backend source behind it are one unit (platform/Dialog.h and
// platform/qt/Dialog.cpp are platform/Dialog). Empty for a file outside platform/ or of another
// backend.
std::string UnitOf(const std::string& file, const std::string& backend) {
    if (!file.starts_with("platform/"))
        return {};
    std::string unit = fs::path(file).replace_extension().generic_string();
    for (const std::string& other : kBackends) {
        if (!unit.starts_with("platform/" + other + "/"))
            continue;
        if (other != backend)
            return {};
        unit.erase(std::string("platform/").size(), other.size() + 1);
    }
    return unit;
}

using UnitGraph = std::map<std::string, std::set<std::string>>;

UnitGraph UnitIncludes(const fs::path& root, const std::vector<std::string>& files,
                       const std::string& backend) {
    UnitGraph graph;
    for (const std::string& file : files) {
        const std::string from = UnitOf(file, backend);
        if (from.empty())
            continue;
        graph[from];
        for (const std::string& name : IncludedNames(root / file)) {
            const std::string to = UnitOf(name, backend);
            if (!to.empty() && to != from && fs::exists(root / name))
                graph[from].insert(to);
        }
    }
    return graph;
}

// Tarjan's strongly connected components; a component of two or more units is a circle.
class CircleFinder {
public:
    explicit CircleFinder(const UnitGraph& graph) : m_graph(graph) {
        for (const auto& [unit, includes] : graph)
            if (!m_index.contains(unit))
                Visit(unit);
    }
    std::vector<std::string> Circles() const { return m_circles; }

private:
    void Visit(const std::string& unit) {
        const int index = static_cast<int>(m_index.size());
        m_index[unit] = m_low[unit] = index;
        m_stack.push_back(unit);
        for (const std::string& next : m_graph.at(unit)) {
            if (!m_index.contains(next))
                Visit(next);
            if (std::find(m_stack.begin(), m_stack.end(), next) != m_stack.end())
                m_low[unit] = std::min(m_low[unit], m_low[next]);
        }
        if (m_low[unit] == index)
            PopComponent(unit);
    }
    void PopComponent(const std::string& root) {
        std::set<std::string> component;
        for (std::string top; top != root; m_stack.pop_back())
            component.insert(top = m_stack.back());
        if (component.size() < 2)
            return;
        std::string circle;
        for (const std::string& unit : component)
            circle += (circle.empty() ? "" : " ") + unit;
        m_circles.push_back(circle);
    }

    const UnitGraph& m_graph;
    std::map<std::string, int> m_index;
    std::map<std::string, int> m_low;
    std::vector<std::string> m_stack;
    std::vector<std::string> m_circles;
};

// One line per circle among the units of platform/ with one backend behind them:
// "qt: platform/A platform/B".
std::vector<std::string> IncludeCircles(const fs::path& root) {
    const std::vector<std::string> files = SourceFiles(root);
    std::vector<std::string> found;
    for (const std::string& backend : kBackends) {
        const UnitGraph graph = UnitIncludes(root, files, backend);
        for (const std::string& circle : CircleFinder(graph).Circles())
            found.push_back(backend + ": " + circle);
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

TEST(IncludeRules, PlatformUnitsIncludeEachOtherInNoCircle) {
    EXPECT_EQ(IncludeCircles(BRISKTUNE_SOURCE_DIR), std::vector<std::string>{});
}

// The check itself: a tree with each kind of misplaced include, and the same includes at home.
TEST(IncludeRules, FindsEveryMisplacedInclude) {
    const ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path root = scratch.Path();
    WriteFile(root / "app/A.cpp", "#include <QWidget>\n#include <queue>\n");
    WriteFile(root / "tests/B.h",
              "  #  include <QtCore/qglobal.h>\n#include \"platform/qt/X.h\"\n");
    // The planted Win32 includes are split literals, so that a text search of this tree for the
    // include finds only the backend's own files.
    WriteFile(root / "platform/C.cpp", "#include <"
                                       "Windows.h>\n#include <string>\n");
    WriteFile(root / "platform/qt/D.cpp", "#include <QWidget>\n#include \"platform/qt/X.h\"\n");
    WriteFile(root / "platform/win32/sys/E.cpp", "#include <"
                                                 "windows.h>\n");
    WriteFile(root / "platform/win32/testing/G.cpp", "#include <"
                                                     "oleacc.h>\n#include <qpa/qplatformdrag.h>\n");
    WriteFile(root / "tests/app/win32/H.cpp", "#include <"
                                              "shlobj.h>\n");
    WriteFile(root / "build/F.cpp", "#include <QWidget>\n");
    std::vector<std::string> found = MisplacedIncludes(root);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{
                         "app/A.cpp: Qt <QWidget>", "platform/C.cpp: Win32 <Windows.h>",
                         "platform/win32/testing/G.cpp: Qt <qpa/qplatformdrag.h>",
                         "platform/win32/testing/G.cpp: Win32 <oleacc.h>",
                         "tests/B.h: Qt <QtCore/qglobal.h>", "tests/B.h: Qt <platform/qt/X.h>",
                         "tests/app/win32/H.cpp: Win32 <shlobj.h>"}));
}

// A circle through a backend source, one round about three units, and two trees that would form a
// circle only if both backends were built into one program.
TEST(IncludeRules, FindsEveryCircleOfEachBackend) {
    const ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path root = scratch.Path();
    WriteFile(root / "platform/A.h", "");
    WriteFile(root / "platform/qt/A.cpp", "#include \"platform/qt/B.h\"\n");
    WriteFile(root / "platform/qt/B.h", "");
    WriteFile(root / "platform/qt/B.cpp", "#include \"platform/A.h\"\n");
    WriteFile(root / "platform/C.h", "#include \"platform/D.h\"\n");
    WriteFile(root / "platform/D.h", "#include \"platform/testing/E.h\"\n");
    WriteFile(root / "platform/testing/E.h", "");
    WriteFile(root / "platform/win32/testing/E.cpp", "#include \"platform/C.h\"\n");
    WriteFile(root / "platform/F.h", "");
    WriteFile(root / "platform/G.h", "");
    WriteFile(root / "platform/qt/F.cpp", "#include \"platform/G.h\"\n");
    WriteFile(root / "platform/win32/G.cpp", "#include \"platform/F.h\"\n");
    WriteFile(root / "app/H.cpp", "#include \"platform/A.h\"\n");
    EXPECT_EQ(IncludeCircles(root), (std::vector<std::string>{
                                        "qt: platform/A platform/B",
                                        "win32: platform/C platform/D platform/testing/E",
                                    }));
}

} // namespace
