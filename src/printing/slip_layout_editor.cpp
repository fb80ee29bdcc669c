/*
 * Holds the decisions and wording behind a slip window: it loads a layout, swaps a damaged one for
 * the state's standard, fills in print settings, opens a print target and draws a test slip. Bet
 * type, federal state and INI paths mostly come from the g_WETTART_ and g_DRUCKEN_ globals rather
 * than from parameters, so these must be set before the calls. Layout texts and positions are
 * worked out from the arguments alone. A test print runs from testPrintAgreed and openSlipTarget
 * through drawTestSlip to slipPageDrawn and slipPrintEnded, which turn the outcome into a message
 * and a bool.
 */
#include "printing/slip_layout_editor.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/progress_display.h"
#include "core/startup_tables.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "platform/print_target.h"

#include <algorithm>

namespace printing {

namespace {

// The lines of a message, below one empty line.
QString messageLines(QStringList lines)
{
    lines.prepend(QString());
    return YV_FUNC_sZeilen_Verbinden(lines, 0);
}

// The file named in the message is the bet-type INI of the moment, so pass only a reason found in
// that file, never one from a user layout.
void tellDamagedStandard(const QString& damage)
{
    yvMsgBoxText(messageLines({QStringLiteral("Die Standardwerte des Tippscheins in der Datei"), platform::displayPath(g_WETTART_sWettartIni),
                               QStringLiteral("sind beschädigt und werden nicht übernommen:"), damage}),
                 vbOKOnly, QStringLiteral("Standardwerte beschädigt"));
}

} // namespace

// The result says whether the user file took the layouts, not whether there was something to
// create: `written` starts as true, and `created` only decides about the hint.
bool createSlipLayoutsAndTell()
{
    bool written = true;
    QString refused;
    bool waited = false;
    // Handed over as `beforeFirst`, so the notice appears only when a layout is really about to be
    // copied. It captures `waited` by reference and must not be kept beyond this function.
    const auto waitNotice = [&waited] {
        core::setWaitNoticeCaption(QStringLiteral("Die Tippschein-Druckpara-\nmeter-Datei wird erstellt\nbzw. erweitert - bitte warten ..."),
                                   core::kImageUnpack);
        waited = true;
    };
    const bool created = !createMissingSlipLayouts(g_WETTART_sLandKZ, g_WETTART_logDeutsch, g_WETTART_sWettartIni, g_WETTART_sUserIni,
                                                   g_WETTART_iAnzSpiele, &written, &refused, waitNotice)
                              .empty();
    // The wait notice is dealt with before either message box opens, and only if the callback put
    // it up.
    if (waited)
        ANZEIGE_BitteWarten_Anzeigen(QString());
    // The hint follows the copy, so that a copy the user file did not take is not announced.
    if (created && written)
        yvMsgBox(g_WETTART_logDeutsch ? QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE") : QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG"));
    // Independent of the hint above: with several states, one can receive its layouts while the
    // damaged standard of another is refused, and then both messages appear.
    if (!refused.isEmpty())
        tellDamagedStandard(refused);
    return written;
}

StoredSlipLayout soundStandardLayout()
{
    // Layout number 0 in the bet-type file is the standard; user layouts are read from the user
    // INI instead. The fallback is a default-constructed record, with zero lengths and
    // positionsRead false.
    StoredSlipLayout standard = readSlipLayout(g_WETTART_sLandKZ, g_DRUCKEN_iAktBundesland, 0, g_WETTART_sWettartIni, g_WETTART_iAnzSpiele);
    return damagedSlipLayout(standard, g_WETTART_iAnzSpiele).isEmpty() ? standard : StoredSlipLayout{};
}

// Reads and checks in one step, so a caller gets either the stored layout as it is or a
// replacement, never the damaged numbers. `damaged` is optional and is set on both paths. As the
// file keeps its content, the next read of the same layout reports the damage again.
StoredSlipLayout readCheckedSlipLayout(int n, const QString& instead, bool* damaged)
{
    StoredSlipLayout stored = readSlipLayout(g_WETTART_sLandKZ, g_DRUCKEN_iAktBundesland, n, g_WETTART_sUserIni, g_WETTART_iAnzSpiele);
    const QString damage = damagedSlipLayout(stored, g_WETTART_iAnzSpiele);
    if (damaged)
        *damaged = !damage.isEmpty();
    if (damage.isEmpty())
        return stored;
    yvMsgBoxText(messageLines({QStringLiteral("Das gespeicherte Tippschein-Layout Nr. %1 in der Datei").arg(n), platform::displayPath(g_WETTART_sUserIni),
                               QStringLiteral("ist beschädigt und wird nicht eingelesen:"), damage, instead}),
                 vbOKOnly, QStringLiteral("Tippschein-Layout beschädigt"));
    // The print settings hold nothing that places a cross: they stay.
    const StoredSlipLayout standard = soundStandardLayout();
    // Geometry, positions and positionsRead are replaced together, since positions fit only the
    // geometry they were stored with and the flag describes exactly these positions.
    stored.layout = standard.layout;
    stored.positions = standard.positions;
    stored.positionsRead = standard.positionsRead;
    // The fault names a key of the rejected layout and would no longer describe the numbers now
    // held.
    stored.fault.clear();
    return stored;
}

