#include "fixturewindow/club_file_editor.h"

#include "fixtures/league_files.h"
#include "core/read_failure.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fixturewindow {

ClubFileEditor::ClubFileEditor(const QString& path, const QString& caption, QWidget* parent) : QDialog(parent), path_(path)
{
    setObjectName(QStringLiteral("frmClubEditor"));
    setWindowTitle(caption);
    auto* box = new QVBoxLayout(this);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("txtClubs"));
    const fixtures::LinesRead read = fixtures::readLines(path);
    core::toldUnreadable(read, QStringLiteral("Das Liga-Verzeichnis kann nicht bearbeitet werden."));
    text_->setPlainText(read.lines.join(u'\n'));
    box->addWidget(text_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("Speichern"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdSpeichern"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdAbbrechen"));
    box->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { save(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 520);
}

void ClubFileEditor::save()
{
    QStringList lines;
    for (const QString& line : text_->toPlainText().split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // What could not be read is not replaced by what the editor showed in its place.
    if (core::toldUnreadable(fixtures::readLines(path_), QStringLiteral("Das Liga-Verzeichnis wurde nicht gespeichert.")))
        return;
    if (fixtures::writeLines(path_, lines))
        accept();
}

} // namespace fixturewindow
