#pragma once
// CFailureReports: the failure boxes of one command over all rows. Each failed row is reported in
// row order by its own box, until the user chooses to go on without them; the command still runs
// to its end, and its end says how many rows failed.

#include "platform/String.h"

class CWnd;

class CFailureReports {
public:
    explicit CFailureReports(CWnd& owner) : m_owner(owner) {}

    // One failed row: a box with OK and "go on without messages", unless that was chosen before.
    // A null caption shows the program's name.
    void Report(const char* text, const char* caption = nullptr);
    int Count() const { return m_count; }
    // "3 of 20 files could not be renamed." for done "renamed"; rows is the number of rows tried.
    CString CountText(int rows, const char* done) const;
    // The status line at the end: doneText, followed by ": 3 failed" when rows failed. Short, so
    // that the status line shows it whole.
    CString StatusText(const char* doneText) const;

private:
    CWnd& m_owner;
    int m_count = 0;
    bool m_boxes = true;
};
