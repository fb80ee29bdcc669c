#pragma once
// The windows the prediction tables and the plan transfer talk to while they are open.

namespace predictions {
class TipPlanAccess;
struct GridView;
} // namespace predictions

struct PredictionsState {
    predictions::TipPlanAccess* tipPlanAccess = nullptr; // the open tip window's plan
    predictions::GridView* gridView = nullptr;           // the open prediction grid

    void reset() { *this = PredictionsState(); }
};
inline PredictionsState predictionsState;
