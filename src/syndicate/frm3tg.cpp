#include "syndicate/frm3tg.h"

#include "core/main_state.h"
#include "core/message_box.h"
#include "core/startup_tables.h"
#include "core/window_titles.h"
#include "platform/clock.h"
#include "platform/path_resolver.h"
#include "syndicate/member_distribution.h"
#include "syndicate/member_folders.h"
#include "syndicate/syndicate_calendar.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"
#include "tipfiles/member_shares.h"
#include "widgets/control_tags.h"

#include <QDir>
#include <QFont>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace syndicate {

namespace {

// Where the TGs of a week come from, and where the week is marked finished.
const QString kTgWeekStep = QStringLiteral("Die TGs der Woche entstehen im Fenster 'TG-Treffer und Textbau' (Menü 'Hilfe' - "
                                           "'TG Tipps incl. Treffer') mit 'Hinzufügen'; fertig wird die Woche dort mit 'VA Fertig'.");

} // namespace

AdminWeekPanel::AdminWeekPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picWoche"));
    optWoche0 = new QRadioButton(QStringLiteral("Aktuelle Woche"), this);
    optWoche0->setObjectName(QStringLiteral("optWoche0"));
    optWoche1 = new QRadioButton(QStringLiteral("Vorige Woche"), this);
    optWoche1->setObjectName(QStringLiteral("optWoche1"));
    ListKennungen = new QListWidget(this);
    ListKennungen->setObjectName(QStringLiteral("ListKennungen"));
    ListKennungen->setFont(QFont(QStringLiteral("Courier New")));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(optWoche0);
    column->addWidget(optWoche1);
    column->addWidget(ListKennungen, 1);
    connect(optWoche0, &QRadioButton::clicked, this, [this] { emit weekChosen(false); });
    connect(optWoche1, &QRadioButton::clicked, this, [this] { emit weekChosen(true); });
}

void AdminWeekPanel::setCaptions(const QString& current, const QString& previous)
{
    optWoche0->setText(current);
    optWoche1->setText(previous);
}

void AdminWeekPanel::choose(bool previous) { (previous ? optWoche1 : optWoche0)->setChecked(true); }

bool AdminWeekPanel::previousChosen() const { return optWoche1->isChecked(); }

void AdminWeekPanel::showMembers(const QStringList& lines)
{
    ListKennungen->clear();
    ListKennungen->addItems(lines);
}

AdminJobsPanel::AdminJobsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picBefehle"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](const char* name, const QString& caption, void (AdminJobsPanel::*signal)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromUtf8(name));
        column->addWidget(b);
        connect(b, &QPushButton::clicked, this, signal);
    };
    // "Zuerst: Mitglieder-Kennungen in Tippdateien bei _Kelvora3 \DE13 einschreiben ", "Tippdateien aus
    // _Kelvora3 in die Dropbox kopieren": the captions name the real tips folder inside the Dropbox, where
    // both jobs read the tips, as this system writes it, not a Windows shorthand of it.
    const QString tips = QDir::toNativeSeparators(adminTipFolderInDropbox());
    add("cmdMitgliederKennungen", QStringLiteral("Zuerst: Mitglieder-Kennungen in Tippdateien bei ") + tips + QStringLiteral(" einschreiben "),
        &AdminJobsPanel::memberNotesClicked);
    add("cmdTippdateienKopieren", QStringLiteral("Tippdateien aus ") + tips + QStringLiteral(" in die Dropbox kopieren"),
        &AdminJobsPanel::copyClicked);
    add("cmdTextdateienErstellen", QStringLiteral("Textdateien erstellen"), &AdminJobsPanel::egoFilesClicked);
    add("cmdTippdateienVeröffentlichen", QStringLiteral("Tippdateien bei Spielstart veröffentlichen"),
        &AdminJobsPanel::publishClicked);
    const auto output = [&](const char* name, const QString& caption, const QString& suffix, const QString& message) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromUtf8(name));
        column->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, suffix, message] { emit outputsClicked(suffix, message); });
    };
    output("cmdGewinnauswertungVerteilen", QStringLiteral("Gewinnauswertung.png nach Dropbox kopieren und auf Desktop löschen"),
           QStringLiteral("-Gewinnauswertung.png"), QStringLiteral(" Gewinnauswertungen wurden verteilt"));
    output("cmdQuittungenVerteilen", QStringLiteral("Spielquittungs-PDFs nach Dropbox kopieren und auf Desktop löschen"),
           QStringLiteral("-Quittungen.pdf"), QStringLiteral(" Quittungen wurden in die YV-Tippordner in der Dropbox eingestellt"));
    output("cmdTipplistenVerteilen", QStringLiteral("Tipplisten-PDFs nach Dropbox kopieren und auf Desktop löschen"),
           QStringLiteral("-Tippliste.pdf"), QStringLiteral(" Tipplisten wurden in die YV-Tippordner in der Dropbox eingestellt"));
    add("cmdOrdnerAnMitgliederVerteilen", QStringLiteral("Alle Dateien (Ordner) an die jeweils beteiligten Mitglieder verteilen"),
        &AdminJobsPanel::distributeClicked);
    add("Command1", QStringLiteral("Info-Blatt an alle Mitglieder verteilen"), &AdminJobsPanel::infoSheetClicked);
    add("cmdAufräumen", QStringLiteral("Aufräumen"), &AdminJobsPanel::cleanUpClicked);
    column->addStretch(1);
    add("cmdBeenden", QStringLiteral("Schli&eßen"), &AdminJobsPanel::closeClicked);
    // Only the close button passes its hint to the status bar; the job buttons show none.
    widgets::setTag(findChild<QPushButton*>(QStringLiteral("cmdBeenden")),
                    QStringLiteral("0,Programmteil verlassen - Rückkehr ins Menü"));
}

} // namespace syndicate

