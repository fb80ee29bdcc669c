#include "filters/result_row_forecast.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "filters/probability_filter.h"
#include "filters/probability_kernel.h"
#include "fixtures/fixture_list.h"

#include <QApplication>
#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace filters {

namespace {

double roundHundredths(double x) { return std::floor(x * 100 + 0.5) / 100; }

std::uint8_t signOf(const QString& text)
{
    const int v = text.trimmed().toInt();
    return std::uint8_t(v == 1 ? 1 : v == 2 ? 2 : 0);
}

// The forecast up to the odds of every rank, with the signs of the known results.
ResultRowForecast knownResults(const wq::Table& t, int m, const std::function<QString(int)>& results, bool cutOdds, bool roundPValues,
                               bool roundRange, std::uint8_t (&signs)[16])
{
    ResultRowForecast f;
    f.matches = m;
    const double base = std::pow(3.0, m);
    double p = base, q = g_WETTART_dRangFaktor[1];
    double oddsLo = 1, oddsHi = 1, pLo = 1, pHi = 1;
    for (int g = 1; g <= m; ++g) {
        const QString r = results ? results(g).trimmed() : QString();
        if (!r.isEmpty()) {
            const std::uint8_t s = signOf(r);
            f.zeroOddsResult = f.zeroOddsResult || t.fairOdds[g][s] == 0;
            q *= t.fairOdds[g][s];
            p *= t.probability[g][s];
            ++f.known;
            signs[g] = s;
        } else {
            // An open match: its favourite and its outsider bound what is still possible.
            double lo = 0, hi = 0;
            for (int s = 0; s < 3; ++s) {
                const double o = t.fairOdds[g][s] == 0 ? 1 : t.fairOdds[g][s];
                lo = s == 0 ? o : std::min(lo, o);
                hi = s == 0 ? o : std::max(hi, o);
            }
            oddsLo *= lo;
            oddsHi *= hi;
            pLo /= hi;
            pHi /= lo;
        }
    }
    f.oddsMin = q * oddsLo;
    f.oddsMax = q * oddsHi;
    f.pMin = p * pLo;
    f.pMax = p * pHi;
    const int open = m - f.known;
    q *= std::pow(3.0, open);
    p *= std::pow(1.0 / 3.0, open);
    if (cutOdds)
        q = std::floor(10 * q) / 10;
    // The row's p-value as the filter run rounds it (up to the hundredth), so that the check
    // of the result row judges the value the run judged.
    if (roundPValues)
        p = wq::roundPValue(p);
    if (roundRange) {
        f.pMin = roundHundredths(f.pMin);
        f.pMax = roundHundredths(f.pMax);
    }
    f.pValue = p;
    f.odds[1] = q;
    f.averageOdds = base * g_WETTART_dRangFaktor[1];
    return f;
}

} // namespace

ResultRowForecast resultRowForecast(const wq::Table& t, int m, const std::function<QString(int)>& results, bool cutOdds,
                                    bool roundPValues, bool roundRange)
{
    m = std::clamp(m, 0, 15);
    std::uint8_t signs[16] = {};
    ResultRowForecast f = knownResults(t, m, results, cutOdds, roundPValues, roundRange, signs);
    if (f.complete() && m > 0) {
        double weights[8] = {};
        wq::forecast(t, signs, m, g_WETTART_iAnzRaenge, g_WETTART_iAnzRaenge, g_WETTART_dRangFaktor.data(),
                     g_WETTART_logDeutsch, weights, f.odds);
    }
    return f;
}

double resultRowPValue(const wq::Table& t, int m, const std::function<QString(int)>& results)
{
    std::uint8_t signs[16] = {};
    return knownResults(t, std::clamp(m, 0, 15), results, false, false, false, signs).pValue;
}

QString forecastPValueText(double p)
{
    return core::Format(p, p >= 100 ? u"#,##0" : p >= 10 ? u"##0.0" : u"##0.00") + QStringLiteral(" p");
}

QString forecastOddsText(double q)
{
    if (q >= 10000000)
        return core::Format(q / 1000000, u"#,##0") + QStringLiteral(" Mio €");
    if (q >= 1000000)
        return core::Format(q / 1000000, u"#,##0.0") + QStringLiteral(" Mio €");
    return core::Format(q, u"#,##0") + QStringLiteral(" €");
}

