// The process's entry point: everything happens in the application object's start-up.
#include "platform/WinApp.h"

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
