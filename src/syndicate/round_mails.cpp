#include "syndicate/round_mails.h"

#include "core/numbers.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"

#include <cmath>

namespace syndicate {

namespace {

const QString kBreak = QStringLiteral("\r\n");

// The side a bank names: the home side when its percentage is higher, else the away side.
QString bankSide(int game)
{
    const double home = leadingDecimal(g_PROGNOSE_vvProzent[1][game][1]);
    const double away = leadingDecimal(g_PROGNOSE_vvProzent[1][game][2]);
    return away < home ? g_SPIELPLAN_sHeim[game] : g_SPIELPLAN_sGast[game];
}

int gameOfRank(int rank)
{
    for (int g = 1; g <= 15; ++g)
        if (g_PROGNOSE_vvRang[1][g] == rank)
            return g;
    return 0;
}

} // namespace

double leadingDecimal(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    while (i < t.size() && t[i].isDigit())
        ++i;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        qsizetype j = i + 1;
        while (j < t.size() && t[j].isDigit())
            ++j;
        if (j > i + 1)
            i = j;
    }
    return i == 0 ? 0.0 : t.left(i).toDouble();
}

std::array<QString, 3> bankTexts()
{
    QString base = QStringLiteral("   (Bänke: ");
    if (const int g = gameOfRank(1))
        base += bankSide(g);
    if (const int g = gameOfRank(2))
        base += QStringLiteral(" - ") + bankSide(g);
    std::array<QString, 3> banks;
    for (int k = 0; k < 3; ++k)
        if (const int g = gameOfRank(3 + k))
            banks[k] = base + QStringLiteral(" - ") + bankSide(g) + QLatin1Char(')');
    return banks;
}

QString tipsText(const std::vector<QStringList>& rows, const QString& week, const std::array<QString, 3>& banks)
{
    QString text = QStringLiteral("Wir spielen in dieser Woche wie folgt:") + kBreak;
    QString group;
    double total = 0;
    for (const bool ktr : {false, true})
        for (const QStringList& r : rows) {
            const QString name = r.value(2);
            if ((name.left(3) == QStringLiteral("KTR")) != ktr || r.value(1) != week || leadingDecimal(r.value(4)) <= 0)
                continue;
            if (name.left(3) != group) {
                text += kBreak;
                group = name.left(3);
            }
            text += r.value(0) + QLatin1Char('-') + r.value(1) + QLatin1Char('-') + name + QLatin1Char('-') + r.value(3) + r.value(4);
            if (name == QStringLiteral("Q25A"))
                text += banks[0];
            else if (name == QStringLiteral("Q25B"))
                text += banks[1];
            else if (name == QStringLiteral("Q25C"))
                text += banks[2];
            text += kBreak;
            total += std::nearbyint(leadingDecimal(r.value(4)));
        }
    return text + kBreak + QStringLiteral("Insgesamt: ") + core::Format(total, u"#,###") + QStringLiteral(" Tippreihen ") + kBreak;
}

QString hitsText(const std::vector<QStringList>& rows, const QString& week)
{
    static const char* words[] = {nullptr, " Dreizehner und ", " Zwölfer und ", " Elfer und ", " Zehner"};
    QString text = QStringLiteral("Unsere Treffer:") + kBreak + kBreak;
    QString previous;
    std::array<int, 5> totals{};
    for (const QStringList& r : rows) {
        if (r.value(1) != week)
            continue;
        const QString name = r.value(2);
        if (!previous.isEmpty() && name.left(3) != previous.left(3))
            text += kBreak;
        previous = name;
        QStringList cells;
        int sum = 0;
        for (int k = 1; k <= 4; ++k) {
            cells << r.value(5 + k);
            const int n = int(leadingDecimal(r.value(5 + k)));
            totals[k] += n;
            sum += n;
        }
        text += name + QStringLiteral(": ") + cells.join(QLatin1Char('/')) + QStringLiteral(" = ");
        if (sum != 0) {
            for (int k = 1; k <= 4; ++k)
                if (leadingDecimal(cells[k - 1]) > 0)
                    text += cells[k - 1] + QString::fromUtf8(words[k]);
        } else {
            text += QStringLiteral(" nix");
        }
        text += kBreak;
    }
    text += kBreak + QStringLiteral("Insgesamt: %1/%2/%3/%4 =").arg(totals[1]).arg(totals[2]).arg(totals[3]).arg(totals[4]);
    if (totals[1] > 0)
        text += QString::number(totals[1]) + QStringLiteral(" Dreizehner");
    static const char* names[] = {nullptr, nullptr, " Zwölfer", " Elfer", " Zehner"};
    for (int k = 2; k <= 4; ++k)
        if (totals[k] > 0)
            text += QStringLiteral(" und ") + QString::number(totals[k]) + QString::fromUtf8(names[k]);
    text.replace(QStringLiteral(" = und "), QStringLiteral(" = "));
    return text + kBreak + kBreak + QStringLiteral("Nachbetrachtung:") + kBreak;
}

QString roundMailQuestion(bool monday)
{
    return QStringLiteral("Sollen die Treffer als Text\r\nin die Zwischenablage eingestellt werden?\r\n\r\n")
           + (monday ? QStringLiteral("Verwendung findet der Text in den Freitags-Rundmails")
                     : QStringLiteral("Verwendung findet der Text in den Montags-Rundmails"))
           + QStringLiteral("\r\nan die KV3-TG-Mitglieder\"");
}

} // namespace syndicate
