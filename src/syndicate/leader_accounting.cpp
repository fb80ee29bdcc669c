#include "syndicate/leader_accounting.h"

#include "core/message_box.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "printing/pdf_writer.h"
#include "syndicate/statement_run.h"
#include "syndicate/syndicate_calendar.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"
#include "syndicate/tip_list.h"
#include "syndicate/tip_winnings.h"

namespace syndicate {

namespace {

// "#,##0" of a whole number.
QString grouped(qint64 n)
{
    const QString digits = QString::number(n < 0 ? -n : n);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits[i];
    }
    return n < 0 ? QLatin1Char('-') + out : out;
}

// Rows as digits; a share of a row keeps its decimals.
QString rowsText(qint64 hundredths)
{
    return hundredths % 100 == 0 ? QString::number(hundredths / 100) : shareText(hundredths);
}

QString groupedRows(qint64 hundredths)
{
    return hundredths % 100 == 0 ? grouped(hundredths / 100) : shareText(hundredths);
}

// "#,###": nothing for 0.
QString groupedOrEmpty(qint64 hundredths) { return hundredths == 0 ? QString() : groupedRows(hundredths); }

QString cents(qint64 c) { return amountText(fromCents(c)); }

int tipsOf(const AccountingWeek& w) { return int(w.tips.size()); }

} // namespace

qint64 netOfGross(Money gross)
{
    // gross / 1,19 in cents, plus half a cent, cut: without a binary fraction on the way
    const qint64 num = gross * 100 + 119 * kUnitsPerCent / 2;
    const qint64 den = 119 * kUnitsPerCent;
    return num >= 0 ? num / den : -((-num + den - 1) / den);
}

std::optional<AccountingWeek> accountingWeek(const AccountingTables& tables, int year, int week, bool current,
                                             QStringList& problems)
{
    AccountingWeek w;
    w.year = year;
    w.week = week;
    w.current = current;
    const QString yearText = QString::number(year);
    const QString weekText = QStringLiteral("%1").arg(week, 2, 10, QLatin1Char('0'));
    for (const QString& line : tables.tipLines) {
        const QStringList f = splitLine(line);
        if (f.size() < 10 || f[0] != yearText || f[1] != weekText || f[2].trimmed() == QStringLiteral("TGBO"))
            continue;
        const qint64 rows = parseShare(f[4]).value_or(0);
        if (rows <= 0)
            continue;
        const int p = int(tables.tipList.indexOf(f[2].trimmed())) + 1;
        if (p < 1 || p > kMaxTips) {
            problems << QStringLiteral("Tipp-Daten %1-%2: %3 steht nicht in der TG-Liste").arg(yearText, weekText, f[2].trimmed());
            continue;
        }
        w.tipRows[p] = rows;
        for (int r = 1; r <= 4; ++r)
            w.hits[p][r] = f[5 + r].trimmed().toInt();
        if (std::find(w.tips.begin(), w.tips.end(), p) == w.tips.end())
            w.tips.push_back(p);
    }
    if (w.tips.empty())
        return std::nullopt;
    std::sort(w.tips.begin(), w.tips.end());
    for (const QString& line : tables.drawLines) {
        const QStringList f = splitLine(line);
        if (f.size() < 11 || f[0] != yearText || f[1] != weekText)
            continue;
        w.period = periodText(f[2], f[3]);
        w.quoteCents = drawLineOdds(f);
        break;
    }

    for (const AccountingMember& member : tables.members) {
        AccountingMember m = member;
        std::array<std::array<qint64, 2>, kMaxTips + 1> slot{};
        for (const QString& line : tables.bookingLines) {
            const QStringList f = splitLine(line);
            if (f.size() < 7 || f[0].trimmed().toInt() != year || f[1] != weekText || f[2].left(8) != m.code)
                continue;
            int p = 0;
            for (int t : w.tips)
                if (tables.tipList[t - 1] == f[3].trimmed() && p == 0)
                    p = t;
            if (p == 0) {
                // The message says "für Mitspieler" and puts a blank before "nicht": the original text's "für Mitpspieler" is a
                // typing slip, and without the blank the member ID runs into the next word.
                yvMsgBoxText(QStringLiteral("Buchung ") + f[3] + QStringLiteral(" für Mitspieler ") + m.code + QStringLiteral(" nicht gefunden"),
                             vbOKOnly, QStringLiteral("TG-Abrechnung"));
                continue;
            }
            const QString code = f[6].trimmed().toUpper();
            const qint64 rows = parseShare(f[5]).value_or(0);
            if (code.startsWith(QLatin1Char('V'))) {
                const int n = code.mid(1).toInt();
                if (n > 0 && qint64(n) * 100 != rows
                    && yvMsgBoxText(f[5] + QStringLiteral(" - ") + code, vbYesNo, QStringLiteral("Anteil stimmt nicht")) == vbNo) {
                    w.stopped = true;
                    return w;
                }
            }
            const int s = code.startsWith(QLatin1Char('V')) ? 1 : 0;
            // a second booking of one slot is a data error in the statements too: told, left out
            if (slot[p][s] != 0) {
                problems << QStringLiteral("Buchungen %1-%2: %3 hat %4 doppelt gebucht").arg(yearText, weekText, m.code, f[3].trimmed());
                continue;
            }
            slot[p][s] = rows;
            m.rows[p] = slot[p][0] + slot[p][1];
            m.total += rows;
        }
        if (m.total <= 0)
            continue;
        const bool leader = m.code == g_TG_sLeiterKennung;
        for (int p : w.tips) {
            w.booked[p] += m.rows[p];
            if (leader)
                w.leaders[p] = m.rows[p];
        }
        w.totalRows += m.total;
        w.totalStake += accountingStake(m.total);
        if (!leader && m.code != g_TG_sSonstigeKennung)
            w.totalFees += accountingFee(m.total);
        if (current)
            w.totalBalanceCents += parseCents(m.balanceText).value_or(0);
        w.listed.push_back(m);
    }

    if (!current) {
        for (int p : w.tips) {
            const TipWinnings won = tipWinnings(w.hits[p], w.quoteCents);
            for (int r = 1; r <= 4; ++r) {
                if (w.hits[p][r] <= 0)
                    continue;
                WinningsLine l{p, r, won.rankCents[r], 0, 0};
                if (w.booked[p] > 0) {
                    // G x (B - L) / B in 1/1200 cent, halves up
                    const qint64 num = 2 * l.rankCents * kUnitsPerCent * (w.booked[p] - w.leaders[p]) + w.booked[p];
                    l.others = num / (2 * w.booked[p]);
                    l.share = (l.others + 5) / 10;
                } else {
                    problems << QStringLiteral("%1 hat Treffer, aber keine gebuchten Tippreihen").arg(tables.tipList[p - 1]);
                }
                w.sumRankCents += l.rankCents;
                w.sumOthers += l.others;
                w.sumShare += l.share;
                w.winnings.push_back(l);
            }
        }
        w.gross = w.totalFees + w.sumShare;
        w.netCents = netOfGross(w.gross);
    }
    return w;
}

