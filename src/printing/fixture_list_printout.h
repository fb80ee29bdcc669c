#pragma once
// The fixture-list printout: a fixed-pitch text document of 100 characters a line with
// the header, the match table, the line of sign counts and runs, the prediction sections
// (drawn by the caller) and the footer.
#include <QString>

#include <array>
#include <functional>

namespace platform {
class PrintTarget;
}

namespace printing {

// One game as the fixture-list window shows it.
struct PrintedGame {
    QString countryCode, league, home, away;
    QString weekday, gameDate, kickOffTime; // "XX" weekday: game cancelled
    QString hcp;                             // handicap goal result
    QString score, resultSign;
};

struct FixtureListPrint {
    QString seasonNumber, from, to;
    int gameCount = 13;
    std::array<PrintedGame, 16> games{};
    // Statistics of the option without prediction (results only).
    int c1 = 0, c0 = 0, c2 = 0, wechsel = 0;
    int r1 = 0, r0 = 0, r2 = 0, rV = 0;
};

// Odd weeks print two blanks further right on a larger offset (the pages of a binder).
struct PrintoutPage {
    QString lead, trail;
    double leftTwips = 300;
};
PrintoutPage printoutPage(const QString& seasonNumber);

// Left field (padded, cut at its end) and right field after k blanks (cut to its last w).
QString leftField(const QString& text, int w);
QString rightField(const QString& text, int w, int k);

// The parts of the count line: bold counts and the remark filling 13 (15) characters.
QString countRemark(int c0, int c2, int countsLength);
QString runRemark(int rV, int runsLength);

// One prediction section as the window shows it after the statistics of its kind:
// 1 official tendencies, 2 percentages, 3 bookmaker odds.
struct PredictionSection {
    int kind = 1;
    QString title; // after "¦ "
    struct Row {
        std::array<QString, 3> values; // outcomes 1, 0, 2 as the input grid shows them
        QString a, b, c, kracher, bombe, rf;
    };
    std::array<Row, 16> rows{};
    int hitsA = 0, hitsB = 0, hitsC = 0, wechsel = 0, kracherHits = 0, bombeHits = 0;
    QString baseTip;
    std::array<int, 5> maxRun{}; // 1 A, 2 B, 3 C, 4 V
    QString sum;
    // The limit texts of the surprise lines: tendencies Kracher and Bombe; percentages the
    // Kracher limits of outcomes 2 and 1; odds the Kracher and Bombe limits of outcome 1.
    std::array<QString, 2> limits;
    QString pValue, quoteText; // as printed ("0" without stake)
};

// Evaluation line 1..13 of a section (empty outside).
QString evaluationLine(const PredictionSection& s, int line, const QString& rankOneQuote);

// Prints one section after the count line; kind 1 opens its rows with the prize block lines.
void printPredictionSection(platform::PrintTarget& t, const PrintoutPage& p, const FixtureListPrint& in,
                            const PredictionSection& s, const std::array<QString, 14>& prizeLines, const QString& rankOneQuote);

// Prints the whole document on the target and ends it; `sections` prints the prediction
// sections in between (lead and trail given). False when the document could not be completed.
bool printFixtureList(platform::PrintTarget& t, const FixtureListPrint& in,
                      const std::function<void(platform::PrintTarget&, const PrintoutPage&)>& sections = {});

} // namespace printing
