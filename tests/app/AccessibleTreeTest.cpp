// What a screen reader gets from the real program: its controls as AT-SPI gives them, read by
// tests/app/accessible_tree.py on a private X display and a private session bus.
#include "res/DialogTemplates.h"
#include "tag/Id3Tag.h"
#include "tests/app/XvfbSession.h"
#include "tests/common/ScratchFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kSessionBus = "/usr/bin/dbus-run-session";

// One control as the script prints it: role, name, description.
struct Seen {
    std::string role, name, description;
    bool hidden = false; // in the tree although not showing
    bool picked = false; // the drop-down after an item was picked
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
    *out << (seen.hidden ? "hidden " : "") << seen.role << " \"" << seen.name << "\" \""
         << seen.description << "\"";
}

std::vector<Seen> ParseLines(const std::string& text) {
    std::vector<Seen> seen;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find('\t') == std::string::npos)
            continue; // what the bus's own programs print
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');)
            fields.push_back(field);
        Seen entry;
        if (!fields.empty() && (fields[0] == "HIDDEN" || fields[0] == "PICKED")) {
            entry.hidden = fields[0] == "HIDDEN";
            entry.picked = fields[0] == "PICKED";
            fields.erase(fields.begin());
        }
        fields.resize(3);
        entry.role = fields[0];
        entry.name = fields[1];
        entry.description = fields[2];
        seen.push_back(entry);
    }
    return seen;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool HasAtSpiForPython() {
    const std::string check = std::string(kPython) +
                              " -c 'import gi; gi.require_version(\"Atspi\", \"2.0\");"
                              " from gi.repository import Atspi' 2>/dev/null";
    return std::system(check.c_str()) == 0;
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

class AccessibleTreeTest : public ::testing::Test {
protected:
    // Runs the script against the real program; gives the script's exit code (3: the program
    // never showed up on the accessibility bus) and what it printed on each stream.
    int ReadTree(std::vector<Seen>& seen, std::string& errors) {
        const std::string out = m_folder.Path() + "/tree.txt";
        const std::string err = m_folder.Path() + "/errors.txt";
        const std::string command =
            "DISPLAY=" + Quoted(m_session.DisplayName()) +
            " XDG_RUNTIME_DIR=" + Quoted(m_folder.Path()) +
            " QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 timeout -k 5 90 " +
            kSessionBus + " -- " + kPython + " " +
            Quoted(BRISKTUNE_SOURCE_DIR "/tests/app/accessible_tree.py") + " " +
            Quoted(BRISKTUNE_EXECUTABLE) + " >" + Quoted(out) + " 2>" + Quoted(err);
        const int status = std::system(command.c_str());
        seen = ParseLines(ReadFile(out));
        errors = ReadFile(err);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void SetUp() override {
        if (!XvfbSession::Available() || access(kSessionBus, X_OK) != 0 || !HasAtSpiForPython())
            GTEST_SKIP() << "needs Xvfb, dbus-run-session and python3-gi with gir1.2-atspi-2.0";
        ASSERT_TRUE(m_session.Start());
    }

    XvfbSession m_session;
    ScratchFolder m_folder;
};

std::string WithoutMnemonics(std::string text) {
    std::erase(text, '&');
    return text;
}

// The controls that take input, each with the name a screen reader says for it.
const Seen kNamedControls[] = {
    {"text", "CD Track Number", ""},
    {"text", "Title", ""},
    {"text", "Artist", ""},
    {"text", "Album", ""},
    {"text", "Year", ""},
    {"combo box", "Genre", ""},
    {"text", "Comment", ""},
    {"push button", "Write all tags to all files", ""},
    {"push button", "Rename all files", ""},
    {"text", "File's Path", ""},
    {"push button", "AddFiles...", ""},
    {"push button", "ClearList", ""},
    {"table", "MP3 Files", ""},
    {"push button", "All -> Title", ""},
    {"push button", "All -> Artist", ""},
    {"push button", "All -> Album", ""},
    {"push button", "All -> Year", ""},
    {"push button", "All -> Genre", ""},
    {"push button", "All -> Comment", ""},
    {"text", "Status", ""},
    {"push button", "Quit", ""},
    {"push button", "About", ""},
    {"text", "New name settings", ""},
    {"push button", "Default file names", ""},
};

TEST_F(AccessibleTreeTest, EveryShownControlHasItsRoleAndName) {
    std::vector<Seen> seen;
    std::string errors;
    const int status = ReadTree(seen, errors);
    if (status == 3)
        GTEST_SKIP() << "no accessibility bus: " << errors;
    ASSERT_EQ(status, 0) << errors;

    std::vector<Seen> expected(std::begin(kNamedControls), std::end(kNamedControls));
    // Labels and group boxes are read by their texts.
    for (const ControlTemplate& control : g_mainWindowTemplate.controls) {
        if (control.style & CTL_HIDDEN)
            continue;
        if (control.kind == ControlKind::Label)
            expected.push_back({"label", WithoutMnemonics(control.text), ""});
        else if (control.kind == ControlKind::GroupBox)
            expected.push_back({"panel", control.text, ""});
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().role, "dialog");
    std::vector<Seen> controls;
    for (const Seen& entry : seen)
        if (!entry.picked && entry.role != "dialog")
            controls.push_back(entry);
    const auto order = [](const Seen& a, const Seen& b) {
        return std::tie(a.role, a.name, a.description, a.hidden) <
               std::tie(b.role, b.name, b.description, b.hidden);
    };
    std::sort(controls.begin(), controls.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    // Hidden controls are not in the tree at all.
    EXPECT_EQ(controls, expected);

    // After a pick the drop-down is still "Genre"; the genre it shows is its description.
    ASSERT_TRUE(seen.back().picked);
    EXPECT_EQ(seen.back().name, "Genre");
    EXPECT_NE(CId3Tag::GenreNameToNumber(seen.back().description.c_str()), GENRE_NONE);
}

} // namespace
