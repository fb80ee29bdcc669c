#include "systems/guarantee_printout.h"

#include <cmath>

#include "core/message_box.h"
#include "core/numbers.h"
#include "core/printer_choice.h"
#include "core/utilities.h"
#include "core/windows_helpers.h"
#include "core/typed_names.h"
#include "platform/clipboard.h"
#include "platform/print_target.h"
#include "platform/path_resolver.h"

namespace systems {

namespace {

const QString kWebSite = QStringLiteral("https://www.kelvora.de");
const QString kNotice = QStringLiteral("KelvoraIII - Garantietabellen - www.kelvora.de");
const char* const kViewTitles[] = {"Gewinnrängen       ", "Grundtipp-Fehler   ", "Tippkennzeichen [1]",
                                   "Tippkennzeichen [0]", "Tippkennzeichen [2]"};
const char* const kLabels[] = {"POS |", "GTF |", "[1] |", "[0] |", "[2] |"};
constexpr int kBodyLines = 77;

int half(int x) { return int(std::nearbyint(x / 2.0)); } // halves go to the even neighbour

QString blanks(int n) { return QString(std::max(n, 0), u' '); }

QString right(const QString& text, int width) { return (blanks(width) + text).right(width); }

QString noBlanks(QString text) { return text.remove(u' '); }

int columnWidth(int rank) { return rank <= 5 ? 9 : 12; }

struct Segment {
    QString text;
    bool bold = false;
    bool underline = false;
};

class Printout {
public:
    Printout(platform::PrintTarget& target, const PrintoutRequest& request)
        : t_(target), r_(request), nR_(std::clamp(request.shownRanks, 4, 7)),
          m_(std::clamp(request.shownRanks, 1, 7))
    {
        static const int indents[] = {16, 12, 6, 0};
        indent_ = indents[nR_ - 4];
        width_ = 7 + 20;
        for (int i = 1; i <= nR_; ++i)
            width_ += columnWidth(i);
    }

    bool run(const PrintoutHooks& hooks); // false when the document could not be finished
    bool runTableWindow(const PrintoutHooks& hooks);
    void setUp();
    PrintedView showView(const PrintoutHooks& hooks, int view, int summary); // switched, with the hint
    void viewTable(int view, int summary, const PrintedView& v);

private:
    void line(const std::vector<Segment>& segments, int count = 1);
    void empty(int n);
    void ruleLine(QChar c) { line({{QString(width_, c)}}); }
    void titleBlock();
    void pageEnd(bool last = false); // the last page gets no page change after it
    void nextLine()
    {
        t_.setCurrentX(0);
        t_.setCurrentY(t_.currentY() + step_);
    }
    void heading(const QString& label, const QString& bold, bool withContinuation);
    void columnHeader(const QString& label, bool separator);
    QString rankFields(const std::array<QString, kMaxRanks + 1>& texts) const;
    void rowLine(const TableRow& row, bool viewTable);
    void guaranteeLine(const PrintedView& v);
    void tableStart(int view, int summary);
    void spacingAfterTable(bool lastView);

