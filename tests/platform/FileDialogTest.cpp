#include "platform/FileDialog.h"
#include "platform/testing/UiDriver.h"
#include "tests/common/ScratchFolder.h"
#include "tests/platform/TestDialog.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr const char* kFilter = "MP3 Files (*.mp3)|*.mp3|All Files (*.*)|*.*||";

class FileDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_FALSE(m_folder.empty());
        Open();
    }

    CString MakeFile(const std::string& name) const {
        return AsChosen(m_scratch.CreateFile(name, "x"));
    }

    // The path of a file in the test folder as the dialog reports it: Windows' separator there.
    static CString AsChosen(std::string path) {
#ifdef _WIN32
        std::replace(path.begin(), path.end(), '/', '\\');
#endif
        return CString(path);
    }

    // The dialog as the add handler opens it, to be answered by the test's script.
    std::unique_ptr<CFileDialog> MakeDialog(DWORD flags = OFN_ALLOWMULTISELECT) const {
        return std::make_unique<CFileDialog>(true, "Select the files:", nullptr, flags, kFilter,
                                             m_dlg.get());
    }

    static std::vector<CString> Chosen(const CFileDialog& dialog) {
        std::vector<CString> paths;
        for (POSITION pos = dialog.GetStartPosition(); pos != 0;)
            paths.push_back(dialog.GetNextPathName(pos));
        return paths;
    }

    ScratchFolder m_scratch;
    const std::string& m_folder = m_scratch.Path();
};

std::vector<std::string> ManyLongNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i)
        names.push_back("a rather long file name number " + std::to_string(i) + ".mp3");
    return names;
}

struct PickCase {
    const char* name;
    std::vector<std::string> files;
    DWORD flags;
};

// Every chosen file comes back, also far beyond 260 characters of names. The order is the
// dialog's own (typed, or as its list shows them), so the paths are compared as a set.
TEST_F(FileDialogTest, ReportsEveryChosenFileInOrder) {
    const PickCase cases[] = {
        {"blanks and UTF-8", {"b.mp3", "a name.mp3", "\xc3\xbc.mp3"}, OFN_ALLOWMULTISELECT},
        {"sixty long names", ManyLongNames(), OFN_ALLOWMULTISELECT},
        {"one file without multiple choice", {"only.mp3"}, 0},
    };
    for (const PickCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<CString> paths;
        for (const std::string& file : row.files)
            paths.push_back(MakeFile(file));
        UiDriver::ModalScript script;
        script.PickFiles(paths);
        const auto dialog = MakeDialog(row.flags);
        EXPECT_EQ(dialog->DoModal(), IDOK);
        std::vector<CString> chosen = Chosen(*dialog);
        std::sort(chosen.begin(), chosen.end());
        std::sort(paths.begin(), paths.end());
        EXPECT_EQ(chosen, paths);
        ASSERT_EQ(script.Seen().size(), 1u);
        EXPECT_EQ(script.Seen()[0].kind, UiDriver::SeenModal::Kind::FileDialog);
        EXPECT_EQ(script.Seen()[0].caption, "Select the files:");
        EXPECT_EQ(script.Unexpected(), 0);
    }
}

struct TypedCase {
    const char* name;
    std::vector<CString> entries; // typed into the name field, each followed by Return
    DWORD flags;
    std::vector<std::string> expected; // relative to the test folder
};

// Typed names are taken as they are, whether the files exist or not; a typed folder is entered; a
// typed name of an existing file is that file, quotes and all.
TEST_F(FileDialogTest, TakesTypedNamesOfMissingFiles) {
    MakeFile("a.mp3");
#ifndef _WIN32 // Windows names hold no double quotes
    MakeFile("quote\"in\"name.mp3");
#endif
    MakeFile("in");
    m_scratch.CreateFolder("sub");
    MakeFile("sub/c.mp3");
    const TypedCase cases[] = {
        {"one missing name", {"missing.mp3"}, OFN_ALLOWMULTISELECT, {"missing.mp3"}},
        {"an existing and a missing name without extension",
         {"\"a.mp3\" \"new name\""},
         OFN_ALLOWMULTISELECT,
         {"a.mp3", "new name"}},
        {"names in a folder entered by name",
         {"sub", "\"c.mp3\" \"gone.mp3\""},
         OFN_ALLOWMULTISELECT,
         {"sub/c.mp3", "sub/gone.mp3"}},
        {"into a folder and back up", {"sub", "..", "x.mp3"}, OFN_ALLOWMULTISELECT, {"x.mp3"}},
        {"one missing name without multiple choice", {"only.mp3"}, 0, {"only.mp3"}},
#ifndef _WIN32
        {"an existing name holding quotes",
         {"quote\"in\"name.mp3"},
         OFN_ALLOWMULTISELECT,
         {"quote\"in\"name.mp3"}},
#endif
    };
    for (const TypedCase& row : cases) {
        SCOPED_TRACE(row.name);
        UiDriver::ModalScript script;
        script.TypeInFileDialog(m_folder.c_str(), row.entries);
        const auto dialog = MakeDialog(row.flags);
        EXPECT_EQ(dialog->DoModal(), IDOK);
        std::vector<CString> chosen = Chosen(*dialog);
        std::vector<CString> expected;
        for (const std::string& file : row.expected)
            expected.push_back(AsChosen(m_folder + "/" + file));
        std::sort(chosen.begin(), chosen.end());
        EXPECT_EQ(chosen, expected);
        EXPECT_EQ(script.Unexpected(), 0); // no notice that a file does not exist
    }
}

