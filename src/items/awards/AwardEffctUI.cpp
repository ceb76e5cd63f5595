/*
 * Plays a list of rewards in batches through two tasks that start each other. Batch reveals up to
 * three rewards and starts ClearSlots with the last of them; ClearSlots hides the slots and starts
 * the next Batch, until index reaches the end of the list and EffctOver runs. Seven rewards thus
 * appear as 3, 3 and 1.
 */
#include "items/awards/AwardEffctUI.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/awards/AwardVO.h"
#include "items/chests/TreasureChestView.h"
#include "startup/ABLoader.h"
#include "ui/list/SimpleVList.h"

namespace zen {

void AwardEffctUI::Describe(Type<AwardEffctUI>& type) {
    type.Field("intervalTime", &AwardEffctUI::intervalTime)
        .Field("destroyTime", &AwardEffctUI::destroyTime)
        .Field("awardList", &AwardEffctUI::awardList)
        .Field("nonInfoTips", &AwardEffctUI::nonInfoTips);
}

void AwardEffctUI::ShowAward(const List<Ptr<AwardVO>>& data) {
    m_AwardInfoList = data;
    index = 0;
    gameIndex = 0;
    m_Batch = StartTask(Batch());
}

void AwardEffctUI::ClearEffct() { GetNode()->DestroyChildren(); }

Task AwardEffctUI::Batch() {
    // An empty list comes here at once. The callback is copied before the call, so it may replace
    // EffctOver while it runs.
    if (index >= m_AwardInfoList.Count()) {
        if (const Callback<> over = EffctOver) over();
        co_await Wait::NextFrame();
        co_return;
    }
    co_await Wait::EndOfFrame();
    const int left = m_AwardInfoList.Count() - index;
    const int shown = std::min(left, kSlots);
    for (int slot = 0; slot < GetNode()->ChildCount(); ++slot) {
        if (slot < shown) GetNode()->Child(slot)->SetActive(true);
    }
    const int last = index + shown - 1;
    for (int i = index; i <= last; ++i) {
        Reveal(m_AwardInfoList[index], gameIndex);
        // The wait in ClearSlots counts from the last reveal: with the default times, reveals come
        // at 0, 0.1 and 0.2 s and the slots hide at 1.7 s. destroyTime must stay longer than
        // intervalTime, because the next Batch relies on index having moved past this reward.
        if (i == last) m_Clear = StartTask(ClearSlots());
        co_await Wait::Seconds(intervalTime);
        ++index;
        gameIndex = (gameIndex + 1) % kSlots;
    }
}

Task AwardEffctUI::ClearSlots() {
    co_await Wait::Seconds(destroyTime);
    for (const Ptr<Node>& slot : GetNode()->Children()) slot->SetActive(false);
    m_Batch = StartTask(Batch());
}

void AwardEffctUI::Reveal(const Ptr<AwardVO>& award, int slot) {
    // A reward that stops here gets no burst, sound or list entry, but Batch still counts it and
    // moves on.
    if (!awardList || !award || slot >= GetNode()->ChildCount()) return;
    const Ref<Node> place = GetNode()->Child(slot);
    if (const Ptr<Template> burst = ABLoader::loadAsset<Template>(kBurst, kBurstBundle)) {
        const Ref<Node> effect = burst->Instantiate(place);
        if (const Ref<Node> icon = effect->Find("Click_2/1")) {
            if (const auto image = icon->GetComponent<Image>())
                image->SetPicture(TResources::LoadSprite(award->Icon()));
        }
        if (const Ref<Node> word = effect->Find("eff_tex_word/1")) {
            if (const auto label = word->GetComponent<Label>()) {
                label->SetText("x" + LM::GetFormat(award->AwardInfo->param));
            }
        }
        effect->DestroyAfter(destroyTime);
    }
    if (const Ref<TreasureChestView> view = GetNode()->Root()->GetComponent<TreasureChestView>()) {
        view->PlayAwardSound();
    }
    StartTask(MoveToList(award));
}

// Takes the pointer by value so that the suspended task keeps the reward alive through the wait,
// which is as long as the burst lasts.
Task AwardEffctUI::MoveToList(Ptr<AwardVO> award) {
    co_await Wait::Seconds(destroyTime);
    awardList->addData(award, false);
    if (nonInfoTips->ActiveSelf()) nonInfoTips->SetActive(false);
}

} // namespace zen
