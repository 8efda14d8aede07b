#pragma once
// Starts the window system once for a test or benchmark program: a QApplication that lives until
// exit (offscreen when QT_QPA_PLATFORM says so, or when no display is there), and an application
// object named after the executable, so that message boxes without a caption show that name.

void StartWindowSystem(int& argc, char** argv);
