#pragma once
// The real brisktune.exe, started in a process of its own for each test and driven from this one
// as a user drives it: clicks and keys posted to its controls, its boxes and its file dialog
// answered, its texts and list cells read from outside.

#include "platform/Resource.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "platform/win32/sys/testing/StartedProgram.h"
#include "tests/common/ScratchFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// What a box or dialog of the program showed: its caption and its controls' texts.
struct Shown {
    std::string caption;
    std::vector<std::string> texts;

    bool Shows(const std::string& text) const;
};

class ProgramWindowTest : public ::testing::Test {
protected:
    ProgramWindowTest();
    // Starts the program and waits for its main window.
    void SetUp() override;
    // Closes the program as its close box does; one that does not end is ended.
    void TearDown() override;

    NativeWindow Control(int id) const;
    std::string FieldText(int id) const;
    void Click(int id) const;
    // Waits for the program's next box or dialog, presses this button in it and waits until it is
    // gone; what it showed, or an empty caption when none opened.
    Shown Answer(int button) const;
    // Presses "&AddFiles...", goes to the folder in the open-file dialog, chooses the files by
    // name and waits until the program has read them all.
    void AddFiles(const std::vector<std::string>& names) const;
    // Waits until the field shows the text (bounded); false when it never did.
    bool WaitForFieldText(int id, const std::string& text) const;
    // Presses the button and waits until the status line shows the text; false when it never did.
    bool PressAndWaitForStatus(int id, const std::string& status) const;
    std::string Cell(int row, int column) const;
    int RowCount() const;

    // The files' folder, and each file's path as the program shows it, with Windows' separator.
    ScratchFolder m_folder;
    std::string WindowsPathOf(const std::string& name) const;

    StartedProgram m_program;
    NativeWindow m_window = nullptr;

private:
    void ClearStatus() const;
};

// The program under test.
std::string ProgramPath();

// A template's dialog units in pixels as Windows maps them for its font. Windows maps them only
// for a dialog of the calling process: a dialog of the same template is made here, with the same
// font on the same system, and never shown.
class TemplateMapping {
public:
    explicit TemplateMapping(const DialogTemplate& dialogTemplate);
    ~TemplateMapping();
    TemplateMapping(const TemplateMapping&) = delete;
    TemplateMapping& operator=(const TemplateMapping&) = delete;

    bool IsMade() const { return m_dialog != nullptr; }
    NativeRect Pixels(int x, int y, int cx, int cy) const;
    // True when the window's client area is the template's size.
    bool HasTemplateSize(NativeWindow window) const;

private:
    const DialogTemplate& m_template;
    NativeWindow m_dialog;
};
