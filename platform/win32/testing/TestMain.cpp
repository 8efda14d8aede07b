// The main() of GUI test programs on Windows: starts the window system, and fails a test that
// leaves a window open or lets a modal dialog open that no script answers.
#include "platform/testing/UiDriver.h"
#include "platform/testing/WindowSystem.h"
#include "platform/win32/sys/NativeWindow.h"
#include "platform/win32/sys/testing/ModalWatch.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "platform/win32/testing/ModalWatcher.h"

#include <gtest/gtest.h>

namespace {

void CloseLeftWindows() {
    for (NativeWindow window : ShownDialogs()) {
        ADD_FAILURE() << "window left open after the test: \"" << NativeText(window) << "\"";
        ShowNative(window, false);
    }
}

class WindowCheck : public ::testing::EmptyTestEventListener {
    // Runs before the result printer, so the failures below count for this test.
    void OnTestEnd(const ::testing::TestInfo&) override {
        UiDriver::ProcessEvents();
        DropQuitRequest(); // a test's own end of the program ends no test after it
        CloseLeftWindows();
        for (const CString& caption : ModalWatcher::TakeUnscripted())
            ADD_FAILURE() << "modal dialog opened without a script: \"" << caption << "\"";
        UiDriver::ProcessEvents();
    }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    StartWindowSystem(argc, argv);
    // Test-end events go to the listeners in reverse order: the check runs before the printer.
    ::testing::UnitTest::GetInstance()->listeners().Append(new WindowCheck);
    return RUN_ALL_TESTS();
}
