#pragma once
// For tests of behaviour that Wine does not reproduce: they say so and skip there only. And for
// paths the build names on the machine that built the tests.

#include <string>

// True when the program runs under Wine rather than on Windows.
bool RunsUnderWine();
// The Windows path of a path the build gives (UTF-8): a Linux build names its files by Unix
// paths, which Wine maps to a drive of its own; any other path comes back as it is.
std::string WindowsPathOfBuildPath(const std::string& path);
