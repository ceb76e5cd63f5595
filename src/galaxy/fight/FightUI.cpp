/*
 * Runs the panel of one fight: its two sides, their losses and skills, and the fleets on their way
 * there. Listeners set in OnStart bring in the map service's events; a fight notice feeds the loss
 * lists at once and marks the view stale, and OnUpdate then rebuilds both sides from the map. When
 * refreshView no longer finds the area of fightAreaID, it takes the fight as over, shows the hero
 * result if there is one and closes. A timer gathers the incoming fleets, and its enemy test
 * relies on enemeyArmys from the last rebuild.
 */
#include "galaxy/fight/FightUI.h"

#include "core/LM.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "events/model/PvPService.h"
#include "fleet/scene/DirectAddArmyForPvP.h"
#include "fleet/views/ChooseArmyGroupView.h"
#include "galaxy/fight/FightLoseList.h"
#include "galaxy/fight/FightUIUtil.h"
#include "galaxy/fight/SimpleVListForFightUnit.h"
#include "galaxy/interface/GalaxyFightAreaSliderPanel.h"
#include "galaxy/interface/GalaxyViewBase.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "galaxy/scene/SwitchZoomUI.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintView.h"
#include "login/LoginService.h"
#include "mail/model/BattleRewardManager.h"
#include "mail/views/BattleRewardView.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "ships/tables/ShipDesignSkillProxy.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/list/ARender.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

#include <cmath>

