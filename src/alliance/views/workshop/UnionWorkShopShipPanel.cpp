/*
 * Lists the ships an alliance workshop can build, with a row for each ship and a pop-up of one
 * ship's figures. The rows come from the ship table, while stock and builds are looked up through
 * UnionWorkShopUtil. Enabling the tab asks for the workshop, the service's ship event makes each
 * row fill itself again, and a countdown that runs out asks for the workshop once more. Buying
 * from a row and quick building from the pop-up both end in UnionWorkShopChooseView, with
 * different modes.
 */
#include "alliance/views/workshop/UnionWorkShopShipPanel.h"

#include "alliance/model/UnionMemberService.h"
#include "alliance/model/UnionWorkShopService.h"
#include "alliance/tables/UnionShipConfProxy.h"
#include "alliance/views/workshop/UnionWorkShopChooseView.h"
#include "alliance/views/workshop/UnionWorkShopUtil.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "heroes/tables/PictorialBookProxy.h"
#include "heroes/views/PictorialBookView.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/tables/ShipDesignRows.h"
#include "ships/tables/ShipDesignSkillProxy.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/SourceConfig.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

#include <algorithm>

namespace zen {

namespace {

constexpr int kHighestRank = 5;

using Util = UnionWorkShopUtil;

} // namespace

// The panel.

void UnionWorkShopShipPanel::Describe(Type<UnionWorkShopShipPanel>& type) {
    type.Field("m_List", &UnionWorkShopShipPanel::m_List);
}

// Runs each time the tab is enabled, so stock and builds are asked for again on every return to
// it, while OnStart hands over the table's rows.
void UnionWorkShopShipPanel::OnEnable() { UnionWorkShopUtil::RequestWorkShop(); }

void UnionWorkShopShipPanel::OnStart() { m_List->SetDataProvider(UnionShipConfProxy::GetInstance()->GetDataVOList()); }

// A row.

void UnionShopShipRender::Describe(Type<UnionShopShipRender>& type) {
    type.Field("m_Name", &UnionShopShipRender::m_Name)
        .Field("m_Status", &UnionShopShipRender::m_Status)
        .Field("m_Stock", &UnionShopShipRender::m_Stock)
        .Field("m_Price", &UnionShopShipRender::m_Price)
        .Field("m_Time", &UnionShopShipRender::m_Time)
        .Field("m_Icon", &UnionShopShipRender::m_Icon)
        .Field("m_Progress", &UnionShopShipRender::m_Progress)
        .Field("m_ProgressGroup", &UnionShopShipRender::m_ProgressGroup)
        .Field("m_BuyButton", &UnionShopShipRender::m_BuyButton)
        .Field("m_LockMask", &UnionShopShipRender::m_LockMask)
        .Handler("OnBuyBtnClick", &UnionShopShipRender::OnBuyBtnClick)
        .Handler("OnDetailBtnClick", &UnionShopShipRender::OnDetailBtnClick);
}

// Rows listen from creation to destruction, not just while enabled, so Fill can run on a disabled
// row. StartCountdown checks for that case.
void UnionShopShipRender::OnCreate() {
    UnionWorkShopService::GetInstance()->Listen(UnionWorkShopService::ON_UNIONSHIP_CHANGE,
                                                {this, &UnionShopShipRender::Fill});
}

void UnionShopShipRender::OnDestroy() {
    StopCountdown();
    // Application ends the singletons before it destroys the engine, so a row may outlive the
    // service. The check keeps the clean-up from calling GetInstance then.
    if (UnionWorkShopService::HasInstance())
        UnionWorkShopService::GetInstance()->RemoveEventListener(UnionWorkShopService::ON_UNIONSHIP_CHANGE,
                                                                 {this, &UnionShopShipRender::Fill});
}

// OnDisable stopped the task, so a row that already has a build starts it again here. A locked
// ship or one without a build has no shipBuid and stays idle.
void UnionShopShipRender::OnEnable() {
    if (shipVo && shipBuid) StartCountdown();
}

void UnionShopShipRender::OnDisable() { StopCountdown(); }

void UnionShopShipRender::OnSetData() { Fill(); }

void UnionShopShipRender::RefreshView() { Fill(); }

void UnionShopShipRender::SetStatus(const std::string& text, bool good) {
    m_Status->SetText(text);
    m_Status->SetFontColor(good ? FontColor::GREEN : FontColor::RED);
}

// Rebuilds the row from the table row and the current workshop state. It serves new data, an
// explicit refresh and the service's event alike, so it has to undo whatever an earlier fill left
// behind, such as the grey icon or the lock.
void UnionShopShipRender::Fill() {
    // Off until the last line turns it on, so that each early return leaves buying disabled.
    m_BuyButton->SetInteractable(false);
    const Ptr<UnionShipVO> row = data().As<UnionShipVO>();
    const Ptr<DesignInitialShipVO> design =
        row ? ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(row->ID) : nullptr;
    if (!design) return;
    shipVo = row;
    m_Icon->SetPicture(TResources::LoadSprite(design->IconStr(), "png"));
    // The whole name: the label ends it in an ellipsis only where the card has no more room.
    m_Name->SetText(design->NameStr);
    m_Price->SetText(LM::GetFormat(row->UnionPrice));
    shipInfo = UnionWorkShopUtil::ShipStock(row->ID);

    // AllianceLevel is 0 without an alliance, which locks each ship that needs level 1 or more. At
    // level 3, a ship with UnionLevel 5 is locked and its status names level 5.
    if (UnionWorkShopUtil::AllianceLevel() < row->UnionLevel) {
        StopCountdown();
        // Forgetting the build keeps OnEnable from starting a countdown on a locked row.
        shipBuid = nullptr;
        m_Icon->SetGrey(true);
        m_LockMask->SetActive(true);
        m_Progress->SetValue(0);
        m_ProgressGroup->SetActive(false);
        SetStatus(LM::GetText("com@UnionWorkShopStatuLock", row->UnionLevel), false);
    } else {
        m_LockMask->SetActive(false);
        m_Icon->SetGrey(false);
        shipBuid = UnionWorkShopUtil::ShipBuild(row->ID);
        // No build leaves the status empty, a build with status 0 is in progress, and a build with
        // another status shows as paused.
        if (!shipBuid)
            SetStatus("", true);
        else if (shipBuid->status != 0)
            SetStatus(LM::GetText("com@UnionWorkShopStatuPause"), false);
        else
            SetStatus(LM::GetText("com@UnionWorkShopInProgress"), true);
        StartCountdown();
    }

    // No stock record counts as 0 in stock, and the buy button stays off.
    if (!shipInfo) {
        m_Stock->SetText(LM::GetText("com@UnionWorkShopRemainCount", 0));
        return;
    }
    // A MaxBuild of 0 means no limit. This comes after the build status on purpose, as a full
    // stock replaces that text: with MaxBuild 10 and 10 in stock the row reads as full.
    if (row->MaxBuild != 0 && shipInfo->num >= row->MaxBuild)
        SetStatus(LM::GetText("com@UnionWorkShopBuildMax"), false);
    m_Stock->SetText(LM::GetText("com@UnionWorkShopRemainCount", shipInfo->num));
    m_BuyButton->SetInteractable(true);
}

void UnionShopShipRender::StopCountdown() { timer.Stop(); }

// Stops the old task first, so a row never runs two countdowns however often Fill calls this. A
// disabled row, a missing build or a paused one gets an empty bar and no task.
void UnionShopShipRender::StartCountdown() {
    StopCountdown();
    if (!IsActiveAndEnabled() || !shipBuid || !shipVo || shipBuid->status != 0) {
        m_Progress->SetValue(0);
        m_Time->SetText("");
        m_ProgressGroup->SetActive(false);
        return;
    }
    m_ProgressGroup->SetActive(true);
    // A build that is already past its end gets no task. Countdown would ask for the workshop at
    // once, and if the answer still held that build, the refill would start the next request, and
    // so on.
    if (static_cast<int64_t>(shipBuid->end_time) > Util::Now()) timer = StartTask(Countdown());
}

// Updates the bar and the remaining time once a second until the end has passed. It works out its
// times once, before the loop; when the build changes, Fill replaces the task instead of changing
// them.
Task UnionShopShipRender::Countdown() {
    const Ptr<UnionShipBuild> build = shipBuid;
    // The span covers the whole batch: 3 ships at 100 seconds make 300. With an end time of 1000
    // the start is 700, so at 850 the bar stands at 0.5 and the text shows 150 seconds. The cast
    // widens the product to 64 bits.
    const int64_t total = shipVo->BuildCout * static_cast<int64_t>(shipVo->GetBuildTimeByAddtion());
    const int64_t end = build->end_time;
    const int64_t start = end - total;
    for (;;) {
        const int64_t now = Util::Now();
        const int64_t remaining = end - now;
        // Strictly below 0, so the request goes out after the end second and not during it. The
        // task then ends, and the row waits for the service's event to be filled again.
        if (remaining < 0) {
            m_Progress->SetValue(0);
            UnionWorkShopUtil::RequestWorkShop();
            co_return;
        }
        // A total of 0 would divide by zero, so the bar then keeps its value.
        if (total > 0) m_Progress->SetValue(static_cast<float>(now - start) / static_cast<float>(total));
        m_Time->SetText(TimeUtil::GetTimeString(remaining));
        co_await Wait::Seconds(1);
    }
}

void UnionShopShipRender::OnBuyBtnClick() {
    if (shipVo) UnionWorkShopChooseView::Create(Value(shipVo), UnionWorkShopChooseView::kFromStock);
}

void UnionShopShipRender::OnDetailBtnClick() {
    if (!shipVo) return;
    UnionWorkShipView::Creat(shipVo);
    const int level = UnionWorkShopUtil::AllianceLevel();
    // A level of 0 means no alliance, so even a ship with UnionLevel 0 is reported as locked to a
    // player without one.
    const bool unlocked = level > 0 && level >= shipVo->UnionLevel;
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("alliance_shop_ship_details", shipVo->ID, unlocked ? 1 : 0);
}

// The detail pop-up.

void UnionWorkShipView::Describe(Type<UnionWorkShipView>& type) {
    type.Field("m_NameText", &UnionWorkShipView::m_NameText)
        .Field("m_IconImage", &UnionWorkShipView::m_IconImage)
        .Field("m_RankImage", &UnionWorkShipView::m_RankImage)
        .Field("m_AttackText", &UnionWorkShipView::m_AttackText)
        .Field("m_HPText", &UnionWorkShipView::m_HPText)
        .Field("m_ShieldText", &UnionWorkShipView::m_ShieldText)
        .Field("m_PowerUpkeepText", &UnionWorkShipView::m_PowerUpkeepText)
        .Field("m_MineUpkeepText", &UnionWorkShipView::m_MineUpkeepText)
        .Field("m_ArmorText", &UnionWorkShipView::m_ArmorText)
        .Field("m_CostText", &UnionWorkShipView::m_CostText)
        .Field("m_MineralIcon", &UnionWorkShipView::m_MineralIcon)
        .Field("m_CrystalIcon", &UnionWorkShipView::m_CrystalIcon)
        .Field("m_TimeText", &UnionWorkShipView::m_TimeText)
        .Field("m_StockText", &UnionWorkShipView::m_StockText)
        .Field("m_QuickBuildButton", &UnionWorkShipView::m_QuickBuildButton)
        .Handler("OnQuickBuildBtnClick", &UnionWorkShipView::OnQuickBuildBtnClick)
        .Handler("OnGoToHandBookBtnClick", &UnionWorkShipView::OnGoToHandBookBtnClick);
}

// The ship is set after the template is instantiated, and OnStart reads it, so it must be in place
// before OnStart runs.
Ref<UnionWorkShipView> UnionWorkShipView::Creat(const Ptr<UnionShipVO>& ship) {
    const auto view = Instantiate<UnionWorkShipView>(kTemplate);
    view->shipVo = ship;
    return view;
}

// Fills the pop-up once from the design tables and the workshop state. It doesn't listen for
// changes, so the stock shown is the one at opening.
void UnionWorkShipView::OnStart() {
    BaseCanvas::OnStart();
    if (const auto help = HelpSystemManager::GetInstance()) help->OnJustHideBtn();
    const Ptr<DesignInitialShipVO> initial =
        shipVo ? ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(shipVo->ID) : nullptr;
    // Without a ship, or with one that the design table lacks, there is nothing to show and the
    // pop-up closes itself.
    if (!initial) return DestroyCanvas();
    const Ptr<ShipDesignVO> design = initial->shipDesignVO();
    m_NameText->SetText(design->nameStr());
    m_IconImage->SetPicture(TResources::LoadSprite(initial->IconStr(), "png"));
    // Keeps the rank within the colours asked for: a Rare of 0 counts as 1, and 7 counts as 5.
    m_RankImage->SetColor(SourceConfig::GetItemColorByRank(std::clamp(initial->Rare, 1, kHighestRank)));
    m_AttackText->SetText(FormatShortest(design->DamageBasc()));
    m_HPText->SetText(std::to_string(design->HPBase()));
    m_ShieldText->SetText(std::to_string(design->ShieldPointBase()));
    m_PowerUpkeepText->SetText(ResourceUtil::GetShortFormated(design->GainPowerUpkeep()));
    m_MineUpkeepText->SetText(ResourceUtil::GetShortFormated(design->GainMineUpkeep()));
    m_ArmorText->SetText(design->shipArmorTypeVO ? design->shipArmorTypeVO->NameStr : "");
    m_CostText->SetText(ResourceUtil::GetShortFormated(static_cast<int64_t>(shipVo->BuildCost)));
    const bool crystal = UnionWorkShopUtil::IsCrystal();
    m_MineralIcon->SetActive(!crystal);
    m_CrystalIcon->SetActive(crystal);
    // The time for a single ship; the row's countdown multiplies the same figure by BuildCout.
    m_TimeText->SetText(TimeUtil::GetTimeString(shipVo->GetBuildTimeByAddtion()));
    const Ptr<UnionShipInfo> stock = UnionWorkShopUtil::ShipStock(shipVo->ID);
    m_StockText->SetText(LM::GetText("com@UnionWorkShopRemainCount", stock ? stock->num : 0));

    const Ptr<DBUnionUser> me = UnionMemberService::GetInstance()->MyUnionUser();
    // Rank decides whether the button is seen, the alliance's level whether it can be pressed.
    // With kQuickBuildRank at 2, members of rank 3 and up see it, and a player without a member
    // record does not.
    m_QuickBuildButton->GetNode()->SetActive(me && me->user_level > kQuickBuildRank);
    m_QuickBuildButton->SetInteractable(UnionWorkShopUtil::AllianceLevel() >= shipVo->UnionLevel);
}

void UnionWorkShipView::OnDestroy() {
    // Undoes the hiding of the help button in OnStart, also when OnStart closed the pop-up early.
    HelpSystemManager::ShowAgain();
    BaseCanvas::OnDestroy();
}

void UnionWorkShipView::OnQuickBuildBtnClick() {
    // Takes its own hold on the ship before the canvas goes, so the next view doesn't depend on
    // this one's field.
    const Ptr<UnionShipVO> ship = shipVo;
    DestroyCanvas();
    UnionWorkShopChooseView::Create(Value(ship), UnionWorkShopChooseView::kQuickBuild);
}

void UnionWorkShipView::OnGoToHandBookBtnClick() {
    // Closing comes first, so that the command can't take down the book view opened below.
    New<DestroyAllPopupViewsCommand>()->Excute();
    if (!shipVo) return;
    PictorialBookView::Creat()->Init(Util::ShipBookEntry(shipVo->ID), PictorialBookProxy::CONST_SHIP);
}

} // namespace zen
