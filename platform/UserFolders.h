#pragma once
// The user's own folders, as desktops name them on this system: the XDG base directory and user
// directory conventions; on Windows the system's known folders. No window system inside.

#include <string>

// $HOME; else the user database's home of the user running the program; else "/". On Windows the
// user's profile folder.
std::string AfxHomeFolder();
// Where programs keep state between runs: $XDG_STATE_HOME when it is an absolute path, else
// ~/.local/state. On Windows %LOCALAPPDATA% when it is an absolute path, else the known folder
// of the user's local application data.
std::string AfxStateHome();
// This program's own folder in AfxStateHome: "brisktune"; on Windows "Brisktune". It may not
// exist yet.
std::string AfxProgramStateFolder();
// The user's music folder as user-dirs.dirs ($XDG_CONFIG_HOME, else ~/.config) names it
// (XDG_MUSIC_DIR), "$HOME" expanded; "" when it names none. Whether it exists is not checked. On
// Windows the known folder Music; "" when the system names none.
std::string AfxUserMusicFolder();