using namespace syndicate;

namespace {

// A finished job's report, closing itself after five seconds.
void tellBriefly(const QString& text)
{
    yvMsgBoxText(text, vbOKOnly, QStringLiteral("TG-Verwaltung"), QString(), 0, 0, QString(), -2, 5);
}

// The paths a job had to leave out, under a heading; nothing when there are none.
void tellLeftOut(const QString& heading, const QStringList& paths)
{
    if (!paths.isEmpty())
        yvMsgBoxText(heading + QStringLiteral(":\r\n") + paths.join(QStringLiteral("\r\n")),
                     vbOKOnly | vbExclamation, QStringLiteral("TG-Verwaltung"));
}

} // namespace

frm3TG::frm3TG(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm3TG"));
    setModal(true);
    weekPanel_ = new AdminWeekPanel(this);
    jobs_ = new AdminJobsPanel(this);
    auto* row = new QHBoxLayout(this);
    row->addWidget(weekPanel_, 1);
    row->addWidget(jobs_);
    connect(weekPanel_, &AdminWeekPanel::weekChosen, this, &frm3TG::chooseWeek);
    connect(jobs_, &AdminJobsPanel::memberNotesClicked, this, &frm3TG::cmdMitgliederKennungen_Click);
    connect(jobs_, &AdminJobsPanel::egoFilesClicked, this, &frm3TG::cmdTextdateienErstellen_Click);
    connect(jobs_, &AdminJobsPanel::copyClicked, this, &frm3TG::cmdTippdateienKopieren_Click);
    connect(jobs_, &AdminJobsPanel::publishClicked, this, &frm3TG::cmdTippdateienVeröffentlichen_Click);
    connect(jobs_, &AdminJobsPanel::outputsClicked, this, &frm3TG::moveOutputs);
    connect(jobs_, &AdminJobsPanel::distributeClicked, this, &frm3TG::cmdOrdnerAnMitgliederVerteilen_Click);
    connect(jobs_, &AdminJobsPanel::infoSheetClicked, this, [] { copyInfoSheet(); });
    connect(jobs_, &AdminJobsPanel::cleanUpClicked, this, &frm3TG::cmdAufräumen_Click);
    connect(jobs_, &AdminJobsPanel::closeClicked, this, &QDialog::close);
    resize(900, 480);

    TG_Woche_Und_Quartal_Einrichten();
    // The calendar's previous week: after week 1 comes the last week of the year before,
    // 52 or 53 as that year had.
    m_sVorWoche = g_TG_sVorWoche;
    m_sVorJahr = g_TG_sVorJahr;
    weekPanel_->setCaptions(QStringLiteral("Aktuelle Woche ") + g_TG_sAktWoche + QLatin1Char('/') + g_TG_sAktJahr,
                            QStringLiteral("Vorwoche ") + m_sVorWoche + QLatin1Char('/') + m_sVorJahr);
    // Early in the week the finished week is the one before.
    const int day = platform::today().dayOfWeek() % 7; // Sunday first
    const QString code = g_SPIELPLAN_sWochentagKZ[day + 1];
    const bool previous = code == QStringLiteral("MO") || code == QStringLiteral("DI") || code == QStringLiteral("MI");
    chooseWeek(previous);
}