std::pair<QString, QString> forecastRangeTexts(const ResultRowForecast& f, int iPrognoseArt)
{
    if (iPrognoseArt == 0) {
        const QString none = QStringLiteral("Es ist keine Prognose berücksichtigt!");
        return {none, none};
    }
    if (!f.complete()) {
        const QString high = f.oddsMax >= 1000000 ? core::Format(std::floor(f.oddsMax / 1000000), u"#0") + QStringLiteral(" Mio €")
                                                  : core::Format(f.oddsMax, u"#,##0") + QStringLiteral(" €");
        return {QStringLiteral("Möglicher p-Wert: ") + core::Format(f.pMin, u"#,##0.00") + QStringLiteral(" p - ")
                    + core::Format(f.pMax, u"#,##0.00") + QStringLiteral(" p"),
                QStringLiteral("Mögliche Quote: ") + core::Format(f.oddsMin, u"#,##0") + QStringLiteral(" € - ") + high};
    }
    QString pText = f.pValue < 1 ? QStringLiteral("Wahrscheinlichk. liegt unter Durchschnitt!")
                                 : QStringLiteral("Wahrscheinlichk. liegt über Durchschnitt!");
    if (f.pValue == 1)
        pText = QStringLiteral("Die Wahrscheinlichk. ist durchschnittlich!");
    QString qText = f.averageOdds > f.odds[1] ? QStringLiteral("Die Gewinnquote liegt unter Durchschnitt!")
                                              : QStringLiteral("Die Gewinnquote liegt über Durchschnitt!");
    if (f.odds[1] - 10 < f.averageOdds && f.averageOdds < f.odds[1] + 10)
        qText = QStringLiteral("Die Quote ist durchschnittlich!");
    return {pText, qText};
}

QStringList forecastRankLines(const ResultRowForecast& f, int iAnzRänge)
{
    QStringList lines;
    for (int j = 1; j <= std::min(iAnzRänge, 7); ++j) {
        QString line = QString::number(j) + QStringLiteral(". Rang: ") + core::Format(f.odds[j], u"#,##0.00") + QStringLiteral(" €");
        const double jackpot = g_SPIELPLAN_dJPVorwoche[j], winners = g_SPIELPLAN_dAnzGewinner[j], prize = g_SPIELPLAN_dGewinnquote[j];
        if (std::trunc(jackpot) < 1 || std::trunc(winners) < 1)
            line += QStringLiteral(" - (Reale Quote: ") + core::Format(prize, u"#,##0.00") + QStringLiteral(" €)");
        else
            line += QStringLiteral(" - (Quote ohne JP: ") + core::Format((winners * prize - jackpot) / winners, u"#,##0.00")
                    + QStringLiteral(" €)");
        lines << line;
    }
    return lines;
}

ResultRowForecastView::ResultRowForecastView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameWQErgebnis"));
    // The p-value and the odds of a line side by side, the range under them: the analysis
    // tables below keep their room in the part's height.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(2);
    int line = 0;
    for (int i = 0; i < 3; ++i) {
        lblPWert_[i] = new QLabel(this);
        lblQuote_[i] = new QLabel(this);
        lblWQChancenBereich_[i] = new QLabel(this);
        lblPWert_[i]->setObjectName(QStringLiteral("lblPWert_%1").arg(i));
        lblQuote_[i]->setObjectName(QStringLiteral("lblQuote_%1").arg(i));
        if (i > 0)
            lblWQChancenBereich_[i]->setObjectName(QStringLiteral("lblWQChancenBereich_%1").arg(i));
        layout->addWidget(lblPWert_[i], line, 0);
        layout->addWidget(lblQuote_[i], line++, 1);
        if (i > 0)
            layout->addWidget(lblWQChancenBereich_[i], line++, 0, 1, 2);
    }
    lblWQChancenBereich_[0]->setVisible(false);
    cmdWQErgebnis_ = new QPushButton(QStringLiteral("€"), this);
    cmdWQErgebnis_->setObjectName(QStringLiteral("cmdWQErgebnis"));
    cmdWQErgebnis_->setVisible(false);
    layout->addWidget(cmdWQErgebnis_, line, 0, Qt::AlignLeft);
    connect(cmdWQErgebnis_, &QPushButton::clicked, this, [this] { emit resultInfoWanted(cmdWQErgebnis_->toolTip()); });
}