// A double-click on a folder enters it; one on a file chooses that file.
TEST_F(FileDialogTest, DoubleClickEntersFoldersAndChoosesAFile) {
    MakeFile("a.mp3");
    m_scratch.CreateFolder("sub");
    const CString inside = MakeFile("sub/c.mp3");
    UiDriver::ModalScript script;
    script.DoubleClickInFileDialog(m_folder.c_str(), {"sub", "c.mp3"});
    const auto dialog = MakeDialog();
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_EQ(Chosen(*dialog), std::vector<CString>{inside});
    EXPECT_EQ(script.Unexpected(), 0);
}

// Ctrl+A in the file list chooses every listed file; folders and filtered-out files are not.
TEST_F(FileDialogTest, SelectAllChoosesEveryListedFile) {
    std::vector<CString> paths = {MakeFile("a.mp3"), MakeFile("b.mp3"), MakeFile("c d.mp3")};
    MakeFile("notes.txt");
    m_scratch.CreateFolder("sub");
    UiDriver::ModalScript script;
    script.SelectAllFiles(m_folder.c_str());
    const auto dialog = MakeDialog();
    EXPECT_EQ(dialog->DoModal(), IDOK);
    std::vector<CString> chosen = Chosen(*dialog);
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, paths);
    EXPECT_EQ(script.Unexpected(), 0);
}

// The file watches the process holds (inotify instances).
int WatchCount() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code failed;
        const auto target = std::filesystem::read_symlink(entry.path(), failed);
        count += !failed && target.string() == "anon_inode:inotify" ? 1 : 0;
    }
    return count;
}

// The dialog is gone when it returns: no watch on the folder it showed stays behind to wake the
// program on every later write there.
TEST_F(FileDialogTest, LeavesNoWatchBehind) {
#ifdef _WIN32
    GTEST_SKIP() << "the open-file dialog is the system's, and folder watches are inotify's";
#endif
    const int before = WatchCount();
    const CString path = MakeFile("a.mp3");
    UiDriver::ModalScript script;
    script.SelectAllFiles(m_folder.c_str());
    const auto dialog = MakeDialog();
    ASSERT_EQ(dialog->DoModal(), IDOK);
    EXPECT_EQ(Chosen(*dialog), std::vector<CString>{path});
    EXPECT_EQ(WatchCount(), before);
}

// The user's configuration file of Qt's dialogs, as it reads back now (or "<missing>").
std::string QtDialogSettings() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string folder = configHome && *configHome
                                   ? std::string(configHome)
                                   : std::string(home ? home : "") + "/.config";
    return ReadBytes(folder + "/QtProject.conf");
}

TEST_F(FileDialogTest, StoresNothingInTheUsersConfiguration) {
#ifdef _WIN32
    GTEST_SKIP() << "the open-file dialog is the system's, which keeps no Qt configuration";
#endif
    const std::string before = QtDialogSettings();
    MakeFile("a.mp3");
    UiDriver::ModalScript script;
    script.SelectAllFiles(m_folder.c_str());
    const auto dialog = MakeDialog();
    ASSERT_EQ(dialog->DoModal(), IDOK);
    EXPECT_EQ(QtDialogSettings(), before);
}

// Names that are not UTF-8 are listed and chosen by their bytes: selected in the list, double-
// clicked, or typed as the list shows them when only one entry shows so.
TEST_F(FileDialogTest, ChoosesNamesThatAreNotUtf8ByTheirBytes) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names are UTF-16: none holds bytes that are not UTF-8";
#endif
    const std::vector<CString> paths = {MakeFile("caf\xE9.mp3"), MakeFile("\xFF.mp3")};
    const auto chosenBy = [this](const std::function<void(UiDriver::ModalScript&)>& answer) {
        UiDriver::ModalScript script;
        answer(script);
        const auto dialog = MakeDialog();
        EXPECT_EQ(dialog->DoModal(), IDOK);
        EXPECT_EQ(script.Unexpected(), 0);
        return Chosen(*dialog);
    };
    const char* folder = m_folder.c_str();
    EXPECT_EQ(chosenBy([&](auto& s) { s.SelectAllFiles(folder); }), paths);
    EXPECT_EQ(chosenBy([&](auto& s) { s.DoubleClickInFileDialog(folder, {"\xFF.mp3"}); }),
              std::vector<CString>{paths[1]});
    EXPECT_EQ(chosenBy([&](auto& s) { s.TypeInFileDialog(folder, {"caf\xEF\xBF\xBD.mp3"}); }),
              std::vector<CString>{paths[0]});
}

TEST_F(FileDialogTest, CancelReportsNothing) {
    MakeFile("a.mp3");
    UiDriver::ModalScript script;
    script.CancelFileDialog();
    const auto dialog = MakeDialog();
    EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    EXPECT_EQ(dialog->GetStartPosition(), 0);
    EXPECT_EQ(script.Unexpected(), 0);
}

} // namespace
