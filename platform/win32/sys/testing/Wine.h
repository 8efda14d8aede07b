#pragma once
// For tests of behaviour that Wine does not reproduce: they say so and skip there only.

// True when the program runs under Wine rather than on Windows.
bool RunsUnderWine();
