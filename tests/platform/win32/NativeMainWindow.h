#pragma once
// For the tests of single native controls: the main window's template made as a native dialog,
// hidden, and the layer's controls bound to its controls by number; each is unbound again before
// the dialog goes, so that no layer object outlives its window bound.

#include "platform/Wnd.h"
#include "platform/win32/NativeTemplate.h"
#include "platform/win32/sys/NativeDialog.h"
#include "platform/win32/sys/NativeWindow.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "res/DialogTemplates.h"

#include <gtest/gtest.h>

#include <vector>

class NativeMainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dialog = CreateNativeDialog(NativeDialogOf(g_mainWindowTemplate), nullptr);
        ASSERT_NE(m_dialog, nullptr);
    }
    void TearDown() override {
        for (CWnd* control : m_bound)
            control->m_hWnd = nullptr;
        DestroyNative(m_dialog);
    }

    // Binds the control to the dialog's control with that number; false when it has none.
    bool Bind(CWnd& control, int id) {
        control.m_hWnd = static_cast<HWND>(ControlOf(m_dialog, id));
        m_bound.push_back(&control);
        return control.m_hWnd != nullptr;
    }

    NativeWindow m_dialog = nullptr;

private:
    std::vector<CWnd*> m_bound;
};
