/*
 * Divides the participants of a fight into a left list for the player's side and a right one for
 * the enemy, and hands both to the view after a short delay. A fight with fight_flag 1 first waits
 * for the summaries that tell the servers, counting the answers down in GetAllUSI; other fights
 * are divided at once by the ids in the report. Each row takes one MailFightResult, loads its
 * portrait and alliance name itself, and breaks the result into lines of ships or a building,
 * which the last renderer draws.
 */
#include "mail/views/ReportInfoView.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "engine/anim/Tween.h"
#include "engine/math/Quat.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "mail/tables/MonsterTables.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/tables/ShipDesignRows.h"
#include "social/PlayerIconConfProxy.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/BaseCanvas.h"
#include "ui/view/PartHelpers.h"

#include <cmath>

namespace zen {
namespace {

constexpr float kFoldSeconds = 0.2f;
constexpr float kUnfoldedAngle = -90;

bool IsBuilding(const MailFightResult& each) { return each.build_id >= 1 && each.city_flag == 2; }
bool IsMonster(const MailFightResult& each) { return each.ani_param > 0; }

constexpr std::string_view kPirateEmblem = "ui/monster/PirateStandard";
constexpr std::string_view kNoPortrait = "icon/head/0";

/// The building a participant defended, as a line of its own.
Ptr<MailFightResult> BuildingLine(const MailFightResult& each) {
    // army_result is left out on purpose of the copy: the row's renderer tells a building line by
    // its empty ship list and then draws build_id instead of ships. The ids are kept, so the
    // portrait and the alliance name load as for the participant itself.
    return Share(MailFightResult{.id = each.id,
                                 .name = each.name,
                                 .union_icon_info = each.union_icon_info,
                                 .total_fight_power = each.total_fight_power,
                                 .left_fight_power = each.left_fight_power,
                                 .rob_source1 = each.rob_source1,
                                 .rob_source2 = each.rob_source2,
                                 .rob_source3 = each.rob_source3,
                                 .rob_source4 = each.rob_source4,
                                 .rob_source5 = each.rob_source5,
                                 .union_id = each.union_id,
                                 .ani_param = each.ani_param,
                                 .destory_fight_power = each.destory_fight_power,
                                 .city_total_power = each.city_total_power,
                                 .city_left_power = each.city_left_power,
                                 .city_flag = each.city_flag,
                                 .build_id = each.build_id});
}

/// Whether a participant is listed itself, besides its building's line.
bool ListedItself(const MailFightResult& each) {
    // A building whose owner also brought ships yields two rows, the building and the participant;
    // without ships the building line stands for both.
    return each.build_id == 0 || (IsBuilding(each) && !each.army_result.Empty());
}

using view_parts::Part;

} // namespace

void ReportInfoView::Describe(Type<ReportInfoView>& type) {
    type.Field("resultText", &ReportInfoView::resultText)
        .Field("posText", &ReportInfoView::posText)
        .Field("leftPowerText", &ReportInfoView::leftPowerText)
        .Field("leftVList", &ReportInfoView::leftVList)
        .Field("rightPowerText", &ReportInfoView::rightPowerText)
        .Field("rightVList", &ReportInfoView::rightVList);
}

Ref<ReportInfoView> ReportInfoView::Create() { return Instantiate<ReportInfoView>(kTemplate); }

// The contrast is built first because refreshView, which runs later, takes the two totals from it
// unless fight_flag is 1. In that case FillAcrossServers sets the totals once the servers are
// known.
void ReportInfoView::initView(const Ptr<FightData>& pFightData, const Ref<Node>& /*pPreView*/) {
    _FightData = pFightData;
    if (!pFightData) return;
    pcvo = New<PowerContrastVO>(*pFightData);
    if (pFightData->fight_flag != 1) return FillWithinServer();
    FetchSummaries();
}

void ReportInfoView::AddTo(bool bIsOurs, const Ptr<MailFightResult>& pResult) {
    (bIsOurs ? m_LeftResultList : m_RightResultList).Add(pResult);
}

// The flag belongs to the caller and spans both sides, so one fill shows at most one building
// line. It goes in before the participant's own row, which puts the building above its defender.
void ReportInfoView::AddParticipant(bool bIsOurs, const Ptr<MailFightResult>& pResult, bool& bBuildingShown) {
    if (!bBuildingShown && IsBuilding(*pResult)) {
        bBuildingShown = true;
        AddTo(bIsOurs, BuildingLine(*pResult));
    }
    if (ListedItself(*pResult)) AddTo(bIsOurs, pResult);
}

void ReportInfoView::FillWithinServer() {
    const auto login = LoginService::GetInstance();
    const int me = login->UID();
    const auto& fighters = _FightData->fight_result;
    const Ptr<MailFightResult> mine =
        fighters.Find([&](const Ptr<MailFightResult>& each) { return each && each->id == me; });
    // The alliance written in the report is preferred to the current one, so a player who has
    // changed alliance since still sees the old allies on the left. The current one serves when
    // the player has no row in the report.
    const int alliance = mine ? mine->union_id : login->UnionID();
    bool buildingShown = false;
    for (const Ptr<MailFightResult>& each : fighters) {
        if (!each) continue;
        // This is the same test that PowerContrastVO applies to the report, and the two must stay
        // alike, or the totals would not belong to the lists below them. The alliance has to be
        // above 0, otherwise all players without one would count as allies.
        const bool ours = each->id == me || (alliance > 0 && alliance == each->union_id) || each->union_id < 0;
        AddParticipant(ours, each, buildingShown);
    }
    Reschedule(BaseCanvas::SHOW_VIEW_DELAY, &ReportInfoView::refreshView);
}

namespace {

/// A building that fought without ships is filed by its alliance, anyone else by player: the two kinds of id may
/// coincide, so their keys are kept apart.
int64_t PlayerKey(int id) { return id; }
// Bit 32 marks a building: alliance 7 gets 4294967303, while player 7 keeps 7. The cast to
// uint32_t stops a negative id from extending its sign over the upper bits, where it would meet
// the key of a negative player id.
int64_t BuildingKey(int allianceId) { return (int64_t{1} << 32) | uint32_t(allianceId); }

} // namespace

void ReportInfoView::FetchSummaries() {
    dic = {};
    // Every summary to wait for is counted before any is asked, as cached ones answer at once; one that cannot be
    // fetched counts as answered, and answers for an earlier walk are not counted at all.
    List<ReportSummaryFetch> fetches;
    for (const Ptr<MailFightResult>& each : _FightData->fight_result) {
        if (!each) continue;
        const bool building = IsBuilding(*each) && each->army_result.Empty();
        dic.Set(building ? BuildingKey(each->union_id) : PlayerKey(each->id), New<ReportInfoVO>(each));
        // A monster without an alliance has nobody to ask about. Its K() stays -1, and the second
        // pass of FillAcrossServers places it.
        if (IsMonster(*each) && each->union_id < 1) continue;
        // Members of an alliance are looked up through the alliance, so their server is its
        // union_server. Three members of one alliance make three fetches, and each answer serves
        // one of them.
        const bool alliance = building || each->union_id >= 1;
        const int id = alliance ? each->union_id : each->id;
        if (id != 0) fetches.Add({alliance, id});
    }
    GetAllUSI = fetches.Count();
    const int walk = ++m_SummaryWalk;
    FetchReportSummaries(fetches, {this, [this, walk](const Ptr<UserSimpleInfo>& info) { OnUserSummary(walk, info); }},
                         {this, [this, walk](const Ptr<UnionSimpleInfo>& info) { OnUnionSummary(walk, info); }});
    // With nothing asked no answer will come to start the fill, so it starts here.
    if (fetches.Empty()) FillAcrossServers();
}

void ReportInfoView::OnUserSummary(int walk, const Ptr<UserSimpleInfo>& pInfo) {
    // A late answer must not lower the count of the current walk, or the lists would be filled
    // while summaries are still on their way.
    if (walk != m_SummaryWalk) return;
    if (const Ptr<ReportInfoVO>* record = pInfo ? dic.Find(PlayerKey(pInfo->uin)) : nullptr; record && *record) {
        (*record)->m_pUserSimpleInfo = pInfo;
    }
    if (--GetAllUSI == 0) FillAcrossServers();
}

// Files an alliance's summary with one record per answer. The building of that alliance comes
// first, found by its key; once it has a summary, or if there is none, the first record of the
// alliance still without one takes it. A null answer files nothing but still lowers the count.
void ReportInfoView::OnUnionSummary(int walk, const Ptr<UnionSimpleInfo>& pInfo) {
    if (walk != m_SummaryWalk) return;
    Ptr<ReportInfoVO> taker;
    if (!pInfo) {
        // Nothing to file.
    } else if (const Ptr<ReportInfoVO>* building = dic.Find(BuildingKey(pInfo->union_id));
               building && *building && !(*building)->m_pUnionSimpleInfo) {
        taker = *building;
    } else {
        for (const auto& [key, record] : dic) {
            if (record && record->m_pMailFightResult->union_id == pInfo->union_id && !record->m_pUnionSimpleInfo) {
                taker = record;
                break;
            }
        }
    }
    if (taker) taker->m_pUnionSimpleInfo = pInfo;
    if (--GetAllUSI == 0) FillAcrossServers();
}

// Divides the participants once the summaries are in. The lists are cleared first, so a repeated
// fill does not double the rows. The pass over records with a known server has to come before the
// one over records without, because the second needs the alliances that the first put on the
// player's side.
void ReportInfoView::FillAcrossServers() {
    m_LeftResultList.Clear();
    m_RightResultList.Clear();
    const auto login = LoginService::GetInstance();
    const int me = login->UID();
    const int home = login->BaseK();
    List<int> ourAlliances;
    bool buildingShown = false;
    for (const auto& [key, record] : dic) {
        if (!record || record->K() < 1) continue;
        const Ptr<MailFightResult>& each = record->m_pMailFightResult;
        const bool ours = each->id == me || record->K() == home || each->union_id < 0;
        if (ours) ourAlliances.Add(each->union_id);
        AddParticipant(ours, each, buildingShown);
    }
    for (const auto& [key, record] : dic) {
        if (!record || record->K() >= 0) continue;
        const Ptr<MailFightResult>& each = record->m_pMailFightResult;
        // Without a server only a monster with alliance id 0 can be an enemy, and only if nobody
        // placed on the left by the first pass has alliance id 0 as well. Everyone else goes to
        // the left.
        const bool enemy = IsMonster(*each) && each->union_id == 0 && !ourAlliances.Contains(0);
        AddTo(!enemy, each);
    }
    bool buildAdded = false;
    // Adds up one side for its label. City power is taken once for the whole fight, as buildAdded
    // outlives the call; the left side is summed first and so has the first claim to it.
    const auto sum = [&](const List<Ptr<MailFightResult>>& side) {
        int64_t power = 0;
        for (const Ptr<MailFightResult>& each : side) {
            // A building line repeats the power of its participant, so rows without ships are
            // passed over while the side has others. A building line of 500 above its defender's
            // row of 500 gives 500, not 1000; a building line alone on its side still counts its
            // 500.
            if (side.Count() != 1 && each->army_result.Empty()) continue;
            power += static_cast<int64_t>(each->total_fight_power);
            if (!buildAdded && each->city_total_power >= 1) {
                power += each->city_total_power;
                buildAdded = true;
            }
        }
        return power;
    };
    m_LeftPower = sum(m_LeftResultList);
    m_RightPower = sum(m_RightResultList);
    leftPowerText->SetText(LM::GetFormat(m_LeftPower));
    rightPowerText->SetText(LM::GetFormat(m_RightPower));
    Reschedule(BaseCanvas::SHOW_VIEW_DELAY, &ReportInfoView::refreshView);
}

void ReportInfoView::refreshView() {
    // Without a place in the report nothing is drawn, the lists included.
    if (!_FightData || !_FightData->fight_pos) return;
    const FightData& fight = *_FightData;
    resultText->SetText(LM::GetText(fight.win_flag == 1 ? "com@FightingWin" : "com@FightingLost"));
    const Position& place = *fight.fight_pos;
    // The coordinates show up to seven significant digits without trailing zeros: 12.50 reads
    // 12.5.
    posText->SetText(fmt::format("S : {}  X : {:.7g}  Y : {:.7g}", place.s, place.x, place.y));
    // For fight_flag 1 the labels already hold the sums of FillAcrossServers, and the contrast,
    // which was sorted by alliance and not by server, must not overwrite them.
    if (fight.fight_flag != 1 && pcvo) {
        // The sum is rounded to the nearest whole number, so 1250.75 reads 1251.
        leftPowerText->SetText(LM::GetFormat(static_cast<int64_t>(std::nearbyint(pcvo->ourPower))));
        rightPowerText->SetText(LM::GetFormat(static_cast<int64_t>(std::nearbyint(pcvo->enemyPower))));
    }
    leftVList->SetDataProvider(m_LeftResultList);
    rightVList->SetDataProvider(m_RightResultList);
}

void ReportInfoRender::Describe(Type<ReportInfoRender>& type) {
    type.Field("FoldArrowTransform", &ReportInfoRender::FoldArrowTransform)
        .Field("PlayerIcon", &ReportInfoRender::PlayerIcon)
        .Field("PlayerName", &ReportInfoRender::PlayerName)
        .Field("m_pContentPanel", &ReportInfoRender::m_pContentPanel)
        .Field("m_Back", &ReportInfoRender::m_Back)
        .Field("m_Pressed", &ReportInfoRender::m_Pressed);
}

void ReportInfoRender::OnCreate() {
    ARender::OnCreate();
    m_UpdateSelectRender = true;
}

// Fills a row for a new participant. m_pResult is set before the summaries are asked, because a
// cached one answers at once and its handler compares it with m_pResult. For the same reason the
// blank name and the stock portrait are set first; set afterwards, they would wipe out what the
// answer brought.
void ReportInfoRender::OnSetData() {
    ARender::OnSetData();
    m_pResult = m_pData.As<MailFightResult>();
    if (!m_pResult) return;
    const MailFightResult& each = *m_pResult;
    // A reused row starts blank: what it showed of another participant goes. A commander's portrait comes with the
    // summary; a pirate band shows its raiders' emblem.
    PlayerName->SetText("");
    TResources::LoadSprite(PlayerIcon, IsMonster(each) ? kPirateEmblem : kNoPortrait);
    const auto summaries = SimpleInfoManager::GetInstance();
    summaries->LoadUserSimpleInfo(each.id, {this, &ReportInfoRender::completeUSI});
    // A monster's name is a text key and has to be translated, while a player's is shown as it is.
    // The name of an alliance member stays blank until the summary brings the short name to put
    // before it.
    if (IsMonster(each)) {
        PlayerName->SetText(LM::GetText(each.name));
    } else if (each.union_id < 1) {
        PlayerName->SetText(each.name);
    } else {
        summaries->LoadUnionSimpleInfo(each.union_id, {this, &ReportInfoRender::completeUnionSI});
    }
    List<Ptr<ReportInfoSubVO>> lines;
    const bool self = each.id == LoginService::GetInstance()->UID();
    const auto line = [&](Ptr<ArmyResult> stack, bool building) {
        const auto vo = New<ReportInfoSubVO>();
        vo->isGuai = IsMonster(each);
        vo->ar = std::move(stack);
        vo->isUnionBuilding = building;
        vo->isSelf = self;
        lines.Add(vo);
    };
    if (IsBuilding(each) && each.army_result.Empty()) {
        // A building has no stack of its own, so one is made up for it, with build_id as its type
        // for the lookup in the building table. Any city power left makes it 1 of 1, none makes it
        // 0 of 1.
        line(Share(ArmyResult{.type = each.build_id, .armytotal = 1, .armyleft = each.city_left_power != 0 ? 1 : 0}),
             true);
    }
    for (const Ptr<ArmyResult>& stack : each.army_result) line(stack, false);
    if (const auto list = m_pContentPanel->GetComponent<SimpleVList>()) list->SetDataProvider(lines);
    // The fold state belongs to the row object and not to the data, so a row reused for another
    // participant has to be folded again.
    m_bIsContentPanelShown = false;
    ApplyFold();
}

void ReportInfoRender::completeUSI(const Ptr<UserSimpleInfo>& pInfo) {
    // Late answers for the participant this row showed before are dropped.
    if (pInfo && m_pResult && pInfo->uin == m_pResult->id)
        TResources::LoadSprite(PlayerIcon, PlayerIconConfProxy::GetInstance()->GetPlayerIcon(pInfo->user_pic));
}

void ReportInfoRender::completeUnionSI(const Ptr<UnionSimpleInfo>& pInfo) {
    if (pInfo && m_pResult && pInfo->union_id == m_pResult->union_id)
        PlayerName->SetText(fmt::format("({}) {}", pInfo->union_nick, m_pResult->name));
}

// The panel switches at once, while the arrow takes kFoldSeconds to turn between 0 and -90
// degrees.
void ReportInfoRender::ApplyFold() {
    m_pContentPanel->SetActive(m_bIsContentPanelShown);
    Tween::RotateLocal(FoldArrowTransform, FromEuler(Vec3(0, 0, m_bIsContentPanelShown ? kUnfoldedAngle : 0)),
                       kFoldSeconds);
}

void ReportInfoRender::OnClickRender(const Vec3& /*position*/) {
    m_bIsContentPanelShown = !m_bIsContentPanelShown;
    ApplyFold();
}

void ReportInfoRender::OnSelect() {
    m_Pressed->SetActive(true);
    m_Back->SetActive(false);
    // Being selected or deselected changes only the background; the fold state is applied again so
    // that the panel stays as the last tap left it.
    m_pContentPanel->SetActive(m_bIsContentPanelShown);
}

void ReportInfoRender::OnDisSelect() {
    m_Pressed->SetActive(false);
    m_Back->SetActive(true);
    m_pContentPanel->SetActive(m_bIsContentPanelShown);
}

void ReportInfoSubRender::Describe(Type<ReportInfoSubRender>& type) {
    type.Field("guaiS", &ReportInfoSubRender::guaiS);
}

// Draws one line, where the meaning of ar.type depends on the flags: a building's id, a monster's
// id, or the instance id of one of the player's own designs. A lookup that finds nothing leaves
// the title empty, and the empty title is still written, so a reused line does not keep an old
// name.
void ReportInfoSubRender::RefreshView() {
    const auto line = m_pData.As<ReportInfoSubVO>();
    if (!line || !line->ar) return;
    const Ref<Node> node = GetNode();
    const Ref<Image> picture = Part<Image>(node, "Image");
    const Ref<Label> name = Part<Label>(node, "Text_1");
    const Ref<Label> count = Part<Label>(node, "Text_2");
    const ArmyResult& ar = *line->ar;
    std::string icon;
    std::string title;
    if (line->isUnionBuilding) {
        if (const auto row = SpaceBuildingConfProxy::GetInstance()->FindDataVO(ar.type)) {
            icon = row->Icon();
            title = row->Name;
        }
    } else if (line->isGuai) {
        if (const auto row = MonsterConfProxy::GetInstance()->FindDataVO(ar.type)) title = row->Name;
        if (picture) picture->SetPicture(guaiS);
    } else if (const auto design = line->isSelf ? ShipDesignService::GetInstance()->FindDesignVOByInstID(ar.type)
                                                : Ptr<ShipDesignVO>()) {
        icon = design->iconMiniStr();
        title = design->nameStr();
    } else {
        // Another player's ships, or the player's own of a plan that is gone: the stock ship that they are.
        const auto designs = ShipDesignProxy::GetInstance();
        const auto ship = designs->GetDesignInitialShipVOByID(ar.ship_id);
        const auto hull = designs->getDesignBaseShipVOByShip_id(ar.ship_id);
        if (hull) icon = hull->iconMiniStr();
        if (ship && hull) title = LM::GetText("com@ShipDesignName", ship->NameStr, hull->name);
    }
    // A monster already has the shared picture guaiS and no icon path, so nothing is loaded over
    // it.
    if (picture && !line->isGuai) TResources::LoadSprite(picture, icon);
    if (name) name->SetText(title);
    // The survivors come first: 30 left of 120 reads 30 / 120.
    if (count) count->SetText(fmt::format("{} / {}", LM::GetFormat(ar.armyleft), LM::GetFormat(ar.armytotal)));
}

} // namespace zen
