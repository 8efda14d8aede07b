// The process's entry point on Windows: the arguments as the user gave them, in UTF-8.
#include "platform/WinApp.h"

#include "platform/win32/sys/NativeWindow.h"

int main(int, char**) {
    std::vector<std::string> line = NativeCommandLine();
    std::vector<char*> argv;
    for (std::string& argument : line)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return AfxWinMain(static_cast<int>(line.size()), argv.data());
}
