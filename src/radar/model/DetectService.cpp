/*
 * Merges exploration notices into the login record, gives entries without a star a place and
 * indexes the galaxies that hold open ones. Login replies and notices both lead to GenerateData,
 * which rebuilds m_KSList from the record and leaves m_NeedGenerateData set while some entry's
 * star cloud is not loaded; the position lookups then run it again first. Placing goes from
 * InitPosition through GetNearPosition to FindStar, and IsFree tests planets against the same
 * record, so an entry placed earlier narrows the choice for later ones.
 */
#include "radar/model/DetectService.h"

#include "base/Log.h"
#include "items/awards/HandleAwardListCommand.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "net/HeardCommands.h"
#include "radar/tables/DetectConfProxy.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "rules/model/UpdateSourceManager.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/Configuration.h"

#include <fmt/format.h>

namespace zen {
namespace {

constexpr int kPlanet = 2;
/// The home galaxy and the galaxies next to it.
constexpr int kDeepest = 1;

// For k 3 and s 120 this gives "3_120", the form HasUndonePosition takes as its key.
std::string KeyOf(const Position& pos) { return fmt::format("{}_{}", pos.k, pos.s); }

} // namespace

void DetectService::OnInitialize() {
    TService::OnInitialize();
    m_KSList = {};
    if (const auto record = Record()) m_DetectCount = record->explore_time;
    Configuration::AddResetHandler({this, &DetectService::OnResetConf});
    // Set before GenerateData runs, because that reads the entries through ExploreInfoList, which
    // calls RequireInit.
    m_IsInit = true;
    // The service starts while the login reply is being handled, after that reply has gone by.
    if (Record()) GenerateData();
}

void DetectService::OnReset() {
    TService::OnReset();
    m_KSList = {};
}

void DetectService::OnResetConf() {
    if (const auto record = Record()) record->explore_list.Clear();
}

Ptr<DBExploreInfo> DetectService::Record() const {
    const auto login = LoginService::GetInstance();
    // Home data is tested before Home() is used. The explore_info returned may be null too, so
    // callers test the result.
    if (!login->LoginInfo() || !login->LoginInfo()->home_user_data) return nullptr;
    return login->Home()->explore_info;
}

void DetectService::SetDetectCount(int64_t count) {
    if (count == m_DetectCount) return;
    m_DetectCount = count;
    // While the ticker exists it is told of the change and no event is sent from here; without it
    // the event goes out at once.
    if (const auto ticker = UpdateSourceManager::GetInstance()) {
        ticker->DispatchUpdateDetect();
    } else {
        DispatchEvent(ON_DETECT_COUNT_CHANGE);
    }
}

List<Ptr<ExploreInfo>> DetectService::ExploreInfoList() const {
    RequireInit();
    const auto record = Record();
    return record ? record->explore_list : List<Ptr<ExploreInfo>>();
}

List<Ptr<ExploreInfo>> DetectService::FinishedExploreInfoList() const {
    return ExploreInfoList().Where(
        [](const Ptr<ExploreInfo>& info) { return info->status == kFinished && info->id != kSilentEvent; });
}

List<Ptr<AdvancedDetectVO>> DetectService::FinishedAdvancedDetectVOList() const {
    List<Ptr<AdvancedDetectVO>> finished;
    for (const Ptr<ExploreInfo>& info : FinishedExploreInfoList()) {
        // An entry of an event the table does not know cannot be shown, and waits for a table that knows it.
        if (!DetectConfProxy::GetInstance()->HasDataVO(info->id)) continue;
        finished.Add(New<AdvancedDetectVO>(info));
    }
    return finished;
}

Ptr<ExploreInfo> DetectService::GetExploreInfo(const Ptr<Position>& pos) {
    if (!pos || pos->k == 0) return nullptr;
    // Entries still waiting for their star cloud get another try on each lookup, so the same
    // question can find an entry later that it missed before.
    if (m_NeedGenerateData) GenerateData();
    for (const Ptr<ExploreInfo>& info : ExploreInfoList()) {
        if (!info->pos) continue;
        const Position& at = *info->pos;
        // Coordinates are compared exactly, so a position has to carry the entry's own x and y,
        // unrounded, to match.
        if (at.k == pos->k && (pos->s == -1 || at.s == pos->s) && at.x == pos->x && at.y == pos->y) return info;
    }
    return nullptr;
}

bool DetectService::HasUndonePosition(const Ptr<Position>& pos) {
    const Ptr<ExploreInfo> info = GetExploreInfo(pos);
    return info && info->status == kOpen;
}

bool DetectService::HasUndonePosition(const std::string& key) {
    if (!IsInit()) return false;
    if (m_NeedGenerateData) GenerateData();
    return m_KSList.Contains(key);
}

bool DetectService::HasDonePosition(const Ptr<Position>& pos) {
    const Ptr<ExploreInfo> info = GetExploreInfo(pos);
    return info && (info->status == kFinished || info->status == kDone);
}

uint32_t DetectService::ReqExploreFinish(int nInstID, int nChoose) {
    return Send(CmdReqExploreFinish{.inst_id = nInstID, .choose = nChoose});
}

void DetectService::UpdateExploreInfo(const Ptr<ExploreInfo>& info, bool bIsRemove) {
    RequireInit();
    const auto record = Record();
    if (!record || !info) return;
    // A story event is also noted in the home record's story, once per id. Removing the entry
    // later does not take the id out again.
    if (!bIsRemove && info->id != 0) {
        const auto event = DetectConfProxy::GetInstance()->FindDataVO(info->id);
        const auto& story = LoginService::GetInstance()->Home()->game_event_info;
        if (event && event->IsStory && story && !story->sub_event_list.Contains(info->id))
            story->sub_event_list.Add(info->id);
    }
    List<Ptr<ExploreInfo>>& list = record->explore_list;
    // Entries are matched by inst_id: a known one is replaced in its place, an unknown one is
    // appended, and removing an unknown one changes nothing.
    const int at = list.FindIndex([&](const Ptr<ExploreInfo>& entry) { return entry->inst_id == info->inst_id; });
    if (at >= 0) {
        if (bIsRemove) {
            list.RemoveAt(at);
        } else {
            list[at] = info;
        }
    } else if (!bIsRemove) {
        list.Add(info);
    }
}

void DetectService::GenerateData() {
    // Without the table nothing is rebuilt and m_NeedGenerateData keeps its value. It starts as
    // true, so a later lookup tries again.
    if (!DetectConfProxy::HasInstance()) return;
    m_KSList = {};
    bool waitsForCloud = false;
    for (const Ptr<ExploreInfo>& info : ExploreInfoList()) {
        if (!DetectConfProxy::GetInstance()->HasDataVO(info->id)) {
            Log::Error("DetectService - 找不到探索数据 , ID : {}", info->id);
            continue;
        }
        if (!InitPosition(info)) {
            // With the cloud loaded, the failure is logged and asks for no further pass; only an
            // unloaded cloud keeps the retry flag set.
            if (CloudLoaded(info)) {
                Log::Error("DetectService - InitPosition error!");
            } else {
                waitsForCloud = true;
            }
        }
        // Two open entries in one galaxy add its key twice, which does not matter to the Contains
        // test.
        if (info->status == kOpen && info->pos) m_KSList.Add(KeyOf(*info->pos));
    }
    m_NeedGenerateData = waitsForCloud;
}

bool DetectService::InitPosition(const Ptr<ExploreInfo>& info) const {
    // An s of 0 counts as not placed, even when the entry already names its k.
    if (info->pos && info->pos->s != 0) return true;
    if (!DetectConfProxy::GetInstance()->HasDataVO(info->id)) return false;
    Log::Info("DetectService - placing exploration {}", info->inst_id);
    const Ptr<Position> found = GetNearPosition(AdvancedDetectVO(info));
    if (!found) return false;
    // FindStar leaves k unset, so the entry's own is carried over. An entry with k 5 and s 0,
    // given a star in galaxy 12, ends with k 5, s 12 and that star's coordinates.
    found->k = info->pos ? info->pos->k : 0;
    Log::Info("DetectService - exploration {} at {}_{} ({}, {})", info->inst_id, found->k, found->s, found->x,
              found->y);
    info->pos = found;
    return true;
}

Ptr<Position> DetectService::GetNearPosition(const AdvancedDetectVO& detect) const {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->home_user_data) return nullptr;
    const Ptr<Position> home = login->UserPosition();
    const int k = detect.ExploreInfo->pos ? detect.ExploreInfo->pos->k : 0;
    const Ptr<NodeProxy> cloud = home ? NodeProxy::getProxyByK(k) : nullptr;
    if (!cloud || cloud->nodes().Empty()) return nullptr;
    // The search starts from the node that has the home galaxy's index; a cloud without such a
    // node gives no place.
    for (const Ptr<StarNode>& node : cloud->nodes()) {
        if (node->index() == home->s) return FindStar(node, detect.DetectVO->StarTypeList, 0);
    }
    return nullptr;
}

