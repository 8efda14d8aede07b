#pragma once
// The widget of a progress control: the program's range and position (the full range of int) are
// kept here and drawn on a scale of one step per pixel, so a position that would not change a
// pixel costs no painting. Private to platform/.

#include <QProgressBar>

class ProgressBar : public QProgressBar {
public:
    explicit ProgressBar(QWidget* parent);

    void SetRange(int lower, int upper);
    int Lower() const { return m_lower; }
    int Upper() const { return m_upper; }
    int SetPosition(int position); // the previous position
    int Position() const { return m_position; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int Scaled() const;
    void Show(bool paintNow);

    int m_lower = 0;
    int m_upper = 100;
    int m_position = 0;
    int m_painted = -1; // the scaled value last painted
};
