#pragma once

#include "base/Delegate.h"
#include "platform/OutsideService.h"

namespace zen {

enum class RateResult { RATED, REMIND, DECLINED, CLOSED };

/// What the rate dialog shows, and the store pages that rating opens.
struct RatePromptForm {
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string declineLabel;
    std::string laterLabel;
    std::string iosStoreUrl;
    std::string androidStoreUrl;
};

class DesktopRatePrompt;

/// The platform's own rate-the-app dialog.
class RatePrompt : public OutsideService<RatePrompt, DesktopRatePrompt> {
public:
    virtual void Show(const RatePromptForm& form, const Delegate<void(RateResult)>& onResult) = 0;
};

/// The desktop's: the game's own dialog. Rating opens the store page of this platform.
class DesktopRatePrompt : public RatePrompt {
public:
    void Show(const RatePromptForm& form, const Delegate<void(RateResult)>& onResult) override;
};

} // namespace zen
