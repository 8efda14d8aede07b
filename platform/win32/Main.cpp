// The process's entry point on Windows: the arguments as the user gave them, in UTF-8.
#include "platform/win32/WinMain.h"
#include "platform/win32/sys/NativeWindow.h"

int main(int, char**) {
    return AfxWinMainWithArguments(NativeCommandLine());
}