// The returned reason serves as message and result at once: an empty text means the copy was made.
bool copyStandardLayout(int n)
{
    const QString damage =
        DRUCKEN_Standardlayout_Übernehmen(g_WETTART_sLandKZ, g_DRUCKEN_iAktBundesland, n, g_WETTART_sWettartIni, g_WETTART_sUserIni, g_WETTART_iAnzSpiele);
    if (!damage.isEmpty())
        tellDamagedStandard(damage);
    return damage.isEmpty();
}

void tellSlipPrintingImpossible()
{
    yvMsgBoxText(QStringLiteral("Es sind keine Drucker auf diesem PC eingerichtet.\r\nDer Scheindruck ist deswegen nicht möglich."), vbOKOnly,
                 QStringLiteral("Tippscheindruck nicht möglich"));
}

// The row in this list is not the state index for a German bet type: row 0 is state 1 and row 15
// is state 16. For a foreign one, the single row 0 is state 0.
QStringList slipStateChoices()
{
    QStringList states;
    if (g_WETTART_logDeutsch)
        for (int s = 1; s <= 16; ++s)
            states << g_DRUCKEN_sBundesland[std::size_t(s)];
    else
        states << g_DRUCKEN_sBundesland[0];
    return states;
}

bool askReadStandardValues()
{
    // "No" is the default button, so a hasty Enter does not overwrite the values in the window.
    return yvMsgBoxText(QStringLiteral("Sollen die Standardwerte eingelesen werden?"), vbYesNo | vbDefaultButton2, QStringLiteral("Zurücksetzen lt. Wettart-Einstellungen")) == vbYes;
}

bool askDiscardChanges()
{
    // As above, Enter alone answers "No" and keeps the changes.
    return yvMsgBoxText(QStringLiteral("Sollen alle Änderungen wieder verworfen werden?"), vbYesNo | vbDefaultButton2, QStringLiteral("Zurücksetzen auf letzten Speicherzustand")) == vbYes;
}

void tellLabelFilledIn()
{
    QStringList lines{QString(), QStringLiteral("Es war keine Kurzbezeichnung für das benützte Layout eingegeben worden."),
                      QStringLiteral("Deswegen wurde der Name des benutzten Druckers eingesetzt. Die Bezeichnung"),
                      QStringLiteral("kann jederzeit geändert werden.")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 0), vbOKOnly, QStringLiteral("Kurzbezeichnung für Drucker-Layout wurde eingesetzt"));
}

