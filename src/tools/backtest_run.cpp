#include "tools/backtest_run.h"

#include "bettypes/master_file.h"
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "evaluation/fixture_archive.h"
#include "evaluation/hit_balance.h"
#include "filters/pipeline.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/thread_pool.h"
#include "platform/profile_file.h"
#include "predictions/plan_transfer.h"
#include "predictions/prediction_tables.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_state.h"
#include "tools/result_files.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace tools {

namespace {

// Clears the silent mode when the run ends, by any way out: left on, every later question of
// the program would be answered Yes unseen.
struct BacktestSilentOff {
    ~BacktestSilentOff() { coreState.g_YV_logKeineMeldungen = false; }
};

QString backtestTipIni()
{
    QString s = g_TIPP_sAktTippMitPfad;
    if (s.endsWith(QLatin1String(".TIPP"), Qt::CaseInsensitive))
        s.chop(5);
    return s + QStringLiteral(".INI");
}

bool backtestDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// What the run left out and why; told once at its end.
struct BacktestLeftOut {
    int inSpan = 0, withoutLevel = 0;
    QStringList unrated;       // "year/week" of lists without all results or quotes
    QStringList damaged;       // "year/week: reason" of lists skipped unread
    QStringList levelDamaged;  // "year/week (file)" of lists whose level is none of the classes
    QString firstBeyondLimit;  // "year/week" of the first week no line was left for
    int lineLimit = kBacktestLineLimit;
    std::map<std::pair<QString, QString>, int> resultLinesMissed; // by result file and reason
};

QString backtestFirstFive(const QStringList& weeks)
{
    return QStringList(weeks.mid(0, 5)).join(QStringLiteral(", ")) + (weeks.size() > 5 ? QStringLiteral(", ...") : QString());
}

// How a run ended; the closing message names it.
enum class BacktestEnd { Through, AnsweredNo, TipWindowClosed, PlanEmpty, FileRefused, LineLimit, Failed };

struct BacktestOutcome {
    BacktestEnd end = BacktestEnd::Through;
    QString detail;     // the file refused, the fault
    int written = 0;
    int notReached = 0; // weeks of the span the run stopped before
    BacktestLeftOut leftOut;
};

QString backtestEndText(const BacktestOutcome& o)
{
    switch (o.end) {
    case BacktestEnd::Through:
        return QStringLiteral("Die Simulation ist abgeschlossen: alle Spielpläne des gewählten Zeitraums wurden durchlaufen.");
    case BacktestEnd::AnsweredNo:
        return QStringLiteral("Die Simulation wurde mit 'Nein' bei 'Simulation fortführen' beendet.");
    case BacktestEnd::TipWindowClosed:
        return QStringLiteral("Die Simulation wurde beendet, weil das Tipp-Fenster geschlossen werden sollte.\r\n"
                              "Es zeigt wieder den gespeicherten Tipp und kann jetzt geschlossen werden.");
    case BacktestEnd::PlanEmpty:
        return QStringLiteral("Die Simulation wurde beendet: der Tipp-Plan ist leer, so dass keine Tippreihen entstehen.\r\n"
                              "Legen Sie im 'Tipp-Plan' des Tipp-Fensters Bänke, Zweiwege oder Dreiwege fest.");
    case BacktestEnd::FileRefused:
        return QStringLiteral("Die Simulation wurde beendet: die Ergebnisse konnten nicht vollständig in\r\n")
               + platform::displayPath(o.detail) + QStringLiteral("\r\ngespeichert werden.");
    case BacktestEnd::LineLimit:
        return QStringLiteral("Die Simulation endet nach %1 Wochen: mehr Ergebniszeilen fasst der Tipp nicht.\r\n")
                   .arg(core::Format(o.leftOut.lineLimit, u"#,##0"))
               + QStringLiteral("Nicht mehr ausgewertet ab ") + o.leftOut.firstBeyondLimit
               + QStringLiteral(". Wählen Sie einen kürzeren Zeitraum.");
    case BacktestEnd::Failed:
        return QStringLiteral("Die Simulation wurde durch einen Fehler beendet: ") + o.detail;
    }
    return QString();
}

// The closing message of every started run: how it ended, how many weeks were written and
// skipped, and what the run left out (lists without an odds level, damaged lists, lists it
// could not rate, lines of the result files not written).
void backtestTellEnd(const BacktestOutcome& o)
{
    const BacktestLeftOut& l = o.leftOut;
    const int skipped = l.withoutLevel + int(l.unrated.size()) + int(l.damaged.size()) + int(l.levelDamaged.size());
    QStringList z{backtestEndText(o), QString()};
    z << QStringLiteral("Geschriebene Wochen: %1, übersprungene Wochen: %2.").arg(o.written).arg(skipped);
    if (o.notReached > 0)
        z << QStringLiteral("Nicht mehr durchlaufen: %1 Spielpläne.").arg(o.notReached);
    if (l.inSpan == 0)
        z << QStringLiteral("Im gewählten Zeitraum liegt kein archivierter Spielplan der Wettart ") + g_WETTART_sWettartKZ +
                 QStringLiteral(".");
    else if (skipped > 0 || o.written == 0)
        z << QStringLiteral("Ausgewertet: %1 von %2 archivierten Spielplänen im gewählten Zeitraum.").arg(o.written).arg(l.inSpan);
    if (l.withoutLevel > 0)
        z << QString() << QStringLiteral("%1 Spielpläne haben kein Quotenniveau und wurden übergangen. Das Quotenniveau")
                              .arg(l.withoutLevel)
          << QStringLiteral("errechnet 'Errechnung Quotenniveau' im Spielplan-Fenster (Menü 'Spielpläne').");
    if (!l.unrated.isEmpty()) {
        z << QString() << QStringLiteral("%1 Spielpläne ohne alle Ergebnisse oder ohne Gewinnquoten konnten nicht bewertet")
                              .arg(l.unrated.size())
          << QStringLiteral("werden: ") + backtestFirstFive(l.unrated);
        z << QStringLiteral("Tragen Sie Ergebnisse und Gewinnquoten im Spielplan-Fenster nach.");
    }
    if (!l.damaged.isEmpty()) {
        z << QString() << QStringLiteral("%1 Spielpläne sind beschädigt und wurden übersprungen:").arg(l.damaged.size());
        z << l.damaged.mid(0, 10);
        if (l.damaged.size() > 10)
            z << QStringLiteral("...");
    }
    if (!l.levelDamaged.isEmpty()) {
        z << QString() << fixtures::oddsLevelDamageText() + u':';
        z << l.levelDamaged.mid(0, 10);
        if (l.levelDamaged.size() > 10)
            z << QStringLiteral("...");
    }
    if (!l.resultLinesMissed.empty()) {
        int lines = 0;
        for (const auto& [fileAndReason, n] : l.resultLinesMissed)
            lines += n;
        z << QString() << QStringLiteral("%1 Zeilen der Ergebnisdateien wurden nicht geschrieben:").arg(lines);
        for (const auto& [fileAndReason, n] : l.resultLinesMissed)
            z << QStringLiteral("%1 in %2: %3").arg(n).arg(platform::displayPath(fileAndReason.first), fileAndReason.second);
    }
    const bool fault = o.end == BacktestEnd::Failed || o.end == BacktestEnd::FileRefused || o.end == BacktestEnd::PlanEmpty;
    yvMsgBoxText(z.join(QStringLiteral("\r\n")), fault ? vbExclamation : vbInformation, QStringLiteral("Simulation"));
}

} // namespace

