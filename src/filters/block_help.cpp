/*
 * Builds the German help texts of the block filters and shows them in message boxes.
 * BLOCKFILTER_Info_Anzeigen sorts a help button's topic by the current filter kind; for TZ and GT
 * it hands on to BLOCKFILTER_Hilfetext_TZ_GT_Anzeigen, which picks the text by g_MAIN_sFensterKZ
 * instead. The TZ and GT texts are put together at each call from global state, so they name the
 * block current at that moment. Both functions only report the wish to release the tip; acting on
 * it is left to the caller.
 */
#include "filters/block_help.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/program_settings_values.h"
#include "filters/block_filter_model.h"
#include "filters/tip_window_state.h"

#include <QStringList>

using filters::kKindDF;
using filters::kKindGT;
using filters::kKindSQ;
using filters::kKindTZ;

namespace {

// Both INI branches below write this one key, so a changed spelling would leave a choice already
// stored under the old name.
const QString kKey = QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen");

// The example names the TZ block current at the call: with block 3 it reads "Tippzeichen-Anzahl
// Block-Nr. 3: Min. = 4, Max. = 8".
QStringList tipSignText()
{
    const int block = g_BLOCKFILTER_iAktBlockNr[kKindTZ];
    return {
        QStringLiteral("Der Tippzeichen-Filter richtet sich nach dem Vorkommen der Tippkennzeichen 1,0 und 2 in den"),
        QStringLiteral("ausgewählten Spielen eines Filterblocks. Zuerst werden die Spiele des Blocks ausgewählt,"),
        QStringLiteral("dann wird für jede Zeile ein Minimum und/oder ein Maximum eingegeben."),
        QString(),
        QStringLiteral("Beispiel: Es sollen mindestens 4 und höchstens 8 Einser im Block vorkommen:"),
        QStringLiteral("Tippzeichen-Anzahl Block-Nr. ") + QString::number(block) + QStringLiteral(": Min. = 4, Max. = 8 in der Zeile '1'."),
        QString(),
        QStringLiteral("Beim Erzeugen werden alle Tippreihen entfernt, die diese Bedingungen nicht erfüllen."),
    };
}

QStringList baseTipText()
{
    // Entries 1 to 3 stand for base tip, alternative and surprise, in that order; the signs 1, 0
    // and 2 give "1/0/2". Entry 1 is used again below as the row named in the example.
    const QString classes = g_TIPP_sGrundtippZeichen[1] + QLatin1Char('/') + g_TIPP_sGrundtippZeichen[2] + QLatin1Char('/')
        + g_TIPP_sGrundtippZeichen[3];
    return {
        QStringLiteral("Der Grundtipp-Filter richtet sich nach der Reihenfolge, in der die Tippkennzeichen 1,0 und 2"),
        QStringLiteral("im Tippplan eingetragen sind: Grundtipp, Ausweichtipp und Überraschung (") + classes + QStringLiteral(")."),
        QString(),
        QStringLiteral("Beispiel: Die 6 stärksten Favoriten werden im Block-Nr. ") + QString::number(g_BLOCKFILTER_iAktBlockNr[kKindGT])
            + QStringLiteral(" ausgewählt; mit Min. = 4 in der Zeile"),
        QStringLiteral("'") + g_TIPP_sGrundtippZeichen[1] + QStringLiteral("' müssen mindestens 4 von ihnen den Grundtipp treffen."),
        QString(),
        QStringLiteral("Beim Erzeugen werden alle Tippreihen entfernt, die diese Bedingungen nicht erfüllen."),
    };
}

// One fixed text serves SQ, DF and WQ; unlike the two above it takes nothing from the tip.
QStringList specialText()
{
    return {
        QStringLiteral("Der Sequenzenfilter bezieht sich auf das Vorkommen gewünschter bzw. ungewünschter Sequenzen."),
        QStringLiteral("Der Differenzenfilter vergleicht die Tippreihen mit den Reihen einer Vergleichsdatei und zählt,"),
        QStringLiteral("in wie vielen der ausgewählten Spiele sie sich unterscheiden."),
        QString(),
        QStringLiteral("Zum Wahrscheinlichkeits- und zum Quoten-Filter geben deren Info-Schalter Auskunft."),
    };
}

// Lines joined with line breaks; an empty line stays as an empty line.
QString joined(const QStringList& z)
{
    return z.join(QStringLiteral("\r\n"));
}

} // namespace