// Works on its own copy of the settings, so the caller's record stays as stored. The printer is
// settled first because the slip-number part can return early, and the printer preset has to apply
// in both cases.
SlipPrintSettings presetPrintSettings(SlipPrintSettings st, const QString& tipName)
{
    const QString prog = g_MAIN_sProgrammIni;
    const QString drucken = QStringLiteral("DRUCKEN");
    // The test is case-sensitive and looks only at the beginning of the text: "Hier ..." counts as
    // not set, "hier ..." as a printer name.
    const auto unset = [](const QString& printer) { return printer.isEmpty() || printer.startsWith(QLatin1String("Hier")); };
    if (unset(st.sScheindrucker)) {
        st.sScheindrucker = INI_FUNC_sGetString(drucken, QStringLiteral("Drucker Tippscheine"), QString(), prog);
        // The general setting has to pass the same test, so a placeholder stored there also gives
        // way to the system's default printer.
        if (unset(st.sScheindrucker))
            st.sScheindrucker = platform::defaultPrinterName();
    }
    // The switch is a negative one: when it is set, the layout's own slip-number values stay. If
    // the layout prints no number, its colour and text are reset too, so that no leftover of them
    // is shown.
    if (INI_FUNC_logGetBoolean(drucken, QStringLiteral("Keine Voreinstellung Scheinnummer"), false, prog)) {
        if (st.iScheinNrDrucken == 0) {
            st.iScheinNrRot = 0;
            st.sScheinNrText.clear();
        }
        return st;
    }
    // From here on the preset overrules a stored 0; the stored colour iScheinNrRot is kept.
    st.iScheinNrDrucken = 1;
    if (INI_FUNC_logGetBoolean(drucken, QStringLiteral("Text und Scheinnummer drucken"), false, prog)) {
        st.sScheinNrText = INI_FUNC_sGetString(drucken, QStringLiteral("Scheintext"), QString(), prog);
    } else {
        QString name = tipName;
        // Removes the text wherever it occurs and in any case: "Mai.tipp" becomes "Mai".
        name.remove(QStringLiteral(".TIPP"), Qt::CaseInsensitive);
        const int most = INI_FUNC_nGetLong(drucken, QStringLiteral("Dateiname Maximal-Stellen"), 30, prog);
        // A limit of 0 or less means no cut. With the default of 30, a name of 34 characters keeps
        // its first 30, and a shorter one stays whole.
        st.sScheinNrText = most > 0 ? name.left(most) : name;
    }
    return st;
}

QString layoutLabelKey(const QString& countryCode, int state, int n)
{
    // The two-text arg() fills %1 and %2 together and leaves %3 for the number, e.g. "Layout
    // Hinweis DE-SH-2". Labels are stored under this key, so a changed format would no longer find
    // the existing ones.
    return QStringLiteral("Layout Hinweis %1-%2-%3").arg(countryCode, slipStateCode(state)).arg(n);
}

bool slipPrinterFound(const QString& printer, const QString& pdfEntry)
{
    // The name must be a printer of this PC exactly as written; an empty one is never the
    // system's default printer.
    if (printer == pdfEntry || (!printer.isEmpty() && platform::installedPrinters().contains(printer)))
        return true;
    // Single, serial and test print all say the same words.
    yvMsgBoxText(messageLines({printer.isEmpty() ? QStringLiteral("Es ist noch kein Drucker für den Scheindruck ausgewählt.")
                                                 : QStringLiteral("Der angegebenene Drucker konnte nicht gefunden werden."),
                               QStringLiteral("Der Probedruck kann nicht durchgeführt werden.")}),
                 vbOKOnly, QStringLiteral("Druckerproblem"));
    return false;
}

// Call it after the last page, with the same `printer` and `pdfEntry` that openSlipTarget
// received: comparing the two decides whether the message speaks of a PDF file or of a printer.
bool slipPrintEnded(platform::PrintTarget& target, const QString& printer, const QString& pdfEntry)
{
    if (target.endDoc())
        return true;
    // Qt gives no error number to show, so the box names the printer instead.
    yvMsgBoxText(printer == pdfEntry ? messageLines({QStringLiteral("Die PDF-Datei konnte nicht geschrieben werden."),
                                                     QStringLiteral("Bitte prüfen Sie den Ordner und den freien Speicherplatz.")})
                                     : messageLines({QStringLiteral("Der Drucker %1 konnte nicht gestartet werden.").arg(printer),
                                                     QStringLiteral("Bitte prüfen Sie, ob er eingeschaltet und bereit ist.")}),
                 vbOKOnly, QStringLiteral("Kein Druck möglich!"));
    return false;
}

// The caller owns the target and must test for null. A cancelled file dialog gives null without a
// message, a missing printer gives null after one.
std::unique_ptr<platform::PrintTarget> openSlipTarget(QWidget* owner, const QString& printer, const QString& pdfEntry,
                                                      const QString& document, const QString& pdfName)
{
    if (printer == pdfEntry) {
        platform::FileDialogRequest request;
        request.save = true;
        request.title = QStringLiteral("PDF schreiben...");
        request.filter = QStringLiteral("*.PDF|*.PDF|");
        request.startFolder = g_WETTART_sTippOrdner;
        request.fileName = pdfName;
        const QString path = platform::askFileName(request, owner);
        if (path.isEmpty())
            return nullptr;
        return platform::openPdfFile(path, document);
    }
    // The PDF entry has already returned above, so at this point only an installed printer passes.
    if (!slipPrinterFound(printer, pdfEntry))
        return nullptr;
    // No "Druckerfehler! Fehlercode " box: setting up a printer through Qt gives no error number to
    // show; a printer that is not installed is told above.
    platform::PrinterSettings ps = platform::currentPrinter();
    // openPrinter receives just the document title, so the printer has to be made the current one
    // first. The other current settings are carried over, and the choice stays in force after the
    // print.
    ps.deviceName = printer;
    platform::setCurrentPrinter(ps);
    return platform::openPrinter(document);
}

