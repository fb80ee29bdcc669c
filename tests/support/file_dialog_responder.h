#pragma once
// Answers the program's open and save dialogs in tests. Each dialog takes the next
// scripted answer (a path, or an empty text for "cancelled"); a dialog without one
// fails the test.
#include "platform/file_dialog.h"

#include <QString>
#include <deque>
#include <vector>

namespace kvtest {

class FileDialogResponder {
public:
    FileDialogResponder();
    ~FileDialogResponder();     // fails the test for answers no dialog took
    FileDialogResponder(const FileDialogResponder&) = delete;
    FileDialogResponder& operator=(const FileDialogResponder&) = delete;

    FileDialogResponder& answer(const QString& path);
    FileDialogResponder& cancel() { return answer(QString()); }

    const std::vector<platform::FileDialogRequest>& requests() const { return requests_; }

    QString respond(const platform::FileDialogRequest& request);

private:
    std::deque<QString> answers_;
    std::vector<platform::FileDialogRequest> requests_;
    FileDialogResponder* previous_ = nullptr;
};

// Installs the dialog dispatch of the test binaries (test main does it once).
void installFileDialogGuard();

} // namespace kvtest