bool backtestWeekOfName(const QString& sDateiname, const QString& sWettartKZ, int& year, int& week)
{
    // "<code>-SPIELPLAN-" comes before the year, "-" between year and week.
    const qsizetype at = sWettartKZ.size() + 11;
    const QString y = sDateiname.mid(at, 4), w = sDateiname.mid(at + 5, 2);
    if (!backtestDigits(y) || !backtestDigits(w))
        return false;
    year = y.toInt();
    week = w.toInt();
    return true;
}

std::vector<BacktestWeek> backtestWeeks(const BacktestParameters& p, int* inSpan, int* withoutLevel)
{
    std::vector<BacktestWeek> out;
    int spanCount = 0, levelMissing = 0;
    const QString code = g_WETTART_sWettartKZ;
    const QStringList names = platform::listEntries(g_WETTART_sSpielplanOrdner, code + QStringLiteral("*.INI"));
    const long from = long(p.fromYear) * 100 + p.fromWeek, to = long(p.toYear) * 100 + p.toWeek;
    QStringList inside;
    for (const QString& name : names) {
        int jahr = 0, woche = 0;
        if (!backtestWeekOfName(name, code, jahr, woche))
            continue;
        const long at = long(jahr) * 100 + woche;
        if (at >= from && at <= to)
            inside << name;
    }
    spanCount = int(inside.size());
    // The stored levels are read side by side on the pool; a value the INI layer would clean
    // and write back (or tell as no number) is read through it, here.
    std::vector<QString> local;
    for (const QString& name : inside)
        local.push_back(platform::resolvePath(g_WETTART_sSpielplanOrdner + name));
    std::vector<std::optional<QString>> stored(local.size());
    const bool pending = platform::profileBatchOpen(); // a list changed in memory only is read from there
    if (!pending)
        platform::parallelRanges(local.size(), 8, [&](std::size_t b, std::size_t e, int) {
            for (std::size_t i = b; i < e; ++i)
                if (const platform::FileRead bytes = platform::readLocalFileAs(local[i], platform::FileKind::Settings); bytes.ok())
                    stored[i] = platform::ProfileText(bytes.bytes).get(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Quotenniveau"),
                                                                  QStringLiteral("0"));
        });
    for (qsizetype i = 0; i < inside.size(); ++i) {
        const QString& name = inside[i];
        const std::optional<QString>& raw = stored[std::size_t(i)];
        const bool plain = raw && !raw->contains(u'.') && !raw->contains(u'\'') && !raw->contains(u',')
                           && std::fabs(core::Val(*raw)) <= 32767.0;
        const int niveau = plain ? YV_FUNC_iCIntOhneFehler(*raw)
                                 : INI_FUNC_iGetInteger(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Quotenniveau"), 0,
                                                        g_WETTART_sSpielplanOrdner + name);
        const bool damaged = fixtures::oddsLevelDamaged(niveau);
        if (!damaged && (niveau < p.levelFrom || niveau > p.levelTo)) {
            levelMissing += niveau == 0;
            continue;
        }
        const qsizetype at4 = code.size() + 11;
        out.push_back({name, name.mid(at4, 4), name.mid(at4 + 5, 2), niveau, damaged});
    }
    if (inSpan)
        *inSpan = spanCount;
    if (withoutLevel)
        *withoutLevel = levelMissing;
    return out;
}

