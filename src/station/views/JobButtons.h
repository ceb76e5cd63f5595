#pragma once

#include "engine/ui/Button.h"
#include "protocol/Records.h"

namespace zen {

/// The three buttons of a running build job, of which one shows: finish for free when the job may be, else ask the
/// alliance for help while that can be done, else speed up.
struct JobButtons {
    Ref<Button> help;
    Ref<Button> free;
    Ref<Button> speed;

    void Show(const Ptr<ProgressInfo>& job) const;
    void Hide() const;
    /// For a moment after a press, those on show.
    void Lock() const;
};

} // namespace zen
