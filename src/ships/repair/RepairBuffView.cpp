/*
 * Shows the state of one fixed buff and leads to its use. RefreshView fetches the player's record
 * and picks the active or inactive look; when active it also starts a countdown that rewrites the
 * time each second. A change of that buff runs RefreshView again, and the countdown itself asks
 * for fresh buffs when time runs out.
 */
#include "ships/repair/RepairBuffView.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "items/bag/ItemVO.h"
#include "rules/model/BuffAdvancedVO.h"
#include "rules/model/BuffService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "rules/views/BuffQuickBuyView.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr int kMillions = 1000000;
constexpr int kCapacityModulus = 10000;

} // namespace

void RepairBuffView::Describe(Type<RepairBuffView>& type) {
    type.Field("m_ActivePanel", &RepairBuffView::m_ActivePanel)
        .Field("nonacticePanel", &RepairBuffView::nonacticePanel)
        .Field("nameLb", &RepairBuffView::nameLb)
        .Field("icon", &RepairBuffView::icon)
        .Field("btnLb", &RepairBuffView::btnLb)
        .Field("timerLb", &RepairBuffView::timerLb)
        .Field("statuLb", &RepairBuffView::statuLb)
        .Handler("OnUseBtnClick", &RepairBuffView::OnUseBtnClick);
}

Ref<RepairBuffView> RepairBuffView::Creat() { return Instantiate<RepairBuffView>(kTemplate); }

void RepairBuffView::OnCreate() {
    BaseCanvas::OnCreate();
    desList = m_ActivePanel->GetComponentInChildren<SimpleVList>(Search::All);
    BuffService::GetInstance()->Listen(BuffService::ON_BUFF_CHANGE, {this, &RepairBuffView::OnBuffChange});
}

void RepairBuffView::OnStart() {
    BaseCanvas::OnStart();
    RefreshView();
}

void RepairBuffView::OnBuffChange(const Ptr<ItemBuff>& buff) {
    // Changes of other buffs, or an event without a buff, leave the view alone.
    if (buff && buff->buff_id == kRepairBuff) RefreshView();
}

List<std::string> RepairBuffView::FillLines(const List<std::string>& lines, int param) {
    // A param of 5002000 gives "5" for "#0#" (5002000 / 1000000) and "2000" for "#1#" (5002000 %
    // 10000). A param of 0 gives "0" for both.
    const std::string millions = std::to_string(param / kMillions);
    const std::string capacity = std::to_string(param % kCapacityModulus);
    return lines.Map([&](const std::string& line) { return Replace(Replace(line, "#0#", millions), "#1#", capacity); });
}

void RepairBuffView::RefreshView() {
    advanceVO = BuffService::GetInstance()->GetBuffAdvancedVOByID(kRepairBuff);
    // Without a record of the player's, the buff is off.
    if (!advanceVO) advanceVO = New<BuffAdvancedVO>(kRepairBuff);
    TResources::LoadSprite(icon, advanceVO->BuffVO->Icon(), "png");
    nameLb->SetText(advanceVO->BuffVO->Name);
    const Ref<Node>& lines = m_ActivePanel;
    if (!advanceVO->IsActive()) {
        if (lines) lines->SetActive(false);
        nonacticePanel->SetActive(true);
        SetBuffStatu(false);
        return;
    }
    nonacticePanel->SetActive(false);
    SetBuffStatu(true);
    if (lines) lines->SetActive(true);
    StartTimer();
    // The values in the lines come from the item behind the running buff, not from the buff's own
    // configuration; without such an item they are filled with 0.
    const Ptr<ItemVO> item = ItemConfProxy::GetInstance()->FindDataVO(advanceVO->ItemBuff->item_id);
    if (desList) desList->SetDataProvider(FillLines(advanceVO->BuffVO->DescList, item ? item->Param : 0));
}

// Changes only the icon, the timer and the texts. The two panels are switched in RefreshView.
void RepairBuffView::SetBuffStatu(bool isActive) {
    icon->SetGrey(!isActive);
    timerLb->GetNode()->SetActive(isActive);
    statuLb->SetText(LM::GetText(isActive ? "com@RepairBuffActive" : "com@RepairBuffNonActive"));
    statuLb->SetFontColor(isActive ? FontColor::GREEN : FontColor::GRAY);
    btnLb->SetText(LM::GetText(isActive ? "com@RepairBuffGoToReplace" : "com@RepairBuffGoToUse"));
}

void RepairBuffView::StartTimer() {
    // The countdown starts only on an active, enabled view with a running buff. The earlier task
    // is stopped first, so that two never write the same text.
    if (!GetNode()->IsActive() || !Enabled() || !advanceVO || !advanceVO->IsActive()) return;
    timer.Stop();
    timer = StartTask(Countdown());
}

void RepairBuffView::StopTimer() { timer.Stop(); }

Task RepairBuffView::Countdown() {
    while (true) {
        // Read from advanceVO on each pass, so a record replaced by RefreshView counts from the
        // next second on. A missing record gives -1 and ends the loop like an expired one.
        const int left =
            advanceVO && advanceVO->ItemBuff ? ProgressUpdateManager::GetLeftTime(advanceVO->ItemBuff) : -1;
        timerLb->SetText(TimeUtil::GetTimeString(std::max(left, 0)));
        // Zero left still counts as running: it shows the zero time and waits one more second
        // before the buff is taken as expired.
        if (left < 0) {
            // Expired: the buffs are asked for once, and the countdown is over.
            BuffService::GetInstance()->ForceUpdate();
            SetBuffStatu(false);
            co_return;
        }
        co_await Wait::Seconds(1);
    }
}

void RepairBuffView::OnUseBtnClick() {
    if (!advanceVO) return;
    // Several items can grant the buff, so the bag is searched for any item whose id is among
    // those configured with the buff's ItemFunc.
    const List<Ptr<ItemVO>> granting = ItemConfProxy::GetInstance()->GetItemVOListByFuncID(advanceVO->BuffVO->ItemFunc);
    const bool owned = ItemService::GetInstance()->GetUserPackDBItemList().Any([&](const Ptr<DBItemInfo>& entry) {
        return granting.Any([&](const Ptr<ItemVO>& item) { return item->ID == entry->item_id; });
    });
    if (!owned) {
        Alert::Show(nullptr, LM::GetText("com@RepairBuffNotOwnTip"));
        return;
    }
    BuffQuickBuyView::Create()->InitView(advanceVO, GetNode());
}

} // namespace zen
