#include "alliance/views/build/UnionBuildingView.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/views/build/SpaceBuildingFigures.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "alliance/views/info/PlayerUnionInfoView.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/tables/EventBuffProxy.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "heroes/tables/DrawCardProxy.h"
#include "heroes/tables/HeroRows.h"
#include "login/LoginService.h"
#include "map/hex/StarNode.h"
#include "map/model/PositionUtil.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/InfluenceService.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/PartHelpers.h"

#include <algorithm>

namespace zen {
namespace {

constexpr int kEventKind = 9;

bool Projected(int status) { return status == 0 || status == 2 || status == 3 || status == 5; }

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt32(); }

std::string Percent(float share) { return LM::GetText("com@Percent", LM::GetFormat(share * 100, 2)); }

} // namespace

void UnionBuildingView::Describe(Type<UnionBuildingView>& type) {
    type.Handler("OnUnionIconClick", &UnionBuildingView::OnUnionIconClick);
}

Ref<UnionBuildingView> UnionBuildingView::create() { return Instantiate<UnionBuildingView>(kTemplate); }

Ref<Label> UnionBuildingView::Text(std::string_view path) const {
    const Ref<Node> node = GetNode()->Find(path);
    return node ? node->GetComponent<Label>() : Ref<Label>();
}

void UnionBuildingView::OnCreate() {
    BaseCanvas::OnCreate();
    const auto list = [this](std::string_view path) {
        const Ref<Node> node = GetNode()->Find(path);
        return node ? node->GetComponent<SimpleVList>() : Ref<SimpleVList>();
    };
    m_UnionIcon = GetNode()->Find("Panel/leftPanel/Panel/UnionImg/UnionIcon")->GetComponentInChildren<UnionIcon>();
    m_StatList = list("Panel/rightPanel/Panel/Panel_1/mask/list");
    m_ReinforceVList = list("Panel/rightPanel/Panel/Panel_2/Scroll View/Viewport/Content");
    m_MercenaryVList = list("Panel/rightPanel/Panel/Panel_3/Scroll View/Viewport/Content");
    m_BuffList = list("Panel/rightPanel/Panel/Panel_4/mask/list");
}

void UnionBuildingView::OnDestroy() {
    m_Destroyed = true;
    BaseCanvas::OnDestroy();
}

void UnionBuildingView::initView(const Ptr<MapUnionBuildNode>& node) {
    m_pMapUnionBuildNode = node;
    refreshView();
}

bool UnionBuildingView::isSelfUnion() const {
    if (GalaxyCreator::InInstanceGalaxy()) return false;
    return m_pMapUnionBuildNode && LoginService::GetInstance()->UnionID() == m_pMapUnionBuildNode->union_id;
}

float UnionBuildingView::HitPointShare(const MapUnionBuildNode& node, int64_t now) {
    if (node.max_hp <= 0) return 0;
    if (!Projected(node.status)) return std::min(1.0f, float(node.hp) / float(node.max_hp));
    const double grown = node.speed * 0.1 * double(now - int64_t(node.begin_time)) + node.hp - node.hurt;
    return float(std::clamp(grown / node.max_hp, 0.0, 1.0));
}

