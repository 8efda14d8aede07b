#pragma once
// The widget of an edit control: a one-line QLineEdit whose typing (and pasting) obeys a limit in
// characters and a character filter. Text set by the program is taken whole. Private to platform/.

#include "platform/Types.h"

#include <QLineEdit>

class EditWidget : public QLineEdit {
public:
    EditWidget(DWORD style, QWidget* parent);

    void SetLimit(int chars); // 0: no practical limit
    void SetFilter(bool (*accepts)(char32_t codePoint));

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool Accepts(const QString& text) const;
    // How many characters typing may still add, when the selection is replaced.
    qsizetype Room() const;
    void PasteChecked();

    bool m_digitsOnly;
    int m_limit = 0;
    bool (*m_filter)(char32_t) = nullptr;
};
