// The main() of GUI test programs: starts the window system, and fails a test that leaves a
// window open, lets a modal dialog open that no script answers, or makes Qt warn.
#include "platform/qt/testing/ModalWatcher.h"
#include "platform/testing/UiDriver.h"
#include "platform/testing/WindowSystem.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> g_warnings;

// The offscreen platform reports window-manager requests it cannot carry out; that is no fault.
bool IsPlatformNotice(const QString& message) {
    return message.startsWith(QLatin1String("This plugin does not support"));
}

void RecordMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || IsPlatformNotice(message))
        return;
    g_warnings.push_back(message.toStdString());
    fprintf(stderr, "Qt: %s\n", qPrintable(message));
}

void CloseLeftWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        ADD_FAILURE() << "window left open after the test: \""
                      << window->windowTitle().toStdString() << "\"";
        window->hide();
    }
}

class WindowCheck : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { g_warnings.clear(); }

    // Runs before the result printer, so the failures below count for this test.
    void OnTestEnd(const ::testing::TestInfo&) override {
        UiDriver::ProcessEvents();
        CloseLeftWindows();
        for (const CString& caption : ModalWatcher::TakeUnscripted())
            ADD_FAILURE() << "modal dialog opened without a script: \"" << caption << "\"";
        for (const std::string& warning : std::exchange(g_warnings, {}))
            ADD_FAILURE() << "unexpected Qt warning: " << warning;
        UiDriver::ProcessEvents();
    }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    StartWindowSystem(argc, argv);
    qInstallMessageHandler(RecordMessage);
    // Test-end events go to the listeners in reverse order: the check runs before the printer.
    ::testing::UnitTest::GetInstance()->listeners().Append(new WindowCheck);
    return RUN_ALL_TESTS();
}
