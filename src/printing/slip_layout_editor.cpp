#include "printing/slip_layout_editor.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/startup_tables.h"
#include "platform/file_dialog.h"

#include <algorithm>

namespace printing {

bool createSlipLayoutsAndTell()
{
    bool written = true;
    const bool created = !createMissingSlipLayouts(g_WETTART_sLandKZ, g_WETTART_logDeutsch, g_WETTART_sWettartIni, g_WETTART_sUserIni,
                                                   g_WETTART_iAnzSpiele, &written)
                              .empty();
    if (created && written)
        yvMsgBox(g_WETTART_logDeutsch ? QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE") : QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG"));
    return written;
}

void tellSlipPrintingImpossible()
{
    yvMsgBoxText(QStringLiteral("Es sind keine Drucker auf diesem PC eingerichtet.\r\nDer Scheindruck ist deswegen nicht möglich."), vbOKOnly,
                 QStringLiteral("Tippscheindruck nicht möglich"));
}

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
    return yvMsgBoxText(QStringLiteral("Sollen die Standardwerte eingelesen werden?"), vbYesNo, QStringLiteral("Zurücksetzen lt. Wettart-Einstellungen")) == vbYes;
}

bool askDiscardChanges()
{
    return yvMsgBoxText(QStringLiteral("Sollen alle Änderungen wieder verworfen werden?"), vbYesNo, QStringLiteral("Zurücksetzen auf letzten Speicherzustand")) == vbYes;
}

void tellLabelFilledIn()
{
    QStringList lines{QString(), QStringLiteral("Es war keine Kurzbezeichnung für das benützte Layout eingegeben worden."),
                      QStringLiteral("Deswegen wurde der Name des benutzten Druckers eingesetzt. Die Bezeichnung"),
                      QStringLiteral("kann jederzeit geändert werden.")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 0), vbOKOnly, QStringLiteral("Kurzbezeichnung für Drucker-Layout wurde eingesetzt"));
}

QString layoutLabelKey(const QString& countryCode, int state, int n)
{
    return QStringLiteral("Layout Hinweis %1-%2-%3").arg(countryCode, slipStateCode(state)).arg(n);
}

QString slipPrinterProblem(const QString& printer, const QString& pdfEntry)
{
    const QStringList installed = platform::installedPrinters();
    if (printer == pdfEntry || (printer.isEmpty() ? !installed.isEmpty() : installed.contains(printer)))
        return QString();
    const QString what = QStringLiteral("Bitte wählen Sie unter \"Druckereinstellungen\" einen Drucker dieses PCs oder \"%1\", "
                                        "um die Tippscheine in eine PDF-Datei zu drucken.")
                             .arg(pdfEntry);
    if (installed.isEmpty())
        return QStringLiteral("Auf diesem PC ist kein Drucker eingerichtet.\r\n") + what;
    return QStringLiteral("Der Drucker \"%1\" ist auf diesem PC nicht eingerichtet.\r\n").arg(printer) + what;
}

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
    if (const QString problem = slipPrinterProblem(printer, pdfEntry); !problem.isEmpty()) {
        yvMsgBoxText(problem, vbOKOnly, QStringLiteral("Kein Druck möglich!"));
        return nullptr;
    }
    platform::PrinterSettings ps = platform::currentPrinter();
    ps.deviceName = printer; // empty: the system's default printer
    platform::setCurrentPrinter(ps);
    return platform::openPrinter(document);
}

QString gamesSpanCaption(const QString& countText) { return QStringLiteral("Entf. Spiel 1-") + countText; }
QString gamesSpanUnit(const QString& countText) { return QStringLiteral("Strecke Spiel 1-") + countText; }

