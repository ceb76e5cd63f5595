/*
 * Runs one row of a purchase list, which stands either for an item or for the free speed-up of a
 * job. OnSetData sorts out which, and RefreshCount or SetJob stores the fitting action for
 * OnBtnClick to run later. A second button uses many pieces at once, in a number that
 * RefreshMultiple derives from what the session's job or hero still lacks. All rows share two
 * static values, the item whose batch button may show and a flag for a batch under way. Service
 * events keep the counts current.
 */
#include "items/quickbuy/QuickBuyItemRender.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/Singletons.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/model/DrawCardService.h"
#include "items/bag/HandleUseItemCommand.h"
#include "items/bag/ItemEffect.h"
#include "items/bag/ItemSelectSession.h"
#include "items/bag/ItemService.h"
#include "items/bag/QualityFrame.h"
#include "items/bag/UseItemData.h"
#include "items/quickbuy/CashCheck.h"
#include "items/quickbuy/QuickBuyAlertView.h"
#include "items/quickbuy/QuickBuySession.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/BuffService.h"
#include "rules/model/CalculateCashUtil.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ships/model/ShipyardService.h"
#include "ships/views/QuickBuyShipBuildView.h"
#include "station/model/AdvancedBuildingVO.h"
#include "ui/block/ButtonLoading.h"
#include "ui/block/DisableButton.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/view/BaseCanvas.h"