void frm3TG::chooseWeek(bool previous)
{
    weekPanel_->choose(previous);
    m_sWoche = previous ? m_sVorWoche : g_TG_sAktWoche;
    m_sJahr = previous ? m_sVorJahr : g_TG_sAktJahr;
    showTitle();
    TG_Wochendaten_Einlesen();
}

void frm3TG::showTitle()
{
    g_MAIN_sFensterTitel = QStringLiteral("TG-Verwaltung - für Veranstaltung: ") + m_sWoche + QLatin1Char('/') + m_sJahr;
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel, false);
}

void frm3TG::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frm3TG::Form_Activate()
{
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterKZ = QStringLiteral("TV");
    showTitle();
}

void frm3TG::TG_Wochendaten_Einlesen()
{
    week_ = loadAdminWeek(m_sJahr, m_sWoche);
    if (week_.tgs.empty())
        yvMsgBoxText(QStringLiteral("Keine TGs in der Tippdatei für ") + m_sJahr + m_sWoche + QStringLiteral(" Vorhanden\r\n") + kTgWeekStep, vbOKOnly,
                     QStringLiteral("TG-Verwaltung"));
    if (!week_.finished) {
        yvMsgBoxText(QStringLiteral("Woche ist noch nicht fertig"), vbOKOnly, QStringLiteral("TG-Verwaltung"));
        if (!weekPanel_->previousChosen())
            chooseWeek(true);
        return;
    }
    for (const QString& k : week_.zeroBookings)
        yvMsgBoxText(k, vbOKOnly, QStringLiteral("TG-Verwaltung"));
    QStringList shown;
    if (!week_.tgs.empty())
        for (const WeekMember& m : week_.tgs.back().members)
            shown << tipfiles::memberNoteLine(m.code, int(wholeRows(m.rows)));
    weekPanel_->showMembers(shown);
    platform::createFolder(adminWeekFolder(m_sJahr, m_sWoche));
    for (const WeekTg& tg : week_.tgs)
        if (!tg.members.empty())
            platform::createFolder(adminWeekFolder(m_sJahr, m_sWoche) + safeFolderName(tg.fileName));
    for (const QString& k : missingMemberFolders(week_))
        yvMsgBoxText(QStringLiteral("Mitgliedsordner ") + k + QStringLiteral(" fehlt"),
                     vbOKOnly, QStringLiteral("TG-Verwaltung"));
    if (!week_.disagreements.isEmpty())
        yvMsgBoxText(QStringLiteral("Die Daten der Woche passen nicht zusammen:\r\n") + week_.disagreements.join(QStringLiteral("\r\n")),
                     vbOKOnly | vbExclamation, QStringLiteral("TG-Verwaltung"));
}

bool frm3TG::weekUsable()
{
    if (week_.finished && week_.disagreements.isEmpty() && !week_.tgs.empty())
        return true;
    yvMsgBoxText(QStringLiteral("Die Woche ") + m_sWoche + QLatin1Char('/') + m_sJahr
                     + QStringLiteral(" ist nicht fertig oder ihre Buchungen passen nicht zu den TGs; bitte zuerst berichtigen.\r\n")
                     + kTgWeekStep,
                 vbOKOnly | vbExclamation, QStringLiteral("TG-Verwaltung"));
    return false;
}

