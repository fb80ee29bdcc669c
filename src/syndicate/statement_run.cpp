#include "syndicate/statement_run.h"

#include "core/message_box.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "printing/pdf_writer.h"
#include "syndicate/member_folders.h"
#include "syndicate/syndicate_calendar.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"
#include "syndicate/tip_list.h"

#include <map>

namespace syndicate {

namespace {

constexpr int kPageWidth = 98;
constexpr int kIndent = 13;

const QString kFoot = QStringLiteral("Erläuterung Symbole: [V] = Verbundanteil / Tippreihen* = kein Weiterspiel in Folgewoche");

// Year-end weeks that some years lack are shown as the first week of the next year.
QString entryRewrites(QString text, int week)
{
    static const std::pair<const char*, const char*> pairs[] = {
        {"53/2018", "01/2019"}, {"2019-53", "2020-01"}, {"54/2020", "01/2021"}, {"2020-54", "2021-01"}};
    for (const auto& [from, to] : pairs)
        text.replace(QLatin1String(from), QLatin1String(to));
    if (week > 33)
        text.replace(QStringLiteral("Q67"), QStringLiteral("Q77"));
    return text;
}


QString amountOrBlank(const std::optional<Money>& amount)
{
    return amount ? rightIn(amountText(*amount), 10) : QString(10, QLatin1Char(' '));
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The week's folder below the syndicate folder; the numbers go into the names only, never
// into the user's part of the path.
// The week template "_Marvento\JJJJ-WW-KV3-TG\JJJJ-WW-KV3-TG-Gesamtabrechnung\JJJJ-WW-KV3-TG-XXXX.txt" built from its parts,
// with forward slashes; the file name's "KV3-TG-XXXX" is the member's name or the week's own name.
QString weekFolder(int year, int week, const QString& kind)
{
    const QString yearWeek = QString::number(year) + QLatin1Char('-') + twoDigits(week);
    return g_TG_sTGOrdner + QStringLiteral("_Marvento/") + yearWeek + QStringLiteral("-KV3-TG/") + yearWeek
           + QStringLiteral("-KV3-TG-") + kind + QLatin1Char('/');
}

bool writeLines(const QString& path, const QStringList& lines)
{
    platform::createFolder(platform::folderOf(path));
    QString text;
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    return platform::writeCp1252File(path, text, platform::Durability::Flushed);
}

struct Member {
    QString code, name, surname, firstName;
    QString fileName, folderName; // of this member alone
    bool statement = false;
};

// A table as the statements need it; a damaged one is told and stops the run.
std::optional<QStringList> checkedTableLines(const QString& path, Table table)
{
    const TableFile f = readTable(path, table);
    if (!usableOrTell(f))
        return std::nullopt;
    return f.lines;
}

} // namespace

// ---- pages ----

StatementPages::StatementPages(VB2PDF* pdf, const QString& quarterTag, const QString& code, const QString& name,
                               const QString& standText, bool quarterSplit)
    : pdf_(pdf), tag_(quarterTag), code_(code), name_(name), stand_(standText), quarterSplit_(quarterSplit)
{
}

QString displayName(const QString& name)
{
    const qsizetype cut = name.indexOf(QLatin1Char('_'));
    if (cut < 0)
        return name;
    const QString surname = name.left(cut);
    QString first = name.mid(cut + 1);
    if (surname.size() > 14)
        first = first.left(1) + QLatin1Char('.');
    return first + QLatin1Char(' ') + surname;
}

void StatementPages::put(const QString& text)
{
    lines << text;
    if (pdf_)
        pdf_->WritePDF(text, true);
}

void StatementPages::pageTitle()
{
    put(QString(kPageWidth, QLatin1Char('=')));
    QString t = tag_;
    t.replace(QLatin1Char('-'), QLatin1Char('/'));
    put(leftIn(t + QStringLiteral(" - Abrechnung KV3-TG für Mitglied ") + code_ + QStringLiteral(" / ") + displayName(name_), 73)
        + QStringLiteral(" Stand: ") + stand_ + QLatin1Char('h'));
    put(QString(kPageWidth, QLatin1Char('=')));
    ++page_;
    lineCount_ = 3;
}

bool endDocumentPage(QStringList& lines, VB2PDF* pdf, int& lineCount, int width, const QString& footText, int page,
                     bool last)
{
    auto put = [&](const QString& text) {
        lines << text;
        if (pdf)
            pdf->WritePDF(text, true);
    };
    for (; lineCount < 67; ++lineCount)
        put(QString());
    put(QString(width, QLatin1Char('=')));
    put(leftIn(footText, width - 11) + QString(page < 10 ? 3 : 2, QLatin1Char(' ')) + QStringLiteral("Seite: ")
        + QString::number(page));
    lines << QStringLiteral("\f");
    bool ended = true;
    if (pdf) {
        if (last)
            ended = pdf->EndPDF();
        else
            pdf->NewPage();
    }
    lineCount = 0;
    return ended;
}

bool StatementPages::endPage()
{
    return endDocumentPage(lines, pdf_, lineCount_, kPageWidth, kFoot, page_, lastPage_);
}

void StatementPages::weekHeader()
{
    if (lineCount_ > 61)
        endPage();
    if (lineCount_ == 0) {
        const int previousPage = page_;
        pageTitle();
        if (!(infoStarted_ && headerWritten_)) {
            put(headerText_ + (continuation_ ? QStringLiteral(" - Fortsetzung") : QString()));
            continuation_ = false;
            put(QString(kPageWidth, QLatin1Char('-')));
            lineCount_ = 5;
            if (!carry_.isEmpty() && !infoGate_) {
                const QString over = (leftIn(QStringLiteral("Übertrag von Seite ") + QString::number(previousPage), 48)
                                      + QStringLiteral(" |           |           |"))
                                         .left(73);
                put(carry_.left(13) + over + carry_.mid(86));
                ++lineCount_;
                carry_.clear();
            }
        }
    } else {
        put(QString());
        put(QString(kPageWidth, QLatin1Char('-')));
        put(headerText_);
        put(QString(kPageWidth, QLatin1Char('-')));
        lineCount_ += 4;
    }
    headerWritten_ = true;
}

void StatementPages::entryLine(QString text)
{
    text = entryRewrites(text, weekNumber_);
    if (lineCount_ > 66)
        endPage();
    if (lineCount_ == 0) {
        continuation_ = true;
        weekHeader();
    }
    put(text);
    ++lineCount_;
}

QString StatementPages::balanceLine(const StatementEntry& e) const
{
    return leftIn(e.date, 10) + QStringLiteral(" | ") + leftIn(e.page, 48) + QStringLiteral(" |") + amountOrBlank(e.credit)
           + QStringLiteral(" |") + amountOrBlank(e.debit) + QStringLiteral(" | ") + rightIn(amountText(e.balance), 10);
}

bool StatementPages::writeWeek(const WeekData& week, int year, bool currentWeek, bool openFlag,
                               const std::vector<StatementEntry>& entries)
{
    using Kind = StatementEntry::Kind;
    weekNumber_ = week.week;
    headerWritten_ = false;
    headerText_ = QString(kIndent, QLatin1Char(' ')) + QStringLiteral("Toto-Veranstaltung ") + twoDigits(week.week)
                  + QLatin1Char('/') + QString::number(year) + QStringLiteral(" vom ") + week.period;
    if (currentWeek && openFlag)
        headerText_ += QStringLiteral(" (vorläufig)");
    headerText_ = weekHeaderRewrites(headerText_);
    const QString indent(kIndent, QLatin1Char(' '));
    auto headerFirst = [&] {
        if (!headerWritten_)
            weekHeader();
    };
    bool infoHead = false;
    for (const StatementEntry& e : entries) {
        // A split quarter shows no information block, so its pages keep carrying the balance over.
        if (currentWeek && !quarterSplit_ && !infoGate_ && (e.kind == Kind::Info || e.kind == Kind::TotalStake || e.kind == Kind::Odds
                                          || e.kind == Kind::Winnings || e.kind == Kind::QuarterEnd)) {
            infoGate_ = true;
            infoStarted_ = false;
        }
        switch (e.kind) {
        case Kind::PreviousBalance:
            break;
        case Kind::Opening: {
            StatementEntry shown = e;
            shown.credit.reset();
            shown.debit.reset();
            headerFirst();
            entryLine(balanceLine(shown));
            break;
        }
        case Kind::Payment:
        case Kind::Stake:
        case Kind::Winnings: {
            headerFirst();
            QString line = balanceLine(e);
            if (!e.pageKeep.isEmpty() && line.contains(QStringLiteral("z.Z"))) {
                const qsizetype at = line.indexOf(QStringLiteral("Tipp"));
                if (at >= 0)
                    line.replace(at, std::min<qsizetype>(e.pageKeep.size(), line.size() - at),
                                 e.pageKeep.left(line.size() - at));
            }
            entryLine(line);
            carry_ = line;
            break;
        }
        case Kind::ChangeNote:
        case Kind::Odds:
            headerFirst();
            entryLine(leftIn(e.date, 10) + QStringLiteral(" | ") + leftIn(e.page, 48) + QStringLiteral(" |           |           |"));
            break;
        case Kind::Info:
            headerFirst();
            if (!infoHead) {
                infoHead = true;
                if (lineCount_ < 63) {
                    entryLine(QString());
                    entryLine(QString());
                } else {
                    endPage();
                }
                infoStarted_ = true;
                entryLine(indent + QStringLiteral("INFO über die Belegung der restlichen KV3-TG's:"));
                entryLine(indent + QString(49, QLatin1Char('-')));
            }
            entryLine(indent + e.page);
            break;
        case Kind::TotalStake:
            entryLine(QString());
            entryLine(indent + e.page);
            break;
        case Kind::QuarterEnd:
            entryLine(QString(62, QLatin1Char(' ')) + QString(36, QLatin1Char('-')));
            entryLine(QString(66, QLatin1Char(' ')) + QStringLiteral("Aktueller Kontostand:  ") + rightIn(amountText(e.balance), 9));
            entryLine(QString(62, QLatin1Char(' ')) + QString(36, QLatin1Char('=')));
            break;
        }
    }
    return headerWritten_;
}

bool StatementPages::finish()
{
    lastPage_ = true;
    return endPage();
}

// ---- text files ----

QString statementRow(const StatementEntry& e)
{
    return leftIn(e.date, 10) + QLatin1Char(';') + leftIn(e.text, 48) + QLatin1Char(';') + amountOrBlank(e.credit)
           + QLatin1Char(';') + amountOrBlank(e.debit) + QLatin1Char(';') + amountOrBlank(e.net) + QLatin1Char(';')
           + rightIn(amountText(e.balance), 10);
}

QString weekStatementPath(int year, int week, const QString& fileName)
{
    return weekFolder(year, week, QStringLiteral("Einzelabrechnungen")) + QString::number(year) + QLatin1Char('-')
           + twoDigits(week) + QLatin1Char('-') + fileName + QStringLiteral(".txt");
}

QString weekChangesPath(int year, int week)
{
    return weekFolder(year, week, QStringLiteral("Gesamtabrechnung")) + QString::number(year) + QLatin1Char('-')
           + twoDigits(week) + QStringLiteral("-KV3-TG-Änderungen.txt");
}

// ---- the run ----

StatementRun runStatements(const QString& member, bool distribute)
{
    StatementRun run;
    const QString tag = g_TG_sQuartalKennung;
    StatementTables tables;
    tables.tipList = completeTipList(g_TG_sDateiListe, g_TG_sDateiTippDaten);
    if (tables.tipList.isEmpty()) {
        yvMsgBoxText(missingTipListText(g_TG_sDateiListe), vbOKOnly | vbExclamation, QStringLiteral("TGListe fehlt"));
        return run;
    }
    tables.tipList = tables.tipList.mid(0, kMaxTips);

    const auto draws = checkedTableLines(g_TG_sDateiVADaten, Table::DrawData);
    const auto tips = checkedTableLines(g_TG_sDateiTippDaten, Table::TipData);
    const auto bookings = checkedTableLines(g_TG_sDateiBuchungen, Table::Bookings);
    const auto payments = checkedTableLines(g_TG_sDateiEinzahlungen, Table::Payments);
    const QString openingPath = quarterFile(tag, QStringLiteral("Beginnsaldo.txt"));
    const auto openings = checkedTableLines(openingPath, Table::Payments);
    const auto members = checkedTableLines(g_TG_sDateiMitspieler, Table::Members);
    if (!draws || !tips || !bookings || !payments || !openings || !members)
        return run;
    tables.drawLines = *draws;
    tables.tipLines = *tips;
    tables.bookingLines = *bookings;
    tables.paymentLines = *payments;
    tables.paymentsExist = platform::fileExists(g_TG_sDateiEinzahlungen);
    tables.openingLines = *openings;
    tables.memberLines = *members;

    // The first week by the quarter tag, the end by the calendar; the draws decide how far it has got.
    const int year = tag.left(4).toInt();
    const int quarter = std::clamp(tag.mid(6, 1).toInt(), 1, 4);
    const int first = statementFirstWeek(tag);
    const int end = g_TG_iQuartalsEnde[quarter];
    int last = tag == quarterTag(g_TG_sAktJahr, g_TG_iQuartalNr) ? g_TG_sAktWoche.toInt() : end;
    if (!tables.drawLines.isEmpty()) {
        QString lastWeek;
        for (const QString& line : tables.drawLines) {
            const QStringList f = splitLine(line);
            lastWeek = f.value(1);
            if (f.value(10).trimmed() == QStringLiteral("0,00"))
                break;
        }
        last = lastWeek.trimmed().toInt();
    }
    last = std::clamp(last, first, end);

    // Namesakes must not share a statement: names are made distinct over the whole table, so
    // that a run of one member writes the files an all-members run writes for it.
    std::vector<Member> everybody;
    QStringList codes, fileNames;
    for (const QString& line : tables.memberLines) {
        const QStringList f = splitLine(line);
        Member m;
        m.code = f.value(0).trimmed();
        m.surname = f.value(2).trimmed();
        m.firstName = f.value(3).trimmed();
        m.name = m.surname + QLatin1Char('_') + m.firstName;
        m.statement = f.value(5).trimmed() == QStringLiteral("1");
        everybody.push_back(m);
        codes << m.code;
        fileNames << safeFolderName(m.name);
    }
    fileNames = distinctNames(fileNames, codes);
    const QStringList folderNames = memberFolderNames(tables.memberLines);
    std::vector<Member> selected;
    const QString wanted = member.trimmed();
    const bool everyone = wanted.isEmpty() || wanted == QStringLiteral("_Alle");
    for (size_t i = 0; i < everybody.size(); ++i) {
        if (!everyone && everybody[i].code != wanted)
            continue;
        everybody[i].fileName = fileNames[qsizetype(i)];
        everybody[i].folderName = folderNames[qsizetype(i)];
        selected.push_back(everybody[i]);
    }
    const bool allMembers = selected.size() > 1;
    run.members = int(selected.size());
    if (selected.size() == 1)
        selected[0].statement = true;
    std::map<QString, QString> openingOf;
    for (const QString& line : tables.openingLines)
        openingOf[splitLine(line).value(1).trimmed()] = line;

    for (int w = first; w <= last; ++w)
        platform::removeFile(weekChangesPath(year, w));
    QStringList unwritten; // shown paths of the files that could not be written
    auto write = [&](const QString& path, const QStringList& lines) {
        if (!writeLines(path, lines))
            unwritten << platform::displayPath(path);
    };

    QStringList problems;
    const std::vector<WeekData> weeks = buildWeeks(tables, year, first, last, problems);
    WeekContext context;
    context.year = year;
    context.currentWeek = g_TG_sAktWoche.toInt();
    context.quarterEndWeek = end;
    context.quarterSplit = g_TG_logQuartalGesplittet;
    std::map<int, QStringList> changeLists;
    QStringList balanceLines, closingLines;
    const QString stand = g_TG_dJetzt.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    const QString pdfFolder = quarterFolder(tag) + QStringLiteral("PDF/");
    platform::createFolder(pdfFolder);

    run.pdfFolder = pdfFolder;
    for (const Member& m : selected) {
        if (!m.statement) {
            run.skipped << m.name + QStringLiteral(" (") + m.code + QLatin1Char(')');
            continue;
        }
        run.pdfPath.clear();
        MemberAccount account;
        account.code = m.code;
        account.name = m.name;
        if (const auto it = openingOf.find(m.code); it != openingOf.end())
            account.openingLine = it->second;
        VB2PDF pdf;
        pdf.PaperSize = 2;
        pdf.LandScape = false;
        pdf.FontSize = 9;
        pdf.VertSpace = 11;
        pdf.FontFace = 1;
        pdf.FontType = 3;
        // Namesakes' statements are told apart in the title too, by the Kennung their files carry.
        const bool namesake = m.fileName != safeFolderName(m.name);
        pdf.Title = QStringLiteral("KV3-TG Abrechnung für ") + m.name + (namesake ? QStringLiteral(" (") + m.code + u')' : QString());
        pdf.Subject = QStringLiteral("PDF-Dateien erstellen");
        pdf.Producer = g_TG_sLeiterName;
        pdf.Author = g_TG_sLeiterName;
        pdf.CreationDate = g_TG_dJetzt;
        pdf.FileName = pdfFolder + tag + QStringLiteral("-KV3-TG-Abrechnung-") + m.fileName + QStringLiteral(".pdf");
        const bool pdfOpen = pdf.StartPDF();
        StatementPages pages(pdfOpen ? &pdf : nullptr, tag, m.code, m.name, stand, context.quarterSplit);
        bool tooLarge = false;
        for (const WeekData& week : weeks) {
            WeekResult r = memberWeek(week, tables, context, account, problems);
            if (r.stopped) {
                run.stopped = true;
                break;
            }
            if (r.tooLarge) {
                problems << QStringLiteral("Die Abrechnung von %1 wurde nicht erstellt: die Beträge der Woche %2 sind zu groß")
                                .arg(m.name)
                                .arg(week.week);
                tooLarge = true;
                break;
            }
            QStringList rows;
            for (const StatementEntry& e : r.entries)
                if (e.kind == StatementEntry::Kind::PreviousBalance || e.kind == StatementEntry::Kind::Payment
                    || e.kind == StatementEntry::Kind::Stake || e.kind == StatementEntry::Kind::Winnings)
                    rows << statementRow(e);
            const bool current = week.week == context.currentWeek;
            account.previousWeekHadPage = pages.writeWeek(week, year, current, week.openSoFar, r.entries);
            const QString textPath = weekStatementPath(year, week.week, m.fileName);
            if (account.previousWeekHadPage)
                write(textPath, rows);
            else
                platform::removeFile(textPath);
            if (allMembers)
                for (const WeekChange& c : r.changes)
                    changeLists[week.week] << m.code + QLatin1Char(';') + leftIn(m.name, 30) + c.shortName
                                                  + QStringLiteral("  ") + rightIn(shareText(c.oldRows), 3)
                                                  + QStringLiteral("  --> ") + rightIn(shareText(c.newRows), 3);
            if (allMembers && current)
                balanceLines << m.code + QStringLiteral("  ;") + leftIn(m.name, 20) + QLatin1Char(';')
                                    + rightIn(amountText(account.balance), 10);
        }
        // A member whose amounts cannot be counted gets no statement (the PDF begun is dropped);
        // a stopped run still finishes the document it began, so no half file is left behind.
        if (tooLarge)
            continue;
        const bool pdfWritten = pages.finish() && pdfOpen;
        if (!pdfWritten)
            unwritten << platform::displayPath(pdf.FileName);
        if (run.stopped)
            break;
        if (pdfWritten)
            run.written << m.name;
        QString closing = g_TG_dJetzt.toString(QStringLiteral("yyyy.MM.dd")) + QLatin1Char(';') + m.code
                          + QStringLiteral(";Übertrag                           ;")
                          + rightIn(centsPlain(roundedCents(account.balance)), 10) + QStringLiteral(";        0.00");
        closingLines << closing.replace(QLatin1Char(','), QLatin1Char('.'));
        if (distribute && pdfWritten) {
            const QString target = platform::resolveInside(g_TG_sTGOrdner, m.folderName);
            if (!target.isEmpty() && platform::folderExists(target)) {
                const QString copy = target + QLatin1Char('/') + tag + QStringLiteral("-KV3-TG-Abrechnung-") + m.fileName
                                     + QStringLiteral(".pdf");
                const platform::FileRead bytes = platform::readFileAs(pdf.FileName, platform::FileKind::Any);
                if (bytes.ok() && platform::writeFileAtomically(copy, bytes.bytes, platform::Durability::Flushed))
                    run.pdfPath = copy;
                else
                    unwritten << platform::displayPath(copy);
            } else {
                problems << QStringLiteral("Der Ordner %1 von %2 fehlt, die Abrechnung wurde nicht verteilt")
                                .arg(platform::displayPath(g_TG_sTGOrdner + m.folderName), m.name);
            }
        } else if (!allMembers && pdfWritten) {
            run.pdfPath = pdf.FileName;
        }
    }

    if (allMembers) {
        for (const auto& [week, lines] : changeLists)
            write(weekChangesPath(year, week), lines);
        write(g_TG_sDateiMitspielerSaldo, balanceLines);
        if (!run.stopped)
            write(quarterFile(tag, QStringLiteral("Endsaldo.txt")), closingLines);
    }
    // Not "Vermutlich PDF-Dokument <path> ist bereits geöffnet, bitte schließen" under "<n> Error-Code":
    // a viewer holds no lock on Linux, so the files that could not be written are named with the help.
    if (!unwritten.isEmpty())
        yvMsgBoxText(QStringLiteral("Diese Dateien der Abrechnung konnten nicht geschrieben werden:\r\n")
                         + unwritten.join(QStringLiteral("\r\n"))
                         + QStringLiteral("\r\n\r\nBitte prüfen Sie, ob auf dem Datenträger Platz frei ist und ob der Ordner "
                                          "schreibgeschützt ist."),
                     vbOKOnly | vbCritical, QStringLiteral("Abrechnung"));
    if (!problems.isEmpty()) {
        problems.removeDuplicates();
        yvMsgBoxText(QStringLiteral("Folgende Zeilen wurden übergangen:\r\n") + problems.join(QStringLiteral("\r\n")),
                     vbOKOnly | vbExclamation, QStringLiteral("Abrechnung"));
    }
    return run;
}

QString statementRunReport(const StatementRun& run, bool distributed)
{
    QString text;
    if (run.written.size() == 1 && !run.pdfPath.isEmpty())
        text = QStringLiteral("Fertig: die Abrechnung von %1 wurde erstellt:\r\n%2")
                   .arg(displayName(run.written.first()), platform::displayPath(run.pdfPath));
    else
        text = QStringLiteral("Fertig: %1 Abrechnungen wurden erstellt%2, die PDF-Dateien im Ordner\r\n%3")
                   .arg(run.written.size())
                   .arg(distributed ? QStringLiteral(" und in die Ordner der Mitspieler verteilt") : QString())
                   .arg(platform::displayPath(run.pdfFolder));
    if (!run.skipped.isEmpty())
        text += QStringLiteral("\r\n\r\nOhne Spielvertrag übergangen (im Fenster \"TG-Mitspieler Stammdaten\" die Spalte "
                               "\"Spielvertrag\" ankreuzen):\r\n")
                + run.skipped.join(QStringLiteral("\r\n"));
    return text;
}

} // namespace syndicate

void TG_Mitspielerabrechnungen_Erstellen(QWidget*, const QString& sMitspieler, int iModus, QString& sPdfPfad)
{
    const syndicate::StatementRun run = syndicate::runStatements(sMitspieler, iModus != 0);
    // a stopped run and a Kennung of nobody leave the caller's path as it was
    if (run.stopped || run.members == 0)
        return;
    sPdfPfad = run.pdfPath;
}
