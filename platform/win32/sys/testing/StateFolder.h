#pragma once
// Points %LOCALAPPDATA% of this process, and of every program it starts, at a folder of its own
// in the temporary folder, removed when the process ends: tests never change the state the
// user's programs keep. The first call does it; later calls do nothing.

void RedirectStateFolder();