void UnionBuildingView::refreshView() {
    const MapUnionBuildNode& node = *m_pMapUnionBuildNode;
    const auto login = LoginService::GetInstance();
    const bool own = isSelfUnion();
    const auto tab = [this](std::string_view name) { return GetNode()->Find(fmt::format("Panel/FuncTab/{}", name)); };
    if (!own) {
        tab("Button_2")->SetActive(false);
        tab("Button_3")->SetActive(false);
    }
    m_pSpaceBuildingVO = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(node.build_id);
    const SpaceBuildingVO& row = *m_pSpaceBuildingVO;
    const Ptr<StarNode>& shown = GalaxyCreator::currentStarNode();
    m_pMapSysInfo = shown ? InfluenceService::GetInstance()->GetMapSysInfo(shown->name()) : nullptr;

    const std::string list = "Panel/rightPanel/Panel/Panel_1/mask/list/";
    GetNode()->Find(list + "titlePanel_Influenc")->SetActive(row.Influenc >= 1);
    GetNode()->Find(list + "InfluencPanel")->SetActive(row.Influenc >= 1);
    if (row.Influenc >= 1 && m_pMapSysInfo && m_pMapSysInfo->build_union > 0) {
        if (const auto first = m_pMapSysInfo->ifu_info.GetOr(0))
            Text(list + "InfluencPanel/RoleViewRender_1/Text_2")->SetText(LM::GetFormat(first->value, 0));
        Text(list + "InfluencPanel/RoleViewRender_2/Text_2")
            ->SetText(LM::GetText("com@meitiancanshu", LM::GetFormat(row.Influenc * 100, 0)));
    }
    IsEventBuilding = row.Type == kEventKind;
    const Ptr<DBUnionData>& alliance = login->LoginInfo()->union_data;
    if (login->HasUnion() && alliance) {
        if (const auto record = alliance->union_build_list.Find(
                [&](const Ptr<ExBuildingInfo>& b) { return PositionUtil::isTheSame(b->pos, node.position); })) {
            m_MercenaryList = record->union_monster_army;
            m_ReinforceList = record->union_protesct_army;
        }
    }

    m_StatList->SetDataProvider(SpaceBuildingFigures(row, false));

    if (m_UnionIcon) m_UnionIcon->SetData(node.union_id);
    if (const Ref<Node> head = GetNode()->Find("Panel/leftPanel/Panel/headImg"))
        if (const auto image = head->GetComponent<Image>())
            image->SetPicture(TResources::LoadSprite(row.Icon(), "png"));
    Text("Panel/leftPanel/Panel/namePanel/Text")->SetText(row.Name);
    Text("Panel/leftPanel/Desc")->SetText(row.Desc);
    const auto level = Text("Panel/leftPanel/Panel/UName/LvText").As<TText>();
    const auto name = Text("Panel/leftPanel/Panel/UName/NameText").As<TText>();
    if (node.city_status.Empty()) {
        level->SetFontColor(FontColor::WHITE);
        level->SetText(LM::GetText("com@Lv", row.Level));
        name->SetFontColor(FontColor::BLUE);
        name->SetText(LM::GetNameFormat(node.unionnick, node.unionname));
    } else {
        level->SetFontColor(FontColor::LIGHTRED);
        level->SetLangID("com@Occupation");
        if (node.city_status[0])
            SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(node.city_status[0]->type,
                                                                  {this, &UnionBuildingView::onOccupier});
    }
    if (m_pMapSysInfo && InfluenceService::IsInPressTime(*m_pMapSysInfo)) {
        level->SetText("");
        m_FightTimer.Stop();
        m_FightTimer = StartTask(ServerFightCountdown());
    }

    const float hp = HitPointShare(node, Now());
    const float shield = node.max_shiled > 0 ? std::min(1.0f, float(node.shiled) / float(node.max_shiled)) : 0;
    const std::string bars = list + "Panel/";
    if (const Ref<Node> bar = GetNode()->Find(bars + "ProgressBarHP"))
        if (const auto fill = bar->Find("Fill")) fill->GetComponent<Image>()->SetFillAmount(hp);
    if (const Ref<Node> bar = GetNode()->Find(bars + "ProgressBarSP"))
        if (const auto fill = bar->Find("Fill")) fill->GetComponent<Image>()->SetFillAmount(shield);
    Text(bars + "TextHP")->SetText(Percent(hp));
    Text(bars + "TextSP")->SetText(Percent(shield));

    const std::string fleets = "Panel/rightPanel/Panel/Panel_2/";
    if (own) {
        const int limit = ParamConfProxy::GetInstance()->GetParam<int>(IsEventBuilding ? "monster_build_defense_fleet"
                                                                                       : "union_build_defense_army");
        Text(fleets + "titlePanel/TextNum")->SetText(fmt::format("{} / {}", m_ReinforceList.Count(), limit));
        m_ReinforceVList->SetDataProvider(m_ReinforceList);
        view_parts::Show(GetNode()->Find(fleets + "tips"), m_ReinforceList.Empty());
        if (m_MercenaryList.Empty())
            tab("Button_3")->SetActive(false);
        else
            m_MercenaryVList->SetDataProvider(m_MercenaryList);
    }
    if (row.ProtectRange == 0) GetNode()->Find(fleets + "Scroll View/Viewport/Content/Text")->SetActive(false);
    if (IsEventBuilding) checkEventBuilding();
    tab("Button_4")->SetActive(IsEventBuilding);
}