// Searches the node's own planets first, then its neighbours in their stored order, and takes the
// first match. With kDeepest at 1, home is depth 0 and its neighbours depth 1; calls for depth 2
// return before looking at any star.
Ptr<Position> DetectService::FindStar(const Ptr<StarNode>& node, const List<int>& starTypes, int nDeep) const {
    if (!node || nDeep > kDeepest) return nullptr;
    Log::Info("DetectService - searching depth {}", nDeep);
    if (const Ptr<GalaxyVO> galaxy = node->galaxyVO()) {
        for (const Ptr<StarVO>& star : galaxy->starList) {
            if (star->type != kPlanet || !starTypes.Contains(star->subType)) continue;
            // A position is flat: the star's z goes into its y, and IsFree compares them the same
            // way round.
            if (IsFree(node->index(), star->x, star->z))
                return Share(Position{.s = node->index(), .x = star->x, .y = star->z});
        }
    }
    for (const Ptr<StarNode>& next : node->neighbors) {
        if (const Ptr<Position> found = FindStar(next, starTypes, nDeep + 1)) return found;
    }
    return nullptr;
}

// The status plays no part: finished and done entries occupy their planet for as long as they stay
// in the list.
bool DetectService::IsFree(int s, float x, float z) const {
    const auto record = Record();
    if (!record) return true;
    return !record->explore_list.Any([&](const Ptr<ExploreInfo>& entry) {
        return entry->pos && entry->pos->s == s && entry->pos->x == x && entry->pos->y == z;
    });
}

