/*
 * Drives the real main window as a user would, with clicks, keys and answered dialogs, and reads
 * back what it shows. SetUp creates the window that the helpers then reach through Dlg(), so they
 * work only between SetUp and TearDown. Answers are queued in a script before the click that opens
 * a dialog, and the script is then asked whether any were missing or left over. Typing into and
 * reading the edit fields both go through the one table in EditOf.
 */
#include "tests/app/MainWindowFixture.h"

#include "platform/testing/UiDriver.h"
#include "res/Resources.h"

#include <utility>

void MainWindowFixture::SetUp() {
    ASSERT_FALSE(m_folder.empty());
    // The dialog is built from these resources, so they are registered before it is created.
    AfxSetResourceHandle(&g_resources);
    m_dlg = std::make_unique<CBrisktuneDlg>();
    ASSERT_TRUE(m_dlg->Create());
    UiDriver::ProcessEvents();
}

void MainWindowFixture::RecreateWith(const std::vector<CString>& startPaths) {
    // The old window goes before the new object is made, so two main windows never exist together.
    // The start paths must be set between construction and Create. Unlike SetUp, this processes no
    // events after Create.
    m_dlg->DestroyWindow();
    UiDriver::ProcessEvents();
    m_dlg = std::make_unique<CBrisktuneDlg>();
    m_dlg->m_startPaths = startPaths;
    ASSERT_TRUE(m_dlg->Create());
}

void MainWindowFixture::TearDown() {
    // The pointer is null when SetUp stopped at its folder check, and the handle is null when the
    // test itself closed the window.
    if (m_dlg && m_dlg->GetSafeHwnd() != nullptr)
        m_dlg->DestroyWindow();
    m_dlg.reset();
    UiDriver::ProcessEvents();
}

CString MainWindowFixture::PathOf(const char* name) const {
    return CString(m_scratch.PathOf(name));
}

CString MainWindowFixture::WriteMp3(const char* name, const std::string& audioBytes,
                                    const std::string& trailerBytes) const {
    const CString path = PathOf(name);
    // ASSERT_TRUE works only in functions that return nothing, so a failed write is recorded here
    // and the path is still given back.
    EXPECT_TRUE(WriteBytes(path.Bytes(), audioBytes + trailerBytes)) << "cannot write " << path;
    return path;
}

void MainWindowFixture::AddFiles(const std::vector<CString>& paths) {
    UiDriver::ModalScript script;
    script.PickFiles(paths);
    UiDriver::ClickControl(Dlg(), IDC_ADD_FILES);
    ASSERT_EQ(script.Unexpected(), 0);
    ASSERT_EQ(script.Pending(), 0);
}

std::vector<UiDriver::SeenModal>
MainWindowFixture::PressAnswering(int buttonId, const std::vector<int>& answers) {
    UiDriver::ModalScript script;
    for (int answer : answers)
        script.AnswerMessageBox(answer);
    UiDriver::ClickControl(Dlg(), buttonId);
    // Unexpected() catches a box without an answer, Pending() an answer without a box: two answers
    // for a single box leave one pending.
    EXPECT_EQ(script.Unexpected(), 0);
    EXPECT_EQ(script.Pending(), 0);
    return script.Seen();
}

void MainWindowFixture::ClickRow(int row) {
    UiDriver::ClickListRow(Dlg(), IDC_FILE_LIST, row);
}

void MainWindowFixture::TypeInto(int fieldId, const char* text) {
    EditOf(fieldId).SetWindowText("");
    UiDriver::TypeText(Dlg(), fieldId, text);
}

CEdit& MainWindowFixture::EditOf(int fieldId) {
    CBrisktuneDlg& dialog = Dlg();
    const std::pair<int, CEdit*> fields[] = {
        {IDC_PATH, &dialog.m_pathEdit},
        {IDC_TRACK, &dialog.m_trackEdit},
        {IDC_TITLE, &dialog.m_titleEdit},
        {IDC_ARTIST, &dialog.m_artistEdit},
        {IDC_ALBUM, &dialog.m_albumEdit},
        {IDC_YEAR, &dialog.m_yearEdit},
        {IDC_COMMENT, &dialog.m_commentEdit},
        {IDC_STATUS, &dialog.m_statusEdit},
        {IDC_NAME_PATTERN, &dialog.m_namePatternEdit},
    };
    for (const auto& [id, edit] : fields) {
        if (id == fieldId)
            return *edit;
    }
    // A reference must refer to something, so an unknown number fails the test but still yields a
    // field.
    ADD_FAILURE() << "no edit field " << fieldId;
    return dialog.m_pathEdit;
}

CString MainWindowFixture::FieldText(int fieldId) {
    CString text;
    EditOf(fieldId).GetWindowText(text);
    return text;
}

std::vector<std::string> MainWindowFixture::Paths() {
    std::vector<std::string> paths;
    for (int row = 0; row < Dlg().m_fileList.GetItemCount(); ++row)
        paths.push_back(Dlg().m_fileList.GetItemText(row, COL_PATH).Bytes());
    return paths;
}