namespace zen {
namespace {

constexpr int64_t kOverSpentReport = 61;

int Param(std::string_view key) { return ParamConfProxy::GetInstance()->GetParam<int>(key); }

Ptr<QuickBuySession> Session() { return QuickBuySession::GetInstance(); }

QuickBuyType Kind() { return Session()->QuickBuyType(); }

// These two kinds work on a ProgressInfo in the session; an Army purchase works on an ArmyInfo and
// is left out.
bool IsJobKind(QuickBuyType kind) { return kind == QuickBuyType::Progress || kind == QuickBuyType::ShipBuild; }

// The button may be absent, in which case nothing happens here and IsShown answers false.
void SetShown(const Ref<zen::Button>& button, bool shown) {
    if (button) button->GetNode()->SetActive(shown);
}

bool IsShown(const Ref<zen::Button>& button) { return button && button->GetNode()->ActiveSelf(); }

// The shared values outlive every row, so they are cleared through this hook when the singletons
// are reset.
const Singletons::ResetHook kReset([] { QuickBuyItemRender::ResetShared(); });

} // namespace

void QuickBuyItemRender::ResetShared() {
    g_InMultipAction = false;
    g_MultipItemID = 0;
}

void QuickBuyItemRender::Describe(Type<QuickBuyItemRender>& type) {
    ItemPrice::Describe<QuickBuyItemRender, &QuickBuyItemRender::m_Prices>(type);
    type.Field("m_SelectButton", &QuickBuyItemRender::m_SelectButton)
        .Field("m_IconImage", &QuickBuyItemRender::m_IconImage)
        .Field("m_NameText", &QuickBuyItemRender::m_NameText)
        .Field("m_CountText", &QuickBuyItemRender::m_CountText)
        .Field("m_PricePanel", &QuickBuyItemRender::m_PricePanel)
        .Field("m_ItemEffect", &QuickBuyItemRender::m_ItemEffect)
        .Field("m_Button", &QuickBuyItemRender::m_Button)
        .Field("m_BtnText", &QuickBuyItemRender::m_BtnText)
        .Field("m_MultipleButton", &QuickBuyItemRender::m_MultipleButton)
        .Field("m_MultipBtnText", &QuickBuyItemRender::m_MultipBtnText)
        .Handler("OnRenderClick", &QuickBuyItemRender::OnRenderClick)
        .Handler("OnBtnClick", &QuickBuyItemRender::OnBtnClick)
        .Handler("OnMultipleBtnClick", &QuickBuyItemRender::OnMultipleBtnClick);
}

void QuickBuyItemRender::OnCreate() {
    ARender::OnCreate();
    ItemService::GetInstance()->Listen(ItemService::ON_USER_PACK_CHANGE, {this, &QuickBuyItemRender::OnPackChange});
    const auto progress = ProgressService::GetInstance();
    progress->Listen(ProgressService::ON_PROGRESS_UPDATE, {this, &QuickBuyItemRender::OnProgressUpdate});
    DrawCardService::GetInstance()->Listen(DrawCardService::ADD_HERO_EXP, {this, &QuickBuyItemRender::OnHeroExp});
    const auto yards = ShipyardService::GetInstance();
    yards->Listen(ShipyardService::ON_TRAININGINFO_CHANGE, {this, &QuickBuyItemRender::OnTrainingChange});
    // The selection is followed only if its session exists by now, so the window has to open it
    // before its rows are created.
    if (const auto selection = ItemSelectSession::Existing()) {
        selection->Listen(ItemSelectSession::ON_SELECT_CHANGE, {this, &QuickBuyItemRender::OnSelectChange});
    }
}

void QuickBuyItemRender::OnEnable() {
    m_Count = 0;
    m_HasMultiple = false;
    m_SelectButton->SetInteractable(true);
}

// The flag is otherwise cleared by the effect callback set in OnMultipleConfirm; clearing it here
// keeps batches from staying blocked when the row goes away first.
void QuickBuyItemRender::OnDisable() { g_InMultipAction = false; }

void QuickBuyItemRender::OnDestroy() {
    g_MultipItemID = 0;
    m_BtnAction = nullptr;
}

void QuickBuyItemRender::OnSetData() {
    ARender::OnSetData();
    // A row can be given new data, so the old batch button and the old countdown have to go before
    // the new content is set.
    HideMultiple();
    CancelCall(&QuickBuyItemRender::TickFree);
    if (const Ptr<ItemVO> item = m_pData.As<ItemVO>()) return SetItem(item);
    if (const Ptr<ProgressInfo> job = m_pData.As<ProgressInfo>()) return SetJob(job);
}

// Of the item and the job, one is set and the other cleared, here and in SetJob; the other methods
// tell the two sorts of row apart by that.
void QuickBuyItemRender::SetItem(const Ptr<ItemVO>& item) {
    m_ItemVO = item;
    m_ProgressInfo = nullptr;
    m_PricePanel->SetActive(item->IsProduct);
    ShowInQualityFrame(m_IconImage, item->Icon(), item->Quality);
    m_NameText->SetText(item->Name);

    // The price must be known before RefreshCount, which leads to RefreshMultiple and its division
    // of the cash by this price.
    m_Price = m_Prices.Show(*item);

    const QuickBuyType kind = Kind();
    // Batches make sense only where a measurable amount is missing, so they are limited to jobs
    // and hero experience, and configuration can switch them off.
    m_HasMultiple = (IsJobKind(kind) || kind == QuickBuyType::HeroExp) && Param("item_batch_use") == 1;
    RefreshCount();
}

void QuickBuyItemRender::SetJob(const Ptr<ProgressInfo>& job) {
    m_ItemVO = nullptr;
    m_ProgressInfo = job;
    m_HasMultiple = false;
    m_PricePanel->SetActive(false);
    m_IconImage->SetPicture(TResources::LoadSprite(ItemVO::IconOf(0)));
    m_NameText->SetKey("com@FreeAcc");
    m_CountText->SetText("");
    m_BtnText->SetKey("com@acc");
    // The button stays off until TickFree has found that the job is within its free time.
    m_Button->SetInteractable(false);
    m_BtnAction = {this, &QuickBuyItemRender::FreeSpeedUp};
    CallEvery(0, 1, &QuickBuyItemRender::TickFree);
}

void QuickBuyItemRender::TickFree() {
    if (!m_ProgressInfo) return CancelCall(&QuickBuyItemRender::TickFree);
    const bool free = ProgressUpdateManager::IsFree(m_ProgressInfo);
    if (free) {
        m_NameText->SetKey("com@UseFreeAcc");
    } else {
        // The wait is what remains before the free span begins: with 900 left and a free time of
        // 300, the row shows 600.
        const int64_t wait = ProgressUpdateManager::GetLeftTime(m_ProgressInfo) - ProgressUpdateManager::GetFreeTime();
        m_NameText->SetText(LM::GetText("com@FreeAccLeft", TimeUtil::GetTimeString(wait)));
    }
    m_Button->SetInteractable(free);
}

// Tells whether the item can be used straight from this row; if not, the row only sells it. The
// order of the tests matters, as the first match decides.
bool QuickBuyItemRender::m_InventoryUse() const {
    if (!m_ItemVO) return false;
    const int function = m_ItemVO->ItemFunc;
    // These three functions are usable even if the special function test below would turn them
    // down.
    if (function == Param("hero_exp_item_func") || function == Param("func_add_res5") ||
        function == Param("detected_item_func")) {
        return true;
    }
    // Special functions are refused before the speed-up test, so a function that is both counts as
    // not usable.
    if (HandleUseItemCommand::HasSpecialFunc(function)) return false;
    if (HandleUseItemCommand::IsAccFunc(function)) return true;
    return m_ItemVO->InventoryUse;
}

// Chooses the button's label and action. A held item offers Use, or Buy if it cannot be used here;
// one that is not held offers BuyAndUse or Buy if it is for sale, and otherwise its row is
// removed.
void QuickBuyItemRender::RefreshCount() {
    if (!m_ItemVO) return;
    m_Count = ItemService::GetInstance()->GetUserItemCountByID(m_ItemVO->ID);
    RefreshMultiple();
    const bool shown = Session()->ShowRenderItemCount();
    m_CountText->SetText(shown ? LM::GetText("com@HaveCount", LM::GetFormat(m_Count)) : "");
    m_Button->SetInteractable(true);
    const bool usable = m_InventoryUse();
    std::string_view label;
    if (m_Count > 0) {
        label = usable ? "com@Use" : "com@Buy";
        m_BtnAction = usable ? Callback<Ptr<ItemVO>>{this, &QuickBuyItemRender::Use}
                             : Callback<Ptr<ItemVO>>{this, &QuickBuyItemRender::Buy};
    } else if (!m_ItemVO->IsProduct) {
        // The action is dropped first, so that the recycled row has nothing left to run.
        m_BtnAction = nullptr;
        return Recycle();
    } else {
        label = usable ? "com@BuyAndUse" : "com@Buy";
        m_BtnAction = usable ? Callback<Ptr<ItemVO>>{this, &QuickBuyItemRender::BuyAndUse}
                             : Callback<Ptr<ItemVO>>{this, &QuickBuyItemRender::Buy};
    }
    m_BtnText->SetKey(label);
}

// The unit follows the kind of purchase: time for jobs, experience points for heroes. It must
// match the unit of the item's Param, by which RefreshMultiple divides it. Zero means that no
// batch is offered.
int64_t QuickBuyItemRender::MissingAmount() {
    const Ptr<QuickBuySession> session = Session();
    switch (session->QuickBuyType()) {
    case QuickBuyType::Progress: return ProgressUpdateManager::GetLeftTime(session->ProgressInfo());
    case QuickBuyType::HeroExp:
        // A hero at the highest level has no next level to fill, so nothing is missing.
        if (const Ptr<HeroVO> hero = session->HeroVO(); hero && !hero->isMaxLevel())
            return hero->nextLevelNeedExp() - hero->currentExp();
        return 0;
    case QuickBuyType::ShipBuild: {
        if (!session->ProgressInfo()) return 0;
        // What is missing is the time of the whole queue, not only of the ship in training.
        const Ptr<ProgressInfo> job = session->ProgressInfo();
        // The job's param carries the shipyard's instance id as text; text that is not a number
        // becomes 0.
        const int shipyard = ParseInt(job->param).value_or(0);
        const uint32_t queueLeft = ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(shipyard)->left_time;
        return std::max<int64_t>(ProgressUpdateManager::GetLeftTime(WholeQueueJob(*job, queueLeft)), 0);
    }
    default: return 0;
    }
}

// Works out how many pieces one batch takes and shows the button if the count is above zero. It
// reads the stored m_Count, so RefreshCount has to update that first.
void QuickBuyItemRender::RefreshMultiple() {
    if (!m_HasMultiple || !m_ItemVO) return;
    const int64_t missing = MissingAmount();
    // An item that gives nothing would be needed without end: offer no batch of it.
    if (missing <= 0 || m_ItemVO->Param <= 0) return HideMultiple();
    // Rounded down, so that the batch does not overshoot: with 1000 missing and 300 per item,
    // three are used and 100 remains. With only 200 missing the result is 0 and the button is
    // hidden.
    const auto need =
        static_cast<int64_t>(std::floor(static_cast<float>(missing) / static_cast<float>(m_ItemVO->Param)));
    const int64_t cash = ResourceUtil::GetValue(ResourceEnum::Cash);
    // A price of zero would divide by zero, so it counts as nothing affordable.
    const int64_t affordable =
        m_Price == 0 ? 0 : static_cast<int64_t>(std::floor(static_cast<float>(cash) / static_cast<float>(m_Price)));
    // Held pieces are used without buying more: a need of 3 with 2 held gives 2. With none held,
    // the cash sets the limit, so 500 at a price of 200 also gives 2. The clamp comes before the
    // cast, so a huge count cannot overflow the int.
    m_MultipleCount = static_cast<int>(
        std::clamp<int64_t>(std::min(need, m_Count != 0 ? m_Count : affordable), 0, std::numeric_limits<int>::max()));
    if (m_MultipleCount <= 0) return HideMultiple();
    m_MultipBtnText->SetText(LM::GetText("com@ItemMultiple", LM::GetFormat(m_MultipleCount)));
    // Only the row whose item was tapped last shows the button, but the count is kept for the
    // others too.
    SetShown(m_MultipleButton, g_MultipItemID == m_ItemVO->ID);
}

void QuickBuyItemRender::HideMultiple() {
    // The count is zeroed along with the button, and OnMultipleConfirm stops on a zero count.
    m_MultipleCount = 0;
    SetShown(m_MultipleButton, false);
}

void QuickBuyItemRender::ScheduleMultiple() {
    Reschedule(BaseCanvas::REFRESH_VIEW_DELAY, &QuickBuyItemRender::RefreshMultiple);
}

// The entry only tells which item changed; RefreshCount asks the service for the number held.
void QuickBuyItemRender::OnPackChange(const Ptr<DBItemInfo>& entry) {
    if (!entry || !m_ItemVO || entry->item_id != m_ItemVO->ID) return;
    if (entry->item_num != 0) return RefreshCount();
    // The last one is gone: a row that cannot be bought goes with it, the others offer to buy.
    if (!m_ItemVO->IsProduct) return Recycle();
    RefreshCount();
}

void QuickBuyItemRender::OnHeroExp(const Ptr<CmdRspAddHeroExp>& reply) {
    const Ptr<QuickBuySession> session = Session();
    const Ptr<HeroVO> hero = session->HeroVO();
    if (session->QuickBuyType() != QuickBuyType::HeroExp || !reply || !reply->hero_info || !hero) return;
    // Replies for other heroes are ignored; for this one, only the missing experience has changed,
    // so the batch count alone is redone.
    if (reply->hero_info->hero_inst_id == hero->instID) ScheduleMultiple();
}

void QuickBuyItemRender::OnProgressUpdate(const Ptr<ProgressInfo>& job) {
    const Ptr<QuickBuySession> session = Session();
    const QuickBuyType kind = session->QuickBuyType();
    if (!IsJobKind(kind)) return;
    const Ptr<ProgressInfo> mine = session->ProgressInfo();
    // For a ship build only the session's own job matters, while a Progress purchase reacts to any
    // job update.
    if (kind == QuickBuyType::ShipBuild && (!job || !mine || job->progress_inst != mine->progress_inst)) return;
    // A free speed-up row for a building job is given the session's job again, so that its
    // countdown does not run on an old record.
    if (m_ProgressInfo && mine && mine->type == ProgressType::BuildProgress) SetData(mine);
    ScheduleMultiple();
}

void QuickBuyItemRender::OnTrainingChange(const Ptr<TrainingInfo>& queue) {
    const Ptr<QuickBuySession> session = Session();
    const auto shipyard = session->AdvancedBuildingVO();
    if (session->QuickBuyType() != QuickBuyType::ShipBuild || !queue || !shipyard) return;
    // The queue is matched by shipyard, since a change in another shipyard does not alter what is
    // missing here.
    if (queue->ship_yard_id == shipyard->BuildingBaseInfo->inst) ScheduleMultiple();
}

// The chosen row is marked by switching its select button off, which also stops it from being
// selected again.
void QuickBuyItemRender::OnSelectChange(const ItemChoice& choice) {
    const Ptr<ItemVO>& chosen = choice.item;
    if (chosen && m_ItemVO && chosen->ID == m_ItemVO->ID) return m_SelectButton->SetInteractable(false);
    // A job row counts as chosen when the choice holds neither an item nor a product.
    m_SelectButton->SetInteractable(!(m_ProgressInfo && !choice.item && !choice.product));
}

void QuickBuyItemRender::OnRenderClick() {
    const auto selection = ItemSelectSession::Existing();
    if (!selection || !selection->IsInit()) return;
    if (m_ItemVO) return selection->SelectItem(m_ItemVO);
    // A job row has no item to select, so it empties the selection instead, which OnSelectChange
    // reads as the job row being chosen.
    if (m_ProgressInfo) selection->Reset();
}

void QuickBuyItemRender::OnBtnClick() {
    if (m_ItemVO) {
        // Remembered before the action runs, so that the next RefreshMultiple shows the batch
        // button on this row.
        g_MultipItemID = m_ItemVO->ID;
        // For a boost item the alert receives the action too; if it is shown, this click ends here
        // and the action is left to the alert.
        if (HandleUseItemCommand::IsBuffFunc(m_ItemVO->ItemFunc) &&
            BuffService::GetInstance()->ShowBuffAlert(m_ItemVO, m_BtnAction)) {
            return;
        }
    }
    if (Kind() == QuickBuyType::ShipBuild && m_ItemVO) {
        // Time wasted by the item is reported from 61 upwards: an item worth 300 on a job with 239
        // left is reported, with 240 left it is not.
        const int64_t over = m_ItemVO->Param - ProgressUpdateManager::GetLeftTime(Session()->ProgressInfo());
        const auto analytics = AnalyticsManager::Existing();
        if (over >= kOverSpentReport && analytics) analytics->CustomEvent("speed_up_over", over);
    }
    // On a job row the item is null, which FreeSpeedUp accepts because it ignores its argument.
    if (m_BtnAction) m_BtnAction(m_ItemVO);
}

Ref<Node> QuickBuyItemRender::Window() const {
    const auto view = GetComponentInParent<BaseCanvas>();
    return view ? view->GetNode() : GetNode()->Root();
}

// Ties the effect and the loading state of the visible buttons to one transaction.
void QuickBuyItemRender::Wait(uint32_t transaction) {
    m_ItemEffect->Show(transaction, nullptr);
    ButtonLoading::Show(transaction, m_Button);
    if (IsShown(m_MultipleButton)) ButtonLoading::Show(transaction, m_MultipleButton);
}

void QuickBuyItemRender::Buy(const Ptr<ItemVO>& item) {
    if (!item || !HasCashOrOfferShop(m_Price, Window())) return;
    Wait(ItemService::GetInstance()->BuyItem(item, 1));
}

// Uses one piece on the session's target. With none held it asks for the purchase in the same
// request, which is how BuyAndUse handles ordinary items; that method checks the cash beforehand.
void QuickBuyItemRender::Use(const Ptr<ItemVO>& item) {
    if (!item) return;
    const Ptr<QuickBuySession> session = Session();
    const bool buyFirst = ItemService::GetInstance()->GetUserItemCountByID(item->ID) == 0;
    Ptr<UseItemData> data;
    switch (session->QuickBuyType()) {
    case QuickBuyType::Progress:
    case QuickBuyType::ShipBuild: data = New<UseItemData>(session->ProgressInfo(), item, buyFirst, Window()); break;
    case QuickBuyType::Army: data = New<UseItemData>(session->ArmyInfo(), item, buyFirst, Window()); break;
    case QuickBuyType::HeroExp: data = New<UseItemData>(session->HeroVO(), item, buyFirst, Window()); break;
    default: data = New<UseItemData>(item, buyFirst, Window()); break;
    }
    const uint32_t transaction = New<HandleUseItemCommand>()->Run(data);
    if (transaction != 0) return Wait(transaction);
    // Transaction 0 gives nothing to wait for, so the effect is shown directly and the buttons are
    // disabled instead of set to loading.
    m_ItemEffect->Show(true, nullptr);
    DisableButton::Show(m_Button);
    if (IsShown(m_MultipleButton)) DisableButton::Show(m_MultipleButton);
}

// Ordinary items are bought and used in a single request through Use. Special and boost items are
// bought on their own first, and Use follows from the effect's callback.
void QuickBuyItemRender::BuyAndUse(const Ptr<ItemVO>& item) {
    if (!item || !HasCashOrOfferShop(m_Price, Window())) return;
    const int function = item->ItemFunc;
    if (!HandleUseItemCommand::HasSpecialFunc(function) && !HandleUseItemCommand::IsBuffFunc(function)) {
        return Use(item);
    }
    const uint32_t transaction = ItemService::GetInstance()->BuyItem(item, 1);
    if (transaction == 0) return;
    // Only what was really bought is used: after a refusal there is none to use.
    const Callback<> useBought = {this, [this, item] {
                                      if (ItemService::GetInstance()->GetUserItemCountByID(item->ID) > 0) Use(item);
                                  }};
    m_ItemEffect->Show(transaction, useBought);
    ButtonLoading::Show(transaction, m_Button);
    if (IsShown(m_MultipleButton)) ButtonLoading::Show(transaction, m_MultipleButton);
}

void QuickBuyItemRender::FreeSpeedUp(const Ptr<ItemVO>&) {
    // The job is read from the session at the moment of the click, not from the copy that the row
    // was drawn with.
    const Ptr<ProgressInfo> job = Session()->ProgressInfo();
    if (!job) return;
    Wait(ProgressService::GetInstance()->ReqProgressSpeed(job, 0));
}

void QuickBuyItemRender::OnMultipleBtnClick() {
    if (!m_HasMultiple || !m_ItemVO) return;
    if (g_InMultipAction) {
        Alert::Show(nullptr, LM::GetText("com@SystemBusy"));
        return;
    }
    RefreshMultiple();
    // Held pieces cost nothing more, so they are used without asking; a batch that has to be
    // bought goes through the alert with its total price first.
    if (m_Count > 0) return OnMultipleConfirm(false);
    if (m_MultipleCount <= 0) return;
    QuickBuyAlertView::Create(m_ItemVO, m_MultipleCount, m_Price, {this, &QuickBuyItemRender::OnMultipleConfirm}, true);
}

void QuickBuyItemRender::OnMultipleConfirm(bool bBuyFirst) {
    // The flag is tested again because another batch may have started while the alert was open.
    if (!m_ItemVO || g_InMultipAction) return;
    // The count is worked out again here: the job, the bag or the balance may have moved since the button was drawn.
    RefreshMultiple();
    if (m_MultipleCount <= 0) return;
    const Ptr<QuickBuySession> session = Session();
    const auto items = ItemService::GetInstance();
    uint32_t transaction = 0;
    switch (session->QuickBuyType()) {
    case QuickBuyType::Progress:
    case QuickBuyType::ShipBuild:
        if (!session->ProgressInfo()) return;
        transaction = items->UseMultipleItem(m_ItemVO->ID, m_MultipleCount, session->ProgressInfo(), bBuyFirst);
        break;
    case QuickBuyType::HeroExp:
        if (!session->HeroVO()) return;
        transaction = items->UseMultipleItem(m_ItemVO->ID, m_MultipleCount, session->HeroVO()->heroInfo, bBuyFirst);
        break;
    default: transaction = items->UseMultipleItem(m_ItemVO->ID, m_MultipleCount, bBuyFirst); break;
    }
    // The flag is raised only after a real transaction, so a request that was not sent does not
    // block later batches.
    if (transaction == 0) return;
    g_InMultipAction = true;
    // The callback captures nothing and touches only the static flag, so it does not depend on
    // this row still existing.
    m_ItemEffect->Show(transaction, [] { g_InMultipAction = false; });
    ButtonLoading::Show(transaction, m_Button);
    if (IsShown(m_MultipleButton)) ButtonLoading::Show(transaction, m_MultipleButton);
}

} // namespace zen
