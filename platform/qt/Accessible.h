#pragma once
// What assistive tools read for the controls of a dialog, where Qt's own accessible interfaces
// do not give it:
//   - a drop-down list keeps its accessible name ("Genre") and gives the chosen item as its
//     description; Qt's own interface gives the chosen item as the name on Linux and ignores the
//     accessible name, so "Genre" was never read again once a genre was picked;
//   - a dialog leaves its hidden controls out of its children.
// Private to platform/.

class QComboBox;
class QWidget;

// Gives the dialog, and the drop-down lists on it, these interfaces; the first call installs them
// for the process.
void MakeDialogAccessible(QWidget* dialog);
// Tells assistive tools each time the drop-down shows another item.
void AnnounceChosenItem(QComboBox* combo);