namespace zen {
namespace {

constexpr const char* kTemplate = "ui/fightui/FightUI";
constexpr float kFirstIncomingCheck = 5;
constexpr float kIncomingCheckEvery = 2;
// Seconds the panel still waits for a hero result once its fight area is gone.
constexpr float kResultWait = 0.5f;
constexpr int kMarching = 1;
/// A marching fleet whose target lies closer than this in x and in y is on its way to the fight.
constexpr float kIncomingReach = 50;
// Number of entries from which a side shows its arrowImage: 5 on the left, 6 on the right.
constexpr int kLeftArrowFrom = 5;
constexpr int kRightArrowFrom = 6;
constexpr int kAttackMonster = 12;
constexpr int kAttack = 2;
// Skill ids that addSkills looks up for the rows. The ids in the notice only tell whether
// something was used, not which row is shown.
constexpr int kSkillOfShield = 2;
constexpr int kSkillOfWeapon = 1;
constexpr int kHeroResultFromFight = 1;

bool ServerFight() { return PvPService::GetInstance()->IsSelfInFight(); }

Ptr<ArmyShowInfo> Fleet(const std::string& index) { return GalaxyService::GetInstance()->getArmyInfoByIndex(index); }

// Cells are keyed by the text form of their position. A position may have no cell, so the result
// has to be checked before use.
Ptr<GalaxyMapInfoVO> CellAt(const Ptr<Position>& position) {
    return GalaxyService::GetInstance()->mapInfoDic().GetOr(PositionUtil::getStr(position));
}

// False for a building too, as its item holds no ArmyShowInfo.
bool IsMine(const Value& item) {
    const auto army = item.As<ArmyShowInfo>();
    return army && army->id == LoginService::GetInstance()->UID();
}

} // namespace

void FightUI::Describe(Type<FightUI>& type) {
    type.Field("Round_1_num", &FightUI::Round_1_num)
        .Field("Round_2_num", &FightUI::Round_2_num)
        .Field("Round_3_num", &FightUI::Round_3_num)
        .Field("banjin_1", &FightUI::banjin_1)
        .Field("banjin_2", &FightUI::banjin_2)
        .Field("banjin_3", &FightUI::banjin_3)
        .Field("jiaodu_1", &FightUI::jiaodu_1)
        .Field("jiaodu_2", &FightUI::jiaodu_2)
        .Field("jiaodu_3", &FightUI::jiaodu_3)
        .Field("ZhanLiSlider", &FightUI::ZhanLiSlider)
        .Field("yuandian_L", &FightUI::yuandian_L)
        .Field("yuandian_R", &FightUI::yuandian_R)
        .Field("unitRenderPrefab", &FightUI::unitRenderPrefab)
        .Field("loseRenderPrefab", &FightUI::loseRenderPrefab)
        .Field("myList", &FightUI::myList)
        .Field("enemeyList", &FightUI::enemeyList)
        .Field("arrow", &FightUI::arrow)
        .Field("LeftIconSVList", &FightUI::LeftIconSVList)
        .Field("RightIconSVList", &FightUI::RightIconSVList)
        .Field("myLoseList", &FightUI::myLoseList)
        .Field("enemeyLoseList", &FightUI::enemeyLoseList)
        .Field("staionSpriteArr", &FightUI::staionSpriteArr)
        .Field("unionBuildingSprite", &FightUI::unionBuildingSprite)
        .Field("miracleSprite", &FightUI::miracleSprite)
        .Field("pivotSprite", &FightUI::pivotSprite)
        .Handler("OnInComingBtnClick", &FightUI::OnInComingBtnClick)
        .Handler("onAddArmy", &FightUI::onAddArmy);
}

// One panel at a time: while another is open, or if the template yields none, the result is empty
// and the caller has to check it. The area id is set here, before OnUpdate can ask for the area.
Ref<FightUI> FightUI::create(uint64_t fightAreaId, bool) {
    if (g_instance) return {};
    const Ref<FightUI> panel = Instantiate<FightUI>(kTemplate);
    if (!panel) return {};
    panel->fightAreaID = fightAreaId;
    g_instance = panel;
    return panel;
}

// Fans the icons out from the base angle, odd indices below it and even ones above. With IsCuo 2
// and a step of 10, indices 0 to 4 give 180, 170, 190, 160 and 200 degrees, so a ring stays
// centred however many icons it holds.
float FightUI::GetAngle(float step, int i, int IsCuo) {
    const float base = IsCuo == 1 ? 183.0f : IsCuo == 2 ? 180.0f : 186.0f;
    if (i == 0) return base;
    if (i % 2 == 0) return base + static_cast<float>(i / 2) * step;
    return base - static_cast<float>((i + 1) / 2) * step;
}

// Turns the ring settings into icon positions around the two anchors. The right side subtracts the
// offsets the left side adds: at 180 degrees and radius 100 the left icon lies 100 to the left of
// its anchor and the right icon 100 to the right, both raised by 50. A missing anchor counts as
// the origin.
void FightUI::GetIconPos() {
    _leftPosList.Clear();
    _rightPosList.Clear();
    const Vec3 left = yuandian_L ? yuandian_L->LocalPosition() : Vec3();
    const Vec3 right = yuandian_R ? yuandian_R->LocalPosition() : Vec3();
    const auto arc = [&](int count, float step, float radius, int IsCuo) {
        for (int i = 0; i < count; ++i) {
            const double radians = static_cast<double>(GetAngle(step, i, IsCuo)) * 3.14159265358979 / 180;
            const float c = static_cast<float>(std::cos(radians));
            const float s = static_cast<float>(std::sin(radians));
            _leftPosList.Add({left.x + c * radius, left.y + s * radius + 50, 0});
            _rightPosList.Add({right.x - c * radius, right.y - s * radius + 50, 0});
        }
    };
    // The order of these calls fixes the order of the positions: the second ring fills the first
    // places, then the third, then the first.
    arc(Round_2_num, jiaodu_2, banjin_2, 1);
    arc(Round_3_num, jiaodu_3, banjin_3, 2);
    arc(Round_1_num, jiaodu_1, banjin_1, 0);
}

// Whatever is hidden, listened to or switched here is undone in OnDestroy, so the two have to
// change together.
void FightUI::OnStart() {
    MainMenuView::Hide();
    QuickHintView::Hide();
    CallEvery(kFirstIncomingCheck, kIncomingCheckEvery, &FightUI::CheckInComingFleet);
    const bool mini = GalaxySession::isMiniGalaxyScene();
    showChild("Canvas", mini);
    if (mini) GetIconPos();
    nodep = NodeProxy::getProxyByK(NodeProxy::K());
    const auto map = GalaxyService::GetInstance();
    map->Listen(GalaxyService::ON_FIGHT_NODE_CHANGE, {this, &FightUI::onFightAreaChange});
    map->Listen(GalaxyService::ON_FIGHT_CHANGE, {this, &FightUI::onFightNotice});
    // Tells OnDestroy that this setup has run; without it there is nothing to undo.
    _listening = true;
    needRefreshView = true;
    SwitchZoomUI::HideBtn();
    // The position has to be read before the battle music starts, since OnDestroy resumes the
    // galaxy music from it.
    if (const auto sound = SoundManager::GetInstance(); sound && sound->MusicSource())
        musicTime = sound->MusicSource()->Position();
    SoundManager::PlayMusic(SoundManager::m_BattleMusic, 0);
}

// The rebuild waits for the login service because sorting the fleets needs the player's id; the
// flag stays set until then. Outside the mini scene the panel closes itself as soon as the session
// is no longer near.
void FightUI::OnUpdate() {
    if (needRefreshView && LoginService::HasInstance()) refreshView();
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    if (session && !session->isNear() && !GalaxySession::isMiniGalaxyScene()) quit();
}

void FightUI::OnDestroy() {
    if (!_listening) return;
    MainMenuView::Show();
    QuickHintView::Show();
    SwitchZoomUI::ShowBtn();
    CancelCalls();
    // The service may already be gone at this point, and then there are no listeners left to
    // remove.
    if (const auto map = GalaxyService::Existing()) {
        map->RemoveEventListener(GalaxyService::ON_FIGHT_NODE_CHANGE, {this, &FightUI::onFightAreaChange});
        map->RemoveEventListener(GalaxyService::ON_FIGHT_CHANGE, {this, &FightUI::onFightNotice});
    }
    if (g_instance == this) g_instance = {};
    SoundManager::PlayMusic(SoundManager::m_GalaxyMusic, musicTime);
}

// g_instance is cleared before the node is destroyed, so create() can open the next panel at once.
// OnDestroy compares with this for the same reason: it must not clear the entry of a newer panel.
void FightUI::quit() {
    if (g_instance == this) g_instance = {};
    GetNode()->Destroy();
}

// Walks through all map cells until one holds the area with this id, so the cost grows with the
// map. Null means that the map no longer has the fight, and callers must be ready for it.
Ptr<MapFightAreaNode> FightUI::currentFightArea() const {
    for (const auto& [key, cell] : GalaxyService::GetInstance()->mapInfoDic()) {
        const Ptr<MapFightAreaNode>& area = cell ? cell->mapFightAreaNode() : nullptr;
        if (area && area->inst == fightAreaID) {
            Log::Warning("MapFightAreaNode.army_list.Count : {}", area->army_list.Count());
            return area;
        }
    }
    return nullptr;
}

void FightUI::showChild(std::string_view path, bool shown) const {
    if (const Ref<Node> child = GetNode()->Find(path)) child->SetActive(shown);
}

// Rebuilds everything from the map rather than patching the lists. The flag is cleared first, so
// that a change arriving later asks for another rebuild.
void FightUI::refreshView() {
    needRefreshView = false;
    const Ptr<MapFightAreaNode> area = currentFightArea();
    if (ZhanLiSlider) {
        const bool mini = GalaxySession::isMiniGalaxyScene();
        ZhanLiSlider->GetNode()->SetActive(mini);
        if (mini) ZhanLiSlider->InitView(area, Vec3());
    }
    if (!area) {
        // The fight has ended: its hero result, if one came, and then the panel goes.
        if (BattleRewardManager::GetInstance()->isHasResultByInstId(static_cast<int64_t>(fightAreaID))) {
            BattleRewardView::Creat(kHeroResultFromFight, static_cast<int64_t>(fightAreaID));
            quit();
        } else {
            // The result may come a little after the area has gone, so it gets one more chance
            // before the panel closes.
            StartTask(waitForResult());
        }
        return;
    }
    myArmys.Clear();
    enemeyArmys.Clear();
    for (const Ptr<FightArmyListBase>& group : area->army_list) {
        for (const Ptr<FightArmyInfo>& entry : group->army_base_list) {
            // The area names its fleets by index only; one that the map service does not know is
            // left out of both sides.
            const Ptr<ArmyShowInfo> army = Fleet(entry->army_base);
            if (!army) continue;
            (FightUIUtil::isMyOrAllyArmy(army, *area) ? myArmys : enemeyArmys).Add(army);
        }
    }
    List<Ptr<GalaxyMapInfoVO>> leftBuildings;
    List<Ptr<GalaxyMapInfoVO>> rightBuildings;
    // Whatever isMyBuilding does not accept goes to the right, so neutral buildings stand there
    // too. Positions without a cell are dropped.
    const auto place = [&](const Ptr<GalaxyMapInfoVO>& cell) {
        if (cell) (FightUIUtil::isMyBuilding(cell, *area) ? leftBuildings : rightBuildings).Add(cell);
    };
    for (const Ptr<FightBuildListBase>& building : area->build_list) place(CellAt(building->build_base_list));
    if (area->center_node) place(CellAt(area->center_node->position));
    const bool involved = FightUIUtil::isInvoveMyOrAllyArmy(*area);
    // When nobody on the player's side takes part and the right side would be empty, the fleets
    // move over to the right. Buildings already placed on the left stay there.
    if (rightBuildings.Empty() && enemeyArmys.Empty() && !involved) {
        enemeyArmys.AddRange(myArmys);
        myArmys.Clear();
    }
    List<Value> left;
    for (const Ptr<ArmyShowInfo>& army : myArmys) left.Add(Value(army));
    for (const Ptr<GalaxyMapInfoVO>& cell : leftBuildings) left.Add(Value(cell));
    // The player's own fleets first, then the others, then the buildings.
    left.Sort([](const Value& a, const Value& b) {
        const auto rank = [](const Value& item) { return IsMine(item) ? 0 : item.As<ArmyShowInfo>() ? 1 : 2; };
        return rank(a) < rank(b);
    });
    // Fleets go in before buildings; onAddArmy relies on this when it judges the right side by its
    // first entry.
    List<Value> right;
    for (const Ptr<ArmyShowInfo>& army : enemeyArmys) right.Add(Value(army));
    for (const Ptr<GalaxyMapInfoVO>& cell : rightBuildings) right.Add(Value(cell));

    showChild("friendPanel/arrowImage", left.Count() >= kLeftArrowFrom);
    showChild("enemeyPanel/arrowImage", right.Count() >= kRightArrowFrom);
    if (myList) myList->SetDataProvider(Share(left));
    if (enemeyList) enemeyList->SetDataProvider(Share(right));
    if (GalaxySession::isMiniGalaxyScene()) {
        if (LeftIconSVList) LeftIconSVList->SetDataProvider(Share(left));
        if (RightIconSVList) RightIconSVList->SetDataProvider(Share(right));
    }
    if (arrow) arrow->SetActive(false);
    // Reinforcements are offered only when the player or an ally takes part in the fight.
    showChild("friendPanel/addBtn", involved);
}

// Looks for the result once more after the wait and closes the panel whether or not it has come.
Task FightUI::waitForResult() {
    co_await Wait::Seconds(kResultWait);
    if (BattleRewardManager::GetInstance()->isHasResultByInstId(static_cast<int64_t>(fightAreaID)))
        BattleRewardView::Creat(kHeroResultFromFight, static_cast<int64_t>(fightAreaID));
    quit();
}

// Notices of other fights are dropped, as are those that come after the area has gone. Both feeds
// get the whole notice, and each picks out its own side by isMyList.
void FightUI::onFightNotice(const Ptr<FightResult>& notice) {
    const Ptr<MapFightAreaNode> area = currentFightArea();
    if (!notice || !area || notice->fight_area != area->inst) return;
    if (myLoseList) myLoseList->addFightResult(*notice, *area);
    if (enemeyLoseList) enemeyLoseList->addFightResult(*notice, *area);
    addSkills(*notice, *area);
    needRefreshView = true;
}

// Two passes over the targets, so that the defence entries of the whole notice come before the
// weapon entries. Each goes to the feed of the fleet that used the skill; a fleet the map does not
// know is skipped.
void FightUI::addSkills(const FightResult& notice, const MapFightAreaNode& area) {
    const auto add = [&](const std::string& index, int skill) {
        const Ptr<ArmyShowInfo> army = Fleet(index);
        if (!army) return;
        const Ref<FightLoseList>& feed = FightUIUtil::isMyOrAllyArmy(army, area) ? myLoseList : enemeyLoseList;
        if (feed) feed->AddSkillRender(ShipDesignSkillProxy::GetInstance()->FindDataVO(skill), army);
    };
    for (const Ptr<FightTargetInfo>& target : notice.target_info) {
        for (const Ptr<SpeicalDefenceInfo>& defence : target->special_defence_info) {
            if (defence->special_defence_id != 0 && target->defence_node)
                add(target->defence_node->army_index, kSkillOfShield);
        }
    }
    for (const Ptr<FightTargetInfo>& target : notice.target_info) {
        for (const Ptr<SpeicalFightInfo>& fight : target->special_fight_info) {
            if (fight->special_weapon_id >= 1 && target->attack_node)
                add(target->attack_node->army_index, kSkillOfWeapon);
        }
    }
}

void FightUI::CheckInComingFleet() {
    // Cleared before the early return below, so that fleets from the last check do not keep a
    // button visible.
    LeftICArmyList.Clear();
    RightICArmyList.Clear();
    const Ptr<MapFightAreaNode> area = currentFightArea();
    const auto& fleets = GalaxyService::GetInstance()->CurrentGalaxyArmyDictionary();
    // With nothing coming, the buttons go too.
    if (!area || !area->pos || fleets.Empty()) return SetInComingArmyBtnShow();
    const auto login = LoginService::GetInstance();
    List<Ptr<ArmyShowInfo>> left;
    List<Ptr<ArmyShowInfo>> right;
    for (const auto& [index, army] : fleets) {
        if (!army || army->status != kMarching || !army->target || army->target->s != area->pos->s) continue;
        // Both distances must be below 50, which makes the reach a square: a target off by 49 in x
        // and in y counts, although it is about 69 away, while one off by 50 in x alone does not.
        if (!(std::abs(army->target->x - area->pos->x) < kIncomingReach &&
              std::abs(army->target->y - area->pos->y) < kIncomingReach))
            continue;
        // In a server fight base_k alone decides the side. Otherwise the player's and the
        // alliance's fleets go left, and a fleet with ani_param 0 goes right only if it is tied to
        // an enemy already in the fight; strangers appear on neither side.
        if (ServerFight()) {
            (army->base_k == login->BaseK() ? left : right).Add(army);
        } else if (army->id == login->UID() || (login->HasUnion() && army->union_id == login->UnionID())) {
            left.Add(army);
        } else if (army->ani_param == 0) {
            // Tied means the same owner or the same alliance. Alliance ids of 0 are ruled out, or
            // all players without one would count as allies of each other.
            const bool foe = enemeyArmys.Any([&](const Ptr<ArmyShowInfo>& enemy) {
                return (army->union_id > 0 && army->union_id == enemy->union_id) || army->id == enemy->id;
            });
            if (foe && !right.Any([&](const Ptr<ArmyShowInfo>& known) { return known->index == army->index; }))
                right.Add(army);
        }
    }
    if (!left.Empty()) LeftICArmyList = left;
    if (!right.Empty()) RightICArmyList = right;
    SetInComingArmyBtnShow();
}

void FightUI::SetInComingArmyBtnShow() {
    showChild("LeftICButton", !LeftICArmyList.Empty());
    showChild("RightICButton", !RightICArmyList.Empty());
}

// The view gets the fleets of the latest timed check, which may be up to two seconds old.
void FightUI::OnInComingBtnClick(bool isLeft) {
    if (const Ref<FightInComingView> view = FightInComingView::create())
        view->InitView(isLeft ? LeftICArmyList : RightICArmyList, isLeft);
}

// On a PvP node the fleet is sent directly, and the chooser below stays closed even if the panel
// has no DirectAddArmyForPvP.
void FightUI::onAddArmy() {
    const Ptr<MapFightAreaNode> area = currentFightArea();
    if (!area) return;
    if (nodep && nodep->isPvPNode(GalaxyCreator::S())) {
        if (const auto direct = GetComponent<DirectAddArmyForPvP>()) direct->Attack(area->pos);
        return;
    }
    // Only the first entry on the right is looked at. An empty list, or a building in first place,
    // counts as an ordinary attack.
    const bool monster = enemeyList && enemeyList->dataProvider() && !enemeyList->dataProvider()->Empty() && [&] {
        const auto first = (*enemeyList->dataProvider())[0].As<ArmyShowInfo>();
        return first && first->ani_param >= 1;
    }();
    ChooseArmyGroupView::Create()->InitView(area->pos, monster ? kAttackMonster : kAttack);
}

// Nothing is recalled until the player confirms. The fleet is held by the callback, so a rebuild
// of the lists in the meantime does not change which one is meant.
void FightUI::onReqArmyBack(const Ptr<ArmyShowInfo>& army) {
    Alert::Show(LM::GetText("com@confirmBack"), {this, [this, army] { confirmBack(army); }}, nullptr);
}

void FightUI::confirmBack(const Ptr<ArmyShowInfo>& army) {
    if (army) GalaxyViewCommon::RecallFleet(army);
}

void FightInComingView::Describe(Type<FightInComingView>& type) {
    type.Field("titletext", &FightInComingView::titletext).Field("SVList", &FightInComingView::SVList);
}

Ref<FightInComingView> FightInComingView::create() {
    return Instantiate<FightInComingView>("ui/fightui/FightInComingView");
}

// Only stores the data; the list is filled after SHOW_VIEW_DELAY. A second call before then moves
// the pending fill instead of adding another, and the later data is shown.
void FightInComingView::InitView(const List<Ptr<ArmyShowInfo>>& fleets, bool isLeft) {
    ListData = fleets;
    isSelf = isLeft;
    Reschedule(SHOW_VIEW_DELAY, &FightInComingView::RefreshView);
}

void FightInComingView::RefreshView() {
    if (const auto text = titletext->GetComponent<TText>())
        text->SetKey(isSelf ? "com@FightInComingLeft" : "com@FightInComingRight");
    SVList->SetDataProvider(ListData);
}

void FightUIBackBtn::Describe(Type<FightUIBackBtn>& type) {
    type.Field("list", &FightUIBackBtn::list).Handler("OnClick", &FightUIBackBtn::OnClick);
}

// Follows the selected row in x and keeps its own y and z. With no active row only the first child
// is hidden, while the node itself stays active.
void FightUIBackBtn::OnLateUpdate() {
    const Ref<Node> row = list->getSelectedRender();
    const Ptr<Node> mark = GetNode()->Children().Empty() ? nullptr : GetNode()->Children()[0];
    if (row && row->IsActive()) {
        const Vec3 at = GetNode()->Position();
        GetNode()->SetPosition({row->Position().x, at.y, at.z});
        if (mark) mark->SetActive(true);
    } else if (mark) {
        mark->SetActive(false);
    }
}

// The selection is checked again, as it may have changed since the button was last placed. A
// building's row holds no ArmyShowInfo, so a click on it does nothing.
void FightUIBackBtn::OnClick() {
    const Ref<Node> row = list->getSelectedRender();
    if (!row || !row->IsActive()) return;
    const auto render = row->GetComponent<ARender>();
    const auto army = render ? render->data().As<ArmyShowInfo>() : nullptr;
    if (const Ref<FightUI>& panel = FightUI::instance(); panel && army) panel->onReqArmyBack(army);
}

} // namespace zen
