#pragma once
// A fake tip window that plays every role of a run. A test derives from it, overrides what it
// watches and passes the fake where a run's context is wanted; the row engine's link resets
// through the pipeline in the fake's own context.
#include "filters/run_context.h"

namespace kvtest {

struct RunRoles : core::Progress, filters::BlockFilterView, filters::WindowFrame, filters::RunDisplay {
    RunRoles() = default;
    RunRoles(const RunRoles&) = delete;
    RunRoles& operator=(const RunRoles&) = delete;
    operator const filters::RunContext&() const { return context; }

    filters::PipelineLink link{context};
    filters::RunContext context{.progressRole = this,
                                .linkRole = &link,
                                .blockViewRole = this,
                                .frameRole = this,
                                .displayRole = this};
};

} // namespace kvtest