QString fieldsSpanCaption(int fields, bool verticalBlock)
{
    QString n = QString::number(fields);
    if (verticalBlock)
        n = fields % 2 == 0 ? QString::number(fields / 2) : QString::number(fields / 2.0, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
    return QStringLiteral("Entf. Tipp 1-") + n;
}

QString fieldsSpanUnit(const QString& countText) { return QStringLiteral("Strecke Tipp 1-") + countText; }

QString boxReference(const QString& fieldText, const QString& signText, int field)
{
    if (field == 0)
        return QStringLiteral("Nicht ausgewählt");
    return QStringLiteral("unterhalb ") + fieldText + QStringLiteral(". Tippfeld bei Tippkz. '") + signText + QLatin1Char('\'');
}

bool boxBeyondFields(const tScheinLayout& layout, int fields)
{
    return std::any_of(layout.boxes.begin(), layout.boxes.end(), [fields](const SlipBoxPlace& p) { return p.nTippfeld > fields; });
}

LayoutMarker layoutMarker(bool unsaved, bool equalsStandard)
{
    if (unsaved)
        return LayoutMarker::Save;
    return equalsStandard ? LayoutMarker::Hidden : LayoutMarker::Reset;
}

QString damagedSlipLayout(const StoredSlipLayout& stored, int games)
{
    const tScheinLayout& L = stored.layout;
    // The bounds of the window's inputs: a stored value beyond them was not typed there.
    const struct {
        int value, lo, hi;
        const char16_t* name;
    } fields[] = {
        {L.nStreckeLangeSeite, 0, 29700, u"Lange Seite"},
        {L.nStreckeSchmaleSeite, 0, 29700, u"Schmale Seite"},
        {L.nAbstandObenRand, -29700, 29700, u"Rand oben"},
        {L.nAbstandLinksRand, -29700, 29700, u"Rand links"},
        {L.nAnzSpiele, 0, kMaxSlipGames, u"Anzahl Spiele"},
        {L.nStreckeSpiele, 0, 29700, u"Entfernung der Spiele"},
        {L.nAnzTippfelder, 0, 16, u"Anzahl Tippfelder"},
        {L.nStreckeTippfelder, 0, 29700, u"Entfernung der Tippfelder"},
        {L.nAnzBlöcke, 0, 9, u"Blöcke"},
        {L.nVertikalblockVorhanden, 0, 1, u"Zweiter Block vertikal"},
        {L.nVertikalblockabstand, 0, 29700, u"Blockabstand"},
        {L.nAlternativeBerechnung, 0, 1, u"Alternative Berechnung"},
        {L.nKästchenBreite, 0, 999, u"Kästchenbreite"},
        {L.nAbstandTippkz, 0, 500, u"Abstand Tippkennzeichen"},
        {L.nAbstandNachTippfeld, 0, 3000, u"Abstand Tippfeld"},
        {L.nAbstandBlock, 0, 3000, u"Abstand Block"},
        {L.nStreckeSuperspiel, 0, 29700, u"Abstand Superspiel"},
        {L.nAbstandObenJaFelder, -29700, 29700, u"Abstand JA-Felder"},
        {L.nAbstandObenNeinFelder, -29700, 29700, u"Abstand NEIN-Felder"},
        {L.nAbstandObenScheinNr, -29700, 29700, u"Abstand Scheinnummer"},
    };
    for (const auto& f : fields)
        if (f.value < f.lo || f.value > f.hi)
            return QStringLiteral("Der Wert %1 für \"%2\" liegt außerhalb von %3 bis %4.").arg(f.value).arg(QString::fromUtf16(f.name)).arg(f.lo).arg(f.hi);
    if (L.m_sSuperspielReihenfolge != QLatin1String("0-1-2") && L.m_sSuperspielReihenfolge != QLatin1String("1-0-2"))
        return QStringLiteral("Die Reihenfolge im Superspiel \"%1\" ist weder 0-1-2 noch 1-0-2.").arg(L.m_sSuperspielReihenfolge);
    for (const SlipBoxPlace& p : L.boxes) {
        if (p.nTippfeld < 0 || p.nTippfeld > 20)
            return QStringLiteral("Ein Zusatzfeld liegt unter dem Tippfeld %1.").arg(p.nTippfeld);
        if (p.nTippKZ != 9 && (p.nTippKZ < 0 || p.nTippKZ > 2))
            return QStringLiteral("Ein Zusatzfeld liegt unter dem Tippkennzeichen %1.").arg(p.nTippKZ);
    }
    if (!stored.positionsRead)
        return QStringLiteral("Die Druckpositionen der %1 Spiele fehlen.").arg(games);
    return QString();
}

SlipPositionResult editorPositions(const tScheinLayout& layout, const SlipPositions& shown, bool superGameGap)
{
    return computeSlipPositions(layout, shown, SlipCorrections{}, PositionUse::Layout, superGameGap);
}

QString testPrintHintText(const TestPrintHint& h)
{
    const QString edge = h.atLeftEdge ? QStringLiteral("links") : QStringLiteral("in der Mitte");
    const QString feed = h.upright ? QStringLiteral("senkrecht") : QStringLiteral("waagerecht");
    QStringList lines{QString(), QStringLiteral("Mit dem Probedruck kann geprüft werden, ob die Tippscheine ordnungs-"),
                      QStringLiteral("gemäß bedruckt werden. Stellen Sie vor dem Druck sicher, dass Ihr Drucker")};
    const QString placing = edge + QStringLiteral(" und ") + feed + QStringLiteral(" am Drucker angelegt sind.\r\n");
    if (h.german)
        lines << h.printer + QStringLiteral(" eingeschaltet ist und die Tippscheine vom Bundesland") << h.place + QLatin1Char(' ') + placing;
    else
        lines << h.printer + QStringLiteral(" eingeschaltet ist und die Tippscheine von ") + h.place << placing;
    if (h.upright)
        lines << QStringLiteral("Mit 'senkrecht' anlegen ist gemeint, dass der Tippschein mit der schmalen")
              << QStringLiteral("Papierseite an den Drucker angelegt werden soll (hochkant).\r\n");
    else
        lines << QStringLiteral("Mit 'waagerecht' anlegen ist gemeint, dass der Tippschein mit der langen")
              << QStringLiteral("Papierseite an den Drucker angelegt werden soll.\r\n");
    if (h.turned)
        lines << QStringLiteral("Beachten Sie beim Anlegen, dass die Scheine um 180 Grad gedreht bedruckt")
              << (h.upright ? QStringLiteral("werden sollen: Das erste Tippfeld muss am nächsten am Drucker anliegen.")
                            : QStringLiteral("werden sollen: Die Tippfelder dürfen nicht am nächsten am Drucker anliegen."));
    else
        lines << QStringLiteral("Beachten Sie auch, dass die Tippscheine so zugeführt werden müssen, ")
              << (h.upright ? QStringLiteral("dass das ") + h.fieldsText + QStringLiteral(". Tippfeld am nächsten am Drucker anliegt.")
                            : QStringLiteral("dass der Bereich mit den Tippfeldern am nächsten am Drucker anliegen."));
    lines << QStringLiteral("\r\nFür weitere Informationen zum Tippscheindruck / Probedruck klicken Sie")
          << QStringLiteral("auf das INFO-Feld oberhalb der Windrose.\r\n") << QStringLiteral("Soll der Probedruck jetzt durchgeführt werden?");
    return YV_FUNC_sZeilen_Verbinden(lines, 0);
}

QString drawTestSlip(platform::PrintTarget& target, SlipJob job, const QString& where, bool withNumber)
{
    const int games = std::clamp(job.layout.nAnzSpiele, 1, kMaxSlipGames);
    const int fields = job.layout.nAnzTippfelder > 0 ? std::min(job.layout.nAnzTippfelder, kMaxTipFields) : 12;
    job.lotteries = {true, true, true, true, true, true};
    job.number = withNumber ? SlipNumberLine{testSlipNumberText(where), job.number.red} : SlipNumberLine{};
    return drawSlipPage(target, job, testSheet(games, fields));
}

} // namespace printing
