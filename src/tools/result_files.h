#pragma once
// The result files of an evaluated tip. The tip result file: one line per evaluated tip with
// quotes, hits, winnings, cost and the running balances over all lines of the file (S0) and per
// odds level 1..7 (S1..S7); all tips whose names differ only in their first 8 characters write
// into one file. The weighting file: the random reduction's settings and the rows per hit count.
// The league file: one line per event with the official winners and the league kind.
#include "evaluation/hit_balance.h"

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <set>

namespace tools {

// What a line is made of: the hit balance of the win evaluation and the tip's figures.
struct TipResultInput {
    QString tipPath;        // upper case, ending ".TIPP"
    int level = 0;         // odds level of the event, 1..7
    int played = 0;       // played rows P
    int ranks = 4;         // prize ranks n
    evaluation::HitBalance balance;
};

// A figure of a result line or of the hit balance ("1.234,50"); 0 when the text holds no number.
double resultFigure(const QString& text);

// The file of a tip: its folder and its name without the first 8 characters, ".TEST" for ".TIPP"
// (the whole name when nothing would be left of it).
QString tipResultFile(const QString& sTippMitPfad);
// Cost of P rows: 0,50 a row plus 0,35 per started slip of 12 rows.
double tipResultCost(int nGespielt);
// S0..S7 from the last line of the file's text; none when that line does not hold them.
std::optional<std::array<double, 8>> tipResultSums(const QString& sInhalt, int ranks);
// The line with the sums after adding this tip's balance.
QString tipResultLine(const TipResultInput& in, std::array<double, 8>& sums);

enum class TipResultWrite { Written, NotEvaluable, SumsUnreadable, WriteFailed };

// The result files of a run that appends many lines: each file is read once, grows in memory
// and is written once at commit(), with the bytes the appends one by one would have left.
// Rewriting a file whole for every line made a long run's writing grow with the square of it.
class ResultFileBatch {
public:
    ResultFileBatch() = default;
    ~ResultFileBatch(); // commits unless commit() was called
    ResultFileBatch(const ResultFileBatch&) = delete;
    ResultFileBatch& operator=(const ResultFileBatch&) = delete;
    // Writes every grown file; false (and told) when one of them could not be written. The
    // files stay open for further lines.
    bool commit();
    // The file's text: as read at its first use, with the lines appended since.
    QString& text(const QString& file);
    void grown(const QString& file)
    {
        grown_.insert(file);
        ++pending_[file];
    }
    // A line the file did not take, and why; the run tells them all at its end, since its
    // silent mode swallows the box each refusal shows.
    void missed(const QString& file, const QString& reason, int lines = 1) { missed_[{file, reason}] += lines; }
    // Lines not written, by file and reason.
    const std::map<std::pair<QString, QString>, int>& misses() const { return missed_; }

private:
    std::map<QString, QString> texts_;
    std::set<QString> grown_;
    std::map<QString, int> pending_; // lines appended since the last commit, by file
    std::map<std::pair<QString, QString>, int> missed_;
};

// Appends the tip's line (only for an event with an odds level and complete odds). A file whose
// last line gives no running balances is left alone: new sums from 0 would be wrong for ever.
// With a batch the line reaches the file at the batch's commit.
TipResultWrite TESTDATEI_Tippzeile_Schreiben(const TipResultInput& in, ResultFileBatch* batch = nullptr);

// The weighting file beside the tip (".TEST" for ".TIPP").
QString weightingResultFile(const QString& sTippMitPfad);
// The line of the weighting file: minimum difference, weighting, deviation, the hits of the
// prize ranks and the next level, and the hit score when the counted rows equal the played ones.
QString weightingResultLine(const TipResultInput& in, int iMindestdifferenz, double dGewichtung, double dAbweichung);

// The league file beside the tip ("-LIGA.TEST" for ".TIPP").
QString leagueResultFile(const QString& sTippMitPfad);
struct LeagueResultInput {
    TipResultInput tip;
    QString endDate;               // end date of the event
    QString weekYear;              // the event's week and year as the tip window shows it
    QString game3League;           // league text of game 3
    std::array<double, 8> winners{}; // official winners per rank 1..7
};
// "EM ;", "WM ;", "BL ;" or "DIV;" for the league text of game 3.
QString leagueKind(const QString& sLigaSpiel3);
QString leagueResultLine(const LeagueResultInput& in);

// Appends the weighting line while the weighting range of the program settings is open, else the
// tip result line.
TipResultWrite TESTDATEI_Ergebnis_Schreiben(const TipResultInput& in, ResultFileBatch* batch = nullptr);
TipResultWrite TESTDATEI_Ligazeile_Schreiben(const LeagueResultInput& in, ResultFileBatch* batch = nullptr);

} // namespace tools
