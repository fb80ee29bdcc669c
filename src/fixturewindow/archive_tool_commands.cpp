// The display option chosen for a printout section and what the prediction area then shows,
// and the publishing of the lists of the week.
#include "fixturewindow/frm3spielplan.h"
#include "fixturewindow/list_printout.h"
#include "fixturewindow/prediction_controller.h"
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

void frm3SpielPlan::selectPrognosis(int option) { prediction_->selectOption(option); }

fixturewindow::ShownPrediction frm3SpielPlan::shownPrediction(int kind) { return prediction_->shownPrediction(kind); }