QString backtestWeekDamage(const platform::FileRead& bytes)
{
    if (!bytes.ok())
        return QStringLiteral("nicht lesbar");
    const platform::ProfileText text(bytes.bytes);
    const auto key = [&](const QString& k) { return text.get(bettypes::kSpielplan, k, QString()); };
    if (key(QStringLiteral("VA Kennung")).trimmed().isEmpty())
        return QStringLiteral("ohne Veranstaltungskennung");
    const int n = std::clamp(g_WETTART_iAnzSpiele, 0, 15), R = std::clamp(g_WETTART_iAnzRaenge, 0, 7);
    const QString results = key(QStringLiteral("Toto-Kennziffer"));
    if (!results.isEmpty()) {
        const QStringList f = results.split(u';');
        if (f.size() <= n)
            return QStringLiteral("Ergebniszeile abgeschnitten");
        for (int g = 1; g <= n; ++g) {
            const QString sign = f[g].trimmed();
            if (!sign.isEmpty() && sign != g_WETTART_sTippzeichen[0] && sign != g_WETTART_sTippzeichen[1]
                && sign != g_WETTART_sTippzeichen[2])
                return QStringLiteral("Ergebnis von Spiel %1 ist \"%2\"").arg(g).arg(sign.left(12));
        }
    }
    for (const QString& k : {QStringLiteral("Gewinnquoten"), QStringLiteral("Anzahl Gewinner")}) {
        const QString line = key(k);
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(u';');
        if (f.size() <= R)
            return QStringLiteral("Zeile \"%1\" abgeschnitten").arg(k);
        for (int r = 1; r <= R; ++r) {
            const QString v = f[r].trimmed();
            const std::optional<double> x = core::parseInForce(v);
            if (!v.isEmpty() && (!x || !std::isfinite(*x) || *x < 0))
                return QStringLiteral("%1 Rang %2 ist keine Zahl: \"%3\"").arg(k).arg(r).arg(v.left(12));
        }
    }
    return QString();
}

