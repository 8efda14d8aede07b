#pragma once
// Starts the window system once for a test or benchmark program: a QApplication that lives until
// exit (offscreen when QT_QPA_PLATFORM says so, or when no display is there), and an application
// object named after the executable, so that message boxes without a caption show that name.
// XDG_STATE_HOME points to a fresh folder of the process, removed at exit, so that nothing the
// program remembers between runs reaches the user's own state folder.

void StartWindowSystem(int& argc, char** argv);
