#pragma once
// For tests: answers the next system dialog of this process (an open-file dialog or a message box)
// from a thread of its own, as a user would: waits for it to open, types into it, presses a
// button. Bounded in time: a dialog that never opens ends the wait after `seconds`.

#include <memory>
#include <string>
#include <thread>
#include <vector>

class ModalAnswer {
public:
    // Types `fileName` into the open-file dialog's name field and confirms (or, with
    // confirm false, cancels).
    static ModalAnswer OpenFiles(std::string fileName, bool confirm, unsigned seconds = 20);
    // Presses the button with this number (IDOK, IDYES, IDNO or a box's own) in a message box.
    static ModalAnswer PressButton(int button, unsigned seconds = 20);
    // Presses Escape in the control with the focus, or asks the window to close as its close box
    // does, and then presses the button: the button is reached only if the dialog stayed open.
    static ModalAnswer EscapeThenButton(int button, unsigned seconds = 20);
    static ModalAnswer CloseThenButton(int button, unsigned seconds = 20);
    // Chooses the command in the window's system menu, then presses the button.
    static ModalAnswer SystemCommandThenButton(unsigned command, int button, unsigned seconds = 20);
    ModalAnswer(ModalAnswer&&) = default;
    // Waits for the answer to be given.
    ~ModalAnswer();

    // After the dialog was answered: its caption, and the texts of its controls in creation order
    // (a message box: its text and buttons); "" and none when it never opened.
    std::string Caption();
    std::vector<std::string> Texts();

private:
    ModalAnswer() = default;
    struct Seen {
        std::string caption;
        std::vector<std::string> texts;
    };
    template <typename Answer> static ModalAnswer Start(unsigned seconds, Answer answer);
    void Wait();
    std::shared_ptr<Seen> m_seen = std::make_shared<Seen>();
    std::thread m_thread;
};
