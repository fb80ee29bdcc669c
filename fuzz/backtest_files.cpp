// The back-test's files on any bytes. The first byte chooses the file: the tip's settings with
// [BREVALON] and [SIMULATION] (read as the simulation window shows them), or one of the three
// result files a evaluated week is appended to (tip result file, weighting file, league file).
// Parameters stay in their ranges, damaged lines count in no sum, and a result file either keeps
// its bytes (refused, with a message) or gains exactly one line behind them.
#include "fuzz_target.h"

#include "core/bettype_values.h"
#include "core/program_settings_values.h"
#include "fixtures/prediction_state.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "tools/result_files.h"
#include "tools/simulation_results.h"
#include "tools/simulation_sections.h"

#include <cmath>

namespace {

void backtestFuzzSections(const QString& ini)
{
    for (const tools::BacktestParameters& p : {tools::readRunParameters(ini), tools::readWindowParameters(ini)}) {
        kvfuzz::check(p.levelFrom >= 1 && p.levelFrom <= 7 && p.levelTo >= 1 && p.levelTo <= 7, "levels 1..7");
        kvfuzz::check(p.continueQuestionSeconds >= 0 && p.continueQuestionSeconds <= 99, "question 0..99");
    }
    const QStringList lines = tools::readResultLines(ini);
    const tools::SimulationDisplay d = tools::simulationDisplay(lines);
    kvfuzz::check(d.weekRows == lines.size() && int(d.rows.size()) == d.weekRows + 8, "a row per line and the sum rows");
    for (int damaged : d.damaged)
        for (int rewritten : d.rewritten)
            kvfuzz::check(rewritten != damaged - 1, "a damaged line is not stored back");
}

tools::TipResultInput backtestFuzzInput(const QString& tipPath, int ranks)
{
    tools::TipResultInput in;
    in.tipPath = tipPath;
    in.level = 3;
    in.played = 27;
    in.ranks = ranks;
    for (int k = 1; k <= ranks + 2; ++k) {
        evaluation::HitBalanceRow r;
        r.hitsText = QString::number(k);
        r.quoteText = QStringLiteral("12,50");
        r.winnings = k * 12.5;
        in.balance.total += r.winnings;
        in.balance.rows.push_back(r);
    }
    return in;
}

} // namespace

KV_FUZZ_TARGET(backtest_files)
{
    if (size < 1)
        return 0;
    kvfuzz::useBetType(13);
    g_WETTART_iAnzRaenge = 4;
    const QByteArray bytes = kvfuzz::bytesOf(data + 1, size - 1);
    const int kind = data[0] % 4;
    if (kind == 0) {
        backtestFuzzSections(kvfuzz::putFile(QStringLiteral("TIPPS/DE13/FUZZ.INI"), bytes));
        return 0;
    }
    for (int g = 1; g <= 13; ++g)
        for (int o = 0; o <= 2; ++o)
            fixtures::g_prediction.vvQuote[1][g][o] = 2.0 + o;
    const QString tip = kvfuzz::folder() + QStringLiteral("/TIPPS/DE13/20260314WOCHE.TIPP");
    const int ranks = 1 + data[0] / 4 % 7;
    const tools::TipResultInput in = backtestFuzzInput(tip, ranks);
    QString file;
    tools::TipResultWrite written = tools::TipResultWrite::NotEvaluable;
    // Equal weightings mean no weighting range: the tip result file.
    g_ZK_dPrognoseGewichtung[1] = 1.0;
    g_ZK_dPrognoseGewichtung[2] = kind == 2 ? 2.0 : 1.0;
    if (kind == 3) {
        file = kvfuzz::putFile(QStringLiteral("TIPPS/DE13/20260314WOCHE-LIGA.TEST"), bytes);
        tools::LeagueResultInput league;
        league.tip = in;
        written = tools::TESTDATEI_Ligazeile_Schreiben(league);
    } else {
        file = kvfuzz::putFile(kind == 1 ? QStringLiteral("TIPPS/DE13/WOCHE.TEST") : QStringLiteral("TIPPS/DE13/20260314WOCHE.TEST"),
                               bytes);
        written = tools::TESTDATEI_Ergebnis_Schreiben(in);
        if (kind == 1) {
            const std::optional<std::array<double, 8>> sums = tools::tipResultSums(platform::fromCp1252(bytes), ranks);
            kvfuzz::check(sums.has_value() == (written != tools::TipResultWrite::SumsUnreadable), "refused exactly without sums");
            if (sums)
                for (double s : *sums)
                    kvfuzz::check(std::isfinite(s), "sums are numbers");
        }
    }
    const QByteArray after = platform::readFileAs(file, platform::FileKind::Any).bytes;
    if (written != tools::TipResultWrite::Written) {
        kvfuzz::check(after == bytes, "a refused file keeps its bytes");
        return 0;
    }
    kvfuzz::check(after.startsWith(bytes) && after.endsWith("\r\n"), "the old bytes stay in front");
    const QByteArray added = after.mid(bytes.size());
    kvfuzz::check(added.count("\r\n") <= 2, "one line added");
    return 0;
}
