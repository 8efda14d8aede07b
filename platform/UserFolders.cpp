/*
 * Works out the user's folders from environment variables, with the user database and fixed
 * defaults to fall back on. The home folder is the base: the state and configuration paths are
 * built on it when their own variable is unset or not absolute. The music folder is then searched
 * for in a text file below the configuration path. Results are not kept, so each call looks at the
 * environment again.
 */
#include "platform/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace {

// An environment variable that holds an absolute path, else "".
std::string AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

// The value of XDG_MUSIC_DIR="..." in one line of user-dirs.dirs, or "" for any other line.
std::string MusicFolderOfLine(const std::string& line) {
    constexpr std::string_view kKey = "XDG_MUSIC_DIR=\"";
    // The size test asks for one character beyond the key: a line that ends right after the
    // opening quote would otherwise pass, with that quote taken for the closing one.
    if (line.compare(0, kKey.size(), kKey) != 0 || line.size() < kKey.size() + 1 ||
        line.back() != '"')
        return std::string();
    std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
    constexpr std::string_view kHome = "$HOME";
    // With the home folder /home/user, "$HOME/Music" becomes "/home/user/Music"; a path that is
    // still relative afterwards is refused below.
    if (value.compare(0, kHome.size(), kHome) == 0)
        value = AfxHomeFolder() + value.substr(kHome.size());
    return !value.empty() && value[0] == '/' ? value : std::string();
}

} // namespace

std::string AfxHomeFolder() {
    const std::string home = AbsoluteFromEnvironment("HOME");
    if (!home.empty())
        return home;
    // The record belongs to the C library and a later lookup may overwrite it, so the path is
    // handed out as a copy.
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/' ? user->pw_dir
                                                                                : "/";
}

std::string AfxStateHome() {
    const std::string state = AbsoluteFromEnvironment("XDG_STATE_HOME");
    return !state.empty() ? state : AfxHomeFolder() + "/.local/state";
}

std::string AfxProgramStateFolder() {
    return AfxStateHome() + "/brisktune";
}

std::string AfxUserMusicFolder() {
    std::string config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    if (config.empty())
        config = AfxHomeFolder() + "/.config";
    // A file that cannot be opened needs no test: the first getline fails and the result stays "".
    std::ifstream dirs(config + "/user-dirs.dirs");
    std::string music;
    for (std::string line; std::getline(dirs, line);)
        if (const std::string found = MusicFolderOfLine(line); !found.empty())
            music = found; // the last line that sets it counts, as for the shell
    return music;
}
