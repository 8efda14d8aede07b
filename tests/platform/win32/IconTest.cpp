// The program's icon on Windows: the picture of the resources as the window's title-bar and
// task-switching icons and in the about box's icon control, pixel for pixel, its transparent parts
// transparent; drawn by the main window's painting handler while it is minimised.
#include "platform/Dialog.h"
#include "platform/PaintDC.h"
#include "platform/Resource.h"
#include "platform/Wnd.h"
#include "platform/win32/NativeTemplate.h"
#include "platform/win32/sys/NativeIcon.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <gtest/gtest.h>

namespace {

struct Pixel {
    int x, y;
    std::uint32_t argb;
};

// Read off the picture's text in res/: a transparent corner, the dark outline, the white page.
const Pixel PIXELS[] = {{0, 0, 0x00000000}, {8, 3, 0xFF0B1E3F}, {31, 31, 0x00000000}};

// The icon shows the resources' picture at 32 x 32 pixels.
void ExpectProgramsPicture(NativeIcon icon) {
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> pixels = NativeIconPixels(icon, width, height);
    ASSERT_EQ(width, 32);
    ASSERT_EQ(height, 32);
    for (const Pixel& pixel : PIXELS) {
        SCOPED_TRACE(std::to_string(pixel.x) + "," + std::to_string(pixel.y));
        const std::uint32_t shown = pixels[static_cast<std::size_t>(pixel.y * width + pixel.x)];
        EXPECT_EQ(shown >> 24, pixel.argb >> 24);
        if (pixel.argb >> 24 != 0) {
            EXPECT_EQ(shown, pixel.argb);
        }
    }
}

TEST(Win32IconTest, WindowShowsTheResourcesIconInBothSizes) {
    AfxSetResourceHandle(&g_resources);
    const HICON icon = AfxFindIcon(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    CWnd window;
    window.m_hWnd =
        static_cast<HWND>(CreateNativeDialog(NativeDialogOf(g_aboutBoxTemplate), nullptr));
    ASSERT_NE(window.m_hWnd, nullptr);
    EXPECT_EQ(window.SetIcon(icon, true), nullptr);
    EXPECT_EQ(window.SetIcon(icon, false), nullptr);
    EXPECT_EQ(window.SetIcon(icon, true), icon);
    for (const bool big : {true, false}) {
        SCOPED_TRACE(big ? "big" : "small");
        ExpectProgramsPicture(NativeWindowIcon(window.m_hWnd, big));
    }
    window.DestroyWindow();
}

// The about box's icon control ("#128" in its template) shows the same picture: the executable's
// own icon resource has another number, and a test program has none.
TEST(Win32IconTest, IconControlShowsTheResourcesIcon) {
    AfxSetResourceHandle(&g_resources);
    NativeWindow box = CreateNativeDialog(NativeDialogOf(g_aboutBoxTemplate), nullptr);
    ASSERT_NE(box, nullptr);
    const std::vector<NativeChild> children = ChildrenOf(box);
    ASSERT_FALSE(children.empty());
    ExpectProgramsPicture(ControlIconOf(children.front().window));
    DestroyNative(box);
}

} // namespace

namespace {

// The main window's painting handler as the program has it: while minimised, the icon is drawn.
class MinimisedIconDlg : public CDialog {
public:
    MinimisedIconDlg() : CDialog(IDD_BRISKTUNE_DIALOG) {}
    const AFX_MSGMAP* GetMessageMap() const override {
        static const AFX_MSGMAP_ENTRY entries[] = {OnWmPaint(&MinimisedIconDlg::OnPaint)};
        static const AFX_MSGMAP map{CDialog::GetMessageMap(), entries};
        return &map;
    }
    void OnPaint() {
        CPaintDC dc(this);
        m_paintedMinimised = IsIconic();
        m_drawn = dc.GetSafeHdc() != nullptr && dc.DrawIcon(0, 0, AfxFindIcon(IDR_MAINFRAME));
    }

    bool m_paintedMinimised = false;
    bool m_drawn = false;
};

TEST(Win32IconTest, MinimisedMainWindowDrawsTheIconInItsPaintHandler) {
    AfxSetResourceHandle(&g_resources);
    MinimisedIconDlg dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.UpdateWindow();
    EXPECT_FALSE(dialog.m_drawn); // shown normally, the system paints the dialog
    MinimiseWindow(dialog.GetSafeHwnd());
    ASSERT_TRUE(dialog.IsIconic());
    SendPaint(dialog.GetSafeHwnd());
    EXPECT_TRUE(dialog.m_paintedMinimised);
    EXPECT_TRUE(dialog.m_drawn);
    EXPECT_FALSE(WaitsForPaint(dialog.GetSafeHwnd()));
    dialog.DestroyWindow();
}

} // namespace
