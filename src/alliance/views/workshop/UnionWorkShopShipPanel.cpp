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
#include "ui/view/PartHelpers.h"

#include <algorithm>

namespace zen {

namespace {

constexpr int kHighestRank = 5;

using Util = UnionWorkShopUtil;
using view_parts::Part;

} // namespace

// The panel.

void UnionWorkShopShipPanel::Describe(Type<UnionWorkShopShipPanel>& type) {
    type.Field("m_List", &UnionWorkShopShipPanel::m_List);
}

void UnionWorkShopShipPanel::OnEnable() { UnionWorkShopUtil::RequestWorkShop(); }

void UnionWorkShopShipPanel::OnStart() {
    if (m_List) m_List->SetDataProvider(UnionShipConfProxy::GetInstance()->GetDataVOList());
}

// A row.

void UnionShopShipRender::Describe(Type<UnionShopShipRender>& type) {
    type.Handler("OnBuyBtnClick", &UnionShopShipRender::OnBuyBtnClick)
        .Handler("OnDetailBtnClick", &UnionShopShipRender::OnDetailBtnClick);
}

void UnionShopShipRender::OnCreate() {
    const Ref<Node> root = GetNode();
    m_Name = Part<TText>(root, "itempanel/namelb");
    m_Status = Part<TText>(root, "itempanel/statulb");
    m_Stock = Part<TText>(root, "itempanel/remaincountlb");
    m_Price = Part<TText>(root, "itempanel/costpanel/costlb");
    m_Time = Part<TText>(root, "itempanel/propanel/prolb");
    m_Icon = Part<Image>(root, "itempanel/icon");
    m_Progress = Part<Slider>(root, "itempanel/propanel/Slider");
    m_ProgressGroup = root->Find("itempanel/propanel");
    m_BuyButton = Part<Button>(root, "Button");
    m_LockMask = root->Find("itempanel/icon/mask");
    UnionWorkShopService::GetInstance()->Listen(UnionWorkShopService::ON_UNIONSHIP_CHANGE,
                                                {this, &UnionShopShipRender::Fill});
}

void UnionShopShipRender::OnDestroy() {
    StopCountdown();
    if (UnionWorkShopService::HasInstance())
        UnionWorkShopService::GetInstance()->RemoveEventListener(UnionWorkShopService::ON_UNIONSHIP_CHANGE,
                                                                 {this, &UnionShopShipRender::Fill});
}

void UnionShopShipRender::OnEnable() {
    if (shipVo && shipBuid) StartCountdown();
}

void UnionShopShipRender::OnDisable() { StopCountdown(); }

void UnionShopShipRender::OnSetData() { Fill(); }

void UnionShopShipRender::RefreshView() { Fill(); }

void UnionShopShipRender::SetStatus(const std::string& text, bool good) {
    if (!m_Status) return;
    m_Status->SetText(text);
    m_Status->SetFontColor(good ? FontColor::GREEN : FontColor::RED);
}

void UnionShopShipRender::Fill() {
    if (m_BuyButton) m_BuyButton->SetInteractable(false);
    const Ptr<UnionShipVO> row = data().As<UnionShipVO>();
    const Ptr<DesignInitialShipVO> design =
        row ? ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(row->ID) : nullptr;
    if (!design) return;
    shipVo = row;
    if (m_Icon) m_Icon->SetPicture(TResources::LoadSprite(design->IconStr(), "png"));
    // The whole name: the label ends it in an ellipsis only where the card has no more room.
    if (m_Name) m_Name->SetText(design->NameStr);
    if (m_Price) m_Price->SetText(LM::GetFormat(row->UnionPrice));
    shipInfo = UnionWorkShopUtil::ShipStock(row->ID);

    if (UnionWorkShopUtil::AllianceLevel() < row->UnionLevel) {
        StopCountdown();
        shipBuid = nullptr;
        if (m_Icon) m_Icon->SetGrey(true);
        if (m_LockMask) m_LockMask->SetActive(true);
        if (m_Progress) m_Progress->SetValue(0);
        if (m_ProgressGroup) m_ProgressGroup->SetActive(false);
        SetStatus(LM::GetText("com@UnionWorkShopStatuLock", row->UnionLevel), false);
    } else {
        if (m_LockMask) m_LockMask->SetActive(false);
        if (m_Icon) m_Icon->SetGrey(false);
        shipBuid = UnionWorkShopUtil::ShipBuild(row->ID);
        if (!shipBuid)
            SetStatus("", true);
        else if (shipBuid->status != 0)
            SetStatus(LM::GetText("com@UnionWorkShopStatuPause"), false);
        else
            SetStatus(LM::GetText("com@UnionWorkShopInProgress"), true);
        StartCountdown();
    }

    if (!shipInfo) {
        if (m_Stock) m_Stock->SetText(LM::GetText("com@UnionWorkShopRemainCount", 0));
        return;
    }
    if (row->MaxBuild != 0 && shipInfo->num >= row->MaxBuild)
        SetStatus(LM::GetText("com@UnionWorkShopBuildMax"), false);
    if (m_Stock) m_Stock->SetText(LM::GetText("com@UnionWorkShopRemainCount", shipInfo->num));
    if (m_BuyButton) m_BuyButton->SetInteractable(true);
}

void UnionShopShipRender::StopCountdown() { timer.Stop(); }

void UnionShopShipRender::StartCountdown() {
    StopCountdown();
    if (!IsActiveAndEnabled() || !shipBuid || !shipVo || shipBuid->status != 0) {
        if (m_Progress) m_Progress->SetValue(0);
        if (m_Time) m_Time->SetText("");
        if (m_ProgressGroup) m_ProgressGroup->SetActive(false);
        return;
    }
    if (m_ProgressGroup) m_ProgressGroup->SetActive(true);
    if (static_cast<int64_t>(shipBuid->end_time) > Util::Now()) timer = StartTask(Countdown());
}

Task UnionShopShipRender::Countdown() {
    const Ptr<UnionShipBuild> build = shipBuid;
    const int64_t total = shipVo->BuildCout * static_cast<int64_t>(shipVo->GetBuildTimeByAddtion());
    const int64_t end = build->end_time;
    const int64_t start = end - total;
    for (;;) {
        const int64_t now = Util::Now();
        const int64_t remaining = end - now;
        if (remaining < 0) {
            if (m_Progress) m_Progress->SetValue(0);
            UnionWorkShopUtil::RequestWorkShop();
            co_return;
        }
        if (m_Progress && total > 0) m_Progress->SetValue(static_cast<float>(now - start) / static_cast<float>(total));
        if (m_Time) m_Time->SetText(TimeUtil::GetTimeString(remaining));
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
    const bool unlocked = level > 0 && level >= shipVo->UnionLevel;
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("alliance_shop_ship_details", shipVo->ID, unlocked ? 1 : 0);
}

// The detail pop-up.

void UnionWorkShipView::Describe(Type<UnionWorkShipView>& type) {
    type.Handler("OnQuickBuildBtnClick", &UnionWorkShipView::OnQuickBuildBtnClick)
        .Handler("OnGoToHandBookBtnClick", &UnionWorkShipView::OnGoToHandBookBtnClick);
}

Ref<UnionWorkShipView> UnionWorkShipView::Creat(const Ptr<UnionShipVO>& ship) {
    const auto view = Instantiate<UnionWorkShipView>(kTemplate);
    view->shipVo = ship;
    return view;
}

void UnionWorkShipView::SetText(std::string_view path, const std::string& text) {
    if (const Ref<TText> label = Part<TText>(GetNode(), fmt::format("panel/contentpanel/{}", path)))
        label->SetText(text);
}

void UnionWorkShipView::OnStart() {
    BaseCanvas::OnStart();
    if (const auto help = HelpSystemManager::GetInstance()) help->OnJustHideBtn();
    const Ptr<DesignInitialShipVO> initial =
        shipVo ? ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(shipVo->ID) : nullptr;
    if (!initial) return DestroyCanvas();
    const Ptr<ShipDesignVO> design = initial->shipDesignVO();
    const Ref<Node> root = GetNode();
    SetText("valuepanel/tittlelb", design->nameStr());
    if (const auto icon = Part<Image>(root, "panel/contentpanel/itempanel/rankbg/icon"))
        icon->SetPicture(TResources::LoadSprite(initial->IconStr(), "png"));
    if (const auto rank = Part<Image>(root, "panel/contentpanel/itempanel/rankbg"))
        rank->SetColor(SourceConfig::GetItemColorByRank(std::clamp(initial->Rare, 1, kHighestRank)));
    SetText("valuepanel/Content/attackpanel/value", FormatShortest(design->DamageBasc()));
    SetText("valuepanel/Content/hppanel/value", std::to_string(design->HPBase()));
    SetText("valuepanel/Content/shieldPanel/value", std::to_string(design->ShieldPointBase()));
    SetText("valuepanel/Content/maintainpanel/value1/value", ResourceUtil::GetShortFormated(design->GainPowerUpkeep()));
    SetText("valuepanel/Content/maintainpanel/value2/value", ResourceUtil::GetShortFormated(design->GainMineUpkeep()));
    SetText("valuepanel/Content/armorpanel/value", design->shipArmorTypeVO ? design->shipArmorTypeVO->NameStr : "");
    SetText("valuepanel/costpanel/costlb", ResourceUtil::GetShortFormated(static_cast<int64_t>(shipVo->BuildCost)));
    const bool crystal = UnionWorkShopUtil::IsCrystal();
    if (const Ref<Node> mineral = root->Find("panel/contentpanel/valuepanel/costpanel/costlb/iconmin"))
        mineral->SetActive(!crystal);
    if (const Ref<Node> crystalIcon = root->Find("panel/contentpanel/valuepanel/costpanel/costlb/iconcry"))
        crystalIcon->SetActive(crystal);
    SetText("valuepanel/costpanel/timelb", TimeUtil::GetTimeString(shipVo->GetBuildTimeByAddtion()));
    const Ptr<UnionShipInfo> stock = UnionWorkShopUtil::ShipStock(shipVo->ID);
    SetText("itempanel/numlb", LM::GetText("com@UnionWorkShopRemainCount", stock ? stock->num : 0));

    if (const Ref<Node> quick = root->Find("panel/contentpanel/quickbuildbtn")) {
        const Ptr<DBUnionUser> me = UnionMemberService::GetInstance()->MyUnionUser();
        quick->SetActive(me && me->user_level > kQuickBuildRank);
        if (const auto button = quick->GetComponent<Button>())
            button->SetInteractable(UnionWorkShopUtil::AllianceLevel() >= shipVo->UnionLevel);
    }
}

void UnionWorkShipView::OnDestroy() {
    HelpSystemManager::ShowAgain();
    BaseCanvas::OnDestroy();
}

void UnionWorkShipView::OnQuickBuildBtnClick() {
    const Ptr<UnionShipVO> ship = shipVo;
    DestroyCanvas();
    UnionWorkShopChooseView::Create(Value(ship), UnionWorkShopChooseView::kQuickBuild);
}

void UnionWorkShipView::OnGoToHandBookBtnClick() {
    New<DestroyAllPopupViewsCommand>()->Excute();
    if (!shipVo) return;
    PictorialBookView::Creat()->Init(Util::ShipBookEntry(shipVo->ID), PictorialBookProxy::CONST_SHIP);
}

} // namespace zen
