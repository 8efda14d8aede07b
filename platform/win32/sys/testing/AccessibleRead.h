#pragma once
// For tests: what assistive tools read for a native control, through the system's accessibility
// interface of its client area (AccessibleObjectFromWindow, OBJID_CLIENT), and the events they
// hear.

#include "platform/win32/sys/NativeDialog.h"

#include <string>
#include <vector>

// "" when the system's annotation service takes a control's name (IAccPropServices::
// SetHwndPropStr on a window of its own); else what failed, with the system's error code.
std::string AnnotationServiceMissing();
// Why the accessible names the layer gives cannot be read back here, for a skip on Wine only:
// Wine 8's oleacc makes the annotation service, but its SetHwndPropStr and SetHwndPropServer are
// stubs that give E_NOTIMPL. "" on Windows, and under a Wine whose service works.
std::string WineShowsNoAccessibleNames();
// The name and the description the control gives for itself (CHILDID_SELF); "" for none.
std::string ReadAccessibleName(NativeWindow control);
std::string ReadAccessibleDescription(NativeWindow control);
// The role the control gives for itself (ROLE_SYSTEM_...), 0 when it gives none.
long ReadAccessibleRole(NativeWindow control);
// The role of a tool tip (ROLE_SYSTEM_TOOLTIP).
constexpr long ACCESSIBLE_ROLE_TOOL_TIP = 13;

// An event assistive tools hear: the window it is about, and whether it is about the window's own
// client object (OBJID_CLIENT, CHILDID_SELF) rather than a part of it.
struct HeardEvent {
    NativeWindow window;
    bool aboutItsClient;
    bool operator==(const HeardEvent&) const = default;
};

// Listens, as an assistive tool in another process does (an out-of-context WinEvent hook), to the
// description changes (EVENT_OBJECT_DESCRIPTIONCHANGE) of this process while it lives. One
// listener at a time, on the window thread.
class DescriptionChangeListener {
public:
    DescriptionChangeListener();
    ~DescriptionChangeListener();
    DescriptionChangeListener(const DescriptionChangeListener&) = delete;
    DescriptionChangeListener& operator=(const DescriptionChangeListener&) = delete;

    // False when the system refused the hook.
    bool Listening() const { return m_hook != nullptr; }
    // What was heard since the last call, once the events waiting for this thread have arrived.
    std::vector<HeardEvent> Take();

private:
    void* m_hook = nullptr;
    std::vector<HeardEvent> m_heard;
};
