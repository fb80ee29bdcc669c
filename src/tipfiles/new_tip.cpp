/*
 * Leads the user to the path of a new tip and fills the labels that describe the current tip's
 * file. The entry point looks for the current week's fixture list (German bet types), builds a
 * name from the fixture lists on disk, puts it into the save dialog and stores the confirmed path
 * in the current-tip globals. The file labels are later derived from those globals, so nothing
 * passes directly between the two halves. Event dates also travel through globals, which a header
 * read must fill before they are evaluated.
 */
#include "tipfiles/new_tip.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "core/typed_names.h"
#include "fixtures/data_service.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_state.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QFont>
#include <QWidget>

namespace tipfiles {

namespace {

// A function-local static exists from the first call on, whatever order other files initialise in.
// It is empty until setManualFixtureEntry() fills it, hence the test before it is called.
std::function<void()>& manualFixtureEntry()
{
    static std::function<void()> open;
    return open;
}

QString programFolderUpper()
{
    return core::storedName(platform::programFolder());
}

// The event start of the header last read; invalid when it cannot be read as a date.
QDateTime eventStart()
{
    const QString text = g_SPIELPLAN_sVABeginnDatum.trimmed() + u' ' + g_SPIELPLAN_sVABeginnUhrzeit.trimmed();
    // The formats go from exact to coarse: "7.3.2025" with "18:30" fails the first and matches the
    // second.
    for (const char* f : {"d.M.yyyy H:mm:ss", "d.M.yyyy H:mm", "d.M.yyyy"}) {
        const QDateTime t = QDateTime::fromString(text, QString::fromLatin1(f));
        if (t.isValid())
            return t;
    }
    // Reached when the time is missing or unreadable. The date then counts from midnight, so
    // newTipProposal() treats an event of today without a time as already begun.
    const QDate d = QDate::fromString(g_SPIELPLAN_sVABeginnDatum.trimmed(), QStringLiteral("d.M.yyyy"));
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

} // namespace

// Sets the text of a label, button or text box found by name (nothing when it is missing).
void setText(QWidget* w, const QString& text)
{
    // setProperty() returns false when the widget's class declares no such property, which is how
    // a text box with "plainText" instead of "text" is recognised.
    if (w && !w->setProperty("text", text))
        w->setProperty("plainText", text);
}

void setManualFixtureEntry(std::function<void()> open)
{
    manualFixtureEntry() = std::move(open);
}

NameProposal newTipProposal()
{
    const QString jahrWoche = YV_FUNC_sJahrWoche(platform::today());
    // 3. The last ten fixture lists in name order.
    QStringList lists = platform::listEntries(g_WETTART_sSpielplanOrdner, QStringLiteral("*.INI"));
    if (lists.size() > 10000)
        lists = lists.mid(0, 10000);
    // With fewer than ten lists the start would turn negative (4 - 10 = -6), so it is held at 0
    // and all of them are taken.
    const QStringList candidates = lists.mid(std::max<qsizetype>(0, lists.size() - 10));
    // 4. The first whose event has not begun yet.
    QString chosen;
    bool currentWeek = false;
    const QDateTime now = platform::now();
    for (const QString& c : candidates) {
        const QString path = g_WETTART_sSpielplanOrdner + core::storedName(c);
        const fixtures::FixtureListLoan openTip;
        // Fills the global header fields that eventStart() reads next, so the two calls must stay
        // together.
        SPIELPLAN_Veranstaltungsdaten_Einlesen(path, false);
        const QDateTime start = eventStart();
        if (start.isValid() && start >= now) {
            chosen = path;
            break;
        }
    }
    // No event lies ahead: German bet types go by the calendar week and leave `chosen` empty, the
    // others take the last list by name.
    if (chosen.isEmpty() && !candidates.isEmpty()) {
        if (g_WETTART_logDeutsch)
            currentWeek = true;
        else
            chosen = g_WETTART_sSpielplanOrdner + core::storedName(candidates.last());
    }
    // 5. Event parts.
    QString woche, jahr, nummer, jahrOderNummer;
    if (!chosen.isEmpty())
        SPIELPLAN_Woche_Jahr_Ermitteln(woche, jahr, nummer, jahrOderNummer, chosen);
    if (currentWeek || candidates.isEmpty()) {
        jahr = jahrWoche.left(4);
        woche = jahrWoche.right(2);
    }
    if (candidates.isEmpty())
        nummer = jahrOderNummer = QStringLiteral("TIPP");
    // Week and year are replaced together, so a year from a list is not paired with a week from
    // the calendar.
    if (woche.isEmpty() || jahr.isEmpty()) {
        jahr = jahrWoche.left(4);
        woche = jahrWoche.right(2);
    }
    // 6. Name part and fixture part by country.
    QString namePart, fixturePart;
    if (g_WETTART_sLandKZ == QLatin1String("SU")) {
        namePart = fixturePart = jahrOderNummer;
    } else if (g_WETTART_sLandKZ == QLatin1String("MB") || g_WETTART_sLandKZ == QLatin1String("1X")) {
        namePart = nummer;
        // Pads the number to four characters for the file name, "7" to "0007", while the tip's
        // name keeps it short. The substitute "TIPP" passes unchanged.
        fixturePart = (QStringLiteral("0000") + nummer).right(4);
    } else {
        namePart = fixturePart = jahr + u'-' + woche;
    }
    NameProposal out;
    if (!fixturePart.isEmpty())
        out.fixtureList = programFolderUpper() + QStringLiteral("\\SPIELPLAN\\") + g_WETTART_sWettartKZ + u'\\' +
                          g_WETTART_sWettartKZ + QStringLiteral("-SPIELPLAN-") + fixturePart + QStringLiteral(".INI");
    // 7. Stem and the first free number.
    QString stem = namePart.isEmpty() ? QString() : namePart + u'-';
    const QString initials = INI_FUNC_sGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Namensvorschlag Initialen-Text"),
                                                 QStringLiteral("MEIN-TIPP-"), g_MAIN_sProgrammIni);
    if (INI_FUNC_iGetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("Namensvorschlag JJJJ-WW-INITIALEN"), 0,
                             g_MAIN_sProgrammIni) == 1 &&
        !initials.isEmpty())
        stem += initials;
    // Adding 1000 and keeping three digits pads the number: 7 gives 1007 and "007", 1000 gives
    // 2000 and "000". The first name without a file stays in `out.name`; if every number is taken,
    // it is the last one tried.
    for (int n = 1; n <= 1000; ++n) {
        out.name = stem + u'-' + QString::number(n + 1000).right(3);
        if (!platform::fileExists(g_WETTART_sTippOrdner + out.name + QStringLiteral(".TIPP")))
            break;
    }
    return out;
}

