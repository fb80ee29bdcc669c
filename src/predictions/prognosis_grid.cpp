#include "predictions/prognosis_grid.h"

#include "core/bettype_values.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/utilities.h"
#include "predictions/prediction_tables.h"

#include <QApplication>
#include <QPalette>

namespace predictions {

namespace {

const QColor kFrameBlue(216, 228, 248);
const QColor kLightOrange(255, 224, 192);
const QColor kHitGreen(0, 255, 0);
const QString kClass[3] = {QStringLiteral("A_G"), QStringLiteral("B_A"), QStringLiteral("C_Ü")};

QString drawSymbol(QString s)
{
    const QString d = g_WETTART_sTippzeichen[0].isEmpty() ? QStringLiteral("0") : g_WETTART_sTippzeichen[0];
    s.replace(u'0', d);
    s.replace(u'X', d);
    return s;
}

} // namespace

PrognosisGrid::PrognosisGrid(Host host, QWidget* parent) : widgets::DataGrid(parent), host_(host)
{
    setObjectName(QStringLiteral("gridPrognose"));
    const int w = host == Host::TipWindow ? 265 : 235;
    const QString letters[3] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    for (int k = 0; k < 3; ++k) {
        const QString& set = g_TIPP_sGrundtippZeichen[k + 1];
        addColumn(kClass[k], set.isEmpty() ? letters[k] : set, w, widgets::ColumnKind::Text, Qt::AlignCenter);
    }
    addColumn(QStringLiteral("LINE1"), QString(), 10);
    addColumn(QStringLiteral("Kracher"), QStringLiteral("K"), w, widgets::ColumnKind::Text, Qt::AlignCenter);
    addColumn(QStringLiteral("Bombe"), QStringLiteral("B"), w, widgets::ColumnKind::Text, Qt::AlignCenter);
    addColumn(QStringLiteral("LINE2"), QString(), 10);
    addColumn(QStringLiteral("RF"), QStringLiteral("RF"), 330, widgets::ColumnKind::Text, Qt::AlignCenter);
    addColumn(QStringLiteral("LINE3"), QString(), 10);
    const bool tip = host == Host::TipWindow;
    for (int s : {1, 0, 2}) {
        const QString key = QString::number(s);
        addColumn(key, u'-' + symbol(s) + u'-', 555, widgets::ColumnKind::Text, Qt::AlignCenter);
        setColumnVisible(key, tip);
    }
    setColumnVisible(QStringLiteral("LINE3"), tip);
}

void PrognosisGrid::colourRank(int g, const QString& result)
{
    // The class of the hit decides; a Bombe or Kracher hit outranks it.
    QColor c;
    const QColor classColours[3] = {kHitGreen, QColor(255, 255, 0), QColor(255, 128, 128)};
    for (int k = 2; k >= 0 && !c.isValid(); --k)
        if (cellText(g, kClass[k]) == result)
            c = classColours[k];
    if (cellText(g, QStringLiteral("Bombe")) == result)
        c = QColor(192, 0, 192);
    else if (cellText(g, QStringLiteral("Kracher")) == result)
        c = QColor(255, 0, 0);
    if (c.isValid())
        setCellBackColor(g, QStringLiteral("RF"), c);
}

void PrognosisGrid::showTable(int table, const std::array<QString, 16>& results, bool onlyDefaults)
{
    table = std::clamp(table, 0, 13);
    auto& p = fixtures::g_prediction;
    const int n = games();
    setLockUpdate(true);
    setRowCount(n);
    hits_ = {};
    const QColor tooltip = QApplication::palette().color(QPalette::ToolTipBase);
    const QColor button = QApplication::palette().color(QPalette::Button);
    for (int g = 1; g <= n; ++g) {
        p.vvGrundtipp[table][g] = drawSymbol(p.vvGrundtipp[table][g]);
        p.vvKracher[table][g] = drawSymbol(p.vvKracher[table][g]);
        p.vvBombe[table][g] = drawSymbol(p.vvBombe[table][g]);
        const QString& order = p.vvGrundtipp[table][g];
        for (int k = 0; k < 3; ++k) {
            const QString sign = order.mid(2 * k, 1);
            setCellText(g, kClass[k], sign);
            setCellBold(g, kClass[k], true);
            const bool hit = !onlyDefaults && !results[g].isEmpty() && drawSymbol(results[g]) == sign;
            setCellBackColor(g, kClass[k], hit ? kHitGreen : tooltip);
            hits_[k] += hit;
        }
        const bool main = g <= mainGames();
        setCellText(g, QStringLiteral("Kracher"), main ? p.vvKracher[table][g] : QString());
        setCellText(g, QStringLiteral("Bombe"), main ? p.vvBombe[table][g] : QString());
        setCellText(g, QStringLiteral("RF"), main ? p.vvRangfolge[table][g] : QString());
        for (const QString key : {QStringLiteral("Kracher"), QStringLiteral("Bombe")})
            setCellBackColor(g, key, main ? kLightOrange : button);
        setCellBackColor(g, QStringLiteral("RF"), button);
        if (main && rankColours_ && !onlyDefaults && !results[g].isEmpty())
            colourRank(g, drawSymbol(results[g]));
        for (const QString key : {QStringLiteral("LINE1"), QStringLiteral("LINE2"), QStringLiteral("LINE3")})
            setCellBackColor(g, key, kFrameBlue);
        // The table's input values (tip window).
        for (int s = 0; s <= 2; ++s) {
            QString v;
            if (table >= 1 && table <= 6)
                v = p.vvProzent[table][g][s];
            else if (table >= 7 && table <= 12)
                v = core::Format(p.vvQuote[table - 6][g][s], u"#0.00");
            else if (table == 13)
                v = p.sTendenz[g].mid(s == 1 ? 0 : s == 0 ? 2 : 4, 1);
            setCellText(g, QString::number(s), v);
        }
    }
    setLockUpdate(false);
    refresh();
}

} // namespace predictions