QStringList accountingMemberLines(const AccountingWeek& w, const AccountingTables& tables)
{
    const QString rule((6 * tipsOf(w)) + (w.current ? 46 : 36), QLatin1Char('-'));
    QStringList lines;
    QString head = QStringLiteral("TGs:    ");
    for (int p : w.tips)
        head += rightIn(tables.tipList[p - 1], 6);
    head += QStringLiteral(" = Reihen   Einsatz Gebühren");
    if (w.current)
        head += QStringLiteral("     Saldo");
    lines << head << rule;
    for (const AccountingMember& m : w.listed) {
        QString l = m.code;
        for (int p : w.tips)
            l += rightIn(rowsText(m.rows[p]), 6);
        const bool leader = m.code == g_TG_sLeiterKennung;
        l += QStringLiteral(" = ") + rightIn(rowsText(m.total), 6) + rightIn(amountText(accountingStake(m.total)), 10)
             + (leader ? QStringLiteral("     0,00") : rightIn(amountText(accountingFee(m.total)), 9));
        if (w.current)
            l += m.balanceText;
        lines << l;
    }
    lines << rule;
    QString sums = QStringLiteral("SUMMEN: ");
    for (int p : w.tips)
        sums += rightIn(rowsText(w.booked[p]), 6);
    sums += QStringLiteral(" = ") + rightIn(groupedRows(w.totalRows), 6) + rightIn(amountText(w.totalStake), 10)
            + rightIn(amountText(w.totalFees), 9);
    if (w.current)
        sums += rightIn(cents(w.totalBalanceCents), 10);
    lines << sums << rule;
    return lines;
}

