/*
 * Keeps one count that every failure raises, boxed or not, and builds the closing texts from it.
 */
#include "tracklist/FailureReports.h"

#include "platform/Wnd.h"

void CFailureReports::Report(const char* text, const char* caption) {
    ++m_count;
    // Once m_boxes is false, the short circuit skips MessageBox and later failures are only
    // counted.
    if (m_boxes && m_owner.MessageBox(text, caption, MB_OK | MB_NOMOREBOXES) == IDNOMOREBOXES)
        m_boxes = false;
}

CString CFailureReports::CountText(int rows, const char* done) const {
    CString text;
    text.Format("%d of %d %s could not be %s.", m_count, rows, rows == 1 ? "file" : "files", done);
    return text;
}

CString CFailureReports::StatusText(const char* doneText) const {
    CString text = doneText;
    if (m_count > 0) {
        CString failed;
        failed.Format(": %d failed", m_count);
        text += failed;
    }
    return text;
}
