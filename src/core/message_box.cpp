/*
 * Shows the program's messages and returns the pressed button. Free texts, own captions and
 * catalogue messages all end in showBox, which fills a MessageRequest and hands it to the
 * installed presenter or, without one, to the box window. yvMsgBox first looks its key up in the
 * catalogue and fills in the pending placeholders. Silent mode, the placeholder pairs and the
 * check box state are program-wide, so a caller must read the check box value before the next box
 * overwrites it.
 */
#include "core/message_box.h"

#include "core/message_catalog.h"
#include "core/read_failure.h"
#include "core/program_exit.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "widgets/held_keys.h"
#include "widgets/message_box_window.h"

#include <QWidget>

#include <cerrno>

namespace core {

namespace {

// Keeps the one presenter in a function-local static, built on first use, so that setPresenter
// also works during the static initialisation of another source file.
Presenter& presenter()
{
    static Presenter p;
    return p;
}

} // namespace

void setPresenter(Presenter p)
{
    presenter() = std::move(p);
}

} // namespace core

namespace {

int showBox(const QString& key, const QString& text, int buttons, const QString& title,
            const QString& helpFile, int helpContext, int showCheckbox,
            const QString& checkboxCaption, int checkboxOption, int countdown,
            const QString& picture, const ButtonCaptions& captions = {})
{
    // Silent mode leaves before a request exists: the presenter is not called and
    // g_YV_iCheckboxWert keeps the value of the last box shown.
    if (g_YV_logKeineMeldungen)
        return vbYes;

    widgets::MessageRequest request;
    request.key = key;
    request.text = text;
    request.buttons = buttons;
    // A box given no title carries the program's name, so that no box stands there untitled.
    request.title = QStringLiteral("  ") + (title.trimmed().isEmpty() ? core::kProgramName : title);
    request.helpFile = helpFile;
    request.helpContext = helpContext;
    request.showCheckBox = showCheckbox != 0;
    request.checkBoxCaption = checkboxCaption;
    request.checkBoxOption = checkboxOption;
    request.countdownSeconds = countdown > 0 ? countdown : 0;
    request.picture = picture;
    request.countdownCaption = core::kCountdownCaption;
    request.yesCaption = captions.yes;
    request.noCaption = captions.no;
    request.cancelCaption = captions.cancel;

    // The window system's pending events are served first; the keys among them were typed
    // before the box and wait until the handler that asks has ended.
    const widgets::KeysAroundBox keys;
    const core::Presenter& p = core::presenter();
    // An empty std::function tests false, which selects the program's own box window.
    const widgets::MessageAnswer answer = p ? p(request) : widgets::runMessageBox(request);
    g_YV_iCheckboxWert = answer.checkBox;
    return answer.button;
}

QString joinLines(const QStringList& lines)
{
    // Works on a copy with an empty entry put in front, because YV_FUNC_sZeilen_Verbinden starts
    // at index 1 and would otherwise drop the first line.
    QStringList copy = lines;
    copy.prepend(QString());
    return YV_FUNC_sZeilen_Verbinden(copy, 0);
}

} // namespace

int yvMsgBoxText(const QString& sPrompt, int lButtons, const QString& sTitle, const QString& sHelpFile,
                 int lHelpContext, int lShowCheckbox, const QString& sCheckboxCaption,
                 int lCheckboxOption, int lCountdown, const QString& sPicture)
{
    return showBox(QString(), sPrompt, lButtons, sTitle, sHelpFile, lHelpContext, lShowCheckbox,
                   sCheckboxCaption, lCheckboxOption, lCountdown, sPicture);
}

int yvMsgBoxCaptions(const QString& sPrompt, int lButtons, const QString& sTitle, const ButtonCaptions& captions)
{
    return showBox(QString(), sPrompt, lButtons, sTitle, QString(), 0, 0, QString(), -2, 0, QString(), captions);
}

