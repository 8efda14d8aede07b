// The open-file dialog on Windows, answered as a user would: typed names, several at once,
// confirmed or cancelled, and more than its room for names holds.
#include "platform/FileDialog.h"
#include "platform/win32/sys/NativeFileDialog.h"
#include "platform/win32/sys/Utf16.h"
#include "platform/win32/sys/testing/ModalAnswer.h"
#include "platform/win32/sys/testing/Wine.h"
#include "tests/common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* FILTER = "MP3 Files (*.mp3)|*.mp3|All Files (*.*)|*.*||";

class Win32FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_folder.Path().empty());
        for (const char* name : {"a.mp3", "b.mp3", "Caf\xC3\xA9 \xE2\x99\xAB.mp3"})
            m_folder.CreateFile(name, "audio");
    }

    // Opens the dialog in the scratch folder, answered with `typed`; the chosen paths.
    std::vector<std::string> Choose(const std::string& typed, bool confirm, int expectedResult) {
        CFileDialog dialog(true, "Select the files:", nullptr, OFN_ALLOWMULTISELECT, FILTER);
        dialog.m_ofn.lpstrInitialDir = m_folder.Path().c_str();
        ModalAnswer answer = ModalAnswer::OpenFiles(typed, confirm);
        EXPECT_EQ(dialog.DoModal(), expectedResult);
        EXPECT_EQ(answer.Caption(), "Select the files:");
        std::vector<std::string> paths;
        for (POSITION at = dialog.GetStartPosition(); at != 0;)
            paths.push_back(dialog.GetNextPathName(at).Bytes());
        if (confirm) {
            EXPECT_EQ(dialog.GetFolderPath().Bytes(), Backslashed(m_folder.Path()));
        }
        return paths;
    }

    // The folder as the dialog reports paths: with Windows' separator.
    static std::string Backslashed(std::string path) {
        for (char& c : path)
            c = c == '/' ? '\\' : c;
        return path;
    }
    std::string PathOf(const char* name) const { return Backslashed(m_folder.PathOf(name)); }

    ScratchFolder m_folder;
};

TEST_F(Win32FileDialogTest, ReportsEveryChosenFileWithItsFullPath) {
    const std::string cafe = "Caf\xC3\xA9 \xE2\x99\xAB.mp3";
    EXPECT_EQ(Choose("\"a.mp3\" \"" + cafe + "\" \"b.mp3\"", true, IDOK),
              (std::vector<std::string>{PathOf("a.mp3"), PathOf(cafe.c_str()), PathOf("b.mp3")}));
}

TEST_F(Win32FileDialogTest, OneTypedNameIsOneFile) {
    EXPECT_EQ(Choose("b.mp3", true, IDOK), std::vector<std::string>{PathOf("b.mp3")});
}

TEST_F(Win32FileDialogTest, CancelChoosesNothing) {
    EXPECT_TRUE(Choose("a.mp3", false, IDCANCEL).empty());
}

using Step = ModalAnswer::Step;

constexpr const char* CHOOSE_AGAIN = "More files were chosen than the dialog can report at once";
constexpr const char* TOO_MANY = "Still more files were chosen than the dialog can report";

struct OverflowCase {
    const char* name;
    std::size_t (*room)(std::size_t needed); // the first room, from the room the choice needs
    std::vector<Step> answers;               // the typed names are filled in by the test
    std::vector<const char*> boxes;          // the start of each message box's text, in order
    bool chosen;
};

const Step TYPE{Step::Kind::OpenFiles};
const Step YES{Step::Kind::PressButton, {}, true, IDYES};

const OverflowCase OVERFLOW_CASES[] = {
    {"ChosenAgainWithMoreRoom",
     [](std::size_t needed) { return needed / 2; },
     {TYPE, YES, TYPE},
     {CHOOSE_AGAIN},
     true},
    {"NotChosenAgain",
     [](std::size_t needed) { return needed / 2; },
     {TYPE, {Step::Kind::PressButton, {}, true, IDNO}},
     {CHOOSE_AGAIN},
     false},
    {"TooManyEvenWithMoreRoom",
     [](std::size_t needed) { return needed / OPEN_FILES_ROOM_GROWTH - 1; },
     {TYPE, YES, TYPE, {Step::Kind::PressButton, {}, true, IDOK}},
     {CHOOSE_AGAIN, TOO_MANY},
     false},
};

// The texts of the message boxes among the dialogs answered.
std::vector<std::string> BoxTexts(const std::vector<std::vector<std::string>>& dialogs) {
    std::vector<std::string> boxes;
    for (const std::vector<std::string>& texts : dialogs) {
        for (const std::string& text : texts) {
            if (text.find("files were chosen") != std::string::npos)
                boxes.push_back(text);
        }
    }
    return boxes;
}

class Win32FileDialogRoomTest : public Win32FileDialogTest {
protected:
    // Every case with these names typed. The room a choice of several needs: the folder and each
    // name with one unit more, and one after the last (one name alone needs one less or so).
    void ExpectCases(const std::string& typed, const std::vector<const char*>& names) {
        std::size_t needed = Backslashed(m_folder.Path()).size() + 2;
        std::vector<std::string> paths;
        for (const char* name : names) {
            needed += Widened(name).size() + 1;
            paths.push_back(PathOf(name));
        }
        for (const OverflowCase& c : OVERFLOW_CASES) {
            SCOPED_TRACE(c.name);
            ExpectCase(c, c.room(needed), typed, c.chosen ? paths : std::vector<std::string>{});
        }
    }

    void ExpectCase(const OverflowCase& c, std::size_t room, const std::string& typed,
                    const std::vector<std::string>& paths) {
        NativeOpenFiles request{"Select the files:", FILTER, m_folder.Path(), "", true, room};
        std::vector<Step> answers = c.answers;
        for (Step& answer : answers)
            answer.fileName = typed;
        ModalAnswer answer = ModalAnswer::InTurn(answers);
        const NativeChosenFiles chosen = ChooseFilesToOpen(nullptr, request);
        const std::vector<std::vector<std::string>> dialogs = answer.TextsOfEach();
        EXPECT_EQ(dialogs.size(), answers.size());
        const std::vector<std::string> boxes = BoxTexts(dialogs);
        ASSERT_EQ(boxes.size(), c.boxes.size());
        for (std::size_t box = 0; box < boxes.size(); ++box)
            EXPECT_EQ(boxes[box].rfind(c.boxes[box], 0), 0u) << boxes[box];
        EXPECT_EQ(chosen.confirmed, c.chosen);
        EXPECT_EQ(chosen.paths, paths);
    }
};

TEST_F(Win32FileDialogRoomTest, OneFileBeyondTheRoomIsNeverTakenInPartAndUserIsTold) {
    ExpectCases("a.mp3", {"a.mp3"});
}

TEST_F(Win32FileDialogRoomTest, SeveralFilesBeyondTheRoomAreNeverTakenInPartAndUserIsTold) {
    if (RunsUnderWine())
        GTEST_SKIP() << "Wine writes a choice of several names past the room it was given "
                        "instead of refusing it";
    const char* const cafe = "Caf\xC3\xA9 \xE2\x99\xAB.mp3";
    ExpectCases("\"a.mp3\" \"b.mp3\" \"" + std::string(cafe) + "\"", {"a.mp3", "b.mp3", cafe});
}

} // namespace