FileInfo fileInfo()
{
    FileInfo f;
    f.name = YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad);
    // 48 characters are shown whole but not bold; 53 lose the extension, and the remaining 48 are
    // not bold either.
    if (f.name.size() > 50)
        f.name.remove(QStringLiteral(".TIPP"));
    f.nameBold = f.name.size() <= 45;
    if (g_TIPP_logBearbeitungGesperrt) {
        f.asOf = QStringLiteral("Stand vom:");
        // The stored text is split by position: "07.03.2025 18:30" gives ten characters of date
        // and the time from index 11 on.
        f.date = g_TIPP_sLetzteBearbeitung.left(10);
        // A tip stored without its time (or its date) shows no lone unit.
        const QString time = g_TIPP_sLetzteBearbeitung.mid(11).trimmed();
        if (!time.isEmpty())
            f.time = time + QStringLiteral(" h");
        const QString ordner = platform::displayPath(YV_FUNC_sOrdner(g_TIPP_sAktTippMitPfad));
        f.location = shownFolder(g_TIPP_sAktTippMitPfad, 40);
        // The tooltip carries the full folder when it exceeds the label's limit, so this 40 must
        // match the one passed to shownFolder().
        if (ordner.size() > 40)
            f.locationTip = ordner;
    } else {
        f.location = QStringLiteral("(Der Tipp ist noch nicht gespeichert)");
    }
    return f;
}

QString shownFolder(const QString& path, int maxLength)
{
    // Shortened in the stored form's separators, shown as the real path.
    const QString folder = platform::displayPath(YV_FUNC_sOrdner(path));
    return TIPPDATEI_FUNC_sPfadKürzen(QString(folder).replace(u'/', u'\\'), maxLength).replace(u'\\', u'/');
}

} // namespace tipfiles

// Replaces folder names by ".." from the left until the length less four per step falls below the
// limit. "C:\Programme\Beispiele\Tipps\AW" has 31 characters; with a limit of 25 the first step
// gives "C:\..\Beispiele\Tipps\AW" with 24, and 24 - 4 < 25 ends the loop. A path within the limit
// loses just its trailing backslash.
QString TIPPDATEI_FUNC_sPfadKürzen(const QString& sPfad, int iMaxLänge)
{
    QString s = sPfad;
    if (s.endsWith(u'\\'))
        s.chop(1);
    if (s.size() > iMaxLänge) {
        // Positions below are 1-based as in the rule; QString::indexOf is 0-based.
        qsizetype p = 0;
        int step = 0;
        for (;;) {
            p = s.indexOf(u'\\', p) + 1; // search from p + 1
            if (p == 0)
                break;
            // No further separator means the last folder has been reached, which is kept in full.
            const qsizetype q = s.indexOf(u'\\', p) + 1;
            if (q == 0)
                break;
            // Names of up to three characters stay. The "/" hides the elided folder from the next
            // search for a backslash and is turned back at the end.
            if (q > p + 4)
                s = s.left(p - 1) + QStringLiteral("/..") + s.mid(q - 1);
            if (++step > 10 || s.size() - 4 * step < iMaxLänge)
                break;
        }
    }
    return s.replace(u'/', u'\\');
}

