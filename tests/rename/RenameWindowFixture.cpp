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

void RenameWindowTest::TypeInto(int fieldId, const char* text) {
    UiDriver::TypeText(Dlg(), fieldId, text);
}

std::vector<Shown> RenameWindowTest::PressRenameAll(int answer, int boxesAfterQuestion) {
    UiDriver::ModalScript script;
    script.AnswerMessageBox(answer);
    for (int box = 0; box < boxesAfterQuestion; ++box) {
        script.AnswerMessageBox(IDOK);
    }
    UiDriver::ClickControl(Dlg(), IDC_RENAME_ALL);
    EXPECT_EQ(script.Unexpected(), 0);
    EXPECT_EQ(script.Pending(), 0);
    m_seen = script.Seen();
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
