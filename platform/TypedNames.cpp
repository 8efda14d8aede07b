#include "platform/TypedNames.h"

namespace {

// The names between pairs of quotes, or nothing when anything but blanks stands outside them or
// a quote is left open.
std::vector<std::string> QuotedNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \t", at);
        if (at == std::string::npos)
            return names;
        const std::size_t close = text[at] == '"' ? text.find('"', at + 1) : std::string::npos;
        if (close == std::string::npos)
            return {};
        names.push_back(text.substr(at + 1, close - at - 1));
        at = close + 1;
    }
}

} // namespace

std::vector<std::string> SplitTypedNames(const std::string& text,
                                         const std::function<bool(const std::string&)>& exists) {
    if (text.empty())
        return {};
    if (text.find('"') == std::string::npos || exists(text))
        return {text};
    std::vector<std::string> names = QuotedNames(text);
    if (names.empty())
        return {text};
    std::erase(names, std::string());
    return names;
}
