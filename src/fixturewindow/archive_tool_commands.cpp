// The display option chosen for a printout section and what the prediction area then shows,
// and the publishing of the lists of the week.
#include "fixturewindow/frm3spielplan.h"
#include "fixturewindow/list_printout.h"
#include "core/bettype_values.h"
#include "fixtures/data_service.h"
#include "fixtures/fixture_list.h"
#include "fixtures/list_publishing.h"
#include "platform/path_resolver.h"
#include "core/control_hints.h"
#include "core/utilities.h"
#include "widgets/control_tags.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "widgets/drop_down_button.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void frm3SpielPlan::selectPrognosis(int option)
{
    QRadioButton* o = optPrognoseArt(option);
    if (o && !o->isChecked()) {
        o->setChecked(true); // its click handler runs the evaluation
    } else {
        iAngezeigtePrognose = option;
        SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
    }
    QCoreApplication::processEvents();
}

fixturewindow::ShownPrediction frm3SpielPlan::shownPrediction(int kind)
{
    m_sGrundtippFolge[kind].clear();
    selectPrognosis(kind);
    fixturewindow::ShownPrediction p;
    p.figures = optionFigures_[std::size_t(kind)];
    p.hitLetters = m_sGrundtippFolge[kind];
    for (int k = 1; k <= 4; ++k)
        p.longestRuns[std::size_t(k)] = m_iMaxFolge[kind][k];
    p.typeLetter = cmdPrognAuswLinks->text();
    p.typeName = cmdPrognAuswMitte(0)->text();
    if (kind == 1)
        p.limits = {txtTendenzKracher->text(), txtTendenzBombe->text()};
    else if (kind == 2)
        p.limits = {limitBox_[0][2]->text(), limitBox_[0][1]->text()};
    else
        p.limits = {limitBox_[2][1]->text(), limitBox_[3][1]->text()};
    return p;
}