    platform::PrintTarget& t_;
    const PrintoutRequest& r_;
    int nR_, m_, indent_ = 0, width_ = 0;
    int lines_ = 1, page_ = 0;
    double step_ = 0; // line to line
    bool continued_ = false;
};

void Printout::line(const std::vector<Segment>& segments, int count)
{
    t_.print(blanks(indent_));
    for (const Segment& s : segments) {
        t_.setBold(s.bold);
        t_.setUnderline(s.underline);
        t_.print(s.text);
    }
    t_.setBold(false);
    t_.setUnderline(false);
    nextLine();
    lines_ += count;
}

void Printout::empty(int n)
{
    for (int i = 0; i < n; ++i) {
        t_.print(QString());
        nextLine();
        ++lines_;
    }
}

void Printout::titleBlock()
{
    const QString name = YV_FUNC_sDateiname(r_.path);
    QString title;
    switch (r_.kind) {
    case 0: title = QStringLiteral("KelvoraIII-Garantieberechnung für den Tipp ") + core::shownTipName(r_.path); break;
    case 1: title = QStringLiteral("KelvoraIII-Garantieberechnung für das Vollsystem "); break;
    case 2: title = QStringLiteral("KelvoraIII-Garantieberechnung für das Standardsystem ") + QString(name).remove(QStringLiteral(".SYSTEM")); break;
    case 3: title = QStringLiteral("KelvoraIII-Garantieberechnung für das Profisystem ") + QString(name).remove(QStringLiteral(".SYSTEM")); break;
    default: {
        if (r_.tableWindow) {
            title = name;
            if (r_.path.size() > 50) {
                const char* prefix = name.size() > 33 ? "KV3-Garantie Eigensystem: "
                    : name.size() > 29                 ? "KV3-Garantie für Eigensystem: "
                    : name.size() > 22                 ? "KelvoraIII-Garantie für Eigensystem: "
                    : name.size() > 12                 ? "KelvoraIII-Garantieberechnung für Eigensystem "
                                                       : "KelvoraIII-Garantieberechnung für das Eigensystem ";
                title = QString::fromUtf8(prefix) + (name.size() > 33 ? name.left(37) : name);
            }
            title.remove(QStringLiteral(".TIPP")).remove(QStringLiteral(".SYSTEM"));
            break;
        }
        QString n = QString(name).remove(QStringLiteral(".SYSTEM"));
        QString prefix = QStringLiteral("KelvoraIII-Garantieberechnung für das System ");
        if (n.size() > 33) {
            prefix = QStringLiteral("KelvoraIII-Garantie von ");
            n = n.left(37);
        } else if (n.size() >= 30) {
            prefix = QStringLiteral("KelvoraIII-Garantietabelle ");
        } else if (n.size() >= 27) {
            prefix = QStringLiteral("KelvoraIII-Garantietabelle von ");
        }
        title = prefix + u'"' + n + u'"';
    }
    }
    QString sub;
    if (r_.kind == 0) {
        const int banks = r_.games - r_.twoWays - r_.threeWays;
        if (banks > 0) {
            sub = QString::number(banks) + (banks == 1 ? QStringLiteral(" Bank") : QStringLiteral(" Bänke"));
            if (banks < r_.games)
                sub += QStringLiteral(" und ");
        }
    }
    if (r_.twoWays > 0) {
        sub += QString::number(r_.twoWays) + (r_.twoWays == 1 ? QStringLiteral(" Zweiweg") : QStringLiteral(" Zweiwege"));
        if (r_.threeWays > 0)
            sub += QStringLiteral(" und ");
    }
    if (r_.threeWays > 0)
        sub += QString::number(r_.threeWays)
            + (r_.threeWays == 1 ? QStringLiteral(" Dreiweg") : QStringLiteral(" Dreiwege"));
    sub += QStringLiteral(" in ") + core::Format(r_.rows, u"#,##0") + QStringLiteral(" Tippreihen");
    auto centred = [this](const QString& s) { return blanks(half(width_ - int(s.size()))) + s; };
    if (lines_ >= 69)
        pageEnd();
    ruleLine(u'=');
    line({{centred(title), true}});
    line({{centred(sub), true}});
    ruleLine(u'=');
}

void Printout::pageEnd(bool last)
{
    static const int continuation[] = {48, 57, 68, 81};
    static const int rule[] = {63, 72, 83, 96};
    static const int notice[] = {51, 60, 72, 84};
    static const int field[] = {31, 40, 51, 64};
    const int g = nR_ - 4;
    ++page_;
    if (r_.tableWindow) {
        while (lines_ < 78)
            empty(1);
        QString fill;
        for (int i = 5; i <= nR_; ++i)
            fill += blanks(columnWidth(i));
        line({{(continued_ ? QStringLiteral("- Fortsetzung nächste Seite -     ") : blanks(34)) + fill
               + right(QStringLiteral("Seite: ") + core::Format(page_, u"#,##0"), 29)}});
        if (!last)
            t_.newPage();
        lines_ = 0;
        return;
    }
    if (continued_)
        line({{blanks(continuation[g]) + QStringLiteral("- Fortsetzung -")}});
    while (lines_ < kBodyLines)
        empty(1);
    line({{blanks(rule[g]), false, true}});
    QString footer;
    if (r_.kind == 4) {
        const int w = field[g];
        const QString d = r_.designation.trimmed().left(w);
        footer = kNotice.leftJustified(22, u' ', true) + (blanks(half(w - int(d.size()))) + d).leftJustified(w, u' ', true);
    } else {
        footer = kNotice.leftJustified(notice[g], u' ', true);
    }
    footer += right(QStringLiteral("Seite: ") + core::Format(page_, u"#,##0"), 10);
    line({{footer, false, true}});
    if (!last)
        t_.newPage();
    lines_ = 0;
}

void Printout::heading(const QString& label, const QString& bold, bool withContinuation)
{
    std::vector<Segment> s{{label}, {bold, true}};
    if (withContinuation && continued_) {
        QString fill;
        for (int i = 5; i <= nR_; ++i)
            fill += blanks(columnWidth(i));
        s.push_back({fill + QStringLiteral("      - Fortsetzung -")});
    }
    continued_ = false;
    line(s);
}

QString Printout::rankFields(const std::array<QString, kMaxRanks + 1>& texts) const
{
    QString out;
    for (int i = 1; i <= nR_; ++i)
        out += right(i <= m_ ? noBlanks(texts[std::size_t(i)]) : QStringLiteral("-"), columnWidth(i));
    return out + QStringLiteral(" |");
}

void Printout::columnHeader(const QString& label, bool separator)
{
    QString text = label;
    for (int i = 1; i <= nR_; ++i) // the caption holds a blank, so it is not put through rankFields
        text += right(i <= m_ ? QString::number(i) + QStringLiteral(". Rang") : QStringLiteral("-"), columnWidth(i));
    line({{text + QStringLiteral(" |") + right(QStringLiteral("Fälle"), 11) + right(QStringLiteral("Prozent"), 9)}});
    if (separator)
        ruleLine(u'-');
}

void Printout::rowLine(const TableRow& row, bool viewTable)
{
    const bool sum = viewTable && row.intern == QLatin1String("SUM:");
    const bool last = viewTable && row.intern == QLatin1String("*");
    const QString label = sum ? QStringLiteral("SUM:|") : right(noBlanks(row.header), 3) + QStringLiteral(" |");
    line({{label + rankFields(row.ranks)},
          {right(noBlanks(row.count), 11) + right(noBlanks(row.percent), 9), sum, last}});
}

void Printout::guaranteeLine(const PrintedView& v)
{
    if (lines_ > 76) {
        pageEnd();
        titleBlock();
    }
    ruleLine(u'-');
    line({{QStringLiteral("GAR:|") + rankFields(v.footer) + right(noBlanks(v.footerCases), 11)
           + right(noBlanks(v.footerPercent), 9)}});
    ruleLine(u'=');
}

void Printout::tableStart(int view, int summary)
{
    titleBlock();
    const QString label = view == 1 ? QStringLiteral("LFD |  ") : QStringLiteral("ANZ |  ");
    if (summary == 8)
        heading(QStringLiteral("LFD |  "), QStringLiteral("Garantie pro Rang"), false);
    else
        heading(label, QStringLiteral("Sortierung nach ") + QString::fromUtf8(kViewTitles[view - 1]), true);
    columnHeader(QString::fromLatin1(kLabels[view - 1]), true);
}

void Printout::spacingAfterTable(bool lastView)
{
    if (lines_ <= 76) {
        if (!lastView)
            empty(3);
    } else {
        pageEnd();
    }
}

bool Printout::run(const PrintoutHooks& hooks)
{
    if (r_.tableWindow)
        return runTableWindow(hooks);
    setUp();
    bool stopped = false;
    for (int part = 0; part < 2 && !stopped; ++part) {
        if (!(part == 0 ? r_.withMinimum : r_.withSummary))
            continue;
        const PrintedView v = hooks.show(1, 8);
        if (v.rows.empty()) {
            stopped = true; // a table without win cases: nothing more to print
            break;
        }
        titleBlock();
        if (part == 0) {
            heading(QStringLiteral("MIN-|  "), QStringLiteral("Mindestgarantie pro Rang "), false);
            columnHeader(QStringLiteral("DEST|"), false);
        } else {
            heading(QStringLiteral("LFD |  "), QStringLiteral("Zusammenfassung pro Rang"), false);
            columnHeader(QStringLiteral("POS |"), true);
            for (const TableRow& row : v.rows)
                rowLine(row, false);
        }
        guaranteeLine(v);
        spacingAfterTable(false);
    }
    for (int view = r_.allViews ? 1 : r_.view; view <= (r_.allViews ? 5 : r_.view) && !stopped; ++view) {
        const int summary = view == 1 ? r_.summary : r_.summary == 8 ? 1 : r_.summary;
        const PrintedView v = showView(hooks, view, summary);
        if (!v.rows.empty()) {
            viewTable(view, summary, v);
            spacingAfterTable(view == 5);
        }
        API_Warten(1500);
    }
    if (lines_ > 0)
        pageEnd(true);
    return t_.endDoc();
}

PrintedView Printout::showView(const PrintoutHooks& hooks, int view, int summary)
{
    PrintedView v = hooks.show(view, summary);
    if (hooks.hint)
        hooks.hint(QStringLiteral("Die Garantietabelle sortiert\r\nnach ") + QString::fromUtf8(kViewTitles[view - 1]).trimmed()
                   + QStringLiteral("\r\nwird ausgedruckt!\r\n\r\nbitte warten ..."));
    return v;
}

void Printout::setUp()
{
    t_.setOrientation(platform::PrintOrientation::Portrait);
    t_.setUnit(platform::PrintUnit::Twips);
    t_.setFont(platform::PrintFont{QStringLiteral("Courier New"), 9.0});
    t_.setOrigin(1000, 300);
    // A page is 79 lines; where the font's line spacing would push the footer off the paper
    // (A4 with a wide-spaced stand-in for Courier New), the lines move closer together.
    step_ = t_.textHeight();
    const double room = t_.pageHeight() - 300;
    if (79 * step_ > room && room > 0)
        step_ = room / 79;
    t_.print(QString());
    nextLine();
    lines_ = 1;
    page_ = 0;
}

void Printout::viewTable(int view, int summary, const PrintedView& v)
{
    tableStart(view, summary);
    for (std::size_t i = 0; i < v.rows.size(); ++i) {
        const TableRow& row = v.rows[i];
        if (view > 1 && i > 0 && row.header != v.rows[i - 1].header) {
            if (lines_ <= 74) {
                ruleLine(u'-');
            } else {
                continued_ = true;
                pageEnd();
                tableStart(view, summary);
            }
        }
        if (lines_ > 74) {
            continued_ = true;
            pageEnd();
            tableStart(view, summary);
        }
        rowLine(row, true);
        const int n = core::CLngOrZero(core::Fix(core::Val(row.header)));
        if (view == 1 && n > 0 && n % 1000 == 0) {
            const QString text = u' ' + core::Format(n, u"#,##0") + QStringLiteral(" Positionen ");
            const int p = half(width_ - int(text.size()));
            line({{QString(p, u'*') + text + QString(width_ - p - int(text.size()), u'*')}});
        }
    }
    guaranteeLine(v);
}

bool Printout::runTableWindow(const PrintoutHooks& hooks)
{
    const PrintedView perRank = hooks.show(1, 8);
    if (perRank.rows.empty()) {
        t_.abort(); // a table without win cases: no document at all
        return true;
    }
    setUp();
    titleBlock();
    heading(QStringLiteral("MIN-|  "), QStringLiteral("Mindestgarantie pro Rang "), false);
    columnHeader(QStringLiteral("DEST|"), false);
    guaranteeLine(perRank);
    empty(3);
    titleBlock();
    heading(QStringLiteral("LFD |  "), QStringLiteral("Garantie pro Rang"), false);
    columnHeader(QStringLiteral("DEST|"), false);
    for (const TableRow& row : perRank.rows)
        rowLine(row, false);
    guaranteeLine(perRank);
    empty(3);
    for (int view = r_.allViews ? 1 : r_.view; view <= (r_.allViews ? 5 : r_.view); ++view) {
        if (view == 1 && r_.summary == 8)
            continue; // the per-rank block has shown it
        const int summary = view != 1 && r_.summary == 8 ? 1 : r_.summary;
        const PrintedView v = showView(hooks, view, summary);
        if (!v.rows.empty()) {
            viewTable(view, summary, v);
            if (view < 5)
                empty(3);
        }
        API_Warten(1500);
    }
    pageEnd(true);
    return t_.endDoc();
}

} // namespace

bool layoutGuaranteePrintout(platform::PrintTarget& target, const PrintoutRequest& request, const PrintoutHooks& hooks)
{
    return Printout(target, request).run(hooks);
}

QString publishedAddress(const QString& guaranteeFile)
{
    QString pdf = QString(guaranteeFile).replace(QStringLiteral(".GAR"), QStringLiteral(".PDF"));
    return kWebSite + QStringLiteral("/garantietabellen/") + platform::fileNameOf(pdf).replace(u'#', QStringLiteral("%23"));
}

bool GARANTIE_Tabelle_Drucken(QWidget* window, const PrintoutRequest& request, const PrintoutHooks& hooks,
                              const QString& guaranteeFile)
{
    if (DRUCKEN_FUNC_iDruckerWählen(0) == 0)
        return false;
    if (DRUCKEN_FUNC_sDruckerAuswählen(window, 1, QStringLiteral("Drucker Tipplisten")) == QLatin1String("ABBRUCH"))
        return false;
    if (!request.tableWindow)
        platform::setClipboardText(publishedAddress(guaranteeFile));
    auto target = platform::openPrinter(QStringLiteral("Garantietabelle"), window);
    if (!target)
        return false;
    const bool printed = layoutGuaranteePrintout(*target, request, hooks);
    hooks.show(request.view, request.summary); // back to the view and option found
    if (hooks.hint)
        hooks.hint(QString());
    if (!printed) // reported, never taken for a printed table
        yvMsgBoxText(QStringLiteral("Drucker-Fehler"), vbOKOnly, QString());
    return true;
}

} // namespace systems
