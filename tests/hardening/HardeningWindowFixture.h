#pragma once
// The real main window for fault tests: files added through the open-file dialog, buttons pressed
// with scripted answers to the message boxes, and every press bounded in time so that a call that
// blocks ends the test instead of hanging the run.

#include "platform/testing/UiDriver.h"
#include "tests/app/MainWindowFixture.h"

#include <vector>

class HardeningWindowTest : public MainWindowFixture {
protected:
    // Presses the button and answers the message boxes it opens, in order; gives what they showed.
    // The process is ended if the press takes more than PRESS_SECONDS.
    std::vector<UiDriver::SeenModal> Press(int buttonId, const std::vector<int>& answers);

    static constexpr unsigned PRESS_SECONDS = 5;
};
