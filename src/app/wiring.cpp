#include "app/wiring.h"

#include "bettypes/bettype_context.h"
#include "core/kit_defaults.h"
#include "filters/sign_filter.h"
#include "filters/stage.h"
#include "tipplan/row_matrix.h"

namespace app {

void wireProgram()
{
    core::installKitDefaults();
    bettypes::setFullVariationBuilder(&TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken);
    filters::registerStage(filters::kStageTZ, &filters::tipSignStage());
    filters::registerStage(filters::kStageGT, &filters::baseTipStage());
}

void resetProgramState()
{
}

} // namespace app
