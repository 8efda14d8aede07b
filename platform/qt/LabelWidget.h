#pragma once
// The widget of a static text: a plain-text label that wraps its words and shows only the lines
// that fit its height whole, so that no sliver of a cut line shows over the control below it.
// Private to platform/.

#include <QLabel>

class LabelWidget : public QLabel {
public:
    LabelWidget(const QString& text, bool wrap, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
