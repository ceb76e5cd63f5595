#pragma once

#include "core/ACommand.h"
#include "platform/rating/RatePrompt.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Label;

/// Asks the player, once, to rate the game in the store. The answer goes to analytics and to the game server, which
/// returns it at every login, so that whoever has answered is not asked again.
class HandleRateUsCommand : public ACommand {
public:
    void Excute(const Value& pParam = {}) override;
    void OnResult(RateResult result);
};

/// The rate dialog of the desktop: three choices, and closing counts as a fourth.
class RateUsView : public BaseCanvas {
public:
    static void Describe(Type<RateUsView>& type);
    static Ref<RateUsView> Create(const RatePromptForm& form, const Delegate<void(RateResult)>& onResult);

    void OnRateClick() { Answer(RateResult::RATED); }
    void OnLaterClick() { Answer(RateResult::REMIND); }
    void OnDeclineClick() { Answer(RateResult::DECLINED); }
    void OnCloseClick() { Answer(RateResult::CLOSED); }

    void OnStart() override;
    void OnDestroy() override;

private:
    void Answer(RateResult result);

    RatePromptForm m_Form;
    Delegate<void(RateResult)> m_OnResult;
    Ref<Label> m_TitleText;
    Ref<Label> m_MessageText;
    Ref<Label> m_RateText;
    Ref<Label> m_DeclineText;
    Ref<Label> m_LaterText;
};

} // namespace zen
