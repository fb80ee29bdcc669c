/*
 * Builds the texts of the stored-tips list and tests whether a tip fits the current bet type.
 * overviewColumns fixes the column order, and overviewRow fills one string per column from a tip's
 * settings, calling basisCell for the basis column and its tooltip. The values travel through the
 * shared g_TIPP_ and g_TIPPREIHEN_ globals, so a row must be built right after its file has been
 * read. The games check at the end works on the same globals and expects the tip's ways to be
 * loaded already.
 */
#include "tipfiles/tip_overview.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "tipfiles/list_helpers.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_state.h"
#include "tipfiles/grid_columns.h"

#include <QDateTime>
#include <QFileInfo>

namespace tipfiles {

const std::vector<widgets::ColumnKey>& overviewColumns()
{
    // Built once on the first call and then shared. The order is a contract with overviewRow,
    // which appends its cells by position: 7 leading columns, 7 rank columns and 5 trailing ones
    // make 19.
    static const std::vector<widgets::ColumnKey> keys = [] {
        std::vector<widgets::ColumnKey> k{columns::kTippdatei, columns::kBK,          columns::kZW, columns::kDW,
                                          columns::kAnzTipps,  columns::kBasissystem, columns::kZW1};
        for (int rank = 1; rank <= 7; ++rank)
            k.push_back(widgets::ColumnKey::numbered(u"Trf", rank));
        k.insert(k.end(), {columns::kZW3, columns::kGewinn, columns::kEinsatz, columns::kErgebnis, columns::kDatum});
        return k;
    }();
    return keys;
}

// Kinds 2 to 4 also fill the tooltip, while the other kinds leave it empty. An unknown kind gives
// an empty cell.
QString basisCell(int iArt, int iGarantie, const QString& sUrsprung, QString& sTip)
{
    const QString g = QString::number(iGarantie);
    QString name = YV_FUNC_sDateiname(sUrsprung);
    name.remove(QStringLiteral(".SYSTEM"), Qt::CaseInsensitive);
    const QString br = QStringLiteral("\r\n");
    const QString rank = QStringLiteral("mit der Mindestgarantie auf den ") + g + QStringLiteral(". Rang");
    // Cleared first because the caller's string may still hold the tooltip of an earlier row.
    sTip.clear();
    switch (iArt) {
    case 0:
        return QStringLiteral("-");
    case 1:
        return QStringLiteral(" Vollsystem");
    case 2:
        sTip = QStringLiteral("Das Basissystem in diesem Tipp ist das") + br + QStringLiteral("Standardsystem ") + name + br + rank;
        return QStringLiteral(" Stand.Sys ") + g + QStringLiteral(". Rang");
    case 3:
        sTip = QStringLiteral("Das Basissystem in diesem Tipp ist das") + br + QStringLiteral("Profisystem ") + name + br + rank;
        return QStringLiteral(" Profisystem ") + g + QStringLiteral(". Rang");
    case 4:
        sTip = QStringLiteral("Das Basissystem in diesem Tipps ist das") + br + QStringLiteral("Eigensystem ") + name;
        // A guarantee of 0 leaves the rank line out of the tooltip.
        if (iGarantie > 0)
            sTip += br + rank;
        return QStringLiteral(" Eigensystem ") + g + QStringLiteral(". Rang");
    case 5:
        return QStringLiteral(" Importierter Tipp");
    default:
        return {};
    }
}

bool overviewRow(const QString& sFolder, const QString& sFile, OverviewRow& row)
{
    const QString p = sFolder + sFile;
    const QFileInfo info(platform::resolvePath(p));
    if (!info.exists())
        return false;
    // These reads replace the global tip values, including the name and the stake, so afterwards
    // they describe the listed file.
    TIPPINI_Allgemein_Einlesen(p);
    TIPPINI_Eckdaten_Einlesen(p);
    TIPPINI_Gewinn_Einlesen(p);
    // TIPPINI_Gewinn_Einlesen takes only the hit counts, so the completeness flag is fetched here.
    // It decides how a count of 0 is shown below.
    const bool complete = INI_FUNC_logGetBoolean(QStringLiteral("GEWINN"), QStringLiteral("Gewinnreihe vollständig"), false,
                                                 INI_FUNC_sIniDatei(p), 2048);
    const QString datum = listedTime(info.lastModified());
    QString name = sFile;
    name.remove(QStringLiteral(".TIPP"), Qt::CaseInsensitive);
    row.cells = QStringList{name, QString::number(g_TIPP_iAnzBänke), QString::number(g_TIPP_iAnzZweiwege),
                            QString::number(g_TIPP_iAnzDreiwege), core::Format(g_TIPP_nAnzTippsGespielt, u"#,###"),
                            basisCell(g_TIPP_iBasisSystemart, g_TIPP_iBasisGarantie, g_TIPP_sUrsprung, row.basisTip), QString()};
    for (int k = 0; k < 7; ++k) {
        // The ranks count down from the last game number: with 13, the first rank column takes
        // index 13 and the seventh index 7.
        const int h = g_WETTART_iLetzteSpielNr - k;
        // A last game number below 6 makes h negative. Such an index, or one past the array,
        // counts as 0.
        const int n = h >= 0 && h < int(g_TIPPREIHEN_nAnzReihenMitTreffern.size()) ? g_TIPPREIHEN_nAnzReihenMitTreffern[h] : 0;
        // A dash means no row reached this rank in a complete result. While the result is
        // incomplete, a 0 stays blank because it may still change.
        row.cells << (n > 0 ? core::Format(n, u"#,##0") : complete ? QStringLiteral("-") : QString());
    }
    // Four columns have no value here but still need a cell, otherwise the date would move out of
    // the last column.
    row.cells << QString() << QString() << QString() << QString() << datum;
    return true;
}

// The count n includes sFirst itself, so 3 selected files read as two further ones. With n below 2
// the name stands alone.
QString selectionText(const QString& sFirst, int n)
{
    if (n == 2)
        return sFirst + QStringLiteral(" und eine weitere Datei");
    if (n > 2)
        return sFirst + QStringLiteral(" und ") + QString::number(n - 1) + QStringLiteral(" weitere Dateien");
    return sFirst;
}

QString deleteCaption(int n)
{
    return n < 2 ? QStringLiteral("Tippdatei löschen") : QString::number(n) + QStringLiteral(" Tippdateien löschen");
}

QString overviewFolder(const QString& sTipp)
{
    // A result equal to the input is taken to mean that the path has no folder part.
    const QString folder = YV_FUNC_sOrdner(sTipp);
    if (!folder.isEmpty() && folder != sTipp)
        return folder;
    // The trailing backslash is needed because overviewRow joins folder and file name without a
    // separator.
    return platform::programFolder() + QStringLiteral("\\Tipps\\") + g_WETTART_sWettartKZ + u'\\';
}

} // namespace tipfiles

bool TIPPUEBERSICHT_FUNC_logSpielanzahl_Prüfen()
{
    // The sum replaces the games number read from the file and stays set when the check fails.
    g_TIPP_iAnzSpiele = g_TIPP_iAnzZweiwege + g_TIPP_iAnzBänke + g_TIPP_iAnzDreiwege;
    if (g_TIPP_iAnzSpiele == g_WETTART_iAnzSpiele)
        return true;
    QStringList z{QString(),
                  QStringLiteral("KELVORA arbeitet zur Zeit mit ") + QString::number(g_WETTART_iAnzSpiele) + QStringLiteral(" Spielen.\r\n"),
                  QStringLiteral("Der gewählte Tipp '") + g_TIPP_sAktTippOhnePfad + u'\'',
                  QStringLiteral("bezieht sich jedoch auf ") + QString::number(g_TIPP_iAnzSpiele) + QStringLiteral(" Spiele!\r\n"),
                  QStringLiteral("Der Tipp kann deswegen nicht geladen werden!")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbFehlerHinweis, QStringLiteral("Tipp kann nicht geladen werden"));
    return false;
}
