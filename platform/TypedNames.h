#pragma once
// How the open-file dialog reads the text typed into its name field. No window system inside.

#include <functional>
#include <string>
#include <vector>

// The names in the typed text. A text that names an existing entry (exists(text)) is that one
// name, quotes and all. Otherwise a text made only of names in double quotes, with nothing but
// blanks between them ("a.mp3" "b.mp3"), is that list; any other text is one name. Empty names
// are left out.
std::vector<std::string> SplitTypedNames(const std::string& text,
                                         const std::function<bool(const std::string&)>& exists);
