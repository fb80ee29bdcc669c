/*
 * Builds the controls of the structure area and keeps the structure table in step with the two
 * choices above it. A click on a filter state redraws nothing by itself: it emits viewChosen, and
 * the table changes when showChosenView hands the checked state to the grid. A switch between
 * percent and count is handled inside the panel without a new reading. Both paths end in
 * showStructure.
 */
#include "tipfiles/tip_structure_panel.h"

#include "core/display_helpers.h"
#include "filters/structure_grid.h"
#include "tipfiles/list_helpers.h"
#include "widgets/basic_controls.h"
#include "widgets/data_grid.h"
#include "widgets/palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tipfiles {

TipStructurePanel::TipStructurePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameTippstruktur"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0); // a column of the window as before
    lblAngezeigterTippRechts_ = named(new QLabel(QStringLiteral("Momentan ausgewählter Tipp:"), this), QStringLiteral("lblAngezeigterTippRechts"));
    txtAngezeigterTippRechts_ = named(new QLineEdit(this), QStringLiteral("txtAngezeigterTippRechts"));
    txtAngezeigterTippRechts_->setReadOnly(true);
    column->addWidget(lblAngezeigterTippRechts_);
    column->addWidget(txtAngezeigterTippRechts_);
    frameStrukturAuswahl_ = named(new widgets::Frame(QStringLiteral("Tippstruktur"), this), QStringLiteral("frameStrukturAuswahl"));
    auto* views = new QVBoxLayout(frameStrukturAuswahl_);
    // The position in this list is the number later handed to setView, so moving an entry changes
    // the state its button shows; "nach SP" at position 3 gives setView(3).
    const std::pair<const char*, const char*> options[] = {
        {"Tipps vor Filterungen", "Anzeige der Tippkennzeichen-Verteilung - Ausgangsbasis vor Filterung)"},
        {"nach TZ", "Anzeige der Tippkennzeichen-Verteilung - Zustand nach den Tippzeichen-Filterungen"},
        {"nach GT", "Anzeige der Tippkennzeichen-Verteilung - Zustand nach den Grundtipp-Filterungen"},
        {"nach SP", "Anzeige der Tippkennzeichen-Verteilung -  nach den Spezial-Filterungen"},
        {"nach RK", "Anzeige der Tippkennzeichen-Verteilung -  Zustand nach der Rangkürzung"},
        {"entfernte Tippreihen", "Anzeige der Tippkennzeichen-Verteilung der entfernten Tippreihen"},
        {"gespielte Tippreihen", "Anzeige der Tippkennzeichen-Verteilung der gespielten Tippreihen"}};
    for (int i = 0; i <= 6; ++i) {
        auto* o = named(new widgets::OptionButton(QString::fromUtf8(options[i].first), frameStrukturAuswahl_),
                        QStringLiteral("optStrukturAnzeigen_") + QString::number(i), QString::fromUtf8(options[i].second));
        optStrukturAnzeigen_.set(i, o);
        views->addWidget(o);
        connect(o, &QAbstractButton::clicked, this, &TipStructurePanel::viewChosen);
    }
    // Setting the check mark in code does not emit clicked, so no viewChosen goes out while the
    // panel is being built.
    optStrukturAnzeigen_(6)->setChecked(true);
    // Qt groups auto-exclusive buttons by their parent; with a parent of its own, this pair stays
    // independent of the seven filter states.
    auto* procAbs = new QWidget(frameStrukturAuswahl_);
    auto* procRow = new QHBoxLayout(procAbs);
    optStrukturProzAbs_.set(1, named(new widgets::OptionButton(QStringLiteral("prozentual"), procAbs), QStringLiteral("optStrukturProzAbs_1"),
                                    QStringLiteral("Anzeige der Tippkennzeichen-Verteilung in Prozentwerten")));
    optStrukturProzAbs_.set(2, named(new widgets::OptionButton(QStringLiteral("absolut"), procAbs), QStringLiteral("optStrukturProzAbs_2"),
                                    QStringLiteral("Anzeige der Tippkennzeichen-Verteilung in absoluten Zahlen")));
    optStrukturProzAbs_(1)->setChecked(true);
    procRow->addWidget(optStrukturProzAbs_(1));
    procRow->addWidget(optStrukturProzAbs_(2));
    views->addWidget(procAbs);
    column->addWidget(frameStrukturAuswahl_);
    structure_ = new filters::StructureGrid(this);
    structure_->setRecount(false); // the listed tips are not in memory
    structure_->setGridHint(QStringLiteral("Anzeige der Tippstruktur je nach Filterzustand, prozentual und absolut"));
    column->addWidget(structure_, 1);
    // The handlers below run only on a click, so the preselected button gets its marking here.
    ANZEIGE_FUNC_iOption_Waehlen(optStrukturProzAbs_, 1, widgets::kLightCyan);
    for (int i = 1; i <= 2; ++i)
        connect(optStrukturProzAbs_(i), &QAbstractButton::clicked, this, [this, i] {
            ANZEIGE_FUNC_iOption_Waehlen(optStrukturProzAbs_, i, widgets::kLightCyan);
            // Passed on before the test for rows, so the grid is told the choice even when there
            // is nothing to redraw yet.
            structure_->setDisplay(i);
            if (structure_->hasRows())
                showStructure(); // the same table, scrolled to the chosen columns
        });
}

void TipStructurePanel::showTipName(const QString& name)
{
    txtAngezeigterTippRechts_->setText(name);
}

void TipStructurePanel::showChosenView()
{
    // With "nach GT" checked, the loop calls setView(2); the view must be set before the table is
    // drawn.
    for (int i = 0; i <= 6; ++i)
        if (optStrukturAnzeigen_(i)->isChecked())
            structure_->setView(i);
    showStructure();
}

void TipStructurePanel::showStructure()
{
    structure_->STRUKTUR_GridStruktur_Anzeigen();
    // Extends the row count text, so it comes after the table has been displayed.
    structure_->appendToRowCount(QStringLiteral(" Tipps"));
}

void TipStructurePanel::setShown(bool shown)
{
    // A child hidden by its own setVisible(false) stays hidden when its parent is shown again, so
    // children and panel are switched together in both directions.
    for (QWidget* w : std::initializer_list<QWidget*>{frameStrukturAuswahl_, lblAngezeigterTippRechts_,
                                                      txtAngezeigterTippRechts_, structure_})
        w->setVisible(shown);
    setVisible(shown); // hidden, the area takes no room beside the list
}

} // namespace tipfiles
