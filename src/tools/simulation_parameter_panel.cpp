/*
 * Builds a strip of labels in three columns and fills the base-filter part from the g_BASISFILTER
 * tables. The constructor creates and places the labels once, with the filter labels still empty;
 * showBaseFilterParameters() writes their texts and must be called again after the tables change,
 * since nothing here watches them. The file labels in the third column start with placeholder
 * texts and are kept in no member, so other code reaches them by object name.
 */
#include "tools/simulation_parameter_panel.h"

#include "tipfiles/tipfiles_state.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace tools {

namespace {

QLabel* parameterLabel(QWidget* parent, const QString& name, const QString& text)
{
    // The parent owns the label and deletes it. The object name is what a lookup by name matches,
    // so changing one cuts off the code that searches for it.
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// The rendering of entries 1..9 of a base-filter table: the value when above 0, else "-".
QString blockDigits(const std::array<int, 10>& values)
{
    // Entry 0 is skipped. Entries 3, 0, 12 in places 1 to 3 start the text with "3-12": a value
    // above 9 takes two characters and shifts what follows.
    QString s;
    for (int i = 1; i <= 9; ++i)
        s += values[std::size_t(i)] > 0 ? QString::number(values[std::size_t(i)]) : QStringLiteral("-");
    return s;
}

} // namespace

SimulationParameterPanel::SimulationParameterPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameSimulationParameter"));
    auto* info = new QGridLayout(this);
    info->setContentsMargins(0, 0, 0, 0); // placed in the window's layout as the strip was
    QFont courier(QStringLiteral("Courier New"));
    // The hint asks for another fixed-width font where Courier New is not installed, so that
    // digits and dashes stay aligned.
    courier.setStyleHint(QFont::Monospace);
    lblQuotenNiveau_ = parameterLabel(this, QStringLiteral("lblQuotenNiveau"), QString());
    lbl81erBlöcke_ = parameterLabel(this, QStringLiteral("lbl81erBlöcke"), QString());
    lblMindestdifferenz_ = parameterLabel(this, QStringLiteral("lblMindestdifferenz"), QString());
    lblGruppierung_ = parameterLabel(this, QStringLiteral("lblGruppierung"), QString());
    for (QLabel* l : {lblQuotenNiveau_, lbl81erBlöcke_, lblMindestdifferenz_, lblGruppierung_})
        l->setFont(courier);
    lblFavoritenSumme_ = parameterLabel(this, QStringLiteral("lblFavoritenSumme"), QString());
    lblFavoritenSummenBereich_ = parameterLabel(this, QStringLiteral("lblFavoritenSummenBereich"), QString());
    info->addWidget(lblQuotenNiveau_, 0, 0);
    info->addWidget(lbl81erBlöcke_, 1, 0);
    info->addWidget(lblMindestdifferenz_, 2, 0);
    info->addWidget(lblGruppierung_, 0, 1);
    info->addWidget(lblFavoritenSumme_, 1, 1);
    info->addWidget(lblFavoritenSummenBereich_, 2, 1);
    auto* file = new QHBoxLayout;
    file->addWidget(parameterLabel(this, QStringLiteral("lblDateiNameOhnePfad"), QStringLiteral("kein Tipp vorhanden")));
    file->addWidget(parameterLabel(this, QStringLiteral("lblStandVom"), QStringLiteral("Stand vom:")));
    file->addWidget(parameterLabel(this, QStringLiteral("lblStandVomDatum"), QStringLiteral("Datum")));
    file->addWidget(parameterLabel(this, QStringLiteral("lblStandvomUhrzeit"), QStringLiteral("Uhrzeit")));
    file->addStretch(1);
    info->addLayout(file, 0, 2);
    info->addWidget(parameterLabel(this, QStringLiteral("lblSpeicherort"), QStringLiteral("unbekannt")), 1, 2);
    // The third column takes the spare width; the two filter columns stay as narrow as their texts
    // allow.
    info->setColumnStretch(2, 1);
}

void SimulationParameterPanel::showBaseFilterParameters()
{
    // A level shows its digit when its entry is exactly 1; with levels 1, 2 and 5 set the text is
    // "12--5--".
    QString levels;
    for (int q = 1; q <= 7; ++q)
        levels += g_BASISFILTER_iQuotenniveau[std::size_t(q)] == 1 ? QString::number(q) : QStringLiteral("-");
    lblQuotenNiveau_->setText(QStringLiteral("Quotenniveaus: ") + levels);
    lbl81erBlöcke_->setText(QStringLiteral("81er-Blöcke: ") + blockDigits(g_BASISFILTER_iAnzBlöcke81));
    lblMindestdifferenz_->setText(QStringLiteral("Mindestdifferenzen: ") + blockDigits(g_BASISFILTER_iMindestdifferenz));
    lblGruppierung_->setText(QString::number(g_BASISFILTER_iAnzTrefferJeFilterung));
    // Entry 0 of the favourite sum is the mean, entries 1 and 2 are the bounds of the range.
    lblFavoritenSumme_->setText(QStringLiteral("Favoritensumme-Mittel: ") + QString::number(g_BASISFILTER_iFavoritensumme[0]));
    lblFavoritenSummenBereich_->setText(QStringLiteral("FavSumBereich: ") + QString::number(g_BASISFILTER_iFavoritensumme[1]) +
                                       QStringLiteral(" - ") + QString::number(g_BASISFILTER_iFavoritensumme[2]));
}

} // namespace tools