QString TIPPDATEI_FUNC_sDateiDialogNeuerTipp(const QString& sVorschlag)
{
    platform::FileDialogRequest r;
    r.save = true;
    r.title = QStringLiteral("Neuen Kelvora-Tipp anlegen");
    r.filter = QStringLiteral("*.TIPP|*.TIPP|");
    r.startFolder = core::storedName(platform::programFolder()) + QStringLiteral("\\TIPPS\\") + g_WETTART_sWettartKZ;
    r.fileName = sVorschlag.left(255);
    // A new tip stays in the bet type's tip folder (or one below it), under a name it can be saved with.
    core::checkTypedName(r, r.startFolder);
    return platform::askFileName(r);
}

void TIPPDATEI_Neuen_Tipp_Anlegen()
{
    // 1. This week's fixture list (German bet types).
    if (g_WETTART_logDeutsch) {
        const QString jw = YV_FUNC_sJahrWoche(platform::today());
        const QString jjjj = jw.left(4), ww = jw.right(2);
        const QString datei = g_WETTART_sWettartKZ + QStringLiteral("-SPIELPLAN-") + jjjj + u'-' + ww + QStringLiteral(".INI");
        const QString pfad = core::storedName(platform::programFolder()) + QStringLiteral("\\SPIELPLAN\\") + g_WETTART_sWettartKZ + u'\\' + datei;
        if (!platform::fileExists(pfad)) {
            QStringList z{QString(),
                          QStringLiteral("Laut des Systemdatums Ihres PCs befinden wir uns in der Kalenderwoche ") + ww +
                              QStringLiteral(" im Jahr ") + jjjj + u'.',
                          QStringLiteral("Kelvora benötigt für die Tipp-Erstellung den Spielplan ") + datei + u',',
                          QStringLiteral("der aber noch nicht vorhanden ist. Wenn eine Internetverbindung besteht, kann der"),
                          QStringLiteral("Spielplan jetzt heruntergeladen werden, wenn nicht, sollte er manuell angelegt werden!\r\n"),
                          QStringLiteral("Soll der Spielplan-Download durchgeführt werden?")};
            const int a = yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNoCancel,
                                       datei + QStringLiteral(" fehlt. Er wird für die Tipp-Erstellung benötigt!"));
            if (a == vbCancel)
                return;
            // A download is followed straight by the proposal, with no second look for the file.
            // Manual entry ends this call, so the new tip has to be started again afterwards.
            if (a == vbYes) {
                SPIELPLAN_Spielpläne_Herunterladen(1, 3);
            } else {
                const int b = yvMsgBoxText(QStringLiteral("Soll der Spielplan manuell angelegt und eingegeben werden?"), vbYesNoCancel,
                                           datei + QStringLiteral(" fehlt!"));
                if (b == vbCancel)
                    return;
                if (b == vbYes) {
                    g_SPIELPLAN_iAnsicht = 99;
                    if (tipfiles::manualFixtureEntry())
                        tipfiles::manualFixtureEntry()();
                    return;
                }
            }
        }
    }
    // 2.-7.
    g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
    const tipfiles::NameProposal proposal = tipfiles::newTipProposal();
    // Set before the dialog, so it stays changed when the user cancels; the current tip's path
    // changes after a confirmed name.
    g_TIPPDATEI_sSpielplanNeuerTipp = proposal.fixtureList;
    // 8., 9.
    QString antwort = core::storedName(TIPPDATEI_FUNC_sDateiDialogNeuerTipp(proposal.name));
    if (antwort.isEmpty())
        return;
    // Repeated because a removal can join the rest into a new extension: ".TI.TIPPPP" becomes
    // ".TIPP" first. Exactly one is then added below.
    while (antwort.contains(QStringLiteral(".TIPP")))
        antwort.remove(QStringLiteral(".TIPP"));
    if (antwort.isEmpty())
        return;
    g_TIPP_sAktTippMitPfad = programFormOfPath(antwort + QStringLiteral(".TIPP"));
    g_TIPP_sAktTippOhnePfad = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad));
}

void TIPPDATEI_Dateiinfo_Anzeigen(QWidget* oForm)
{
    if (!oForm)
        return;
    const tipfiles::FileInfo f = tipfiles::fileInfo();
    auto find = [&](const char* n) { return oForm->findChild<QWidget*>(QString::fromUtf8(n)); };
    if (QWidget* w = find("lblDateiNameOhnePfad")) {
        // Just the non-bold case touches the font; for a short name the label keeps the font it
        // has.
        if (!f.nameBold) {
            QFont font = w->font();
            font.setBold(false);
            w->setFont(font);
        }
        tipfiles::setText(w, f.name);
    }
    tipfiles::setText(find("lblStandVom"), f.asOf);
    tipfiles::setText(find("lblStandVomDatum"), f.date);
    tipfiles::setText(find("lblStandvomUhrzeit"), f.time);
    if (QWidget* w = find("lblSpeicherort")) {
        tipfiles::setText(w, f.location);
        // An empty text also clears a tooltip left from a tip shown earlier.
        w->setToolTip(f.locationTip);
    }
}
