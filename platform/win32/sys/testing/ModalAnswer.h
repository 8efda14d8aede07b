#pragma once
// For tests: answers the next system dialog of this process (an open-file dialog or a message box)
// from a thread of its own, as a user would: waits for it to open, types into it, presses a
// button. Bounded in time: a dialog that never opens ends the wait after `seconds`.

#include <memory>
#include <string>
#include <thread>

class ModalAnswer {
public:
    // Types `fileName` into the open-file dialog's name field and confirms (or, with
    // confirm false, cancels).
    static ModalAnswer OpenFiles(std::string fileName, bool confirm, unsigned seconds = 20);
    ModalAnswer(ModalAnswer&&) = default;
    // Waits for the answer to be given.
    ~ModalAnswer();

    // After the dialog was answered: its caption; "" when it never opened.
    std::string Caption();

private:
    ModalAnswer() = default;
    std::shared_ptr<std::string> m_caption = std::make_shared<std::string>();
    std::thread m_thread;
};
