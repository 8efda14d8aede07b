#pragma once
// CProgressCtrl: a progress bar.
//
// SetPos paints at once, without handling user input, whenever the new position changes the drawn
// bar; positions that would not change a pixel are not painted, so long batches stay fast.
// Leaves out: marquee style, colours, steps.

#include "platform/Wnd.h"

class CProgressCtrl : public CWnd {
public:
    void SetRange32(int nLower, int nUpper); // the full range of int, nothing taken modulo
    void GetRange(int& nLower, int& nUpper) const;
    int SetPos(int nPos); // returns the previous position
    int GetPos() const;
};