QStringList accountingWinningsLines(const AccountingWeek& w, const AccountingTables& tables)
{
    const QString dashes(96, QLatin1Char('-'));
    QStringList lines;
    lines << QStringLiteral("TG Gewinnrang = Trf x  Rangquote =  Ranggewinn : Reihen x  oh.YV =  Gew.oh.YV x 10% = Gew.Ant.YV")
          << dashes;
    for (const WinningsLine& l : w.winnings)
        lines << tables.tipList[l.tip - 1] + QStringLiteral("- ") + QString::number(l.rank) + QStringLiteral(". Rang = ")
                     + rightIn(QString::number(w.hits[l.tip][l.rank]), 3) + QStringLiteral(" x ")
                     + rightIn(cents(w.quoteCents[l.rank]), 10) + QStringLiteral(" = ") + rightIn(cents(l.rankCents), 11)
                     + QStringLiteral(" : ") + rightIn(groupedOrEmpty(w.booked[l.tip]), 6) + QStringLiteral(" x ")
                     + rightIn(groupedOrEmpty(w.booked[l.tip] - w.leaders[l.tip]), 6) + QStringLiteral(" = ")
                     + rightIn(amountText(l.others), 10) + QStringLiteral(" x 0,1 = ") + rightIn(amountText(l.share), 10);
    lines << dashes;
    lines << QStringLiteral("Summe Gewinnbeteiligung ") + QString(12, QLatin1Char(' ')) + rightIn(cents(w.sumRankCents), 10)
                 + QStringLiteral(" -") + rightIn(amountText(fromCents(w.sumRankCents) - w.sumOthers), 9)
                 + QStringLiteral(" YV-Gew = ") + rightIn(amountText(w.sumOthers), 10) + QStringLiteral(" x 0,1 =")
                 + rightIn(amountText(w.sumShare), 11);
    lines << QStringLiteral("Summe Gebühren") + QString(71, QLatin1Char(' ')) + rightIn(amountText(w.totalFees), 11);
    lines << dashes;
    const qint64 grossCents = roundedCents(w.gross);
    lines << QStringLiteral("Summe Einnahmen Brutto ") + QString(62, QLatin1Char(' ')) + rightIn(cents(grossCents), 11);
    lines << QStringLiteral("Summe Einnahmen MWSt. 19%  ") + QString(58, QLatin1Char(' ')) + rightIn(cents(grossCents - w.netCents), 11);
    lines << QStringLiteral("Summe Einnahmen Netto  ") + QString(62, QLatin1Char(' ')) + rightIn(cents(w.netCents), 11);
    lines << QString(96, QLatin1Char('='));
    return lines;
}

QStringList accountingPages(const AccountingWeek& w, const AccountingTables& tables, VB2PDF* pdf)
{
    QStringList out;
    const int width = 6 * tipsOf(w) + 46;
    int c = 0, n = 0;
    const QString weekText = QStringLiteral("%1").arg(w.week, 2, 10, QLatin1Char('0'));
    auto put = [&](const QString& text) {
        out << text;
        if (pdf)
            pdf->WritePDF(text, true);
    };
    auto foot = [&](bool last) {
        endDocumentPage(out, pdf, c, width, QStringLiteral("TG-Leiter: ") + g_TG_sLeiterZeile, n, last);
    };
    auto line = [&](QString text) {
        if (w.week > 33)
            text.replace(QStringLiteral("Q67"), QStringLiteral("Q77"));
        text = weekHeaderRewrites(text);
        if (c >= 67)
            foot(false);
        if (c == 0) {
            put(QString(width, QLatin1Char('=')));
            put(weekHeaderRewrites(QStringLiteral("KV3-TOTO-TG  Abrechnung für Toto-Veranstaltung ") + QString::number(w.year)
                                   + QLatin1Char('/') + weekText + QStringLiteral(" vom ") + w.period));
            put(QString(width, QLatin1Char('=')));
            ++n;
            c = 3;
        }
        put(text);
        ++c;
    };
    for (const QString& l : accountingMemberLines(w, tables))
        line(l);
    foot(w.current);
    if (!w.current) {
        for (const QString& l : accountingWinningsLines(w, tables))
            line(l);
        foot(true);
    }
    return out;
}

} // namespace syndicate