int yvMsgBox(const QString& sKey, int lButtons, const QString& sTitle, const QString& sHelpFile,
             int lHelpContext, int lShowCheckbox, const QString& sCheckboxCaption,
             int lCheckboxOption, int lCountdown, const QString& sPicture)
{
    // showBox would answer the same, but leaving here spares the file access and keeps the return
    // value 0 of the failure cases out of a silent run.
    if (g_YV_logKeineMeldungen)
        return vbYes;
    // An empty key must not reach the catalogue: contains() is true for an empty text, so the
    // first line would count as the key line.
    if (sKey.isEmpty()) {
        yvMsgBoxText(QStringLiteral("Programmfehler: Es ist kein sPrompt angegeben"), vbOKOnly,
                     QStringLiteral("yvMsgBox"));
        return 0;
    }

    core::Entry entry = core::readEntry(core::catalogPath(), sKey);
    switch (entry.status) {
    case core::Status::FileMissing:
        // The failure texts go through yvMsgBoxText, which needs no catalogue. A line of one blank
        // survives the joining as an empty line of the box; an empty string would be dropped.
        yvMsgBoxText(joinLines({
                         // "Es fehlt die Datei: 'DEU-TEXTE.HTM' im '\INI'-Ordner. Hierin sind die Texte gespeichert":
                         // names a Windows folder instead of the real one, which the box names.
                         QStringLiteral("Es fehlt die Datei: 'DEU-TEXTE.HTM' im Ordner '") +
                             platform::displayPath(platform::programFolder() + QStringLiteral("/INI")) +
                             QStringLiteral("'. Hierin sind die Texte gespeichert"),
                         QStringLiteral("die in den Hinweis-Meldungen und als INFO-Text angezeigt werden sollen."),
                         QStringLiteral(" "),
                         QStringLiteral("Um diese Datei im neuesten Zustand zu bekommen, machen Sie bitte ein Update. Wenn Sie"),
                         QStringLiteral("Zugang zum KV3-Dropbox-Bereich haben, hierin befindet sich diese Datei ebenfalls."),
                     }),
                     vbOKOnly, QStringLiteral("Installation ist unvollständig - 'DEU-TEXTE.HTM' fehlt!"));
        return 0;
    case core::Status::FileUnreadable:
        core::tellUnreadableFile(entry.read, QStringLiteral("Die Texte der Hinweis-Meldungen und INFO-Texte können nicht gezeigt werden."));
        return 0;
    case core::Status::KeyMissing:
        yvMsgBoxText(joinLines({
                         QStringLiteral("Der Begriff für sPrompt: ") + sKey + QStringLiteral(" ist nicht in der DEU-TEXTE.HTM"),
                         QStringLiteral("Besorgen Sie sich die neueste Fassung dieser Datei. Falls Sie die BETA-"),
                         QStringLiteral("Version benützen, dann aus dem KV3-Dropbox-Bereich im Ordner \\INI."),
                         QStringLiteral("Ansonsten per 'Hilfe-Update' die neueste Version herunterladen."),
                     }),
                     vbOKOnly, QStringLiteral("Text fehlt in der DEU-TEXTE.HTM"));
        return 0;
    // The entry exists but has no text paragraph: no box appears and the caller gets 0.
    case core::Status::NoParagraph:
        return 0;
    case core::Status::Found:
        break;
    }

    const QString title = sTitle.isEmpty() ? entry.title : sTitle;
    if (g_YV_iAnzPlatzhalter > 0) {
        const int count = qMin(g_YV_iAnzPlatzhalter, 10);
        // The pairs are applied in turn to the text lines, not to the title, so a later pair also
        // acts on what an earlier one put in: with "#a" to "#b" and "#b" to "7", "#a" ends as "7".
        // An empty placeholder is skipped, because replacing an empty text would insert the
        // replacement between the characters.
        for (QString& line : entry.lines)
            for (int j = 1; j <= count; ++j)
                if (!g_YV_sPlatzhalter[j][1].isEmpty())
                    line.replace(g_YV_sPlatzhalter[j][1], g_YV_sPlatzhalter[j][2]);
        // Uses the pairs up, so that the next catalogue message does not get the values of this
        // one.
        g_YV_iAnzPlatzhalter = 0;
    }
    return showBox(sKey, joinLines(entry.lines), lButtons, title, sHelpFile, lHelpContext,
                   lShowCheckbox, sCheckboxCaption, lCheckboxOption, lCountdown, sPicture);
}

