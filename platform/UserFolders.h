#pragma once
// The user's own folders, as desktops name them on this system (the XDG base directory and user
// directory conventions). No window system inside.

#include <string>

// $HOME; else the user database's home of the user running the program; else "/".
std::string AfxHomeFolder();
// Where programs keep state between runs: $XDG_STATE_HOME when it is an absolute path, else
// ~/.local/state.
std::string AfxStateHome();
// The user's music folder as user-dirs.dirs ($XDG_CONFIG_HOME, else ~/.config) names it
// (XDG_MUSIC_DIR), "$HOME" expanded; "" when it names none. Whether it exists is not checked.
std::string AfxUserMusicFolder();
