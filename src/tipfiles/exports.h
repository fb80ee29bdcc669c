#pragma once
// The rows of the current tip as text: TXT and CSV files (dealt out over "-STEP#" files,
// the "-EGO" list), the tip's own NAME.TXT, and the clipboard texts (sign rows and the
// bookmakers' batch bets). Files are Windows-1252 with CR LF.
#include <QString>

namespace tipfiles {

// Lower and upper state code of a menu key and whether code 0 counts as the lower bound.
struct Selection {
    int lower = 0, upper = 0;
    bool playedAsLower = false;
    QString description;
};
Selection selectionOf(const QString& sMenüKey);

// The signs of row r (1..n) with the bet type's symbols, with "," between them on request.
QString signRow(std::ptrdiff_t r, int n, bool comma);

// The five-character stake field of a batch bet ("01.50"); a stake of 100 or more keeps
// every digit ("123.45").
QString batchStake(double stake);

// A target named "..........YVnnX" belongs to a series of up to 72 files "01A" .. "09H" in
// the tips folder: the next file of the series, "-VORHER.TXT" in place of ".TXT", gets
// the lines of every earlier file of the series that exists.
void collectSeries(const QString& sZiel);

} // namespace tipfiles

void TIPPDATEI_Tippreihen_Exportieren(const QString& sZielDatei, const QString& sMenüKey);
void TIPPDATEI_Tippreihen_In_Textdatei_Schreiben(const QString& sDatei, const QString& sMenüKey, int nSchritt,
                                                 int nSchritte);
void TIPPDATEI_Tipptextdatei_Schreiben(const QString& sDatei, const QString& sMenüKey);

void TIPPDATEI_Tippreihen_In_Zwischenablage_Stapelwette();
void TIPPDATEI_Tippreihen_In_Zwischenablage(bool logMitKomma);
