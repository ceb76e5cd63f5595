/*
 * Draws the item side of the alliance workshop: the stock list, the running build with its
 * countdown, and two pop-ups, one for a single item and one for what each alliance level makes.
 * Refresh reads the workshop held by UnionWorkShopUtil and hands its build to the build panel,
 * which looks up the config rows and runs a timer. Enabling the tab and the end of a countdown
 * both request the workshop again, and ON_UNIONITEM_CHANGE leads back to Refresh. Both pop-ups
 * hide the help button when they start and bring it back when they are destroyed.
 */
#include "alliance/views/workshop/UnionWorkShopItemPanel.h"

#include "alliance/model/UnionWorkShopService.h"
#include "alliance/tables/UnionLevelConfProxy.h"
#include "alliance/tables/UnionShipConfProxy.h"
#include "alliance/views/workshop/UnionWorkShopUtil.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/model/HeroVO.h"
#include "heroes/tables/PieceProxy.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemVO.h"
#include "platform/analytics/AnalyticsManager.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/SourceConfig.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

#include <algorithm>

namespace zen {

namespace {

using Util = UnionWorkShopUtil;

// May give null, so each caller tests the result before reading it.
Ptr<ItemVO> ItemRow(int itemID) { return ItemConfProxy::GetInstance()->FindDataVO(itemID); }

} // namespace

// The item tab.

void UnionWorkShopItemPanel::Describe(Type<UnionWorkShopItemPanel>& type) {
    type.Field("m_Tips", &UnionWorkShopItemPanel::m_Tips)
        .Field("m_List", &UnionWorkShopItemPanel::m_List)
        .Field("m_BuildPanel", &UnionWorkShopItemPanel::m_BuildPanel);
}

void UnionWorkShopItemPanel::OnCreate() {
    // Listens from creation to destruction, not from enable to disable, so changes that arrive
    // while the tab is hidden are drawn too.
    UnionWorkShopService::GetInstance()->Listen(UnionWorkShopService::ON_UNIONITEM_CHANGE,
                                                {this, &UnionWorkShopItemPanel::Refresh});
}

void UnionWorkShopItemPanel::OnDestroy() {
    // Teardown does not reach for a service that is already gone.
    if (UnionWorkShopService::HasInstance())
        UnionWorkShopService::GetInstance()->RemoveEventListener(UnionWorkShopService::ON_UNIONITEM_CHANGE,
                                                                 {this, &UnionWorkShopItemPanel::Refresh});
}

// Each enabling requests the workshop anew, so a reopened tab does not rest on what was loaded
// earlier.
void UnionWorkShopItemPanel::OnEnable() { UnionWorkShopUtil::RequestWorkShop(); }

void UnionWorkShopItemPanel::OnStart() { Refresh(); }

// Redraws from the workshop held at the moment. It may be null, in which case the tips show and
// the build panel is cleared.
void UnionWorkShopItemPanel::Refresh() {
    const Ptr<DBUnionWorkShop> shop = UnionWorkShopUtil::WorkShop();
    m_Tips->SetActive(!shop || shop->item_list.Empty());
    m_List->SetDataProvider(UnionWorkShopUtil::GetItemList());
    // A build record with id 0 counts as no build, just like a missing one.
    if (shop && shop->item_build_info && shop->item_build_info->id != 0) {
        m_BuildPanel->OnSetData(shop->item_build_info);
    } else {
        m_BuildPanel->Clear();
    }
}

// The build.

void UnionWorkShopItemBuildPanel::Describe(Type<UnionWorkShopItemBuildPanel>& type) {
    type.Field("m_Icon", &UnionWorkShopItemBuildPanel::m_Icon)
        .Field("m_Progress", &UnionWorkShopItemBuildPanel::m_Progress)
        .Field("m_Name", &UnionWorkShopItemBuildPanel::m_Name)
        .Field("m_Time", &UnionWorkShopItemBuildPanel::m_Time)
        .Field("m_Count", &UnionWorkShopItemBuildPanel::m_Count)
        .Handler("OnInfoBtnClick", &UnionWorkShopItemBuildPanel::OnInfoBtnClick)
        .Handler("OnIconClick", &UnionWorkShopItemBuildPanel::OnIconClick);
}

void UnionWorkShopItemBuildPanel::OnCreate() {}

// Picks up a build that was set while the panel was inactive, since StartCountdown starts nothing
// then.
void UnionWorkShopItemBuildPanel::OnEnable() { StartCountdown(); }

void UnionWorkShopItemBuildPanel::OnDisable() { timer.Stop(); }

// The record brings the id, end time and status; the count, build time and item come from the
// config row with that id. A null build leaves the panel as it was, so emptying it takes Clear.
void UnionWorkShopItemBuildPanel::OnSetData(const Ptr<UnionItemBuild>& build) {
    if (!build) return;
    currentBuild = build;
    currentItemVo = UnionItemConfProxy::GetInstance()->FindDataVO(build->id);
    if (!currentItemVo) return;
    m_Count->SetText("x" + LM::GetFormat(currentItemVo->BuildCount));
    const Ptr<ItemVO> item = ItemRow(currentItemVo->ItemID);
    if (!item) return;
    m_Icon->SetPicture(TResources::LoadSprite(item->Icon(), "png"));
    m_Name->SetText(item->Name);
    StartCountdown();
}

// The timer stops first, so no tick writes over the emptied texts. With both records null,
// OnIconClick opens nothing and a later OnEnable starts no countdown.
void UnionWorkShopItemBuildPanel::Clear() {
    timer.Stop();
    currentBuild = nullptr;
    currentItemVo = nullptr;
    m_Count->SetText("");
    m_Name->SetText("");
    m_Time->SetText("");
    m_Progress->SetValue(0);
}

void UnionWorkShopItemBuildPanel::StartCountdown() {
    // OnSetData and OnEnable both come here; stopping the old timer keeps two countdowns from
    // writing to the same texts.
    timer.Stop();
    if (!IsActiveAndEnabled() || !currentBuild || !currentItemVo) return;
    // Either condition shows the pause text: with an end time of 1000, a clock at 1000 pauses,
    // while 999 counts down if the status is 0. Turning ended builds away here also keeps a
    // refresh that still carries the old build from starting a countdown that would soon request
    // the workshop again.
    if (static_cast<int64_t>(currentBuild->end_time) <= Util::Now() || currentBuild->status != 0) {
        m_Time->SetText(LM::GetText("com@UnionWorkShopStatuPause"));
        m_Time->SetFontColor(FontColor::RED);
        return;
    }
    // An earlier pause may have left the text red.
    m_Time->SetFontColor(FontColor::GREEN);
    timer = StartTask(Countdown());
}

// The start is worked out backwards from the end, using the time for the whole batch. With 60 per
// piece and 10 pieces the total is 600; an end of 1000 gives a start of 400, so at 700 the bar
// stands at 0.5 with 300 left. These values are read once, so a changed build needs a new
// countdown.
Task UnionWorkShopItemBuildPanel::Countdown() {
    const int64_t total = static_cast<int64_t>(currentItemVo->BuildTimeByAddtion() * currentItemVo->BuildCount);
    const int64_t end = currentBuild->end_time;
    const int64_t start = end - total;
    for (;;) {
        const int64_t now = Util::Now();
        const int64_t remaining = end - now;
        // A total of 0 would divide by zero, so the bar is left alone then.
        if (total > 0) m_Progress->SetValue(static_cast<float>(now - start) / static_cast<float>(total));
        m_Time->SetText(TimeUtil::GetTimeString(remaining));
        // A remaining time of 0 still gets one more tick. Below 0 the task requests the workshop
        // once and ends; the next countdown starts when the panel gets a running build or is
        // enabled with one.
        if (remaining < 0) {
            m_Progress->SetValue(0);
            UnionWorkShopUtil::RequestWorkShop();
            co_return;
        }
        co_await Wait::Seconds(1);
    }
}

void UnionWorkShopItemBuildPanel::OnInfoBtnClick() {
    UnionWorkShopShowItemView::Creat();
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("btn_shop_item_list", UnionWorkShopUtil::AllianceLevel());
}

void UnionWorkShopItemBuildPanel::OnIconClick() {
    if (currentItemVo) UnionWorkItemView::Creat(Value(currentItemVo), true);
}

// The item detail.

void UnionWorkItemView::Describe(Type<UnionWorkItemView>& type) {
    type.Field("m_IconImage", &UnionWorkItemView::m_IconImage)
        .Field("m_RankImage", &UnionWorkItemView::m_RankImage)
        .Field("m_NameText", &UnionWorkItemView::m_NameText)
        .Field("m_DescText", &UnionWorkItemView::m_DescText)
        .Field("m_BottomPanel", &UnionWorkItemView::m_BottomPanel)
        .Field("m_CostText", &UnionWorkItemView::m_CostText)
        .Field("m_MineralIcon", &UnionWorkItemView::m_MineralIcon)
        .Field("m_CrystalIcon", &UnionWorkItemView::m_CrystalIcon)
        .Field("m_RemainText", &UnionWorkItemView::m_RemainText);
}

// The data is stored after Instantiate returns, which is why it is read in OnStart and not in
// OnCreate.
Ref<UnionWorkItemView> UnionWorkItemView::Creat(const Value& data, bool isShowBuild) {
    const auto view = Instantiate<UnionWorkItemView>(kTemplate);
    view->uItemVo = data;
    view->isShowBuild = isShowBuild;
    return view;
}

void UnionWorkItemView::OnStart() {
    BaseCanvas::OnStart();
    if (const auto help = HelpSystemManager::GetInstance()) help->OnJustHideBtn();
    int itemID = 0;
    // The two accepted records keep the item id in different fields; a value of another type
    // closes the view before anything is filled in.
    if (const auto info = uItemVo.As<DBItemInfo>())
        itemID = info->item_id;
    else if (const auto build = uItemVo.As<UnionItemVO>())
        itemID = build->ItemID;
    else
        return DestroyCanvas();
    if (const Ptr<ItemVO> item = ItemRow(itemID)) {
        m_IconImage->SetPicture(TResources::LoadSprite(item->Icon(), "png"));
        m_RankImage->SetColor(SourceConfig::GetItemColorByRank(item->Quality));
        m_NameText->SetText(item->Name);
        m_DescText->SetText(item->Desc);
    }
    m_BottomPanel->SetActive(isShowBuild);
    const Ptr<UnionItemVO> build = uItemVo.As<UnionItemVO>();
    if (!isShowBuild) return;
    // The cost is known only from a UnionItemVO, so a DBItemInfo leaves this text untouched.
    if (build) m_CostText->SetText(ResourceUtil::GetShortFormated(static_cast<int64_t>(build->BuildCost)));
    const bool crystal = UnionWorkShopUtil::IsCrystal();
    m_MineralIcon->SetActive(!crystal);
    m_CrystalIcon->SetActive(crystal);
    m_RemainText->SetText(LM::GetText("com@UnionWorkShopRemainCount", UnionWorkShopUtil::GetCount(itemID)));
}

void UnionWorkItemView::OnDestroy() {
    HelpSystemManager::ShowAgain();
    BaseCanvas::OnDestroy();
}

// The level overview.

void UnionWorkShopShowItemView::Describe(Type<UnionWorkShopShowItemView>& type) {
    type.Field("m_LeftButton", &UnionWorkShopShowItemView::m_LeftButton)
        .Field("m_RightButton", &UnionWorkShopShowItemView::m_RightButton)
        .Field("m_List", &UnionWorkShopShowItemView::m_List)
        .Field("m_Title", &UnionWorkShopShowItemView::m_Title)
        .Handler("OnLeftBtnClick", &UnionWorkShopShowItemView::OnLeftBtnClick)
        .Handler("OnRightBtnClick", &UnionWorkShopShowItemView::OnRightBtnClick);
}

Ref<UnionWorkShopShowItemView> UnionWorkShopShowItemView::Creat() {
    return Instantiate<UnionWorkShopShowItemView>(kTemplate);
}

void UnionWorkShopShowItemView::OnCreate() {
    BaseCanvas::OnCreate();
    unionItemList = UnionItemConfProxy::GetInstance()->GetItemListByUnionLevel();
}

void UnionWorkShopShowItemView::OnStart() {
    BaseCanvas::OnStart();
    if (const auto help = HelpSystemManager::GetInstance()) help->OnJustHideBtn();
    // Without levels, or with an empty first level, nothing is drawn and the index stays 0.
    if (unionItemList.Empty() || unionItemList.First().Empty()) return;
    currentIndex = UnionWorkShopUtil::AllianceLevel();
    Show();
}

void UnionWorkShopShowItemView::OnDestroy() {
    HelpSystemManager::ShowAgain();
    BaseCanvas::OnDestroy();
}

// The index is the alliance level itself, counted from 0. With 5 lists the right button shows up
// to index 3 and the left one from index 1. An index outside the lists still sets the buttons but
// leaves title and rows as they were.
void UnionWorkShopShowItemView::Show() {
    const int levels = unionItemList.Count();
    m_RightButton->SetActive(currentIndex + 1 < levels);
    m_LeftButton->SetActive(currentIndex - 1 >= 0);
    if (currentIndex < 0 || currentIndex >= levels) return;
    m_Title->SetText(LM::GetText("com@UnionWorkShopIndex", currentIndex));
    m_List->SetDataProvider(unionItemList[currentIndex]);
}

void UnionWorkShopShowItemView::OnLeftBtnClick() {
    --currentIndex;
    Show();
}

void UnionWorkShopShowItemView::OnRightBtnClick() {
    ++currentIndex;
    Show();
}

// A row of the level overview.

void UnionWorkShopShowItemRender::Describe(Type<UnionWorkShopShowItemRender>& type) {
    type.Field("m_Name", &UnionWorkShopShowItemRender::m_Name)
        .Field("m_Count", &UnionWorkShopShowItemRender::m_Count)
        .Field("m_Icon", &UnionWorkShopShowItemRender::m_Icon)
        .Field("m_Background", &UnionWorkShopShowItemRender::m_Background);
}

int UnionWorkShopShowItemRender::GetRank(int awardType, int id) {
    switch (static_cast<AwardType>(awardType)) {
    case AwardType::AWARD_DEBRIS:
        if (const auto piece = PieceProxy::GetInstance()->FindDataVO(id)) return piece->Rare;
        break;
    case AwardType::AWARD_HERO:
        if (const auto hero = DrawCardService::GetInstance()->getHeroVOByGiftHeroID(id)) return hero->rank();
        break;
    case AwardType::AWARD_ITEM:
        if (const auto item = ItemRow(id)) return item->Quality;
        break;
    default: break;
    }
    return 1;
}

// Rank 0 gives the first colour and rank 7 the fifth. The colours must be filled in by OnCreate
// first: with an empty list the clamp's upper bound would fall below its lower one.
const Color& UnionWorkShopShowItemRender::ColorOfRank(int rank) const {
    return colors[std::clamp(rank, 1, colors.Count()) - 1];
}

void UnionWorkShopShowItemRender::OnCreate() {
    colors = {Color::FromBytes(143, 142, 142), Color::FromBytes(157, 210, 88), Color::FromBytes(54, 147, 244),
              Color::FromBytes(136, 54, 244), Color::FromBytes(247, 174, 69)};
}

void UnionWorkShopShowItemRender::RefreshView() {
    const Ptr<UnionItemVO> row = data().As<UnionItemVO>();
    if (!row) return;
    if (const Ptr<ItemVO> item = ItemRow(row->ItemID)) {
        m_Name->SetText(item->Name);
        m_Icon->SetPicture(TResources::LoadSprite(item->Icon(), "png"));
    }
    // An item without a row still gets a background, since GetRank falls back to 1.
    m_Background->SetColor(ColorOfRank(GetRank(static_cast<int>(AwardType::AWARD_ITEM), row->ItemID)));
    m_Count->SetText("x" + LM::GetFormat(row->BuildCount));
}

} // namespace zen
