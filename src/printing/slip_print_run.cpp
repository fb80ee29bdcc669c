/*
 * Prints betting slips in three ways: slip by slip with a question after each, a whole range as
 * one document, or a single test slip. Each way opens a target, draws pages with a job put
 * together from the window's panels, and then either ends the print job or aborts it. The two slip
 * prints take their crosses from the sheet the preview holds at that moment, so a slip has to be
 * shown before it is drawn. The range print handles waiting events between pages, which is how a
 * stop request gets in while it runs.
 */
#include "printing/slip_print_run.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "platform/clock.h"
#include "platform/print_target.h"
#include "printing/slip_layout_editor.h"
#include "printing/slip_print_panels.h"
#include "printing/slip_settings_panels.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace printing {

QString messageText(QStringList lines)
{
    // The list is a copy, so the empty entry put in front does not reach the caller's lines.
    lines.prepend(QString());
    return YV_FUNC_sZeilen_Verbinden(lines, 0);
}

// The roles hold plain pointers that are not owned here. The panels and callbacks must be set and
// outlive this object, because the runs use them directly.
SlipPrintRun::SlipPrintRun(SlipPrintRoles roles) : r_(std::move(roles)) {}

// The print panel is left out on purpose: its stop button has to stay usable while the others are
// locked.
void SlipPrintRun::enablePanels(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{r_.tip, r_.preview, r_.lotteries, r_.layout, r_.printer, r_.fineTuning})
        w->setEnabled(on);
}

// Returns null when the print cannot start, and callers then leave without a message of their own.
// With slip 7 the proposed file name ends in "-Schein-7.PDF"; with slip 0, as in the serial and
// test print, it is the bare tip name with ".PDF".
std::unique_ptr<platform::PrintTarget> SlipPrintRun::openTarget(const QString& document, int slip)
{
    // A single print writes each slip as a document of its own: each is offered its own file,
    // so that the second slip does not overwrite the first.
    QString pdf = YV_FUNC_sOhneEndung(r_.tip->tipName());
    if (slip > 0)
        pdf += QStringLiteral("-Schein-%1").arg(slip);
    const QString printer = r_.printer->settings().sScheindrucker;
    // The printer is checked before anything is opened; if it is not found, the focus goes to the
    // printer panel so that another can be chosen.
    if (!slipPrinterFound(printer, r_.pdfPrinter)) {
        r_.printer->focusPrinter();
        return nullptr;
    }
    return openSlipTarget(r_.owner, printer, r_.pdfPrinter, document, pdf + QStringLiteral(".PDF"));
}

// Built afresh for each page from the current state of the panels. The crosses are not part of it;
// they come with the sheet.
SlipJob SlipPrintRun::slipJob(int slip) const
{
    const SlipPrintSettings st = r_.printer->settings();
    SlipJob job;
    job.layout = r_.stored().layout;
    job.positions = r_.stored().positions;
    job.corrections = r_.fineTuning->corrections();
    // True when exactly 13 main games are followed by further ones: 14 games with 13 main games
    // give the gap, 13 of 13 do not.
    job.superGameGap = g_WETTART_iAnzSpiele > 13 && g_WETTART_iAnzHauptspiele == 13;
    job.feed = SlipFeed{r_.layout->label(r_.layoutNr()), st.logEinzugWaagerecht, st.logEinzugMitte, st.iDruckSpiegeln == 1, crossPoints(st.sKreuzleGroesse)};
    job.lotteries = r_.lotteries->marks();
    // With number printing off, the job keeps its default number line.
    if (st.iScheinNrDrucken)
        job.number = SlipNumberLine{slipNumberText(st.sScheinNrText, slip), st.iScheinNrRot != 0};
    return job;
}

bool SlipPrintRun::printPage(platform::PrintTarget& target, int slip, const SlipSheet& sheet, bool tell)
{
    return slipPageDrawn(drawSlipPage(target, slipJob(slip), sheet), tell);
}

