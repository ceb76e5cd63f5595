#include "rules/views/BuffPanel.h"

#include "core/ParamConfProxy.h"
#include "engine/scene/Template.h"
#include "rules/model/BuffService.h"
#include "startup/LevelNameEnum.h"

namespace zen {

void BuffPanel::Describe(Type<BuffPanel>& type) {
    type.Handler("OnBuffChange", &BuffPanel::OnBuffChange).Handler("OnOpenBuffView", &BuffPanel::OnOpenBuffView);
}

void BuffPanel::OnCreate() {
    m_BuffButton = GetNode()->Find("Button_Buff");
    m_VisaButton = GetNode()->Find("Button_Visa");
    for (int category = 1; category <= kCategories; ++category)
        m_CategoryButtons.Add(GetNode()->Find(fmt::format("Button_Buff{}", category)));
    BuffService::GetInstance()->Listen(BuffService::ON_BUFF_CHANGE, {this, &BuffPanel::OnBuffChange});
}

void BuffPanel::OnEnable() {
    // The station is the only scene with buffs of its own to show.
    if (LevelNameEnum::GetActiveSceneIs(LevelNameEnum::StationScene)) return OnBuffChange();
    GetNode()->SetActive(false);
}

void BuffPanel::OnBuffChange() {
    const Ptr<BuffService> buffs = BuffService::GetInstance();
    const auto show = [](const Ref<Node>& button, bool shown) {
        if (button) button->SetActive(shown);
    };
    const int invasion = ParamConfProxy::GetInstance()->GetParam<int>("invasion_buff_type");
    const Ptr<BuffAdvancedVO> visa = buffs->GetBuffAdvancedVOByID(invasion);
    show(m_VisaButton, visa && visa->IsActive());
    if (buffs->GetALLItemBuffList().Empty()) {
        show(m_BuffButton, true);
        for (const Ref<Node>& button : m_CategoryButtons) show(button, false);
        return;
    }
    bool anyRunning = false;
    for (int category = 1; category <= kCategories; ++category) {
        const bool running =
            buffs->GetBuffAdvancedVOListByType(category).Any([](const auto& buff) { return buff->IsActive(); });
        show(m_CategoryButtons[category - 1], running);
        anyRunning = anyRunning || running;
    }
    show(m_BuffButton, !anyRunning);
}

void BuffPanel::OnOpenBuffView() { Instantiate("ui/buff/BuffView"); }

} // namespace zen
