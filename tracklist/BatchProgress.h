#pragma once
// CBatchProgress: the progress bar and status line of a command over all rows. The handler runs to
// its end without returning to the message loop, so every status text is painted at once.

#include "platform/Edit.h"
#include "platform/ProgressCtrl.h"

class CBatchProgress {
public:
    // Shows the bar with the range 0..rowCount at 0 and puts startText into the status line.
    CBatchProgress(CProgressCtrl& progress, CEdit& status, int rowCount, const char* startText);
    // Rows begun so far, 1 for the first row.
    void SetRowsBegun(int rows);
    // Puts doneText into the status line and hides the bar at 0.
    void Finish(const char* doneText);

private:
    void ShowStatus(const char* text);

    CProgressCtrl& m_progress;
    CEdit& m_status;
};
