/*
 * Reads a control's name, description and role through its IAccessible object, and records
 * description changes through a WinEvent hook. The readers share one path: get the object of the
 * client area, ask it about itself, release it. The listener and the hook's procedure meet in
 * g_heard, which points at the living listener's list; events reach that list while the thread
 * takes its messages, which Take does. A separate probe finds out whether the annotation service
 * can name a window, which decides the skip under Wine.
 */
#include "platform/win32/sys/testing/AccessibleRead.h"

#include "platform/win32/sys/NativeHandle.h"
#include "platform/win32/sys/Utf16.h"
#include "platform/win32/sys/testing/Wine.h"

#include <windows.h>

// After <windows.h>, whose types it uses.
#include <oleacc.h>

#include <chrono>
#include <cstdio>
#include <utility>

// The header gives the role as a plain number, without oleacc.h; this ties it to the system's
// constant at compile time.
static_assert(ACCESSIBLE_ROLE_TOOL_TIP == ROLE_SYSTEM_TOOLTIP);

namespace {

std::string Failure(const char* call, HRESULT result) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    return std::string(call) + " gave " + code;
}

using Reader = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);

// The control's accessible object (its client area), or nullptr; the caller releases it.
IAccessible* AccessibleOf(NativeWindow control) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    void* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(Handle(control), static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible, &object)))
        return nullptr;
    return static_cast<IAccessible*>(object);
}

VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

std::string ReadText(NativeWindow control, Reader reader) {
    IAccessible* accessible = AccessibleOf(control);
    if (accessible == nullptr)
        return {};
    const VARIANT self = Self();
    BSTR text = nullptr;
    const HRESULT result = (accessible->*reader)(self, &text);
    // Compared with S_OK because S_FALSE, a success code too, means that the object has no such
    // text.
    std::string utf8 = result == S_OK && text != nullptr ? NarrowUtf16(text) : std::string();
    // The getter hands the string over to its caller; SysFreeString accepts nullptr.
    SysFreeString(text);
    accessible->Release();
    return utf8;
}

// The listener the hook reports to; the hook's procedure carries no context of its own.
std::vector<HeardEvent>* g_heard = nullptr;

// Runs on the thread that set the hook, from inside its message loop, so the list needs no lock.
void CALLBACK Hear(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (g_heard != nullptr)
        g_heard->push_back(
            {window, object == static_cast<LONG>(OBJID_CLIENT) && child == CHILDID_SELF});
}

// Out-of-context events arrive while the thread takes its messages.
void TakeMessagesFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    MSG message{};
    // The body runs before the time is checked, so waiting events are taken even for a time of
    // zero.
    do {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (std::chrono::steady_clock::now() < end);
}

} // namespace

std::string AnnotationServiceMissing() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    void* made = nullptr;
    const HRESULT created = CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                             IID_IAccPropServices, &made);
    if (FAILED(created))
        return Failure("CoCreateInstance(CLSID_AccPropServices)", created);
    auto* services = static_cast<IAccPropServices*>(made);
    // The name goes to a window made for this and never shown, so no control under test is
    // changed.
    HWND probe = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    const HRESULT named = services->SetHwndPropStr(probe, static_cast<DWORD>(OBJID_CLIENT),
                                                   CHILDID_SELF, PROPID_ACC_NAME, L"probe");
    DestroyWindow(probe);
    services->Release();
    return FAILED(named) ? Failure("IAccPropServices::SetHwndPropStr", named) : std::string();
}

std::string WineShowsNoAccessibleNames() {
    if (!RunsUnderWine())
        return "";
    const std::string missing = AnnotationServiceMissing();
    return missing.empty() ? "" : "Wine has no annotation service for accessible names: " + missing;
}

std::string ReadAccessibleName(NativeWindow control) {
    return ReadText(control, &IAccessible::get_accName);
}

std::string ReadAccessibleDescription(NativeWindow control) {
    return ReadText(control, &IAccessible::get_accDescription);
}

DescriptionChangeListener::DescriptionChangeListener() {
    g_heard = &m_heard;
    // The same event as first and last narrows the hook to that one; the process id limits it to
    // this process, and thread 0 admits all its threads.
    m_hook = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE,
                             nullptr, Hear, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
}

DescriptionChangeListener::~DescriptionChangeListener() {
    // The hook goes first, then the pointer to the list, which dies with this object.
    if (m_hook != nullptr)
        UnhookWinEvent(static_cast<HWINEVENTHOOK>(m_hook));
    g_heard = nullptr;
}

std::vector<HeardEvent> DescriptionChangeListener::Take() {
    TakeMessagesFor(std::chrono::milliseconds(50));
    return std::exchange(m_heard, {});
}

// The role comes in a VARIANT instead of a BSTR, so this cannot go through ReadText.
long ReadAccessibleRole(NativeWindow control) {
    IAccessible* accessible = AccessibleOf(control);
    if (accessible == nullptr)
        return 0;
    VARIANT role;
    VariantInit(&role);
    const HRESULT result = accessible->get_accRole(Self(), &role);
    accessible->Release();
    return result == S_OK && role.vt == VT_I4 ? role.lVal : 0;
}