std::optional<double> WQ_Quotenvorhersage_Anzeigen(const GivenForecastLabels& oForm, int iPrognArt, int iPrognTab)
{
    const wq::Table t = predictionTable(predictionTableNumber(iPrognArt, iPrognTab));
    const ResultRowForecast f = resultRowForecast(t, g_WETTART_iAnzHauptspiele,
                                                  [](int g) { return g_SPIELPLAN_sTotoKZ[std::size_t(g)]; },
                                                  g_WETTART_logDeutsch, false, false);
    if (f.zeroOddsResult) {
        yvMsgBoxText(QStringLiteral("Falscher Fehler"), vbOKOnly, QString());
        return std::nullopt;
    }
    if (oForm.pValue)
        oForm.pValue->setText(forecastPValueText(f.pValue));
    if (oForm.odds)
        oForm.odds->setText(forecastOddsText(f.odds[1]));
    if (oForm.range1 && oForm.range2) {
        const auto [range1, range2] = forecastRangeTexts(f, iPrognArt);
        oForm.range1->setText(range1);
        oForm.range2->setText(range2);
    }
    return f.pValue;
}

void ResultRowForecastView::WQ_Quotenvorhersage_Anzeigen(int iPrognArt, int iPrognTab)
{
    if (const auto p = filters::WQ_Quotenvorhersage_Anzeigen(
            {lblPWert_[2], lblQuote_[2], lblWQChancenBereich_[1], lblWQChancenBereich_[2]}, iPrognArt, iPrognTab))
        g_WQ_dVorhersagePWert_ = *p;
}

void ResultRowForecastView::WQ_PWert_Und_Quote_Der_Ergebnisreihe_Anzeigen(int iPlanPrognArt, int iPlanPrognTab)
{
    const wq::Table t = predictionTable(predictionTableNumber(iPlanPrognArt, iPlanPrognTab));
    const ResultRowForecast f = resultRowForecast(t, g_WETTART_iAnzSpiele, resultSign_, true, true, false);
    lblPWert_[2]->setText(forecastPValueText(f.pValue));
    lblQuote_[2]->setText(forecastOddsText(f.odds[1]));
    QApplication::processEvents();
}

void ResultRowForecastView::WQ_Quotenvorhersage_Und_Filterkontrolle_Anzeigen(int iPlanPrognArt, int iPlanPrognTab)
{
    WQ_PWert_Und_Quote_Der_Ergebnisreihe_Anzeigen(iPlanPrognArt, iPlanPrognTab);
    const wq::Table t = predictionTable(predictionTableNumber(g_WQ_iPrognoseArt, g_WQ_iPrognoseTab));
    const ResultRowForecast f = resultRowForecast(t, g_WETTART_iAnzSpiele, resultSign_, true, true, true);
    g_WQ_Ergebnis_ = f;
    lblPWert_[1]->setText(forecastPValueText(f.pValue));
    lblQuote_[1]->setText(forecastOddsText(f.odds[1]));
    // Composed here: "Relativer p-Wert nach <k> Spielen: ", "Theo. Quote nach <k> Spielen: ".
    const QString after = QStringLiteral(" nach ") + QString::number(f.known) + QStringLiteral(" Spielen: ");
    const QString afterText = f.known == 1 ? QStringLiteral(" nach 1 Spiel: ") : after;
    lblPWert_[0]->setText(QStringLiteral("Relativer p-Wert") + afterText);
    lblQuote_[0]->setText(QStringLiteral("Theo. Quote") + afterText);
    cmdWQErgebnis_->setToolTip(QStringLiteral("Quoten-Vorhersage (ohne Jackpot!): \r\n")
                              + forecastRankLines(f, g_WETTART_iAnzRaenge).join(QStringLiteral("\r\n")));
    cmdWQErgebnis_->setVisible(f.complete() && g_WQ_iPrognoseArt > 0);
    const auto [range1, range2] = forecastRangeTexts(f, g_WQ_iPrognoseArt);
    lblWQChancenBereich_[1]->setText(range1);
    lblWQChancenBereich_[2]->setText(range2);
}

} // namespace filters
