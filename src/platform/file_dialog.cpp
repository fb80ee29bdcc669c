#include "platform/file_dialog.h"

#include "platform/path_resolver.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QStringList>
#include <QScreen>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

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

// Qt's file model writes sizes and dates in the system's locale ("245 bytes", "16 Dec 2026"
// on a system set to English): the detail view shows them in German like the dialog's texts.
class GermanDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale german(QLocale::German, QLocale::Germany);
        if (index.column() == 3)
            return german.toString(files->lastModified(source), QLocale::ShortFormat);
        return files->isDir(source) ? QIdentityProxyModel::data(index, role) : QVariant(german.formattedDataSize(files->size(source)));
    }
};

// Names the file types by extension only: the contents of the program's own binary files
// look like some picture format to a content check.
class ExtensionTypeProvider : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        return info.isDir() ? QFileIconProvider::type(info) : fileTypeName(info);
    }
};

// Qt sizes the detail view's size column for "245 bytes"; a German size of a few kilobytes
// ("10,63 KiB", the size of a fixture list) would show cut, and so would the date beside it.
// Fitted once the dialog is shown, when Qt has laid out and sized it.
class DetailColumnsFit : public QObject {
public:
    DetailColumnsFit(QFileDialog& dialog)
        : QObject(&dialog)
        , dialog_(dialog)
    {
        dialog.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog_ && event->type() == QEvent::Show && !fitted_) {
            fitted_ = true;
            fit();
        }
        return false;
    }

private:
    void fit()
    {
        auto* details = dialog_.findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!details)
            return;
        QHeaderView* header = details->header();
        const int wanted = details->fontMetrics().horizontalAdvance(QStringLiteral("1.023,99 KiB")) +
                           4 * details->style()->pixelMetric(QStyle::PM_HeaderMargin);
        if (header->sectionSize(1) < wanted)
            header->resizeSection(1, wanted);
        header->resizeSection(3, std::max(header->sectionSize(3), header->sectionSizeHint(3)));
        int columns = 0;
        for (int c = 0; c < header->count(); ++c)
            columns += header->isSectionHidden(c) ? 0 : header->sectionSize(c);
        const int missing = columns - details->viewport()->width();
        const int room = dialog_.screen() ? dialog_.screen()->availableGeometry().width() - dialog_.frameGeometry().width() : 0;
        if (missing > 0 && room > 0)
            dialog_.resize(dialog_.width() + std::min(missing + 2, room), dialog_.height());
    }
    QFileDialog& dialog_;
    bool fitted_ = false;
};

} // namespace

QString fileTypeName(const QFileInfo& info)
{
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    if (!mime.isDefault() && !mime.comment().isEmpty())
        return mime.comment();
    const QString suffix = info.suffix().toUpper();
    return suffix.isEmpty() ? QStringLiteral("Datei") : suffix + QStringLiteral("-Datei");
}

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

namespace {

// The folder a dialog opens in, as described at FileDialogRequest::homeFolder.
QString openingFolder(const FileDialogRequest& request)
{
    // A proposed name with its own folder and no start folder opens there.
    if (request.startFolder.isEmpty() && QDir::isAbsolutePath(QDir::fromNativeSeparators(request.fileName)))
        return {};
    if (folderExists(request.startFolder))
        return request.startFolder;
    if (folderExists(request.homeFolder))
        return request.homeFolder;
    const QString root = programFolder();
    QString place = normalizedPath(request.startFolder.isEmpty() ? root : request.startFolder);
    if (!place.startsWith(root + QLatin1Char('/')))
        return root;
    while (place.size() > root.size() && !folderExists(place))
        place = QFileInfo(place).path();
    return place;
}

} // namespace

QString askFileName(const FileDialogRequest& given, QWidget* parent)
{
    FileDialogRequest request = given;
    request.startFolder = openingFolder(given);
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
    ExtensionTypeProvider types; // outlives the dialog that uses it
    CheckedFileDialog dialog(parent, request.title, start, qtFilterFromPairs(request.filter), request.accept);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.folder ? QFileDialog::Directory : request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (request.folder)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    // Without QDir::CaseSensitive in the filter, "*.TIPP" also lists lower-case names.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    // Our own dialog, so that file types are named by their extension and the name check
    // runs before the dialog closes.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&types);
    dialog.setProxyModel(new GermanDetails(&dialog));
    new DetailColumnsFit(dialog);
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