QString backtestWeekDamage(const QString& sDatei) { return backtestWeekDamage(platform::readFileAs(sDatei, platform::FileKind::Settings)); }

std::vector<BacktestPreparedWeek> backtestPrepareWeeks(const std::vector<BacktestWeek>& weeks, std::size_t begin, std::size_t end)
{
    end = std::min(end, weeks.size());
    begin = std::min(begin, end);
    // Names are resolved and the program's settings taken here: the resolver keeps a cache,
    // the workers read nothing shared but the bet type.
    std::vector<QString> local;
    for (std::size_t i = begin; i < end; ++i)
        local.push_back(platform::resolvePath(g_WETTART_sSpielplanOrdner + weeks[i].file));
    const int games = predictions::games();
    const bool rounding = g_PROGNOSE_logWQRundung;
    std::vector<BacktestPreparedWeek> out(end - begin);
    platform::parallelRanges(out.size(), 1, [&](std::size_t b, std::size_t e, int) {
        for (std::size_t i = b; i < e; ++i) {
            const platform::FileRead bytes = platform::readLocalFileAs(local[i], platform::FileKind::Settings);
            out[i].damage = backtestWeekDamage(bytes);
            if (out[i].damage.isEmpty())
                out[i].predictions = predictions::preparePredictions(bytes.bytes, games, rounding);
        }
    });
    return out;
}

bool backtestWeekRateable(const BacktestEvaluation& e)
{
    if (e.balance.open > 0)
        return false;
    for (int k = 1; k <= g_WETTART_iAnzRaenge && k <= 7; ++k)
        if (g_SPIELPLAN_dGewinnquote[k] > 0)
            return true;
    return false;
}

void backtestLoadWeek(const QString& sDatei, const predictions::PreparedPredictions* prepared)
{
    SilentMessages silent;
    evaluation::ArchiveWindow a;
    a.sEventId = g_SPIELPLAN_sVAKennung;
    a.sSimulationDatei = sDatei;
    a.prepared = prepared;
    a.transferPrognosisToPlan = [] {
        // The window's transfer asks whether the rows stay; silently that is Yes.
        g_PROGNOSE_logOhneTippreihenÜbertragung = true;
        PROGNOSE_Prognose_Auf_Tippplan_Übertragen();
        g_PROGNOSE_logOhneTippreihenÜbertragung = false;
    };
    bool cancelled = false;
    evaluation::SPIELPLAN_Tipp_Spielplan_Mit_Archiv_Abgleichen(a, 12, false, cancelled);
}

bool backtestCreateTip(const filters::RunContext& context)
{
    SilentMessages silent;
    if (filters::planIsEmpty())
        return false;
    TIPPPLAN_Leere_Spiele_Mit_Bank_Füllen();
    // The question whether the whole creation shall run again is answered Yes: from the plan on.
    FILTERUNG_FUNC_logTippZurücksetzenAb(context, QStringLiteral("TP"));
    TIPP_Gesamt_Filterung_Durchführen(context);
    return true;
}

BacktestEvaluation backtestEvaluate()
{
    BacktestEvaluation e;
    e.created = true;
    e.played = g_TIPP_nAnzTippsGespielt;
    const evaluation::HitBalance b = evaluation::computeHitBalance(6, g_TIPP_dEinsatzJeTipp, evaluation::fromFixtureList(), false);
    const int R = std::max(0, g_WETTART_iAnzRaenge);
    for (int k = 1; k <= R && k <= int(b.rows.size()); ++k) {
        const evaluation::HitBalanceRow& r = b.rows[std::size_t(k - 1)];
        e.hits.push_back(b.empty ? 0 : b.counts[std::size_t(r.hits)]);
        e.winnings.push_back(r.winnings);
    }
    e.total = b.total;
    e.balance = b;
    return e;
}

