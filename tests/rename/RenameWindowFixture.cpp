/*
 * Puts tagged files on disk, types a name pattern into the dialog and presses the rename button
 * with its answers prepared beforehand, then turns the recorded boxes into caption and text pairs
 * that compare directly with what Error builds.
 */
#include "tests/rename/RenameWindowFixture.h"

#include "platform/testing/UiDriver.h"
#include "tag/Id3Tag.h"

CString RenameWindowTest::MakeFile(const char* name, const char* title, const char* artist) const {
    CId3Tag tag;
    tag.Clear();
    tag.SetTitle(title);
    tag.SetArtist(artist);
    TrailerBytes trailer;
    tag.RenderTrailer(trailer);
    return WriteMp3(name, std::string("\xFF\xFB audio of ") + name,
                    std::string(trailer.begin(), trailer.end()));
}

void RenameWindowTest::SetPattern(const std::string& pattern) {
    Dlg().m_namePatternEdit.SetWindowText(CString(pattern));
}

std::vector<Shown> RenameWindowTest::PressRenameAll(int answer, int boxesAfterQuestion) {
    // The first box gets the given answer and the rest IDOK: IDNO with 2 boxes after it makes
    // IDNO, IDOK, IDOK.
    std::vector<int> answers(1 + boxesAfterQuestion, IDOK);
    answers.front() = answer;
    m_seen = PressAnswering(IDC_RENAME_ALL, answers);
    std::vector<Shown> shown;
    for (const UiDriver::SeenModal& seen : m_seen) {
        shown.emplace_back(seen.caption.Bytes(), seen.text.Bytes());
    }
    return shown;
}

Shown RenameWindowTest::Error(const CString& oldPath, const CString& newPath) {
    return {"Error:",
            "Couldn't rename\n'" + oldPath.Bytes() + "'\n to \n'" + newPath.Bytes() + "' !"};
}