void frm3TG::cmdMitgliederKennungen_Click()
{
    if (!weekUsable())
        return;
    QStringList skipped;
    QString bad;
    if (!writeMemberNotes(week_, skipped, &bad)) {
        yvMsgBoxText(QStringLiteral("Fehler in Mitgliedskennung: ") + bad, vbOKOnly, QStringLiteral("TG-Verwaltung"));
        return;
    }
    for (const QString& path : skipped)
        tellBriefly(QStringLiteral("Datei: ") + platform::displayPath(path) + QStringLiteral(" fehlt"));
    // "Mitspieler-Kennungen wurden in Notizfelder im _Kelvora-Tipps eingeschrieben": no folder of that name;
    // the message names the tips folder whose tips got the notes, as the button does.
    tellBriefly(QStringLiteral("Mitspieler-Kennungen wurden in Notizfelder der Tipps in ") +
                QDir::toNativeSeparators(adminTipFolderInDropbox()) + QStringLiteral(" eingeschrieben"));
    yvMsgBoxText(QStringLiteral("Jetzt die Tipplisten erstellen"), vbOKOnly, QStringLiteral("TG-Verwaltung"));
    close();
}

void frm3TG::cmdTextdateienErstellen_Click()
{
    if (!weekUsable())
        return;
    QStringList missing;
    if (!writeEgoFiles(week_, missing)) {
        yvMsgBoxText(QStringLiteral("Die Textdateien konnten nicht geschrieben werden."),
                     vbOKOnly | vbCritical, QStringLiteral("TG-Verwaltung"));
        return;
    }
    tellLeftOut(QStringLiteral("Ohne Textdatei übergangen"), missing);
    tellBriefly(QStringLiteral("Textdateien wurden im Dropbox-Ordner erstellt"));
}

void frm3TG::runWeekJob(const QString& leftOutHeading, const std::function<QString(QStringList&)>& job)
{
    if (!weekUsable())
        return;
    QStringList leftOut;
    const QString done = job(leftOut);
    tellLeftOut(leftOutHeading, leftOut);
    tellBriefly(done);
}

void frm3TG::cmdTippdateienKopieren_Click()
{
    runWeekJob(QStringLiteral("Nicht gefunden und nicht kopiert"), [this](QStringList& missing) {
        copyTipFiles(week_, missing);
        return QStringLiteral("Die Tippdateien wurden in die Dropbox kopiert");
    });
}

void frm3TG::cmdTippdateienVeröffentlichen_Click()
{
    if (!weekUsable())
        return;
    const Publication p = publishTipFiles(week_);
    if (p.notCopied.isEmpty() && p.notUploaded.isEmpty()) {
        tellBriefly(publicationSummary(p));
        return;
    }
    // A failure ends with what was done, in the box that names it: no success line follows it,
    // and no countdown box that a click meant for the window could hit.
    QStringList z;
    if (!p.notCopied.isEmpty())
        z << QStringLiteral("Nicht in den Ordner ") + platform::displayPath(p.folder) + QStringLiteral(" kopiert:") << p.notCopied
          << QString();
    if (!p.notUploaded.isEmpty())
        z << QStringLiteral("Nicht auf den Server übertragen:") << p.notUploaded << QString();
    z << publicationSummary(p);
    yvMsgBoxText(z.join(QStringLiteral("\r\n")), vbOKOnly | vbExclamation, QStringLiteral("TG-Verwaltung"));
}

void frm3TG::moveOutputs(const QString& suffix, const QString& message)
{
    tellBriefly(QString::number(moveDesktopOutputs(week_, suffix)) + message);
}

void frm3TG::cmdOrdnerAnMitgliederVerteilen_Click()
{
    runWeekJob(QStringLiteral("Nicht verteilt"), [this](QStringList& problems) {
        distributeFolders(week_, problems);
        return QStringLiteral("Ordner wurden an Mitglieder verteilt");
    });
}

void frm3TG::cmdAufräumen_Click()
{
    // The quarter of the chosen week: after the quarter's last week, its folders are put away.
    const QString tag = quarterTag(m_sJahr, quarterOfWeek(m_sWoche.toInt()));
    if (yvMsgBoxText(QStringLiteral("Sollen alle Tipps in den Quartalsordner ") + tag + QStringLiteral(" verschoben werden"), vbYesNo,
                     QStringLiteral("Ordner verschieben"))
        != vbYes)
        return;
    QStringList problems;
    cleanUpMemberFolders(tag, problems);
    tellLeftOut(QStringLiteral("Nicht verschoben, das Ziel ist schon da oder nicht erreichbar"), problems);
    yvMsgBoxText(QStringLiteral("FERTIG"), vbOKOnly, QStringLiteral("TG-Verwaltung"));
}