void backtestWriteResultFiles(const BacktestEvaluation& e, ResultFileBatch* batch)
{
    tools::LeagueResultInput in;
    in.tip.tipPath = g_TIPP_sAktTippMitPfad;
    in.tip.level = g_SPIELPLAN_iQuotenniveau[0];
    in.tip.played = e.played;
    in.tip.ranks = g_WETTART_iAnzRaenge;
    in.tip.balance = e.balance;
    in.endDate = g_SPIELPLAN_sVAEndeDatum;
    in.weekYear = g_SPIELPLAN_sVAKennung;
    in.game3League = g_SPIELPLAN_sBemerkungen[3];
    for (int k = 1; k <= 7; ++k)
        in.winners[std::size_t(k)] = g_SPIELPLAN_dAnzGewinner[k];
    TESTDATEI_Ergebnis_Schreiben(in.tip, batch);
    TESTDATEI_Ligazeile_Schreiben(in, batch);
}

namespace {

// One run over the span, from the parameters the simulation window stored; the silent mode is
// on when it begins and off when it returns, however the run ended.
BacktestOutcome backtestRunWeeks(const BacktestHooks& hooks, int lineLimit)
{
    BacktestOutcome o;
    const QString ini = backtestTipIni();
    // Lines of an earlier run left in place would mix with this run's.
    if (!clearResultLines(ini)) {
        coreState.g_YV_logKeineMeldungen = false;
        o.end = BacktestEnd::FileRefused;
        o.detail = ini;
        return o;
    }
    const BacktestParameters p = readRunParameters(ini);
    g_SPIELPLAN_iQuotenkorrektur = hooks.oddsCorrectionChecked && hooks.oddsCorrectionChecked() ? 1 : 0;
    BacktestLeftOut& leftOut = o.leftOut;
    leftOut.lineLimit = std::min(lineLimit, kBacktestLineLimit);
    const std::vector<BacktestWeek> weeks = backtestWeeks(p, &leftOut.inSpan, &leftOut.withoutLevel);
    // What a week takes of its list alone is prepared on the pool, a year of weeks ahead; only
    // the ranking and the transfer carry over from week to week.
    constexpr std::size_t kAhead = 52;
    std::vector<BacktestPreparedWeek> prepared;
    QStringList& unrated = leftOut.unrated;
    int& written = o.written;
    // The lines reach the disk a year of weeks at a time (and before each continue question):
    // one write of the tip's settings per line made the writing cost more than the replay.
    // The result files grow in memory and are written at the same moments.
    std::optional<platform::ProfileWriteBatch> batch;
    batch.emplace();
    ResultFileBatch resultFiles;
    const auto stop = [&](BacktestEnd end, std::size_t at, QString detail = QString()) {
        o.end = end;
        o.detail = std::move(detail);
        o.notReached = int(weeks.size() - at);
    };
    for (std::size_t at = 0; at < weeks.size(); ++at) {
        const BacktestWeek& w = weeks[at];
        if (!g_YV_logKeineMeldungen) {
            stop(BacktestEnd::AnsweredNo, at);
            break;
        }
        if (hooks.stopWanted && hooks.stopWanted()) {
            stop(BacktestEnd::TipWindowClosed, at);
            break;
        }
        if (written >= leftOut.lineLimit) {
            leftOut.firstBeyondLimit = w.year + u'/' + w.week;
            stop(BacktestEnd::LineLimit, at);
            break;
        }
        try {
            if (at % kAhead == 0)
                prepared = backtestPrepareWeeks(weeks, at, at + kAhead);
            const BacktestPreparedWeek& ahead = prepared[at % kAhead];
            if (w.levelDamaged) {
                leftOut.levelDamaged << w.year + u'/' + w.week + QStringLiteral(" (") + w.file + u')';
                continue;
            }
            if (!ahead.damage.isEmpty()) {
                leftOut.damaged << w.year + u'/' + w.week + QStringLiteral(" (") + w.file + QStringLiteral("): ") + ahead.damage;
                continue;
            }
            {
                // The week's list is looked for on the disk once, not at each of its keys.
                platform::ProfileReadScope listRead;
                backtestLoadWeek(w.file, &ahead.predictions);
            }
            if (!backtestCreateTip(hooks.runContext ? hooks.runContext() : filters::noContext())) {
                stop(BacktestEnd::PlanEmpty, at);
                break;
            }
            g_SPIELPLAN_iQuotenkorrektur = p.oddsCorrection ? 1 : 0;
            const BacktestEvaluation e = backtestEvaluate();
            // A week without all results or without quotes would stand as a week of no winnings.
            if (!backtestWeekRateable(e)) {
                unrated << w.year + u'/' + w.week;
                continue;
            }
            // The week has just been evaluated: the moment the result files describe.
            backtestWriteResultFiles(e, &resultFiles);
            WeekResult r;
            r.year = w.year;
            r.week = w.week;
            r.level = w.level;
            r.hits = e.hits;
            r.winnings = e.winnings;
            r.cost = weekCost(e.played, p.feeInForce());
            if (!writeResultLine(written + 1, resultLine(r), ini)) {
                stop(BacktestEnd::FileRefused, at, ini);
                break;
            }
            ++written;
            if (written % 52 == 0 || p.continueQuestionSeconds != 0) {
                if (!batch->commit()) {
                    stop(BacktestEnd::FileRefused, at + 1, ini);
                    break;
                }
                if (!resultFiles.commit()) {
                    const auto& missed = resultFiles.misses();
                    stop(BacktestEnd::FileRefused, at + 1, missed.empty() ? ini : missed.begin()->first.first);
                    break;
                }
                batch.emplace();
            }
            if (hooks.weekDone)
                hooks.weekDone(w);
        } catch (const std::exception& fault) {
            stop(BacktestEnd::Failed, at, QString::fromLocal8Bit(fault.what()));
            break;
        }
        if (p.continueQuestionSeconds != 0) {
            coreState.g_YV_logKeineMeldungen = false;
            const int answer = yvMsgBoxText(QStringLiteral("Simulation fortführen"), vbYesNo, QStringLiteral("Abbruch-Möglichkeit"),
                                            QString(), 0, 0, QString(), -2, p.continueQuestionSeconds == 99 ? 0 : p.continueQuestionSeconds);
            coreState.g_YV_logKeineMeldungen = answer != vbNo;
        }
    }
    coreState.g_YV_logKeineMeldungen = false;
    {
        // Its own box per failed file would come on top of the closing message, which names them.
        SilentMessages told;
        resultFiles.commit();
    }
    leftOut.resultLinesMissed = resultFiles.misses();
    if (!batch->commit() && o.end != BacktestEnd::FileRefused) {
        o.end = BacktestEnd::FileRefused;
        o.detail = ini;
    }
    batch.reset();
    return o;
}

} // namespace

