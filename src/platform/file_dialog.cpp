#include "platform/file_dialog.h"

#include "platform/path_resolver.h"

#include <QFileDialog>
#include <QStringList>

namespace platform {

namespace {

FileDialogResponder& responder()
{
    static FileDialogResponder r;
    return r;
}

// The dialog stays open on a name that the request's check refuses.
class CheckedFileDialog : public QFileDialog {
public:
    CheckedFileDialog(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                      std::function<bool(const QString&)> check)
        : QFileDialog(parent, caption, start, filter), check_(std::move(check))
    {
    }
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (check_ && !chosen.isEmpty() && !check_(chosen.constFirst()))
            return;
        QFileDialog::accept();
    }

private:
    std::function<bool(const QString&)> check_;
};

} // namespace

void setFileDialogResponder(FileDialogResponder r)
{
    responder() = std::move(r);
}

QString qtFilterFromPairs(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts.at(i).isEmpty() && parts.at(i + 1).isEmpty())
            continue;
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (patterns == QLatin1String("*.*"))
            patterns = QStringLiteral("*");
        out << parts.at(i) + QLatin1String(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QLatin1String(";;"));
}

QString askFileName(const FileDialogRequest& request, QWidget* parent)
{
    if (responder()) {
        // A refused answer asks again, as the real dialog stays open.
        for (;;) {
            const QString answer = responder()(request);
            if (answer.isEmpty() || !request.accept || request.accept(answer))
                return answer;
        }
    }
    QString start = request.startFolder.isEmpty() ? QString() : resolvePath(request.startFolder);
    if (!request.fileName.isEmpty())
        start = start.isEmpty() ? request.fileName : start + QLatin1Char('/') + request.fileName;
    CheckedFileDialog dialog(parent, request.title, start, qtFilterFromPairs(request.filter), request.accept);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.folder ? QFileDialog::Directory : request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (request.folder)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    // Without QDir::CaseSensitive in the filter, "*.TIPP" also lists lower-case names.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    // A native dialog closes without asking the check: it opens again on the refused name
    // (the widget dialog has checked already, and a second check passes silently).
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        const QString chosen = dialog.selectedFiles().constFirst();
        if (!request.accept || request.accept(chosen))
            return chosen;
        dialog.selectFile(chosen);
    }
}

} // namespace platform
