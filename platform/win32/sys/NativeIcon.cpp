/*
 * Turns ARGB pixels into icons and icons back into pixels, hands icons to windows, and draws them
 * while a window is painted. Both directions use 32-bit rows from the top, so the pixel order is
 * the same going in and coming out. Drawing needs the object that BeginNativePainting returns; it
 * carries the paint state until EndNativePainting ends the paint and frees it.
 */
#include "platform/win32/sys/NativeIcon.h"

#include <windows.h>

namespace {

// A top-down 32-bit DIB section of the size.
HBITMAP ColourBitmap(int width, int height, void** bits) {
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = width;
    header.bV5Height = -height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    // The masks read each pixel as 0xAARRGGBB, so 0x80FF0000 is red at about half opacity.
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header),
                                      DIB_RGB_COLORS, bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

} // namespace

NativeIcon MakeNativeIcon(int width, int height, const std::vector<std::uint32_t>& argb) {
    void* bits = nullptr;
    HBITMAP colour = ColourBitmap(width, height, &bits);
    if (colour == nullptr || argb.size() != static_cast<std::size_t>(width) * height)
        return nullptr;
    // The bitmap owns this memory, which goes when the bitmap is deleted.
    std::copy(argb.begin(), argb.end(), static_cast<std::uint32_t*>(bits));
    // The alpha channel decides; the mask only has to be there.
    HBITMAP mask = CreateBitmap(width, height, 1, 1, nullptr);
    // TRUE asks for an icon, not a cursor, so the two hotspot zeros are ignored.
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    // The icon has its own copies of both bitmaps, so these go whether or not it was made.
    DeleteObject(mask);
    DeleteObject(colour);
    return icon;
}

void SetNativeWindowIcon(NativeWindow window, NativeIcon icon, bool big) {
    SendMessageW(static_cast<HWND>(window), WM_SETICON, big ? ICON_BIG : ICON_SMALL,
                 reinterpret_cast<LPARAM>(icon));
}

NativeIcon NativeWindowIcon(NativeWindow window, bool big) {
    return reinterpret_cast<NativeIcon>(
        SendMessageW(static_cast<HWND>(window), WM_GETICON, big ? ICON_BIG : ICON_SMALL, 0));
}

std::vector<std::uint32_t> NativeIconPixels(NativeIcon icon, int& width, int& height) {
    ICONINFO info{};
    // Set first, so a failure reports a size of 0 x 0.
    width = height = 0;
    if (icon == nullptr || !GetIconInfo(static_cast<HICON>(icon), &info))
        return {};
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    width = bitmap.bmWidth;
    height = bitmap.bmHeight;
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(height), pixels.data(), &format,
              DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // GetIconInfo made these two copies for the caller, who must delete them.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return pixels;
}

// EndPaint needs the same PAINTSTRUCT that BeginPaint filled, so it is kept here between the two.
struct NativePainting {
    HWND window;
    PAINTSTRUCT paint;
    HDC device;
};

NativePainting* BeginNativePainting(NativeWindow window) {
    auto* painting = new NativePainting{static_cast<HWND>(window), {}, nullptr};
    painting->device = BeginPaint(painting->window, &painting->paint);
    if (painting->device != nullptr)
        return painting;
    delete painting;
    return nullptr;
}

void EndNativePainting(NativePainting* painting) {
    if (painting == nullptr)
        return;
    EndPaint(painting->window, &painting->paint);
    delete painting;
}

void* NativePaintingDevice(const NativePainting* painting) {
    return painting ? painting->device : nullptr;
}

bool DrawNativeIcon(NativePainting* painting, int x, int y, NativeIcon icon) {
    // With sizes of 0 and no DI_DEFAULTSIZE, the icon is drawn unscaled.
    return painting && icon &&
           DrawIconEx(painting->device, x, y, static_cast<HICON>(icon), 0, 0, 0, nullptr,
                      DI_NORMAL) != FALSE;
}