int SIMULATION_Wochen_Durchlaufen(const BacktestHooks& hooks, int lineLimit)
{
    BacktestSilentOff silentOff;
    int written = -1;
    // The simulation window comes back after every run with its results; a start given there
    // runs again, from the tip as stored.
    for (;;) {
        coreState.g_YV_logKeineMeldungen = false;
        if (hooks.showSimulationWindow)
            hooks.showSimulationWindow();
        if (!g_YV_logKeineMeldungen)
            return written;
        if (hooks.tipStored) {
            // Asked in the open: the start has switched the silent mode on.
            SilentMessages loud(false);
            if (!hooks.tipStored()) {
                loud.end();
                coreState.g_YV_logKeineMeldungen = false;
                yvMsgBoxText(QStringLiteral("Die Simulation wurde nicht gestartet: der Tipp ist nicht gespeichert.\r\n"
                                            "Geschriebene Wochen: 0, übersprungene Wochen: 0."),
                             vbInformation, QStringLiteral("Simulation"));
                continue;
            }
        }
        const BacktestOutcome o = backtestRunWeeks(hooks, lineLimit);
        written = o.written;
        // The window reads its tip back before anything is shown: the run left the list, rows
        // and evaluation of its last week in memory.
        if (hooks.restoreTip)
            hooks.restoreTip();
        backtestTellEnd(o);
    }
}

} // namespace tools
