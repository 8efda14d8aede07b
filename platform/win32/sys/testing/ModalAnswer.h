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
    // One answer of InTurn: a name typed into an open-file dialog, which is confirmed or
    // cancelled, or a button pressed in a message box.
    struct Step {
        enum class Kind { OpenFiles, PressButton } kind;
        std::string fileName{};
        bool confirm = true;
        int button = 0;
    };
    // Answers the next dialogs one after another, each once the one before it has closed. A dialog
    // that does not open within `seconds` ends the answers.
    static ModalAnswer InTurn(std::vector<Step> steps, unsigned seconds = 20);
    ModalAnswer(ModalAnswer&&) = default;
    // Waits for the answer to be given.
    ~ModalAnswer();

    // After the dialog was answered: its caption, and the texts of its controls in creation order
    // (a message box: its text and buttons); "" and none when it never opened.
    std::string Caption();
    std::vector<std::string> Texts();
    // The same of each dialog answered, in the order they opened.
    std::vector<std::vector<std::string>> TextsOfEach();

private:
    ModalAnswer() = default;
    struct Seen {
        std::string caption;
        std::vector<std::string> texts;
    };
    template <typename Answer> static ModalAnswer Start(unsigned seconds, Answer answer);
    template <typename Answer>
    static ModalAnswer StartInTurn(unsigned seconds, std::size_t count, Answer answer);
    void Wait();
    std::shared_ptr<std::vector<Seen>> m_seen = std::make_shared<std::vector<Seen>>();
    std::thread m_thread;
};
