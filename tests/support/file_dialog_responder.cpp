/*
 * Answers file dialogs from scripted paths, first in, first out. The installed hook passes each
 * request to the current responder, found through one static pointer. Responders nest: each keeps
 * the one before it and puts it back at its end, so they must end in reverse order.
 */
#include "support/file_dialog_responder.h"

#include <gtest/gtest.h>

namespace kvtest {

namespace {

FileDialogResponder*& currentDialogResponder()
{
    static FileDialogResponder* r = nullptr;
    return r;
}

} // namespace

FileDialogResponder::FileDialogResponder() : previous_(currentDialogResponder())
{
    currentDialogResponder() = this;
}

FileDialogResponder::~FileDialogResponder()
{
    currentDialogResponder() = previous_;
    if (!answers_.empty())
        ADD_FAILURE() << answers_.size() << " scripted file dialog answer(s) not used";
}

FileDialogResponder& FileDialogResponder::answer(const QString& path)
{
    answers_.push_back(path);
    return *this;
}

QString FileDialogResponder::respond(const platform::FileDialogRequest& request)
{
    requests_.push_back(request);
    // The request is already recorded here; the empty path then reads as a cancelled dialog.
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
        return QString();
    }
    const QString path = answers_.front();
    answers_.pop_front();
    return path;
}

void installFileDialogGuard()
{
    // Looks the responder up at each request, so one installation serves every later responder.
    platform::setFileDialogResponder([](const platform::FileDialogRequest& request) {
        if (FileDialogResponder* r = currentDialogResponder())
            return r->respond(request);
        ADD_FAILURE() << "file dialog outside a responder: " << request.title.toStdString();
        return QString();
    });
}

} // namespace kvtest
