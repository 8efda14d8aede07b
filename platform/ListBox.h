#pragma once
// CListBox: a list box; the program only binds one, so nothing beyond CWnd is offered.

#include "platform/Wnd.h"

class CListBox : public CWnd {};
