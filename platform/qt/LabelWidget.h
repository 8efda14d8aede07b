#pragma once
// The widget of a static text: a plain-text label that wraps its words and shows only the lines
// that fit its height whole, so that no sliver of a cut line shows over the control below it.
// Private to platform/.

#include <QLabel>

class QTextLayout;

class LabelWidget : public QLabel {
public:
    LabelWidget(const QString& text, bool wrap, QWidget* parent);

    // Every line of the text fits the label's width and height (a label without word wrap: its one
    // line fits its width).
    bool ShowsWholeText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out at the label's width; gives the number of lines drawn.
    int LayOut(QTextLayout& layout) const;
};
