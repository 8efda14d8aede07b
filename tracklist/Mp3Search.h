#pragma once
// The files that paths dropped on the window or given on the command line stand for.

#include "platform/String.h"

#include <functional>
#include <vector>

// A readable file stands for itself, whatever its name. A folder stands for every file below it
// whose name ends in ".mp3" in any letter case, its sub-folders searched and links to folders not
// followed (links to files are taken like files), hidden entries (".name") left out. What does not
// exist, cannot be read, is a pipe or a device, or loops through links is left out; a folder
// reached twice is searched once. Relative paths are taken in the working folder. onProgress hears
// the number of entries seen so far, every thousand entries, so that a long search can show that it
// moves.
std::vector<CString> FindMp3Files(const std::vector<CString>& given,
                                  const std::function<void(std::size_t)>& onProgress);