void DetectService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::NoticeExploreInfo: return OnNotice(pCsInfo);
    case CmdID::RspExploreFinish:
        if (pCsInfo->result != 0) return;
        return Apply(pCsInfo, &DetectService::OnFinished);
    case CmdID::RspNewLogin:
        if (pCsInfo->result != 0) return;
        // Written directly rather than through SetDetectCount, so a login sends no count event.
        // OnNotice does the same, and sends ON_DETECT_CHANGE.
        if (const auto record = Record()) m_DetectCount = record->explore_time;
        return GenerateData();
    default: return;
    }
}

const HeardBy<DetectService> kDetectServiceHears{CmdID::NoticeExploreInfo, CmdID::RspExploreFinish, CmdID::RspNewLogin};

// An empty cloud counts as not loaded, matching the test on which GetNearPosition gives up.
bool DetectService::CloudLoaded(const Ptr<ExploreInfo>& info) const {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(info->pos ? info->pos->k : 0);
    return cloud && !cloud->nodes().Empty();
}

void DetectService::OnNotice(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return;
    const auto notice = BodyOf<CmdNoticeExploreInfo>(*pCsInfo);
    if (!notice) return Log::Error("NoticeExploreInfo 回包数据错误!");
    if (const auto record = Record()) {
        record->charge_time = notice->charge_time;
        record->explore_time = notice->explore_time;
    }
    m_DetectCount = notice->explore_time;
    const bool remove = notice->flag == 1;
    const Ptr<ExploreInfo>& info = notice->explore_info;
    // The entry is given its star before it joins the record, and the index is rebuilt before the
    // event, so listeners already see the new state. A failed placement does not drop the entry:
    // it is stored and GenerateData tries once more.
    if (info && !remove && !InitPosition(info)) Log::Error("DetectService - InitPosition error!");
    if (info) UpdateExploreInfo(info, remove);
    GenerateData();
    // Sent even when the notice carries no exploration, so listeners must accept a null one.
    DispatchEvent(ON_DETECT_CHANGE, info);
}

// The exploration list is left alone here; entries change through OnNotice.
void DetectService::OnFinished(const Ptr<CmdRspExploreFinish>& reply) {
    HandleAwardListCommand::Run(reply->award_list);
    if (reply->source_change_info) HandleSourceChangeInfoCommand::Run(reply->source_change_info);
    DispatchEvent(ON_DETECT_FINISH, reply);
}

} // namespace zen