QString YV_FUNC_sZeilen_Verbinden(std::span<QString> sZeilen, int iAnzahl)
{
    // The size is made signed before the subtraction: an empty array gives -1 and neither loop
    // runs, while an unsigned size minus one would wrap to a huge bound.
    const qsizetype upper = static_cast<qsizetype>(sZeilen.size()) - 1;
    // With entries 0 to 4 and a count of 2, entries 3 and 4 are cleared; a count of 0 keeps them
    // all.
    if (iAnzahl > 0)
        for (qsizetype i = iAnzahl + 1; i <= upper; ++i)
            sZeilen[i].clear();
    QString joined;
    for (qsizetype i = 1; i <= upper; ++i)
        if (!sZeilen[i].isEmpty())
            joined += sZeilen[i] + QStringLiteral("\r\n");
    // Also strips line ends that the last entry itself carried. If no entry has text, the result
    // is empty.
    while (joined.endsWith(QStringLiteral("\r\n")))
        joined.chop(2);
    return joined;
}

QString YV_FUNC_sZeilen_Verbinden(QStringList& sZeilen, int iAnzahl)
{
    // The non-const data() detaches the list, so clearing entries changes the caller's list but no
    // other list that shared its data.
    return YV_FUNC_sZeilen_Verbinden(std::span<QString>(sZeilen.data(), sZeilen.size()), iAnzahl);
}

namespace {

void showDataError(const QString& firstLine, const QString& sMeldung, const QString& sWert, int iStop)
{
    // Entry 0 stays empty because the joining starts at 1. iStop only chooses the closing
    // sentence; ending the program part is left to the caller.
    QStringList lines{
        QString(),
        firstLine,
        QStringLiteral("Fehler-Meldung: ") + sMeldung + QStringLiteral(" = ")
            + (sWert.isEmpty() ? QStringLiteral("(ohne Inhalt)") : sWert),
        QStringLiteral(" "),
        QStringLiteral("Bitte diesen Fehlertext der Programmier-Abteilung mitteilen - Danke!"),
        iStop != 0 ? QStringLiteral("Dieser Programmteil wird jetzt beendet")
                   : QStringLiteral("Das Programm wird fortgesetzt"),
    };
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 0), vbOKOnly, QStringLiteral("Daten-Fehler!"));
}

} // namespace

void YV_Datenfehler_Formular(QWidget* frm, const QString& sMeldung, QString& sWert, int iStop)
{
    if (sWert.isEmpty())
        sWert = QStringLiteral("(ohne Inhalt)");
    // A window without an object name is reported by its class name, a null window by an empty
    // name.
    const QString name = frm ? (frm->objectName().isEmpty() ? QString::fromLatin1(frm->metaObject()->className())
                                                            : frm->objectName())
                             : QString();
    showDataError(QStringLiteral("Formular/Form: ") + name, sMeldung, sWert, iStop);
}

void YV_Datenfehler_Formular(QWidget* frm, const QString& sMeldung, QString&& sWert, int iStop)
{
    // The named variable is an lvalue, so the call below picks the overload taking QString&;
    // passing the rvalue on would call this function again without end.
    QString value = std::move(sWert);
    YV_Datenfehler_Formular(frm, sMeldung, value, iStop);
}

void YV_Datenfehler_Modul(const QString& sModul, const QString& sMeldung, const QString& sWert, int iStop)
{
    showDataError(QStringLiteral("Programm-Modul: ") + sModul, sMeldung, sWert, iStop);
}

QString writeFailureHint(int error)
{
    switch (error) {
    // A used-up quota gets the same advice as a full disk, since freeing space helps in both
    // cases.
    case ENOSPC:
    case EDQUOT:
        // Not "speichern": the hint also follows a deletion, which rewrites its file without saving anything.
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz frei. Bitte schaffen Sie Platz und versuchen Sie es erneut.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Der Ordner der Datei ist nicht vorhanden.");
    case EISDIR:
        return QStringLiteral("An der Stelle der Datei liegt ein Ordner.");
    case EINVAL:
        return QStringLiteral("An der Stelle der Datei liegt keine gewöhnliche Datei (etwa eine Pipe).");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("Bitte prüfen Sie, ob die Datei oder ihr Ordner schreibgeschützt ist.");
    default:
        return QStringLiteral("Bitte prüfen Sie den Datenträger und ob die Datei oder ihr Ordner schreibgeschützt ist.");
    }
}
