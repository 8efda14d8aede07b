#pragma once
// The process-wide state of the layer that several classes share. Private to platform/.

class QWidget;
class QEventLoop;

// Starts the window system once (a QApplication living until exit), keeps a write past the
// file-size limit from killing the process, and names the application object after argv[0].
void AfxStartWindowSystem(int& argc, char** argv);

// The widget of the application's main window, or nullptr.
QWidget* AfxMainWidget();

// The modal loops now running, innermost last; a quit request ends them all.
void AfxPushModalLoop(QEventLoop* loop);
void AfxPopModalLoop(QEventLoop* loop);
