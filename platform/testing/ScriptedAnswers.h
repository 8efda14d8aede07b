#pragma once
// For the backends' test drivers: the answers a ModalScript was given, taken in order by the modal
// dialogs as they open, and what each of those dialogs showed, each recorded once. `Window` is the
// backend's handle of a dialog; `describe` reads what the dialog shows.

#include "platform/testing/UiDriver.h"

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace UiDriver {

template <typename Window> struct ScriptedAnswers {
    explicit ScriptedAnswers(SeenModal (*describe)(Window)) : m_describe(describe) {}

    // Records the dialog and gives it the next answer; false when no answer is left or the answer
    // does not fit the dialog.
    bool Give(Window dialog) {
        m_recordedNow = false;
        if (answers.empty())
            return false;
        seen.push_back(m_describe(dialog));
        m_recordedNow = true;
        const auto answer = std::move(answers.front());
        answers.pop_front();
        return answer(dialog);
    }

    // The dialog found no answer (or one that did not end it): recorded, if Give did not, and
    // counted.
    void MarkUnexpected(Window dialog) {
        if (!m_recordedNow)
            seen.push_back(m_describe(dialog));
        m_recordedNow = false;
        ++unexpected;
    }

    std::deque<std::function<bool(Window)>> answers;
    std::vector<SeenModal> seen;
    int unexpected = 0;

private:
    SeenModal (*m_describe)(Window);
    bool m_recordedNow = false; // the dialog being handled is in seen already
};

} // namespace UiDriver