QString TG_FUNC_sLeiterabrechnung_Erstellen(QWidget*)
{
    using namespace syndicate;
    AccountingTables tables;
    if (!platform::fileExists(g_TG_sDateiTippDaten)) {
        yvMsgBoxText(QStringLiteral("Die TG-Tippdaten fehlen: ") + platform::displayPath(g_TG_sDateiTippDaten)
                         + QStringLiteral("\r\nSie entstehen im Fenster 'TG-Treffer und Textbau' (Menü 'Hilfe' - 'TG Tipps incl. Treffer'), "
                                          "sobald dort eine TG mit 'Hinzufügen' eingetragen und gespeichert ist."),
                     vbOKOnly | vbExclamation, QStringLiteral("TG-Abrechnung"));
        return QString();
    }
    tables.tipList = completeTipList(g_TG_sDateiListe, g_TG_sDateiTippDaten);
    if (tables.tipList.isEmpty()) {
        yvMsgBoxText(missingTipListText(g_TG_sDateiListe), vbOKOnly | vbExclamation, QStringLiteral("TGListe fehlt"));
        return QString();
    }
    tables.tipList = tables.tipList.mid(0, kMaxTips);
    const TableFile members = readTable(g_TG_sDateiMitspieler, Table::Members);
    const TableFile tips = readTable(g_TG_sDateiTippDaten, Table::TipData);
    const TableFile draws = readTable(g_TG_sDateiVADaten, Table::DrawData);
    const TableFile bookings = readTable(g_TG_sDateiBuchungen, Table::Bookings);
    if (!usableOrTell(members) || !usableOrTell(tips) || !usableOrTell(draws) || !usableOrTell(bookings))
        return QString();
    const platform::TextRead saldo = platform::readCp1252File(g_TG_sDateiMitspielerSaldo);
    const QStringList saldoLines = saldo.ok() ? saldo.text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts) : QStringList();
    for (const QString& line : members.lines) {
        AccountingMember m;
        m.code = splitLine(line).value(0);
        for (const QString& s : saldoLines) {
            const QStringList f = s.split(QLatin1Char(';'));
            if (f.value(0).trimmed() == m.code.trimmed()) {
                m.balanceText = f.value(2);
                break;
            }
        }
        tables.members.push_back(m);
    }
    tables.tipLines = tips.lines;
    tables.drawLines = draws.lines;
    tables.bookingLines = bookings.lines;

    QString path;
    QStringList problems;
    const std::pair<QString, QString> weeks[] = {{g_TG_sVorJahr, g_TG_sVorWoche}, {g_TG_sAktJahr, g_TG_sAktWoche}};
    for (const auto& [year, week] : weeks) {
        const bool current = week == g_TG_sAktWoche && year == g_TG_sAktJahr;
        const auto w = accountingWeek(tables, year.toInt(), week.toInt(), current, problems);
        if (!w)
            continue;
        if (w->stopped)
            break; // nothing begun for this week: the checks come before the document
        VB2PDF pdf;
        pdf.PaperSize = 2;
        pdf.LandScape = false;
        pdf.FontFace = 1;
        pdf.FontType = 3;
        pdf.FontSize = w->tips.size() < 10 ? 9 : 7;
        pdf.VertSpace = 11;
        pdf.Title = QStringLiteral("KV3-TG Abrechnung für ") + year + QLatin1Char('-') + week;
        pdf.Subject = QStringLiteral("PDF-Dateien erstellen");
        pdf.Producer = g_TG_sLeiterName;
        pdf.Author = g_TG_sLeiterName;
        pdf.CreationDate = g_TG_dJetzt;
        const QString folder = quarterFolder(g_TG_sQuartalKennung) + QStringLiteral("PDF/");
        platform::createFolder(folder);
        pdf.FileName = folder + QStringLiteral("KV3-TG-Abrechnung-") + year + QLatin1Char('-') + week + QStringLiteral(".pdf");
        if (!pdf.StartPDF()) {
            problems << QStringLiteral("Die PDF-Datei %1 konnte nicht geschrieben werden").arg(pdf.FileName);
            continue;
        }
        accountingPages(*w, tables, &pdf);
        if (!pdf.written()) {
            problems << QStringLiteral("Die PDF-Datei %1 konnte nicht geschrieben werden").arg(pdf.FileName);
            continue;
        }
        path = pdf.FileName;
    }
    if (!problems.isEmpty()) {
        problems.removeDuplicates();
        yvMsgBoxText(QStringLiteral("Folgende Zeilen wurden übergangen:\r\n") + problems.join(QStringLiteral("\r\n")),
                     vbOKOnly | vbExclamation, QStringLiteral("Abrechnung"));
    }
    return path;
}
