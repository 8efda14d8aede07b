#pragma once
// The widget of an edit control: a one-line QLineEdit. Every change the user makes (typing, an
// input method, a paste by key, menu or middle click, a drop) passes one validator, which applies
// the field's rule (platform/EditInput.h) to the change, so no way of entering text passes by it.
// What the rule leaves out shows a tip below the field, with the system beep. Text set by the
// program is taken whole. Private to platform/qt/.

#include "platform/EditInput.h"
#include "platform/Types.h"

#include <QLineEdit>
#include <optional>
#include <string>

class QLabel;
class QTimer;

class EditWidget : public QLineEdit {
public:
    EditWidget(DWORD style, QWidget* parent);

    void SetLimit(int chars); // 0: no practical limit
    void SetFilter(bool (*accepts)(char32_t codePoint), const char* refusedText);
    // The program's own text, taken whole, beyond the limit and the filters.
    void SetProgramText(const QString& text);
    // The tip while it shows at the field, else nullptr.
    const QWidget* ShownTip() const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    class Rule;
    // Turns the text an edit would give (and the cursor, in UTF-16 units) into what the rule
    // keeps of it, and says what was left out.
    void Judge(QString& text, int& cursor);
    void ShowRefusal(unsigned refused);
    void HideTip();

    EditLimits m_limits;
    std::string m_refusedText;
    QString m_accepted; // the text before the change being judged
    bool m_programSets = false;
    // The text a judgement put in place of the user's; Qt judges it once more as it goes in.
    std::optional<QString> m_replacement;
    QLabel* m_tip;
    QTimer* m_tipTimer;
};
