#pragma once
// The tip plan as the prediction transfer sees it: one entry per game over the plan's
// arrays. The reset from the plan part belongs to the filter pipeline above this layer;
// the tip window hands it in.
#include "core/progress.h"
#include "predictions/plan_transfer.h"

#include <functional>

namespace tipplan {

class PrognosisPlanAccess : public predictions::TipPlanAccess {
public:
    // `progress` shows the listing of the new plan when imported rows are carried over.
    explicit PrognosisPlanAccess(std::function<void()> resetFromPlan = {}, std::function<core::Progress&()> progress = {})
        : reset_(std::move(resetFromPlan)), progress_(std::move(progress))
    {
    }
    predictions::PlanEntry entry(int game) const override;
    void setEntry(int game, const predictions::PlanEntry& e) override;
    void resetFromPlan() override;
    void planChanged() override;

private:
    std::function<void()> reset_;
    std::function<core::Progress&()> progress_;
};

} // namespace tipplan