// Prints one slip as a document of its own. The number goes into the document name, the proposed
// file and the slip's number line, while the crosses are those in the preview, so the caller must
// have shown this slip before. False means that the target was not opened, the page failed or the
// job did not end well.
bool SlipPrintRun::printOne(int slip)
{
    auto target = openTarget(QStringLiteral("Tippschein %1").arg(slip), slip);
    if (!target)
        return false;
    if (!printPage(*target, slip, r_.preview->preview().sheet)) {
        target->abort();
        return false;
    }
    return slipPrintEnded(*target, r_.printer->settings().sScheindrucker, r_.pdfPrinter);
}

// The value is kept in the user's settings and, when a tip is loaded, also in the settings file
// belonging to that tip.
void SlipPrintRun::writeRowsPerSlip()
{
    const int m = r_.printer->rowsPerSlip();
    INI_SetInteger(QStringLiteral("SCHEINDRUCK"), QStringLiteral("Max. Druck Tipps je Schein"), m, g_WETTART_sUserIni);
    if (!r_.tipPath().isEmpty())
        INI_SetInteger(QStringLiteral("SCHEINDRUCK"), QStringLiteral("Max. Druck Tipps je Schein"), m, INI_FUNC_sIniDatei(r_.tipPath()));
}

// Starts at the current slip, not at the lower end of the range, and goes on to the upper end at
// most. Each slip is a separate document, so a repeat or a cancel does not touch those already
// printed.
void SlipPrintRun::singlePrint()
{
    if (r_.split().slips() == 0)
        return;
    // Outside manual mode the preview is filled again from the tip's rows, so that these are what
    // is printed. In manual mode it is taken as it stands, because showing the slip again would
    // replace its crosses.
    if (!r_.manual())
        r_.showCurrentSlip();
    int c = r_.preview->currentSlip();
    bool printNow = true;
    if (INI_FUNC_iGetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Tippscheindruck"), 1, g_MAIN_sProgrammIni) == 1) {
        const int answer = yvMsgBoxText(messageText({QStringLiteral("Beim Einzeldruck wird nach dem Druck eines Tippscheins auf"),
                                                   QStringLiteral("die Antwort des Anwenders gewartet, der mitteilen muss, ob"),
                                                   QStringLiteral("der Druck in Ordnung war oder wiederholt werden soll.\r\n"),
                                                   QStringLiteral("Weiterhin kann er entscheiden, ob der nächste Schein gedruckt"),
                                                   QStringLiteral("werden soll, oder ob der Druck beendet werden soll.\r\n"),
                                                   QStringLiteral("Der Einzeldruck dient also nicht nur dem gezielten Nachdruck"),
                                                   QStringLiteral("von Tippscheinen, die beim Seriendruck fehlbedruckt wurden,"),
                                                   QStringLiteral("sondern kann auch als Seriendruck mit Zwischenabfrage genutzt"),
                                                   QStringLiteral("werden.\r\n"),
                                                   QStringLiteral("Soll der Tippschein Nr. %1 gedruckt werden?").arg(c)}),
                                        vbYesNoCancel, QStringLiteral("Einzeldruck - Info über den Ablauf"), QString(), 0, 1,
                                        QStringLiteral("Hinweis künftig nicht mehr anzeigen"));
        // Stored before the answer is looked at, so the tick counts even when the print is
        // declined. The serial print reads the same entry, so its hint disappears as well.
        if (g_YV_iCheckboxWert == 1)
            INI_SetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Tippscheindruck"), 0, g_MAIN_sProgrammIni);
        // No means "skip this slip", which makes sense only if another can follow. In manual mode
        // or with an upper end below 2 it therefore ends the run like Cancel.
        if (answer == vbCancel || (answer == vbNo && (r_.manual() || r_.print->to() < 2)))
            return;
        printNow = answer == vbYes;
    }
    writeRowsPerSlip();
    // A manual slip has no successor in the tip's rows, so it is printed once, without the
    // questions that follow.
    if (r_.manual()) {
        printOne(c);
        return;
    }
    // The outer loop moves from slip to slip, the inner one repeats the same slip. Starting at 3
    // with upper end 4: slip 3 is printed and confirmed, slip 4 is shown and offered; No skips the
    // inner loop, and the upper end then ends the run.
    for (;;) {
        while (printNow) {
            if (!printOne(c))
                return;
            const int ok = yvMsgBoxText(QStringLiteral("War der Druck des Tippscheins Nr. %1 in Ordnung?").arg(c), vbYesNoCancel, QStringLiteral("Einzeldruck"));
            if (ok == vbCancel)
                return;
            if (ok == vbYes)
                break;
            const int again = yvMsgBoxText(QStringLiteral("Soll der Druck des Tippscheins Nr. %1 wiederholt werden?").arg(c), vbYesNoCancel,
                                           QStringLiteral("Einzeldruck - gleichen Schein nochmals drucken"));
            if (again == vbCancel)
                return;
            // Not repeating a bad slip leads on to the next one, just as a good print does. Yes
            // falls through to the loop's start and prints the same slip again.
            if (again == vbNo)
                break;
        }
        if (c >= r_.print->to())
            return;
        ++c;
        // Shown before the question, so that the user sees the slip being offered and the preview
        // holds its sheet when it is printed.
        r_.showSlip(c);
        const int next = yvMsgBoxText(QStringLiteral("Soll jetzt der Tippschein Nr. %1 gedruckt werden?").arg(c), vbYesNoCancel,
                                      QStringLiteral("Einzeldruck - nächsten Schein drucken"));
        if (next == vbCancel)
            return;
        printNow = next == vbYes;
    }
}