QString gamesSpanCaption(const QString& countText) { return QStringLiteral("Entf. Spiel 1-") + countText; }
QString gamesSpanUnit(const QString& countText) { return QStringLiteral("Strecke Spiel 1-") + countText; }

// With a second block, 12 fields give "1-6" and 7 fields give "1-3,5". Half of an odd count ends
// in .5, so one decimal is exact; QString::number writes a point in every locale, hence the
// replacement by a comma.
QString fieldsSpanCaption(int fields, bool verticalBlock)
{
    QString n = QString::number(fields);
    if (verticalBlock)
        n = fields % 2 == 0 ? QString::number(fields / 2) : QString::number(fields / 2.0, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
    return QStringLiteral("Entf. Tipp 1-") + n;
}

QString fieldsSpanUnit(const QString& countText) { return QStringLiteral("Strecke Tipp 1-") + countText; }

// `field` decides whether a box is chosen, while the text shows `fieldText` as typed, so both must
// come from the same input. Field 3 with sign 1 gives "unterhalb 3. Tippfeld bei Tippkz. '1'".
QString boxReference(const QString& fieldText, const QString& signText, int field)
{
    if (field == 0)
        return QStringLiteral("Nicht ausgewählt");
    return QStringLiteral("unterhalb ") + fieldText + QStringLiteral(". Tippfeld bei Tippkz. '") + signText + QLatin1Char('\'');
}

bool boxBeyondFields(const tScheinLayout& layout, int fields)
{
    // With 12 fields, a box at field 12 passes and one at 13 is reported. Boxes without a field
    // hold 0 and do not count as beyond.
    return std::any_of(layout.boxes.begin(), layout.boxes.end(), [fields](const SlipBoxPlace& p) { return p.nTippfeld > fields; });
}

// Unsaved changes come first: a layout edited back to the standard's values still shows Save until
// it is stored.
LayoutMarker layoutMarker(bool unsaved, bool equalsStandard)
{
    if (unsaved)
        return LayoutMarker::Save;
    return equalsStandard ? LayoutMarker::Hidden : LayoutMarker::Reset;
}

// `shown` is only read, as the source of the positions typed by hand; the computed set comes back
// in the result, and the caller's positions stay unchanged.
SlipPositionResult editorPositions(const tScheinLayout& layout, const SlipPositions& shown, bool superGameGap)
{
    return computeSlipPositions(layout, shown, SlipCorrections{}, PositionUse::Layout, superGameGap);
}

// Joins fixed paragraphs with variants for edge, feed direction, turning and window. Line breaks
// inside some entries leave an empty line between paragraphs once the list is joined.
QString testPrintHintText(const TestPrintHint& h)
{
    const QString edge = h.atLeftEdge ? QStringLiteral("links") : QStringLiteral("in der Mitte");
    const QString feed = h.upright ? QStringLiteral("senkrecht") : QStringLiteral("waagerecht");
    QStringList lines{QString(), QStringLiteral("Mit dem Probedruck kann geprüft werden, ob die Tippscheine ordnungs-"),
                      QStringLiteral("gemäß bedruckt werden. Stellen Sie vor dem Druck sicher, dass Ihr Drucker")};
    const QString placing = edge + QStringLiteral(" und ") + feed + QStringLiteral(" am Drucker angelegt sind.\r\n");
    // German texts put the state at the start of the placing line, e.g. "Bayern in der Mitte und
    // senkrecht ...". Foreign ones end the printer line with the country after "von", which is why
    // `place` must already carry its article and case.
    if (h.german)
        // Without a chosen state the line starts with the edge, not with a blank.
        lines << h.printer + QStringLiteral(" eingeschaltet ist und die Tippscheine vom Bundesland")
              << (h.place.trimmed().isEmpty() ? placing : h.place + QLatin1Char(' ') + placing);
    else
        lines << h.printer + QStringLiteral(" eingeschaltet ist und die Tippscheine von ") + h.place << placing;
    if (h.upright)
        lines << QStringLiteral("Mit 'senkrecht' anlegen ist gemeint, dass der Tippschein mit der schmalen")
              << QStringLiteral("Papierseite an den Drucker angelegt werden soll (hochkant).\r\n");
    else
        lines << QStringLiteral("Mit 'waagerecht' anlegen ist gemeint, dass der Tippschein mit der langen")
              << QStringLiteral("Papierseite an den Drucker angelegt werden soll.\r\n");
    // Turning by 180 degrees brings the opposite edge to the printer. Upright, that is field 1
    // when turned and the last field otherwise, so "12" in fieldsText gives "das 12. Tippfeld".
    // Fed by the long side, the fields lie away from the printer when turned and next to it
    // otherwise; only this last case differs between the two windows.
    if (h.turned)
        lines << QStringLiteral("Beachten Sie beim Anlegen, dass die Scheine um 180 Grad gedreht bedruckt")
              << (h.upright ? QStringLiteral("werden sollen: Das erste Tippfeld muss am nächsten am Drucker anliegen.")
                            : QStringLiteral("werden sollen: Die Tippfelder dürfen nicht am nächsten am Drucker anliegen."));
    else
        lines << QStringLiteral("Beachten Sie auch, dass die Tippscheine so zugeführt werden müssen, ")
              << (h.upright ? QStringLiteral("dass das ") + h.fieldsText + QStringLiteral(". Tippfeld am nächsten am Drucker anliegt.")
                            : h.slipWindow ? QStringLiteral("dass der Bereich mit den Tippfelder am nächsten am Drucker anliegen.")
                                           : QStringLiteral("dass der Bereich mit den Tippfeldern am nächsten am Drucker anliegen."));
    lines << QStringLiteral("\r\nFür weitere Informationen zum Tippscheindruck / Probedruck klicken Sie")
          << QStringLiteral("auf das INFO-Feld oberhalb der Windrose.\r\n") << QStringLiteral("Soll der Probedruck jetzt durchgeführt werden?");
    return YV_FUNC_sZeilen_Verbinden(lines, 0);
}

bool testPrintAgreed(const TestPrintHint& h)
{
    const QString key = QStringLiteral("Hinweis vor Probedruck");
    // A missing key reads as 1, so the hint appears until it is switched off. With any other value
    // the test print goes ahead unasked.
    if (INI_FUNC_iGetCheckBox(QStringLiteral("DRUCKEN"), key, 1, g_MAIN_sProgrammIni) != 1)
        return true;
    const int answer = yvMsgBoxText(testPrintHintText(h), vbYesNo, QStringLiteral("Probedruck: Testdruck mit allen Kreuzchen"), QString(), 0, 1,
                                    QStringLiteral("Hinweis künftig nicht mehr anzeigen"));
    // The tick arrives in a global that belongs to the message box just closed, so read it before
    // another box opens. It is stored even when the answer was "No"; the next test print then
    // starts without the question.
    if (g_YV_iCheckboxWert == 1)
        INI_SetCheckBox(QStringLiteral("DRUCKEN"), key, 0, g_MAIN_sProgrammIni);
    return answer == vbYes;
}

// A page can be drawn and still carry a message. `tell` = false silences only that case, for
// instance to avoid repeating it on every slip of a series; a slip that was not drawn is reported
// regardless.
bool slipPageDrawn(const SlipPageResult& page, bool tell)
{
    if (!page.message.isEmpty() && (tell || !page.drawn))
        yvMsgBoxText(page.message, vbOKOnly, page.title);
    return page.drawn;
}

// `job` is a copy, so the changes for the test do not reach the caller's job. The number of games
// ends up within 1 to 15 whatever the layout or the bet type holds.
SlipPageResult drawTestSlip(platform::PrintTarget& target, SlipJob job, const QString& numberText)
{
    // A layout without its number of games crosses the bet type's games.
    const int games = std::clamp(job.layout.nAnzSpiele > 0 ? job.layout.nAnzSpiele : g_WETTART_iAnzSpiele, 1, kMaxSlipGames);
    // A layout without a field count is tested with 12 fields; a count of 20 is cut to 18, the
    // highest field that has columns in nPosTippKZ.
    const int fields = job.layout.nAnzTippfelder > 0 ? std::min(job.layout.nAnzTippfelder, kMaxTipFields) : 12;
    // All six extra boxes are crossed whatever the stored ticks say, so that the test shows each
    // of these places. Only the text of the number is replaced; its other values stay as the job
    // brought them.
    job.lotteries = {true, true, true, true, true, true};
    job.number.text = numberText;
    return drawSlipPage(target, job, testSheet(games, fields));
}

} // namespace printing
