#pragma once
// The file-dialog seam: the program's one open and save dialog. Tests install a
// responder that answers instead of a real dialog.
#include <QString>

#include <functional>

class QFileInfo;
class QWidget;

namespace platform {

struct FileDialogRequest {
    bool save = false;
    QString title;
    QString filter;      // pairs "description|pattern|", e.g. "*.TIPP|*.TIPP|"
    QString startFolder; // as the program writes paths (resolved before use)
    // The program folder's place for the files of this dialog, where it opens when the start
    // folder is gone (deleted, or stored before the folder moved). Empty: the nearest folder
    // above the start folder in the program folder, else the program folder itself.
    QString homeFolder;
    QString fileName;    // proposed name; may be empty
    bool folder = false; // choose a folder (title as the prompt) instead of a file
    // Checks a chosen path before the dialog closes; false keeps the dialog open (the check
    // has told the user why). Empty: every path is taken.
    std::function<bool(const QString& chosen)> accept;
};

// Returns the chosen path, or an empty text when the user cancels. The dialog never opens in the
// directory the program was started from: a start folder that does not exist is replaced as
// described at homeFolder before the dialog (or a test's responder) sees the request.
using FileDialogResponder = std::function<QString(const FileDialogRequest&)>;

// Installs a responder; an empty one goes back to the real dialogs.
void setFileDialogResponder(FileDialogResponder responder);

QString askFileName(const FileDialogRequest& request, QWidget* parent = nullptr);

// The type the dialog shows for a file: known by its extension, else "<EXTENSION>-Datei";
// never a guess from the contents (a tip file is no picture).
QString fileTypeName(const QFileInfo& info);

// The Qt form of a "description|pattern|" filter text ("description (pattern);;...").
QString qtFilterFromPairs(const QString& filter);

} // namespace platform