// Prints the range as pages of one document. After each slip but the last it waits out the minimum
// display time, then looks for a stop request or the regular halt.
void SlipPrintRun::serialPrint()
{
    if (r_.split().slips() == 0)
        return;
    r_.showSlip(r_.print->from());
    const int from = r_.print->from(), to = r_.print->to();
    // Text that is not a number becomes 0, which means no minimum display time here and no regular
    // halt below.
    const int seconds = int(r_.printer->settings().sIntervallSekunden.toInt());
    const int every = int(r_.printer->settings().sIntervallScheine.toInt());
    if (INI_FUNC_iGetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Tippscheindruck"), 1, g_MAIN_sProgrammIni) == 1) {
        QStringList lines{QStringLiteral("Beim Seriendruck werden alle Tippscheine des ausgewählten Bereichs"),
                          QStringLiteral("von Tippschein Nr. %1 bis zum Tippschein Nr. %2 im Stapel gedruckt.").arg(from).arg(to),
                          QStringLiteral("Nach dem Ende des Drucks sollte überprüft werden, ob alle Scheine"),
                          QStringLiteral("ordnungsgemäß bedruckt wurden. Fehlerhaft bedruckte Tippscheine"),
                          QStringLiteral("können dann gezielt per 'Einzeldruck' nachgedruckt werden.\r\n")};
        if (seconds == 0)
            lines << QStringLiteral("Sie können den Seriendruck durch die Angabe einer Mindestpause in")
                  << QStringLiteral("Sekunden zwischen dem Druck zweier Tippscheine verlangsamen. Ideal")
                  << QStringLiteral("wäre es, wenn Sie die Sekundenzahl so einstellen, dass die Anzeige")
                  << QStringLiteral("auf dem Bildschirm mit dem anschließend gedruckten Tippschein über-")
                  << QStringLiteral("einstimmt. So kann man bei Problemen den Druck zeitnah unterbrechen.")
                  << QStringLiteral("Diese Verzögerung ist bei Ihnen zurzeit nicht aktiv (0 Sekunden).\r\n");
        else
            lines << QStringLiteral("Während des Seriendrucks wird jeder Tippschein auf dem Bildschirm ")
                  << QStringLiteral("mindestens %1 Sekunden lang angezeigt. Dadurch können Sie den").arg(seconds)
                  << QStringLiteral("Druck zeitnah unterbrechen, beispielsweise wenn erkennbar wird, ")
                  << QStringLiteral("dass es Probleme gibt oder die Tippscheine zu Ende gehen und nach-")
                  << QStringLiteral("gelegt werden müssen. Natürlich kann der Druck auch ganz abge-")
                  << QStringLiteral("brochen werden.\r\n");
        lines << QStringLiteral("Soll der Seriendruck mit dem Tippschein Nr. %1 gestartet werden?").arg(from);
        const int answer = yvMsgBoxText(messageText(lines), vbYesNo, QStringLiteral("Seriendruck - Info über den Ablauf"), QString(), 0, 1,
                                        QStringLiteral("Hinweis künftig nicht mehr anzeigen"));
        if (g_YV_iCheckboxWert == 1)
            INI_SetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Tippscheindruck"), 0, g_MAIN_sProgrammIni);
        if (answer != vbYes)
            return;
    }
    writeRowsPerSlip();
    auto target = openTarget(QStringLiteral("Tippscheine %1 - %2").arg(from).arg(to));
    if (!target)
        return;
    // The slip the range begins with after the run: the old start, unless the regular halt is
    // answered with No.
    int restart = from;
    bool early = false, stopped = false, failed = false;
    int counter = 0;
    // Cleared so that a request left over from before does not halt this run after its first slip.
    stop_ = false;
    running_ = true;
    r_.print->setRunning(true);
    // The job is read from the panels again for each page, so they are locked to keep the settings
    // the same throughout the document.
    enablePanels(false);
    for (int g = from; g <= to; ++g) {
        // After the last slip there is nothing left to hold back, so stopping is no longer
        // offered.
        if (g == to)
            r_.print->setStopEnabled(false);
        // Taken before the slip is shown, so showing and drawing count towards the display time:
        // with 3 seconds set and 400 ms used, the pause below is 2600 ms.
        const QDateTime t0 = platform::now();
        r_.showSlip(g);
        // The first slip goes on the page the target starts with; a new page here would put an
        // empty one in front.
        if (g > from)
            target->newPage();
        // A count or distance of 0 is told at the first slip; the layout cannot change in the run.
        if (!printPage(*target, g, r_.preview->preview().sheet, g == from)) {
            failed = true;
            break;
        }
        if (g == to)
            break;
        const qint64 left = qint64(seconds) * 1000 - t0.msecsTo(platform::now());
        if (left > 0)
            platform::pause(int(left));
        // Lets a waiting click on the stop button reach requestStop before the flag is tested.
        QCoreApplication::processEvents();
        // Reads and clears the request in one step; otherwise a continued run would halt again
        // after the next slip.
        if (std::exchange(stop_, false)) {
            const int go = yvMsgBoxText(messageText({QStringLiteral("Der Seriendruck wurde nach dem Druck des Tippscheins Nr. %1").arg(g),
                                                   QStringLiteral("angehalten. Soll der Seriendruck mit dem Druck des nächsten"),
                                                   QStringLiteral("Tippscheins Nr. %1 fortgesetzt werden?").arg(g + 1)}),
                                        vbYesNo, QStringLiteral("Der Seriendruck wurde angehalten"));
            if (go != vbYes) {
                stopped = true;
                break;
            }
            // Counting starts over after a stop by hand. With a halt every 10 slips and a stop
            // after slip 4, the next regular halt comes after slip 14.
            counter = 0;
        } else if (every > 0 && ++counter == every) {
            // With a halt every 3 slips, a run from 1 to 7 asks after 3 and 6. A run from 1 to 6
            // asks only after 3, since the last slip has already left the loop.
            const int go = yvMsgBoxText(messageText({QStringLiteral("Aufgrund der Einstellung, dass nach jew. %1 gedruckten Scheinen der").arg(every),
                                                   QStringLiteral("Seriendruck angehalten wird, wurde der Druckvorgang unterbrochen."),
                                                   QStringLiteral("So kann überprüft werden, ob für den weiteren Druck noch genügend"),
                                                   QStringLiteral("Scheine am Drucker anliegen und ob die bisherigen Scheine ordnungs-"),
                                                   QStringLiteral("gemäß bedruckt wurden.\r\n"),
                                                   QStringLiteral("Soll der Seriendruck mit dem Druck des Tippscheins Nr. %1").arg(g + 1),
                                                   QStringLiteral("fortgesetzt werden?")}),
                                        vbYesNo, QStringLiteral("Der Seriendruck wurde turnusgemäß angehalten"));
            if (go != vbYes) {
                early = true;
                // The next slip not yet printed: ending at the halt after slip 6 makes 7 the new
                // start of the range.
                restart = g + 1;
                break;
            }
            counter = 0;
        }
    }
    // The slips printed so far stay in the document; only a failed slip drops the job.
    if (failed)
        target->abort();
    else if (!slipPrintEnded(*target, r_.printer->settings().sScheindrucker, r_.pdfPrinter))
        failed = true;
    // A failed or stopped run also comes through here, so the panels are unlocked whichever way
    // the loop ended.
    enablePanels(true);
    r_.print->setRunning(false);
    running_ = false;
    // After a failure or a stop by hand there is no closing message, and the range stays as it
    // was.
    if (failed || stopped)
        return;
    const int show = INI_FUNC_nGetLong(QStringLiteral("DRUCKEN"), QStringLiteral("Seriendruck-Ende Anzeige Sekunden"), 20, g_MAIN_sProgrammIni);
    if (show < 1)
        return;
    yvMsgBoxText(messageText({QStringLiteral("Der Seriendruck wurde beendet. Überprüfen Sie jetzt, ob alle Tipp-"),
                            QStringLiteral("scheine ordnungsgemäß bedruckt wurden. Sofern ein oder mehrere"),
                            QStringLiteral("Scheine ungenau bedruckt wurden, können Sie diese mittels der Einzel- "),
                            QStringLiteral("druckfunktion gezielt nachdrucken. Aufgrund der aufgedruckten lfd."),
                            QStringLiteral("Scheinnummer können Sie leicht erkennen, um welchen Schein bzw. "),
                            QStringLiteral("welche Scheine es sich handelt.")}),
                 vbOKOnly,
                 QStringLiteral("Seriendruck ") + (early ? QStringLiteral("vorzeitig beendet") : QStringLiteral("fertig"))
                     + QStringLiteral(" - Druckergebnis überprüfen!"),
                 QString(), 0, 0, QString(), -2, show);
    // A finished run returns to its first slip, one ended at a regular halt moves on to the first
    // slip still to be printed.
    r_.print->setFrom(restart);
    r_.showSlip(restart);
}

