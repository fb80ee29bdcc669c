#pragma once
// How likely the result row is so far and what first-rank odds it points to: the relative
// p-value and theoretical odds after the known results, the range still possible, and once
// every result is known the forecast odds of every rank. The view shows them in the
// labels of the tip window (element 1: the W/Q basis, element 2: a given prognosis); the
// fixture-list window shows a given prognosis in its own element-2 labels.
#include "filters/probability_kernel.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

namespace filters {

struct ResultRowForecast {
    int matches = 0, known = 0;
    double pValue = 1;     // relative p-value
    double odds[8] = {};   // 1: theoretical first-rank odds; all ranks once complete
    double pMin = 0, pMax = 0, oddsMin = 0, oddsMax = 0;
    double averageOdds = 0;
    bool zeroOddsResult = false; // a known result whose sign has fair odds 0
    bool complete() const { return known == matches; }
};

// results(g) for g = 1..m: the result sign "1", "0" or "2", empty while open. The odds are
// cut down to 10 cents when cutOdds; the p-value rounded up to hundredths as the filter run
// rounds it when roundPValues; pMin/pMax rounded half up to hundredths when roundRange.
ResultRowForecast resultRowForecast(const wq::Table& t, int m, const std::function<QString(int)>& results, bool cutOdds,
                                    bool roundPValues, bool roundRange);

// The relative p-value of that forecast alone, without the odds of the ranks.
double resultRowPValue(const wq::Table& t, int m, const std::function<QString(int)>& results);

// "12,34 p" and "1.234 €" / "2,3 Mio €" / "12 Mio €" as the labels show them.
QString forecastPValueText(double p);
QString forecastOddsText(double q);
// The range or comparison texts of lblWQChancenBereich(1) and (2); option 0: no prognosis.
std::pair<QString, QString> forecastRangeTexts(const ResultRowForecast& f, int iPrognoseArt);
// One line per rank with the real odds of the fixture list beside the forecast.
QStringList forecastRankLines(const ResultRowForecast& f, int iAnzRänge);

// The labels a window shows the forecast of a given prognosis in: the values (element 2 of
// lblPWert and lblQuote) and, in the tip window only, the two range texts.
struct GivenForecastLabels {
    QLabel* pValue = nullptr;
    QLabel* odds = nullptr;
    QLabel* range1 = nullptr;
    QLabel* range2 = nullptr;
};

// A given prognosis over the main matches with the fixture list's results, shown in the
// labels given. A known result with fair odds 0 tells "Falscher Fehler", changes nothing and
// gives nothing; otherwise the relative p-value shown.
std::optional<double> WQ_Quotenvorhersage_Anzeigen(const GivenForecastLabels& oForm, int iPrognArt, int iPrognTab);

class ResultRowForecastView : public QWidget {
    Q_OBJECT
public:
    explicit ResultRowForecastView(QWidget* parent = nullptr);

    // The result of game g as the tip window's fixture grid shows it ("Totokz").
    void setResultSign(std::function<QString(int game)> sign) { resultSign_ = std::move(sign); }
    // The values of the W/Q basis kept for the W/Q check.
    const ResultRowForecast& basis() const { return g_WQ_Ergebnis_; }
    void setBasis(const ResultRowForecast& basis) { g_WQ_Ergebnis_ = basis; }

    // The given prognosis in this view's labels (the free form above).
    void WQ_Quotenvorhersage_Anzeigen(int iPrognArt, int iPrognTab);
    // The tip-plan prognosis (option and letter of the window), then the W/Q basis, over
    // all matches with the window's results.
    void WQ_Quotenvorhersage_Und_Filterkontrolle_Anzeigen(int iPlanPrognArt, int iPlanPrognTab);
    void WQ_PWert_Und_Quote_Der_Ergebnisreihe_Anzeigen(int iPlanPrognArt, int iPlanPrognTab);

signals:
    // The result button was clicked; details are the computed odds it carries as its tooltip.
    void resultInfoWanted(const QString& details);

private:
    QLabel* lblPWert_[3] = {};
    QLabel* lblQuote_[3] = {};
    QLabel* lblWQChancenBereich_[3] = {};
    QPushButton* cmdWQErgebnis_;
    std::function<QString(int game)> resultSign_;
    ResultRowForecast g_WQ_Ergebnis_;
    // The relative p-value of the last given prognosis (the fixture-list window's text).
    double g_WQ_dVorhersagePWert_ = 0;
};

} // namespace filters
