/*
 * Shows, for each game and sign, how many of the still played rows carry that sign, and colours
 * the cells. The figures are not worked out here: they come from the shared structure counters and
 * desired counts, so those must be up to date before the table is painted. Painting takes one of
 * three paths: the bare plan with dashes while nothing has been reduced, percentages over the plan
 * colours, or counts coloured by their distance from the desired counts. The switches only emit
 * signals; whoever listens has to ask for the repaint.
 */
#include "reductions/random_result_grid.h"

#include "core/numbers.h"
#include "filters/structure_count.h"
#include "reductions/panel_support.h"
#include "reductions/random_reduction.h"
#include "reductions/sign_grid_support.h"
#include "tipplan/tip_state.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>

namespace reductions {

int deviationColour(int desired, int reached)
{
    // Keeps the division below from dividing by zero; a sign without played rows stays white
    // whatever was desired.
    if (reached == 0)
        return 0xFFFFFF;
    // The deviation is measured against the reached count, not the desired one: 100 desired and 80
    // reached is 20 * 100 / 80 = 25 percent, which still falls in the band up to 25.
    const double dev = std::abs(double(desired) - reached) * 100.0 / reached;
    if (dev == 0)
        return kWinInfoBack;
    if (dev <= 10)
        return 0x00FFFF;
    if (dev <= 25)
        return 0xC0E0FF;
    if (dev <= 50)
        return 0x0000FF;
    return 0xC000C0;
}

RandomResultGrid::RandomResultGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameZufallskürzungResultat"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    caption_ = new QLabel(QStringLiteral("Ergebnis Zufallskürzung"), this);
    layout->addWidget(caption_);
    gridZufallskürzungResultat = new widgets::DataGrid(this);
    gridZufallskürzungResultat->setObjectName(QStringLiteral("gridZufallskürzungResultat"));
    layout->addWidget(gridZufallskürzungResultat, 1);
    auto* row = new QHBoxLayout;
    addOptionRow(optWPProzAbs, QStringLiteral("optWPProzAbs"), 1, {QStringLiteral("proz."), QStringLiteral("abs.")}, row);
    optWPProzAbs(1)->setChecked(true);
    cmdWPDezimal = new QPushButton(QStringLiteral(",00"), this);
    cmdWPDezimal->setObjectName(QStringLiteral("cmdWPDezimal"));
    cmdWPDezimal->setCheckable(true);
    row->addWidget(cmdWPDezimal);
    layout->addLayout(row);
    // clicked comes from the user only, not from setChecked, so choosePercentView() switches the
    // view without emitting viewClicked.
    for (const auto& [i, o] : optWPProzAbs)
        connect(o.data(), &QRadioButton::clicked, this, [this, i = i] { emit viewClicked(i); });
    connect(cmdWPDezimal, &QPushButton::clicked, this, &RandomResultGrid::decimalsClicked);
    lblZKHinweis2 = new QLabel(this);
    lblZKHinweis2->setObjectName(QStringLiteral("lblZKHinweis_2"));
    layout->addWidget(lblZKHinweis2);
}

void RandomResultGrid::ZK_GridZufallskürzungResultat_Einrichten()
{
    setUpSignGrid(gridZufallskürzungResultat, QString(), false);
}

void RandomResultGrid::ZK_GridZufallskürzungResultat_Vorbereiten()
{
    // The columns are set up on first use, so callers need not call the set-up method beforehand.
    if (gridZufallskürzungResultat->gridColumnCount() == 0)
        ZK_GridZufallskürzungResultat_Einrichten();
    fillGameRows(gridZufallskürzungResultat);
}

