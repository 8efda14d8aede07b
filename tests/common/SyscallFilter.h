#pragma once
// System calls made to fail in the calling process, as a file system or kernel that lacks them
// would answer, through a seccomp filter. Meant for a forked child (see ChildProcess.h): the
// filter stays until the process ends.

#include <initializer_list>

// A system call and the error it is to fail with; with a path, only the calls whose argument of
// that index is that very pointer (so one name can be refused while others pass).
struct FailingCall {
    long number;
    int error;
    int pathArgument = -1;
    const char* path = nullptr;
};

// Installs the filter; false when the kernel refuses it.
bool FailCalls(std::initializer_list<FailingCall> calls);