// Needs no loaded slips: it draws a test slip with the stored layout and the current settings,
// after the user has agreed to the hint.
void SlipPrintRun::testPrint()
{
    const SlipPrintSettings st = r_.printer->settings();
    TestPrintHint hint;
    hint.printer = st.sScheindrucker;
    hint.place = r_.layout->stateText();
    hint.atLeftEdge = st.logEinzugLinks;
    hint.upright = st.logEinzugSenkrecht;
    hint.turned = st.iDruckSpiegeln == 1;
    hint.fieldsText = QString::number(r_.stored().layout.nAnzTippfelder);
    hint.slipWindow = true;
    if (!testPrintAgreed(hint))
        return;
    auto target = openTarget(QStringLiteral("Probedruck"));
    if (!target)
        return;
    SlipJob job = slipJob(1);
    // The test slip has its number in red whatever the setting says.
    job.number.red = true;
    // The index is held within 0 to 16 before the table is read, so 20 would give entry 16.
    // Outside Germany the country name is used instead.
    const QString where = g_WETTART_logDeutsch ? g_DRUCKEN_sBundesland[std::size_t(std::clamp(g_DRUCKEN_iAktBundesland, 0, 16))] : g_WETTART_sLandname;
    // With number printing off, an empty text is passed in place of the test number.
    if (!slipPageDrawn(drawTestSlip(*target, job, st.iScheinNrDrucken != 0 ? testSlipNumberText(where) : QString()))) {
        target->abort();
        return;
    }
    slipPrintEnded(*target, st.sScheindrucker, r_.pdfPrinter);
}

} // namespace printing
