/*
 * Hands the pipeline pointers to the rank and random stage objects, each under its own stage key.
 */
#include "reductions/stages.h"

#include "filters/stage.h"
#include "reductions/random_reduction.h"
#include "reductions/rank_reduction.h"

namespace reductions {

void registerStages()
{
    filters::registerStage(filters::kStageRK, &rankStage());
    filters::registerStage(filters::kStageZK, &randomStage());
}

} // namespace reductions
