#include "tipfiles/tip_save.h"

#include "core/bettype_values.h"
#include "core/control_hints.h"
#include "core/ini_access.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "core/typed_names.h"
#include "filters/structure_count.h"
#include "fixtures/fixture_file.h"
#include "fixtures/prediction_state.h"
#include "predictions/prediction_tables.h"
#include "tipfiles/exports.h"
#include "tipfiles/tip_file.h"
#include "tipfiles/tip_settings.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_basis.h"
#include "platform/path_resolver.h"

namespace tipfiles {

QString TipSaveWindow::fileNameText()
{
    return g_TIPP_sAktTippOhnePfad;
}

} // namespace tipfiles

namespace {

// The result sections, and the input sections of the seven stages, of the settings file.
const char* const kResultSections[] = {"TZ-FILTER ERGEBNISSE", "GT-FILTER ERGEBNISSE", "SQ-FILTER ERGEBNISSE",
                                       "DF-FILTER ERGEBNISSE", "WQ-FILTER ERGEBNISSE", "RK-FILTER ERGEBNISSE",
                                       "ZK-FILTER ERGEBNISSE"};
const char* const kInputSections[] = {"TZ-FILTER EINGABEWERTE", "GT-FILTER EINGABEWERTE", "SQ-FILTER EINGABEWERTE",
                                      "DF-FILTER EINGABEWERTE", "WQ-FILTER EINGABEWERTE", "RK-FILTER EINGABEWERTE",
                                      "ZK-FILTER EINGABEWERTE"};

// Every row of the full variation that is not played leaves the tip.
void keepPlayedRowsOnly()
{
    for (std::ptrdiff_t r = 1; r <= g_WETTART_nAnzVollTipps && r <= vvTipp.lastRow(); ++r)
        if (vvTipp.state(r) != 0)
            vvTipp.state(r) = 255;
    g_TIPP_iBasisSystemart = 5;
    g_TIPP_iBasisGarantie = 0;
}

} // namespace

bool TIPPDATEI_Als_Importierten_Tipp_Speichern(core::Progress& progress, const tipfiles::LockFrames& lock)
{
    const int n = g_TIPP_nAnzTippsGespielt;
    g_TIPP_nAnzTippsVorTZ = g_TIPP_nAnzTippsVorGT = g_TIPP_nAnzTippsVorSQ = g_TIPP_nAnzTippsVorDF = n;
    g_TIPP_nAnzTippsVorWQ = g_TIPP_nAnzTippsVorRK = g_TIPP_nAnzTippsVorZK = n;
    g_TIPP_nAnzEntfTZ = g_TIPP_nAnzEntfGT = g_TIPP_nAnzEntfSQ = g_TIPP_nAnzEntfDF = 0;
    g_TIPP_nAnzEntfWQ = g_TIPP_nAnzEntfRK = g_TIPP_nAnzEntfZK = g_TIPP_nAnzEntfGesamt = 0;
    keepPlayedRowsOnly();
    if (!TIPPDATEI_Tipp_Schreiben(progress, lock, g_TIPP_sAktTippMitPfad, g_WETTART_iAnzSpiele))
        return false;
    IniWriteBatch batch;
    INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Ursprung"), QStringLiteral("Importierter Tipp"), g_TIPP_sAktTippMitPfad);
    for (const char* s : kResultSections)
        iniDeleteSection(QString::fromLatin1(s), g_TIPP_sAktTippMitPfad);
    for (const char* s : kInputSections)
        if (QLatin1String(s) != QLatin1String("GT-FILTER EINGABEWERTE"))
            iniDeleteSection(QString::fromLatin1(s), g_TIPP_sAktTippMitPfad);
    return true;
}