bool BLOCKFILTER_Hilfetext_TZ_GT_Anzeigen(int iThema)
{
    const QString part = g_MAIN_sFensterKZ;
    QStringList z;
    QString title, lockedTitle;
    bool special = false;
    if (part == QLatin1String("TZ")) {
        z = tipSignText();
        title = lockedTitle = QStringLiteral("Info zum Tippzeichen-Filter");
    } else if (part == QLatin1String("GT")) {
        z = baseTipText();
        title = lockedTitle = QStringLiteral("Info zum Grundtipp-Filter");
    } else if (part == QLatin1String("SQ") || part == QLatin1String("DF") || part == QLatin1String("WQ")) {
        z = specialText();
        special = true;
        title = QStringLiteral("Info zu den Spezial-Filtern  (Sequenzen-, Differenzen-, Wahrscheinlichkeits- und Quoten-Filter)");
        lockedTitle = QStringLiteral("Info zu den Spezial-Filtern (Sequenzen-, Differenzen-, Wahrscheinlichkeits-, Quoten-Filter)");
    } else {
        return false;
    }
    // The note only while the window shows the lock: a released tip is not offered a release.
    const bool note = iThema > 0 && !g_TIPP_logTippGesperrt && !g_TIPP_logBearbeitungSofortFreigeben && g_TIPP_logSperreAngezeigt;
    // Without the note the box offers OK only, so there is no answer to evaluate and the result is
    // false.
    if (!note) {
        yvMsgBoxText(joined(z), vbOKOnly, title);
        return false;
    }
    z << QString()
      << QStringLiteral("Um ungewollte Veränderungen zu verhindern, ist der Tipp momentan für die Bearbeitung gesperrt.")
      << QStringLiteral("Nach dem Klick auf den roten Schalter [Bearbeitung ist gesperrt] kann der Tipp verändert werden.")
      << QString()
      << QStringLiteral("Sperre sofort aufheben: Wollen Sie den Tipp jetzt gleich für die Bearbeitung freigeben?");
    const int answer = yvMsgBoxText(joined(z), vbYesNo, lockedTitle, QString(), 0, -1,
                                    QStringLiteral("Hinweis künftig nicht mehr anzeigen"));
    // The checkbox counts whatever the answer: ticking it and choosing No still stores the
    // setting, while the function returns false.
    if (g_YV_iCheckboxWert == 1) {
        if (special)
            INI_SetCheckBox(QStringLiteral("ALLGEMEIN"), kKey, 0, g_MAIN_sProgrammIni);
        else
            INI_SetBoolean(QStringLiteral("ALLGEMEIN"), kKey, false, g_MAIN_sProgrammIni);
    }
    return answer == vbYes;
}

bool BLOCKFILTER_Info_Anzeigen(int iThema)
{
    const int kind = g_BLOCKFILTER_iFilterArtNr;
    // Topics 5 and 6 have their own texts for every kind, so they are settled before the kind is
    // looked at.
    if (iThema == 5) {
        yvMsgBox(QStringLiteral("SQ-INF: SQ-ALLGEMEIN"));
        return false;
    }
    if (iThema == 6) {
        yvMsgBox(QStringLiteral("DF-INF: DF-ALLGEMEIN"));
        return false;
    }
    if (iThema < 0 || iThema > 4)
        return false;
    // The kind, not iThema, is passed on, so topics 0 to 4 all lead to the same text. The lock
    // note needs a value above 0: TZ passes 0 and gets the plain box, GT passes 1 and may get the
    // note.
    if (kind == kKindTZ || kind == kKindGT)
        return BLOCKFILTER_Hilfetext_TZ_GT_Anzeigen(kind); // topic 0 TZ, 1 GT
    // For SQ and DF the block frame alone has a text here; topics 1 to 4 end without a box.
    if (iThema == 0 && kind == kKindSQ)
        yvMsgBox(QStringLiteral("SQ-INF: SQ-FILTERBLOCK"));
    else if (iThema == 0 && kind == kKindDF)
        yvMsgBox(QStringLiteral("DF-INF: DF-FILTERBLOCK"));
    return false;
}
