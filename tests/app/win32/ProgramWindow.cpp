/*
 * Starts the program in a process of its own and drives it through window handles: clicks are
 * posted, texts and cells are read back. A posted click returns before the program has acted on
 * it, so the methods that need its result wait, with a time limit, for something visible such as a
 * status text, a new dialog or a window that has gone. SetUp must find the main window first,
 * because the controls are looked up from it. TemplateMapping stands apart: it makes a dialog in
 * the test's own process to turn dialog units into pixels.
 */
#include "tests/app/win32/ProgramWindow.h"

#include "platform/win32/NativeTemplate.h"
#include "platform/win32/sys/NativeWindow.h"
#include "platform/win32/sys/testing/BoundedWait.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "platform/win32/sys/testing/Wine.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <algorithm>

namespace {

// The limit holds for one wait, so a call with several of them, such as AddFiles, can take a
// multiple of it before it fails.
constexpr unsigned SECONDS = 20; // for anything the program does on one click
constexpr const char* OPEN_TITLE = "Select the files:";
constexpr const char* READ_DONE = "Reading MP3 Tags...done";

std::string Backslashed(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// The names as the open-file dialog takes several: each in quotes, one blank between.
std::string QuotedNames(const std::vector<std::string>& names) {
    // For one.mp3 and two.mp3 this gives "one.mp3" "two.mp3".
    std::string typed;
    for (const std::string& name : names)
        typed += (typed.empty() ? "\"" : " \"") + name + "\"";
    return typed;
}

} // namespace

// The text must equal the whole text of one control; a part of it does not match.
bool Shown::Shows(const std::string& text) const {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string ProgramPath() {
    return WindowsPathOfBuildPath(BRISKTUNE_EXECUTABLE);
}

// The template is kept by reference and must outlive this object. The dialog can be null, so check
// IsMade before asking for pixels.
TemplateMapping::TemplateMapping(const DialogTemplate& dialogTemplate)
    : m_template(dialogTemplate),
      m_dialog(CreateNativeDialog(NativeDialogOf(dialogTemplate), nullptr)) {}

TemplateMapping::~TemplateMapping() {
    if (m_dialog != nullptr)
        DestroyNative(m_dialog);
}

NativeRect TemplateMapping::Pixels(int x, int y, int cx, int cy) const {
    return DialogUnitsOf(m_dialog, x, y, cx, cy);
}

bool TemplateMapping::HasTemplateSize(NativeWindow window) const {
    // Mapped from the origin, the right and bottom edges are the width and height.
    const NativeRect size = Pixels(0, 0, m_template.cx, m_template.cy);
    const NativeSize client = NativeClientSize(window);
    return client.cx == size.right && client.cy == size.bottom;
}

// The process starts here, before SetUp runs. m_folder is declared before m_program, so the
// program object is destroyed first and the folder with its files after it.
ProgramWindowTest::ProgramWindowTest() : m_program(ProgramPath(), {}) {}

void ProgramWindowTest::SetUp() {
    ASSERT_FALSE(m_folder.Path().empty());
    ASSERT_TRUE(m_program.Started()) << ProgramPath();
    // The caption begins with the program's name; the whole caption is checked on its own.
    m_window = m_program.WaitForWindow("Brisktune");
    ASSERT_NE(m_window, nullptr) << "the main window did not appear";
}

// GoogleTest calls this even after a failed SetUp, when the window may be null. A test that has
// closed the program itself leaves nothing to do either.
void ProgramWindowTest::TearDown() {
    if (m_window == nullptr || !IsNativeVisible(m_window))
        return;
    PostCloseBox(m_window);
    m_program.WaitForExit(5);
}

NativeWindow ProgramWindowTest::Control(int id) const {
    return ControlOf(m_window, id);
}

std::string ProgramWindowTest::FieldText(int id) const {
    return SentText(Control(id));
}

void ProgramWindowTest::Click(int id) const {
    PostClick(Control(id));
}

Shown ProgramWindowTest::Answer(int button) const {
    NativeWindow box = m_program.WaitForDialog(m_window, SECONDS);
    if (box == nullptr)
        return {};
    // The texts are read before the click, since they go with the box. Waiting until it is gone
    // keeps the next Answer from taking the same box again, as when a rename shows a question, an
    // error and a closing box in turn.
    Shown shown{SentText(box), {}};
    for (const NativeChild& child : ChildrenOf(box))
        shown.texts.push_back(child.text);
    PostClick(ControlOf(box, button));
    WaitUntil([box] { return !IsNativeVisible(box); }, SECONDS);
    return shown;
}

// A failed ASSERT leaves this method but not the calling test, which goes on with whatever rows
// are there.
void ProgramWindowTest::AddFiles(const std::vector<std::string>& names) const {
    const int rowsBefore = RowCount();
    ClearStatus();
    Click(IDC_ADD_FILES);
    NativeWindow dialog = m_program.WaitForDialog(m_window, SECONDS);
    ASSERT_NE(dialog, nullptr) << "no open-file dialog";
    EXPECT_EQ(SentText(dialog), OPEN_TITLE);
    // The folder typed and confirmed opens it, as it does for a user; then the names.
    const std::string folder = WindowsPathOf("");
    TypeFileName(dialog, folder);
    PostClick(ControlOf(dialog, IDOK));
    // Names typed before the folder is open could be overwritten when the dialog changes the
    // field.
    ASSERT_TRUE(WaitUntil([&] { return SentText(FileNameFieldOf(dialog)) != folder; }, SECONDS));
    TypeFileName(dialog, QuotedNames(names));
    PostClick(ControlOf(dialog, IDOK));
    ASSERT_TRUE(WaitUntil([dialog] { return !IsNativeVisible(dialog); }, SECONDS));
    EXPECT_TRUE(WaitForFieldText(IDC_STATUS, READ_DONE));
    EXPECT_EQ(RowCount(), rowsBefore + static_cast<int>(names.size()));
}

// The status line cleared from here, so that the text waited for is the next command's, not an
// earlier one's.
void ProgramWindowTest::ClearStatus() const {
    SetNativeText(Control(IDC_STATUS), "");
}

bool ProgramWindowTest::PressAndWaitForStatus(int id, const std::string& status) const {
    // Clearing must come before the click: done afterwards, it could wipe the text the command has
    // already shown.
    ClearStatus();
    Click(id);
    return WaitForFieldText(IDC_STATUS, status);
}

bool ProgramWindowTest::WaitForFieldText(int id, const std::string& text) const {
    // The whole text is compared at intervals, so wait for a text that stays, not for one shown in
    // passing.
    return WaitUntil([&] { return FieldText(id) == text; }, SECONDS);
}

std::string ProgramWindowTest::Cell(int row, int column) const {
    // A list view fills in a cell's text through a pointer valid in its own process, so the read
    // goes through m_program.
    return m_program.ListViewCell(Control(IDC_FILE_LIST), row, column);
}

int ProgramWindowTest::RowCount() const {
    return ListViewRowCount(Control(IDC_FILE_LIST));
}

std::string ProgramWindowTest::WindowsPathOf(const std::string& name) const {
    // An empty name gives the folder itself, which AddFiles types into the dialog.
    return Backslashed(m_folder.PathOf(name));
}
