// The first opening of the win evaluation of a full 15-game tip, as the tip window's part shows
// it: the rows selected, the list file GEWINNREIHEN.TRF written and the grid filled and drawn,
// against writing the same number of bytes in one plain loop, alternately in the same run.
// Each opening runs in a fresh process of its own (this program started with "--opening"), as
// the first one after the program's start: a later one in the same process finds memory that
// the first one faulted in. Without a result every row is listed (229 MB of records); with five
// results most are.
#include "core/bettype_values.h"
#include "core/progress.h"
#include "evaluation/win_evaluation_view.h"
#include "fixtures/fixture_list.h"
#include "tipplan/tip_state.h"

#include "full_plan.h"
#include "sequential_pass.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kGames = 15;

// The times at which the bar reached each twelfth (KV_BENCH_STAGES set: printed to stderr).
class StageClock : public core::Progress {
public:
    StageClock() { clock_.start(); }
    void setValue(int value) override
    {
        if (value != last_)
            marks_.push_back({value, double(clock_.nsecsElapsed()) / 1e9});
        last_ = value;
    }
    void print(double total) const
    {
        double before = 0;
        int from = 0;
        for (const auto& [value, at] : marks_) {
            std::fprintf(stderr, "  twelfths %2d..%2d %8.1f ms\n", from, value, (at - before) * 1e3);
            before = at;
            from = value;
        }
        std::fprintf(stderr, "  after the bar     %8.1f ms\n", (total - before) * 1e3);
    }

private:
    QElapsedTimer clock_;
    std::vector<std::pair<int, double>> marks_;
    int last_ = -1;
};

// One first opening in this process, with the first `results` games decided, in `folder`.
// Prints the seconds it took, the bytes of the list file and the rows listed.
int openOnce(const QString& folder, int results)
{
    g_WETTART_sTippOrdner = folder + QLatin1Char('/');
    g_WETTART_iAnzRaenge = 4;
    bench::fullThreeWayPlan(kGames, [results](int g) {
        g_SPIELPLAN_sTotoKZ[g] = g <= results ? g_WETTART_sTippzeichen[g % 3] : QString();
    });
    g_TIPP_nAnzTippsGespielt = g_TIPP_nAnzKombiTippPlan;
    for (int r = 1; r <= 4; ++r)
        g_SPIELPLAN_dGewinnquote[r] = 10000.0 / (r * r);
    QFile::remove(evaluation::WinEvaluationView::listFilePath());

    evaluation::WinEvaluationView view;
    view.TIPPREIHEN_Tippfelder_Je_Schein_Einlesen(QStringLiteral("12"));
    view.resize(1200, 600);
    view.show();
    QApplication::processEvents();
    StageClock stages;
    view.setProgress(&stages);
    QElapsedTimer t;
    t.start();
    view.TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
    QApplication::processEvents();
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    if (!qEnvironmentVariableIsEmpty("KV_BENCH_STAGES"))
        stages.print(seconds);
    std::printf("%.6f %lld %d\n", seconds, QFile(evaluation::WinEvaluationView::listFilePath()).size(), view.listedRows());
    return 0;
}

struct Opening {
    double seconds = 0;
    long long bytes = 0;
    int rows = 0;
};

Opening openInChild(const QString& program, const QString& folder, int results)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QStringLiteral("--opening"), folder, QString::number(results)});
    Opening o;
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::fprintf(stderr, "the opening in a child process failed\n");
        return o;
    }
    std::sscanf(child.readAllStandardOutput().constData(), "%lf %lld %d", &o.seconds, &o.bytes, &o.rows);
    return o;
}

void compareOpening(const QString& program, const QString& folder, int results)
{
    const std::string name = "first opening of the win evaluation 15 games " + std::to_string(results) + " results";
    if (!bench::wanted(name))
        return;
    const QByteArray plain = (folder + QStringLiteral("/plain.bin")).toLocal8Bit();
    std::vector<double> kernel, pass;
    Opening o;
    for (int round = 0; round < 3; ++round) {
        o = openInChild(program, folder, results);
        kernel.push_back(o.seconds);
        QFile::remove(QString::fromLocal8Bit(plain));
        const auto t0 = std::chrono::steady_clock::now();
        bench::writePlain(plain, o.bytes);
        pass.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::printf("%s: %d rows listed, %lld bytes\n", name.c_str(), o.rows, o.bytes);
    bench::printComparison(name, 3.0, kernel, pass);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--opening"))
        return openOnce(args[2], args[3].toInt());
    QTemporaryDir folder;
    for (const int results : {0, 5})
        compareOpening(QApplication::applicationFilePath(), folder.path(), results);
    return 0;
}
