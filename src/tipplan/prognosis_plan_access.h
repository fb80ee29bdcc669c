#pragma once
// The tip plan as the prediction transfer sees it: one entry per game over the plan's
// arrays. The reset from the plan part belongs to the filter pipeline above this layer;
// the tip window hands it in.
#include "predictions/plan_transfer.h"

#include <functional>

namespace tipplan {

class PrognosisPlanAccess : public predictions::TipPlanAccess {
public:
    explicit PrognosisPlanAccess(std::function<void()> resetFromPlan = {}) : reset_(std::move(resetFromPlan)) {}
    predictions::PlanEntry entry(int game) const override;
    void setEntry(int game, const predictions::PlanEntry& e) override;
    void resetFromPlan() override;
    void planChanged() override;

private:
    std::function<void()> reset_;
};

} // namespace tipplan
