/*
 * Builds the lines of the base filter by counting how often the weeks of the archive show each
 * pattern of the classes 0, 1 and 2, for pattern lengths 1 to 9. A full run picks the weeks by
 * odds level and favourite sum and writes their hit classes to the selection file, which every
 * length then reads back and counts. At each length the three possible next classes of a pattern
 * are taken, joined, dropped or left open, and only open patterns are split further at the next
 * length. The run object carries the marks of settled patterns, the line count and the list lines,
 * so it must be started once and then taken through the lengths in ascending order. The finished
 * lines go to the global line array, the filter list file and, when an ini file is named, its
 * section [BASIS].
 */
#include "tools/base_filter.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/print_target.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/tipfiles_state.h"

#include <algorithm>
#include <memory>

namespace tools {

namespace {

// Both the output order and the slot order of the decisions: slot 0 belongs to class 1, slot 1 to
// class 0, slot 2 to class 2.
constexpr int kBaseClassDigits[3] = {1, 0, 2}; // enumeration order of the classes

// Gives 1 for k = 0, so that length 1 still has exactly one prefix, the empty one.
int basePower3(int k)
{
    int p = 1;
    while (k-- > 0)
        p *= 3;
    return p;
}

// The lines of a text file without the empty end after the last line break; nothing when
// the file cannot be read.
std::optional<QStringList> baseReadLines(const QString& path)
{
    if (!platform::fileExists(path))
        return std::nullopt;
    const platform::TextRead text = platform::readCp1252File(path);
    if (!text.ok())
        return std::nullopt;
    // Removing every carriage return first lets files with either line ending split alike. An
    // empty file gives an empty list, which callers can tell from an unreadable one.
    QStringList lines = QString(text.text).remove(u'\r').split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A number read from a file: the German notation first, else the plain reading.
double baseNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (const auto v = core::parseInForce(t))
        return *v;
    return core::Val(t);
}

// Counts each line of the file into the cell of its first d class digits (a missing
// character counts as 0). Lines that are empty or hold another character there are no week.
void baseCountFile(const QString& path, int d, std::vector<int>& cells)
{
    // An unreadable file leaves the cells as they are, so its counts stay 0 and the run goes on.
    const auto lines = baseReadLines(path);
    if (!lines)
        return;
    for (const QString& line : *lines) {
        if (line.trimmed().isEmpty())
            continue;
        int index = 0;
        bool valid = true;
        for (int k = 0; k < d && valid; ++k) {
            const QChar c = k < line.size() ? line[k] : u'0';
            valid = c == u'0' || c == u'1' || c == u'2';
            // The digits form a base-3 number with the first position highest: "102" gives
            // (1*3+0)*3+2 = 11. Three neighbouring cells therefore share a prefix, which the level
            // build relies on.
            index = index * 3 + (valid ? c.digitValue() : 0);
        }
        if (valid)
            ++cells[std::size_t(index)];
    }
}

// An open class gives an empty text, so its decision column on the printout stays blank.
QString baseDecisionText(BaseDecision d)
{
    switch (d) {
    case BaseDecision::Take:
        return QStringLiteral("nehmen");
    case BaseDecision::Drop:
        return QStringLiteral("nicht nehmen");
    case BaseDecision::Join:
        return QStringLiteral("zusammen");
    case BaseDecision::None:
        break;
    }
    return QString();
}

// A number wider than the field is not cut, it only pushes the columns after it to the right.
QString baseRightAligned(int value, int width)
{
    return QString::number(value).rightJustified(width, u' ');
}

// One line of pattern length d: the prefix digits, the decided class at d, empty fields after.
void baseEmitLine(BaseFilterRun& run, int d, const std::vector<int>& prefix, const QString& decided, int targetRows)
{
    // Past this limit a pattern gets no line, but the caller has already marked it, so it still
    // counts as settled for the longer lengths.
    if (run.lineCount >= 999)
        return; // [BASIS] keys have three digits
    QStringList fields{QString::number(run.minDiff[std::size_t(d)]), QString::number(targetRows)};
    // Every line has eleven fields whatever its length. With d = 3, prefix 1,0, a joined decision,
    // difference 5 and target 81 it reads "5;81;1;0;V;;;;;;".
    for (int k = 1; k <= 9; ++k)
        fields << (k < d ? QString::number(prefix[std::size_t(k - 1)]) : k == d ? decided : QString());
    ++run.lineCount;
    const QString line = fields.join(u';');
    // Lines are stored from index 1, the same number that leads the line in the list file.
    g_BASISFILTER_sBasiszeilen[std::size_t(run.lineCount)] = line;
    run.listLines << QString::number(run.lineCount) + u';' + line;
}

void baseTellUnwritten(const QString& path)
{
    yvMsgBoxText(QStringLiteral("Die Datei ") + platform::displayPath(path) + QStringLiteral(" kann nicht geschrieben werden."),
                 vbOKOnly | vbExclamation, QStringLiteral("Basisfilter"));
}

} // namespace

// Must run before the first length, as it sizes the marks to 3^k cells for each length k. Half and
// third are rounded to the nearest whole number: 80 hits give 40 and 27, 81 hits give 41 and 27.
void BaseFilterRun::start(int t)
{
    hits = t;
    half = int(core::Int(t / 2.0 + 0.5));
    third = int(core::Int(t / 3.0 + 0.5));
    lineCount = 0;
    listLines.clear();
    for (int k = 1; k <= 9; ++k)
        marks[std::size_t(k)].assign(std::size_t(basePower3(k)), 0);
}

// Evens out counts that rise from A to B to C, moving weeks towards A and keeping their total; an
// odd week goes to the earlier class. 10, 20, 30 first becomes 10, 25, 25 and then 18, 17, 25, so
// one call need not leave the counts in falling order.
void baseSmoothCounts(int& nA, int& nB, int& nC)
{
    if (nC > nB) {
        const int s = nB + nC;
        nC = s / 2;
        nB = s - nC;
    }
    if (nB > nA) {
        const int s = nA + nB;
        nB = s / 2;
        nA = s - nB;
    }
}

// Judges the three classes after one prefix from their counts: nA for class 1, nB for class 0, nC
// for class 2. It changes nothing in the run; marking and writing lines is left to the caller.
BaseDecisions baseLevelDecisions(const BaseFilterRun& run, int d, int nA, int nB, int nC)
{
    BaseDecisions r;
    auto& dec = r.dec;
    const int bc = nB + nC;
    const double third = run.third;
    if (!run.oldMethod) {
        r.targetRows = run.blocks81[std::size_t(d)] * run.blockSize;
        // A class holding more than half the hits stays open to be split at the next length. With
        // 81 hits (third = 27) the limit for dropping is 6.75: 6 weeks are dropped, 7 are taken.
        if (nA > run.half)
            dec[0] = BaseDecision::None;
        else
            dec[0] = nA < third * 0.25 ? BaseDecision::Drop : BaseDecision::Take;
        // Class 0 stands alone from three quarters of a third, 21 weeks at 81 hits. Below that it
        // settles class 2 as well: both are joined when they hold 7 weeks or more together,
        // otherwise both are dropped.
        if (nB > run.half)
            dec[1] = BaseDecision::None;
        else if (nB >= third * 0.75)
            dec[1] = BaseDecision::Take;
        else
            dec[1] = dec[2] = bc > third * 0.25 ? BaseDecision::Join : BaseDecision::Drop;
        // Class 2 is judged on its own only when the rules for class 0 have not settled it
        // already.
        if (dec[2] == BaseDecision::None) {
            if (nC >= run.half)
                dec[2] = BaseDecision::None;
            else
                dec[2] = nC > third * 0.25 ? BaseDecision::Take : BaseDecision::Drop;
        }
        // Two taken classes that together stay near one third share a line. At 81 hits the limit
        // is 33.75, so 21 and 10 weeks are joined, while 21 and 13 keep a line each.
        if (dec[1] == BaseDecision::Take && dec[2] == BaseDecision::Take && bc <= third * 1.25)
            dec[1] = dec[2] = BaseDecision::Join;
        return r;
    }
    // The older rules take the target of the seventh block input at every length.
    const int oldTarget = run.blocks81[7] * run.blockSize;
    r.targetRows = oldTarget;
    // Here class 1 is taken however few weeks it has; the older rules drop nothing. With 81 hits,
    // classes 0 and 2 are joined up to 28 weeks together and taken singly from 29.
    if (nA <= run.half) {
        dec[0] = BaseDecision::Take;
        dec[1] = dec[2] = bc <= run.hits / 3.0 + 1 ? BaseDecision::Join : BaseDecision::Take;
    } else if (bc > run.hits) {
        r.targetRows = 0;
    } else {
        dec[1] = dec[2] = bc > run.half ? BaseDecision::Take : BaseDecision::Join;
    }
    return r;
}

// Handles one pattern length: counts the three files, then walks all prefixes of length d - 1 and
// decides the classes after each. It needs the marks of all shorter lengths, and the selection
// file must already be written.
void BASISFILTER_Basisstufe_Aufbauen(BaseFilterRun& run, int d)
{
    if (d < 1 || d > 9)
        return;
    std::unique_ptr<platform::PrintTarget> printer;
    if (run.printing) {
        printer = platform::openPrinter(QStringLiteral("Basisfilter %1").arg(d));
        // Without a printer the level is still built, only the printout is left out.
        if (printer) {
            platform::PrintFont font;
            font.name = QStringLiteral("Courier");
            font.points = 12;
            printer->setFont(font);
        }
    }
    const std::size_t cells = std::size_t(basePower3(d));
    // Only n, the counts of the selection, enters the decisions; n16 and n27 are comparison
    // columns on the printout.
    std::vector<int> n16(cells, 0), n(cells, 0), n27(cells, 0);
    baseCountFile(platform::kProgramFolderPlaceholder + QStringLiteral("\\TIPPS\\DE13\\_GT_NIV-1-6.txt"), d, n16);
    baseCountFile(run.selectionPath, d, n);
    baseCountFile(platform::kProgramFolderPlaceholder + QStringLiteral("\\TIPPS\\DE13\\_GT_NIV-2-7.txt"), d, n27);

    const int prefixes = basePower3(d - 1);
    std::vector<int> prefix(std::size_t(std::max(d - 1, 0)));
    for (int p = 0; p < prefixes; ++p) {
        // Position 1 slowest, each position over the classes 1, 0, 2.
        int rest = p;
        for (int k = d - 2; k >= 0; --k) {
            // The last position changes fastest: for d = 3 the prefixes run 1,1 then 1,0 then 1,2
            // then 0,1.
            prefix[std::size_t(k)] = kBaseClassDigits[rest % 3];
            rest /= 3;
        }
        int base = 0; // cell index of the prefix, digits in base 3
        bool settled = false;
        for (int k = 0; k < d - 1; ++k) {
            base = base * 3 + prefix[std::size_t(k)];
            // One marked beginning of any length settles the whole prefix. Without this check a
            // pattern already taken or dropped would get further lines at longer lengths.
            settled = settled || run.marks[std::size_t(k + 1)][std::size_t(base)] != 0;
        }
        // Makes room for the next digit: prefix 1,0 has index 3, so its classes 0, 1 and 2 lie in
        // cells 9, 10 and 11.
        base *= 3;
        bool printed = false;
        for (const int cls : kBaseClassDigits) {
            int& nA = n[std::size_t(base + 1)];
            int& nB = n[std::size_t(base + 0)];
            int& nC = n[std::size_t(base + 2)];
            // The references write into n, so smoothing runs again on its own result for each
            // class. 10, 20, 30 stands at 18, 17, 25 for class 1, at 20, 19, 21 for class 0 and at
            // 20, 20, 20 for class 2.
            if (run.smoothing)
                baseSmoothCounts(nA, nB, nC);
            const BaseDecisions r = baseLevelDecisions(run, d, nA, nB, nC);
            if (settled)
                break;
            const int slot = cls == 1 ? 0 : cls == 0 ? 1 : 2;
            const BaseDecision dec = r.dec[std::size_t(slot)];
            const std::size_t cell = std::size_t(base + cls);
            if (printer) {
                QString text = QString(19, u' ');
                for (int k = 0; k < d - 1; ++k)
                    text += QString::number(prefix[std::size_t(k)]);
                // The selection's count is cut to four characters with its opening bracket: 5
                // prints as "  (5)" and 123 as "(123)".
                text += QString::number(cls) + QStringLiteral(" - ") + baseRightAligned(n16[cell], 4)
                        + (QStringLiteral("    (") + QString::number(n[cell])).right(4) + u')' + baseRightAligned(n27[cell], 4)
                        + QStringLiteral("   ") + baseDecisionText(dec);
                printer->printLine(text);
                printed = true;
            }
            switch (dec) {
            case BaseDecision::Take:
                run.marks[std::size_t(d)][cell] = 1;
                baseEmitLine(run, d, prefix, QString::number(cls), r.targetRows);
                break;
            case BaseDecision::Join:
                run.marks[std::size_t(d)][cell] = 1;
                // Joined classes 0 and 2 are both marked but share the single line "V", written at
                // class 0 so that it appears once.
                if (cls == 0)
                    baseEmitLine(run, d, prefix, QStringLiteral("V"), r.targetRows);
                break;
            case BaseDecision::Drop:
                // Dropping marks the pattern without a line, which keeps it from being split
                // further.
                run.marks[std::size_t(d)][cell] = 1;
                break;
            case BaseDecision::None:
                break;
            }
        }
        if (printer && printed)
            printer->newLine();
    }
    if (printer)
        printer->endDoc();
}

// Blank lines are no weeks. The result 0 stands for an unreadable file as well as for one without
// weeks.
int baseLevelWeekCount(const QString& path)
{
    const auto lines = baseReadLines(path);
    if (!lines)
        return 0;
    return int(std::count_if(lines->begin(), lines->end(), [](const QString& l) { return !l.trimmed().isEmpty(); }));
}

// Rewrites the file in place, ignoring case; equal lines keep their order and blank ones move to
// the front. False means it could not be read, in which case nothing is written, or could not be
// written.
bool baseSortLevelFile(const QString& path)
{
    auto lines = baseReadLines(path);
    if (!lines)
        return false;
    std::stable_sort(lines->begin(), lines->end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    QString text;
    for (const QString& l : *lines)
        text += l + QStringLiteral("\r\n");
    return platform::writeCp1252File(path, text);
}

// Gives the 1-based first and last position of a window about half the list long, beginning a
// quarter of the list below the first sum that reaches the mean. The sums must be ascending. With
// 20 sums, a hit at position 12 gives 7 to 17, at 4 gives 1 to 10 and at 18 gives 10 to 20. A mean
// of 0 takes the whole list.
std::optional<std::pair<int, int>> baseFavouriteWindow(const std::vector<int>& sums, int mean)
{
    const int m = int(sums.size());
    if (m == 0)
        return std::nullopt;
    if (mean == 0)
        return std::pair{1, m};
    const int g = int(core::RoundHalfEven(m / 2.0));
    const int h = int(core::RoundHalfEven(m / 4.0));
    int e = m + 1; // above every sum: the window goes to the top end
    for (int i = 1; i <= m; ++i)
        if (sums[std::size_t(i - 1)] >= mean) {
            e = i;
            break;
        }
    if (e < h)
        return std::pair{1, g};
    // The window's top end must stay on a sum: past the last one it would select no week.
    if (e - h + g > m)
        return std::pair{m - g, m};
    return std::pair{e - h, e - h + g};
}

// No separator is added, so the tip folder's value has to end with one; the other two paths rely
// on the same.
QString baseLevelFilePath(int level)
{
    return g_WETTART_sTippOrdner + QStringLiteral("_GT-NIV") + QString::number(level) + QStringLiteral(".TXT");
}

QString baseSelectionPath()
{
    return g_WETTART_sTippOrdner + QStringLiteral("_GT-NIVEAU.TXT");
}

QString baseFilterListPath()
{
    return g_WETTART_sTippOrdner + QStringLiteral("GTX-FILTER.TXT");
}

// Returns false, after telling the user, when the selection or the list file cannot be written. A
// missing sums file is only reported, and the run goes on without a window.
bool baseFilterRunAll(const BaseFilterInputs& inputs, const QString& sIni)
{
    BaseFilterRun run;
    run.printing = inputs.printing;
    run.oldMethod = inputs.oldMethod;
    run.smoothing = inputs.smoothing;
    run.blocks81 = inputs.blocks81;
    run.minDiff = inputs.minDiff;
    run.selectionPath = baseSelectionPath();
    run.start(inputs.hits);
    g_BASISFILTER_iFavoritensumme[0] = inputs.favouriteMean;

    // The favourite-sum window: positions in the ascending list of the archive's sums.
    const QString sSummen = g_WETTART_sSpielplanOrdner + g_WETTART_sWettartKZ + QStringLiteral("-FKZ.txt");
    std::vector<int> sums;
    std::optional<std::pair<int, int>> window;
    if (const auto lines = baseReadLines(sSummen)) {
        for (const QString& l : *lines)
            if (!l.trimmed().isEmpty())
                sums.push_back(core::CLngOrZero(core::RoundHalfEven(baseNumber(l))));
        window = baseFavouriteWindow(sums, inputs.favouriteMean);
        const auto [lowest, highest] = std::minmax_element(sums.begin(), sums.end());
        // The window is tested first because an empty list has no lowest or highest sum to read;
        // such a list gives no window.
        if (window && inputs.favouriteMean != 0 && (inputs.favouriteMean < *lowest || inputs.favouriteMean > *highest))
            yvMsgBoxText(QStringLiteral("Das Favoritensummen-Mittel ") + QString::number(inputs.favouriteMean)
                             + QStringLiteral(" liegt außerhalb der Summen der Datei\r\n") + platform::displayPath(sSummen)
                             + QStringLiteral("\r\n(") + QString::number(*lowest) + QStringLiteral(" bis ") + QString::number(*highest)
                             + QStringLiteral("). Der Basisaufbau nimmt die Wochen am nächsten Ende der Summen."),
                         vbOKOnly | vbExclamation, QStringLiteral("Favoritensummen-Ausrichtung"));
        if (window) {
            g_BASISFILTER_iFavoritensumme[1] = window->first;
            g_BASISFILTER_iFavoritensumme[2] = window->second;
        }
    } else {
        // The file comes from the archive statistics of the fixture-list window; without it
        // the user would not know where to get it.
        yvMsgBoxText(QStringLiteral("Die Datei ") + platform::displayPath(sSummen) + QStringLiteral(" fehlt.\r\n\r\n") +
                         QStringLiteral("Sie entsteht im Spielplan-Fenster (Menü 'Spielpläne', z.B. 'Spielplan-Archiv') mit einem\r\n") +
                         QStringLiteral("Klick auf 'Prozenteinteilung bei Überraschungen': dabei werden alle archivierten\r\n") +
                         QStringLiteral("Spielpläne der Wettart ausgewertet.\r\n\r\n") +
                         QStringLiteral("Der Basisaufbau läuft jetzt ohne Favoritensummen-Ausrichtung."),
                     vbOKOnly, QStringLiteral("Keine Favoritensummen-Ausrichtung"));
    }
    // Turns a window position into its sum. A position outside the list reads as 0, so a window
    // starting at position 0 has 0 as its lower bound.
    auto sumAt = [&](int pos) { return pos >= 1 && pos <= int(sums.size()) ? sums[std::size_t(pos - 1)] : 0; };

    // The selection: the hit classes of every week of a checked level inside the window.
    QString selection;
    const QString sSpezial = g_WETTART_sSpielplanOrdner + g_WETTART_sWettartKZ + QStringLiteral("-SPEZIAL.txt");
    if (const auto lines = baseReadLines(sSpezial)) {
        for (const QString& l : *lines) {
            const QStringList f = l.split(u';');
            if (f.size() < 6)
                continue;
            const int level = core::CLngOrZero(core::RoundHalfEven(baseNumber(f[2])));
            // The range check must come before the lookup, since the level comes from the file and
            // is used as an index.
            if (level < 1 || level > 7 || inputs.levels[std::size_t(level)] != 1)
                continue;
            const double s = baseNumber(f[3]);
            // Weeks are compared by sum and both bounds count, so weeks that share a bound's sum
            // all come in, even if that makes more than half the list.
            if (window && (s < sumAt(window->first) || s > sumAt(window->second)))
                continue;
            selection += f[5] + QStringLiteral("\r\n");
        }
    }
    // Every length reads the weeks back from this file, so the run ends here if it cannot be
    // written, before the stored filter lines are touched.
    if (!platform::writeCp1252File(run.selectionPath, selection)) {
        baseTellUnwritten(run.selectionPath);
        return false;
    }

    for (int i = 1; i <= 7; ++i)
        g_BASISFILTER_iQuotenniveau[std::size_t(i)] = inputs.levels[std::size_t(i)];
    for (int d = 1; d <= 9; ++d) {
        g_BASISFILTER_iAnzBlöcke81[std::size_t(d)] = inputs.blocks81[std::size_t(d)];
        g_BASISFILTER_iMindestdifferenz[std::size_t(d)] = inputs.minDiff[std::size_t(d)];
    }
    g_BASISFILTER_iAnzTrefferJeFilterung = inputs.hits;

    // A run fills only as many entries as it has lines; without clearing, a shorter run would keep
    // the tail of a longer earlier one.
    for (QString& s : g_BASISFILTER_sBasiszeilen)
        s.clear();
    // Ascending order is required, as each length skips the patterns that shorter ones have
    // marked.
    for (int d = 1; d <= 9; ++d)
        BASISFILTER_Basisstufe_Aufbauen(run, d);

    QString list;
    for (const QString& l : run.listLines)
        list += l + QStringLiteral("\r\n");
    // On failure the ini file keeps its earlier section, although the global lines already hold
    // the new run.
    if (!platform::writeCp1252File(baseFilterListPath(), list)) {
        baseTellUnwritten(baseFilterListPath());
        return false;
    }
    // The run's lines replace every earlier one.
    if (!sIni.isEmpty()) {
        iniDeleteSection(QStringLiteral("BASIS"), sIni);
        TIPPINI_Basisparameter_Schreiben(sIni);
    }
    return true;
}

} // namespace tools
