/*
 * Switches the buff buttons on the main screen to match the buffs that are running. It refreshes
 * when the panel is enabled and whenever BuffService reports a change, and each refresh works out
 * the buttons afresh, so no earlier state matters.
 */
#include "rules/views/BuffPanel.h"

#include "core/ParamConfProxy.h"
#include "engine/scene/Template.h"
#include "rules/model/BuffService.h"
#include "startup/LevelNameEnum.h"

namespace zen {

void BuffPanel::Describe(Type<BuffPanel>& type) {
    type.Field("m_BuffButton", &BuffPanel::m_BuffButton)
        .Field("m_VisaButton", &BuffPanel::m_VisaButton)
        .Field("m_CategoryButtons", &BuffPanel::m_CategoryButtons)
        .Handler("OnBuffChange", &BuffPanel::OnBuffChange)
        .Handler("OnOpenBuffView", &BuffPanel::OnOpenBuffView);
}

void BuffPanel::OnCreate() {
    BuffService::GetInstance()->Listen(BuffService::ON_BUFF_CHANGE, {this, &BuffPanel::OnBuffChange});
}

void BuffPanel::OnEnable() {
    // The station is the only scene with buffs of its own to show.
    if (LevelNameEnum::GetActiveSceneIs(LevelNameEnum::StationScene)) return OnBuffChange();
    GetNode()->SetActive(false);
}

void BuffPanel::OnBuffChange() {
    const Ptr<BuffService> buffs = BuffService::GetInstance();
    // A button that the template leaves unbound is skipped.
    const auto show = [](const Ref<Node>& button, bool shown) {
        if (button) button->SetActive(shown);
    };
    const int invasion = ParamConfProxy::GetInstance()->GetParam<int>("invasion_buff_type");
    const Ptr<BuffAdvancedVO> visa = buffs->GetBuffAdvancedVOByID(invasion);
    show(m_VisaButton, visa && visa->IsActive());
    // With no item buffs at all the categories need not be asked, and the plain button stands in
    // for them.
    if (buffs->GetALLItemBuffList().Empty()) {
        show(m_BuffButton, true);
        for (const Ref<Node>& button : m_CategoryButtons) show(button, false);
        return;
    }
    bool anyRunning = false;
    // Categories count from 1 and the list from 0, so category 3 drives button 2. The smaller
    // bound keeps the index inside a list with fewer than four buttons.
    for (int category = 1; category <= std::min(kCategories, m_CategoryButtons.Count()); ++category) {
        const bool running =
            buffs->GetBuffAdvancedVOListByType(category).Any([](const auto& buff) { return buff->IsActive(); });
        show(m_CategoryButtons[category - 1], running);
        anyRunning = anyRunning || running;
    }
    show(m_BuffButton, !anyRunning);
}

void BuffPanel::OnOpenBuffView() { Instantiate("ui/buff/BuffView"); }

} // namespace zen
