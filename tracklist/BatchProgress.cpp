/*
 * Sets up a borrowed progress bar and status field on construction and moves the bar as rows
 * begin; only an explicit Finish call hides the bar again, as there is no destructor to do it.
 */
#include "tracklist/BatchProgress.h"

CBatchProgress::CBatchProgress(CProgressCtrl& progress, CEdit& status, int rowCount,
                               const char* startText)
    : m_progress(progress), m_status(status) {
    // The full row count: the bar is not limited to 16-bit bounds.
    m_progress.SetRange32(0, rowCount);
    m_progress.SetPos(0);
    m_progress.ShowWindow(SW_SHOW);
    ShowStatus(startText);
}

void CBatchProgress::SetRowsBegun(int rows) {
    m_progress.SetPos(rows);
}

void CBatchProgress::Finish(const char* doneText) {
    ShowStatus(doneText);
    m_progress.SetPos(0);
    m_progress.ShowWindow(SW_HIDE);
}

void CBatchProgress::ShowStatus(const char* text) {
    m_status.SetWindowText(text);
    // Without this the new text could stay unpainted while the batch runs.
    m_status.UpdateWindow();
}
