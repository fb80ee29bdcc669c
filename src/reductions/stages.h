#pragma once
// Registers the rank and the random reduction with the pipeline driver (called at start-up).
namespace reductions {
void registerStages();
}