void RandomResultGrid::ZK_GridZufallskürzungResultat_Anzeigen(bool logLeeren, bool logAbsolut)
{
    auto* grid = gridZufallskürzungResultat;
    if (logLeeren)
        grid->clearRows();
    // Clearing also works on a hidden grid, but filling does not; the grid needs another call once
    // it is visible.
    if (!isVisible())
        return;
    grid->setLockUpdate(true);
    ZK_GridZufallskürzungResultat_Vorbereiten();
    const int n = signGridGames();
    // Without a reduction there are no results to show: signs in the plan get a dash, the others
    // an empty cell.
    if (g_ZK_iKürzungsart == 0 || g_TIPP_nAnzEntfZK == 0) {
        grid->setLockUpdate(false);
        paintPlan(grid);
        for (int g = 1; g <= n; ++g)
            for (int c = 1; c <= 3; ++c)
                grid->setCellText(g, kSignKeys[c], signInPlan(g, kSignOfColumn[c]) ? QStringLiteral("-") : QString());
        grid->refresh();
        return;
    }
    const int P = g_TIPP_nAnzTippsGespielt;
    for (int g = 1; g <= n; ++g) {
        const int a[3] = {g_STRUKTUR_nAnzDivStrukturen[6][g][0], g_STRUKTUR_nAnzDivStrukturen[6][g][1],
                          g_STRUKTUR_nAnzDivStrukturen[6][g][2]};
        if (logAbsolut || twoDecimals()) {
            // Hundredths of signs 0 and 2 rounded, sign 1 takes the rest: the three add up to 100,00.
            const int h0 = P > 0 ? int(core::Int(double(a[0]) / P * 10000 + 0.5)) : 0;
            // With 3 played rows, one on each sign, signs 0 and 2 get 3333 hundredths and sign 1
            // gets 3334.
            const int h2 = P > 0 ? int(core::Int(double(a[2]) / P * 10000 + 0.5)) : 0;
            const int h[3] = {h0, 10000 - h0 - h2, h2};
            for (int c = 1; c <= 3; ++c) {
                const int s = kSignOfColumn[c];
                QString text;
                if (logAbsolut) {
                    if (a[s] != 0)
                        text = core::Format(a[s], u"#,##0");
                } else if (h[s] != 0) {
                    // Padding to six characters lines the figures up, as 100 percent already fills
                    // all six.
                    text = (QStringLiteral("      ") + core::Format(h[s] / 100.0, u"##0.00")).right(6) + QLatin1Char('%');
                }
                grid->setCellText(g, kSignKeys[c], text);
            }
        } else {
            for (int c = 1; c <= 3; ++c)
                grid->setCellText(g, kSignKeys[c], g_STRUKTUR_sPrzDivStrukturen[6][g][kSignOfColumn[c]]);
        }
    }
    if (logAbsolut) {
        for (int g = 1; g <= n; ++g)
            for (int c = 1; c <= 3; ++c) {
                const int s = kSignOfColumn[c];
                // The desired counts are text with thousands dots, which must go before the
                // conversion: "1.234" has to count as 1234.
                QString desired = g_ZK_sWunschprozente[8][std::size_t(g)][std::size_t(s)];
                desired.remove(QLatin1Char('.'));
                const int d = core::FixOrZero(core::Val(desired));
                grid->setCellBackColor(g, kSignKeys[c], winColour(deviationColour(d, g_STRUKTUR_nAnzDivStrukturen[6][g][s])));
            }
    } else {
        paintPlan(grid);
        // An empty std::function throws when called, so the signs are only fetched once a source
        // has been installed.
        paintResults(grid, resultSigns ? resultSigns() : QStringList());
    }
    grid->setLockUpdate(false);
    grid->refresh();
}

void RandomResultGrid::ZK_Abweichung_Anzeigen(const QString& sText)
{
    // A given text wins; an empty one asks for the stored deviation, followed by the stage number
    // after a sequence-steered run.
    if (!sText.isEmpty())
        lblZKHinweis2->setText(sText);
    else if (g_ZK_iKürzungsart == 2 && g_ZK_logSequenzgesteuert)
        lblZKHinweis2->setText(QStringLiteral("Abweichung ") + core::Format(g_ZK_dAbweichungProzent, u"#0.00") +
                               QLatin1Char('/') + QString::number(g_ZK_iStufe));
    else
        lblZKHinweis2->setText(QStringLiteral("Abweichung: ") + core::Format(g_ZK_dAbweichungProzent, u"#0.00") + QLatin1Char('%'));
}

void RandomResultGrid::ZK_ProzentAbsolut_Umschalter_Anzeigen()
{
    const bool r = g_TIPP_nAnzEntfZK != 0;
    optWPProzAbs(1)->setVisible(r);
    optWPProzAbs(2)->setVisible(r);
    lblZKHinweis2->setVisible(r);
    // Counts have no decimals, so this switch also depends on the percent view being chosen.
    cmdWPDezimal->setVisible(r && optWPProzAbs(1)->isChecked());
}

} // namespace reductions