void UnionBuildingView::onOccupier(const Ptr<UnionSimpleInfo>& info) {
    if (m_Destroyed || !info) return;
    Text("Panel/leftPanel/Panel/UName/NameText")->SetText(LM::GetNameFormat(info->union_nick, info->union_name));
}

void UnionBuildingView::checkEventBuilding() {
    m_BuffList->SetDataProvider(
        EventBuffProxy::GetInstance()->GetEventBuffBaseVOListBySpaceBuildID(m_pMapUnionBuildNode->build_id));
    const auto& status = m_pMapUnionBuildNode->city_status;
    const bool suppressed = status.Any([](const Ptr<MapCityStatus>& s) { return s && s->type > 0; });
    if (!suppressed) {
        Text("Panel/leftPanel/Panel/UName/LvText")->SetText("");
        return;
    }
    m_EventTimer.Stop();
    m_EventTimer = StartTask(SuppressionCountdown());
}

Task UnionBuildingView::SuppressionCountdown() {
    const Ref<Label> level = Text("Panel/leftPanel/Panel/UName/LvText");
    for (;;) {
        const auto& status = m_pMapUnionBuildNode->city_status;
        const int64_t left = status.Empty() ? 0 : int64_t(status[0]->end_time) - Now();
        if (left < 1) {
            level->SetText("");
            co_return;
        }
        level->SetText(LM::GetText("com@EventDetailRepressTime", TimeUtil::GetTimeString(left)));
        co_await Wait::Seconds(1);
    }
}

Task UnionBuildingView::ServerFightCountdown() {
    const Ref<Label> level = Text("Panel/leftPanel/Panel/UName/LvText");
    for (;;) {
        const int64_t left = int64_t(m_pMapSysInfo->col_time) - Now();
        if (left < 1) {
            level->SetText("--:--");
            co_return;
        }
        level->SetText(LM::GetText("com@EventDetailRepressTime", TimeUtil::GetTimeString(left)));
        co_await Wait::Seconds(1);
    }
}

void UnionBuildingView::OnUnionIconClick() {
    if (GalaxyCreator::InInstanceGalaxy() || !m_pMapUnionBuildNode) return;
    PlayerUnionInfoView::Create()->InitView(m_pMapUnionBuildNode->union_id);
}

void UnionProtectArmyRender::RefreshView() {
    const Ptr<UnionProtectArmy> fleet = data().As<UnionProtectArmy>();
    if (!fleet) return Recycle();
    const auto text = [this](std::string_view path) {
        const Ref<Node> node = GetNode()->Find(path);
        return node ? node->GetComponent<Label>() : Ref<Label>();
    };
    // A mercenary's name is a text key.
    const std::string name =
        fleet->fleet_name.find('@') != std::string::npos ? LM::GetText(fleet->fleet_name) : fleet->fleet_name;
    if (const auto label = text("Text_Name")) label->SetText(name);
    if (const auto label = text("Text_Power")) label->SetText(LM::GetFormat(int64_t(fleet->power)));
    if (const Ref<Node> head = GetNode()->Find("Frame/Icon")) {
        const auto icon = DrawCardProxy::GetInstance()->findHeroIconVO(fleet->hero_icon);
        if (const auto image = head->GetComponent<Image>())
            image->SetPicture(icon ? TResources::LoadSprite(icon->iconStr(), "png") : nullptr);
    }
}

} // namespace zen
