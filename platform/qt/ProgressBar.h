#pragma once
// The widget of a progress control: the program's range and position (ProgressRange) drawn on a
// scale of one step per pixel, so a position that would not change a pixel costs no painting.
// Private to platform/.

#include "platform/ProgressRange.h"

#include <QProgressBar>

class ProgressBar : public QProgressBar {
public:
    explicit ProgressBar(QWidget* parent);

    void SetRange(int lower, int upper);
    int Lower() const { return m_range.Lower(); }
    int Upper() const { return m_range.Upper(); }
    int SetPosition(int position); // the previous position
    int Position() const { return m_range.Position(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Show(bool paintNow);

    ProgressRange m_range;
    int m_painted = -1; // the scaled value last painted
};