void TIPPDATEI_Nur_Gespielte_Tippreihen_Speichern(core::Progress& progress, const tipfiles::LockFrames& lock,
                                                  bool logEingabewerteBehalten,
                                                  bool logPrognoseBehalten)
{
    keepPlayedRowsOnly();
    STRUKTUR_Ermitteln();
    // The settings file is rewritten whole by the tip writer; writing ALLGEMEIN and ECKDATEN
    // into the old file first would pair them with the old rows until then. Their effect in
    // memory is kept: an imported origin and the games from the ways.
    g_TIPP_sUrsprung = QStringLiteral("Importierter Tipp");
    g_TIPP_iAnzSpiele = g_TIPP_iAnzBänke + g_TIPP_iAnzZweiwege + g_TIPP_iAnzDreiwege;
    if (!logPrognoseBehalten) {
        g_PROGNOSE_iOptionNr = g_PROGNOSE_iTabellenNr = g_PROGNOSE_iTabElementNr = 0;
        g_PROGNOSE_iOptionNrTippplan = g_PROGNOSE_iTabellenNrTippplan = g_PROGNOSE_iTabElementNrTippplan = 0;
        PROGNOSE_Ergebnistabelle_Zurücksetzen(0);
        SPIELPLAN_Prozentprognose_Zurücksetzen(1, 6);
        SPIELPLAN_Quotenprognose_Zurücksetzen(1, 6);
    }
    if (!TIPPDATEI_Tipp_Schreiben(progress, lock, g_TIPP_sAktTippMitPfad, g_WETTART_iAnzSpiele))
        return;
    IniWriteBatch batch;
    const QString& p = g_TIPP_sAktTippMitPfad;
    for (const char* s : kResultSections)
        iniDeleteSection(QString::fromLatin1(s), p);
    // Control tips are told by their file name; a folder such as "TIPPS-QUOTEN" says nothing.
    const QString name = YV_FUNC_sDateiname(INI_FUNC_sIniDatei(p));
    const bool controlTip = name.contains(QStringLiteral("-KTR")) || name.contains(QStringLiteral("-Q"));
    if (!logEingabewerteBehalten || controlTip)
        for (const char* s : kInputSections)
            if (!logEingabewerteBehalten || QLatin1String(s) != QLatin1String("GT-FILTER EINGABEWERTE"))
                iniDeleteSection(QString::fromLatin1(s), p);
    if (!logPrognoseBehalten)
        TIPPINI_Spielplan_Schreiben(p, QStringLiteral("SPIEL-PLAN"), 0);
}

bool TIPPDATEI_Tipp_Speichern(tipfiles::TipSaveWindow& oForm)
{
    // The guarantee stays while the rows are those it was computed for: the writer decides.
    oForm.takeFixtureGrid();
    if (!TIPPDATEI_Tipp_Schreiben(oForm.progress(), oForm.frameLock(), g_TIPP_sAktTippMitPfad, g_WETTART_iAnzSpiele))
        return false;
    SPIELPLAN_Veranstaltungsdaten_Schreiben(g_TIPP_sAktTippMitPfad);
    {
        IniWriteBatch batch;
        INI_SetString(QStringLiteral("DATEI-LADEN"), QStringLiteral("Letzter Tipp"), oForm.fileNameText() + QStringLiteral(".TIPP"),
                      g_WETTART_sUserIni);
        for (int n = 10; n <= 15; ++n)
            INI_SetString(QStringLiteral("DATEI-LADEN"), QStringLiteral("Wettart") + QString::number(n),
                          n == g_WETTART_iAnzSpiele ? QStringLiteral("True") : QStringLiteral("False"), g_WETTART_sUserIni);
    }
    g_TIPP_logTippGeändert = false;
    oForm.showSaved();
    return true;
}

void TIPPDATEI_Tipp_Speichern_Mit_Abfrage(tipfiles::TipSaveWindow& oForm, int iMenüPunkt, const QString& sSpeicherArt)
{
    const bool saveAs = iMenüPunkt != 1;
    // Which question comes: for an incomplete tip No means "save it as it is"; for a
    // complete one No means "do not save".
    const bool incompleteQuestion = oForm.saveState().rowsIncomplete || g_TIPP_nAnzTippsGespielt == 0;
    const bool before = g_TIPP_logTippGeändert;
    g_TIPP_logTippGeändert = true;
    const bool go = FILTERUNG_FUNC_logSpeicherAbfrage(oForm, QStringLiteral("Soll der Tipp vorerst noch nicht gespeichert,"), saveAs);
    // A Yes in the question has saved the tip through the window and cleared the flag.
    const bool savedByQuestion = !g_TIPP_logTippGeändert;
    if (g_TIPP_logTippGeändert)
        g_TIPP_logTippGeändert = before;
    if (!go)
        return;
    if (saveAs) {
        g_TIPPDATEI_sSpeicherArt = sSpeicherArt;
        oForm.saveAs();
        return;
    }
    // No to saving saves nothing; after a Yes the tip is not written a second time.
    if (!savedByQuestion && (!incompleteQuestion || !TIPPDATEI_Tipp_Speichern(oForm)))
        return;
    TIPPDATEI_Tipphistory_Aktualisieren(true);
    QString txt = g_TIPP_sAktTippMitPfad;
    txt.replace(QStringLiteral(".TIPP"), QStringLiteral(".TXT"));
    TIPPDATEI_Tipptextdatei_Schreiben(txt, QStringLiteral("mnuSpeichernTxtOhneKomma"));
}

void TIPPDATEI_Dateiname_In_Statusleiste()
{
    core::setStatusPanelText(4, platform::fileNameOf(g_TIPP_sAktTippMitPfad));
}
