#include "platform/win32/sys/NativeAccessible.h"

#include "platform/win32/sys/NativeComboBox.h"
#include "platform/win32/sys/NativeHandle.h"
#include "platform/win32/sys/Utf16.h"

#include <windows.h>

// After <windows.h>, whose types they use.
#include <commctrl.h>
#include <oleacc.h>

namespace {

// The system's annotation service, made once on the window thread and kept for the program's
// life; nullptr where the system has none.
IAccPropServices* Annotations() {
    static IAccPropServices* const services = [] {
        // Joins the thread to COM for good; S_FALSE or RPC_E_CHANGED_MODE when it already was.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        void* made = nullptr;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, &made)))
            return static_cast<IAccPropServices*>(nullptr);
        return static_cast<IAccPropServices*>(made);
    }();
    return services;
}

// Answers a drop-down list's description with its chosen item at the time of asking. One object
// for the program's life, so it counts no references.
class ChosenItemServer final : public IAccPropServer {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr)
            return E_POINTER;
        const bool known = IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IAccPropServer);
        *object = known ? static_cast<IAccPropServer*>(this) : nullptr;
        return known ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE GetPropValue(const BYTE* identity, DWORD length, MSAAPROPID property,
                                           VARIANT* value, BOOL* hasProperty) override {
        if (value == nullptr || hasProperty == nullptr)
            return E_POINTER;
        VariantInit(value);
        *hasProperty = FALSE;
        HWND combo = nullptr;
        DWORD object = 0;
        DWORD child = 0;
        if (!IsEqualGUID(property, PROPID_ACC_DESCRIPTION) || Annotations() == nullptr ||
            FAILED(Annotations()->DecomposeHwndIdentityString(identity, length, &combo, &object,
                                                              &child)))
            return S_OK;
        const std::wstring chosen = Widened(NativeItemText(combo, NativeSelection(combo)));
        if (chosen.empty())
            return S_OK;
        value->bstrVal = SysAllocString(chosen.c_str());
        value->vt = value->bstrVal != nullptr ? VT_BSTR : VT_EMPTY;
        *hasProperty = value->bstrVal != nullptr;
        return S_OK;
    }
};

// A list box's LBN_SELCHANGE has the same code.
bool IsDropDown(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return lstrcmpiW(name, WC_COMBOBOXW) == 0;
}

// A user's choice in any drop-down list of the dialog reaches the dialog as CBN_SELCHANGE;
// assistive tools hear of it after the dialog has handled it.
LRESULT CALLBACK AnnounceUserChoiceProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR id, DWORD_PTR) {
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(dialog, AnnounceUserChoiceProc, id);
    const LRESULT result = DefSubclassProc(dialog, message, wParam, lParam);
    HWND from = reinterpret_cast<HWND>(lParam);
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE && from && IsDropDown(from))
        AnnounceChosenItemChange(from);
    return result;
}

// What the service keeps for a control goes with it.
void ClearAnnotations(NativeWindow control) {
    const MSAAPROPID annotated[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    if (IAccPropServices* services = Annotations())
        services->ClearHwndProps(Handle(control), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                 annotated, 2);
}

} // namespace

void SetNativeAccessibleName(NativeWindow control, const std::string& name) {
    if (IAccPropServices* services = Annotations()) {
        services->SetHwndPropStr(Handle(control), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                 PROPID_ACC_NAME, Widened(name).c_str());
        CallWhenDestroyed(control, ClearAnnotations);
    }
}

void DescribeByChosenItem(NativeWindow combo) {
    static ChosenItemServer server;
    if (IAccPropServices* services = Annotations()) {
        services->SetHwndPropServer(Handle(combo), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                    &PROPID_ACC_DESCRIPTION, 1, &server, ANNO_THIS);
        CallWhenDestroyed(combo, ClearAnnotations);
    }
    SetWindowSubclass(GetParent(Handle(combo)), AnnounceUserChoiceProc, 1, 0);
}

void AnnounceChosenItemChange(NativeWindow combo) {
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, Handle(combo), OBJID_CLIENT, CHILDID_SELF);
}
