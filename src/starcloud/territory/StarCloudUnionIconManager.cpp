/*
 * Places an alliance emblem on each territory and keeps its picture, name and tip up to date. When
 * the mesh generator completes, the manager returns its old emblems to the pool, picks a galaxy
 * hex near each territory's middle and hands the zone to a pooled emblem. The emblem loads the
 * alliance summary; that reply, view changes and countdowns set `m_Invalidate`, and `OnUpdate`
 * redraws. The look depends on the zone's takeover time, then its occupier, then the alliance's
 * truce.
 */
#include "starcloud/territory/StarCloudUnionIconManager.h"

#include "alliance/views/emblem/UnionIconVO.h"
#include "core/LM.h"
#include "engine/render/Sprite.h"
#include "engine/text/WorldText.h"
#include "login/LoginService.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/hex/HexagonsUtil.h"
#include "map/model/GalaxyService.h"
#include "map/territory/MeshGenerator.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/scene/GalaxyPointSession.h"
#include "starcloud/scene/SwitchFromPvPAndNormal.h"
#include "ui/pools/ObjectPool.h"

#include <algorithm>

namespace zen {
namespace {

constexpr int kMaxRing = 200;
constexpr float kSizePerRing = 0.2f;
constexpr float kMinSize = 0.4f;
constexpr float kMaxSize = 60;
constexpr int kTotalView = 0;

int64_t Now() {
    // Before login this is 0, so an end time above 0 counts as still to come.
    const auto login = LoginService::Existing();
    return login ? login->ServerTimeInt64() : 0;
}

} // namespace

// The emblem

void StarCloudObjectUnionIcon::Describe(Type<StarCloudObjectUnionIcon>& type) {
    type.Field("m_IconImage", &StarCloudObjectUnionIcon::m_IconImage)
        .Field("m_NameText", &StarCloudObjectUnionIcon::m_NameText)
        .Field("m_TipText", &StarCloudObjectUnionIcon::m_TipText)
        .Field("m_DefaultSprite", &StarCloudObjectUnionIcon::m_DefaultSprite)
        .Field("m_ColTimeSprite", &StarCloudObjectUnionIcon::m_ColTimeSprite)
        .Field("m_ColSprite", &StarCloudObjectUnionIcon::m_ColSprite);
}

void StarCloudObjectUnionIcon::OnStart() {
    const EventHandler<void> shown{this, [this] { RefreshShow(); }};
    const auto session = GalaxyPointSession::GetInstance();
    session->Listen(GalaxyPointSession::OPEN_RESOURCE_VIEW, shown);
    session->Listen(GalaxyPointSession::OPEN_WAR_VIEW, shown);
    session->Listen(GalaxyPointSession::OPEN_TOTAL_VIEW, {this, [this] {
                                                              m_Show = false;
                                                              m_Invalidate = true;
                                                          }});
    if (const auto view = SwitchFromPvPAndNormal::instance)
        view->onChange.Add({this, &StarCloudObjectUnionIcon::RefreshShow});
    m_Listening = true;
    RefreshShow();
}

void StarCloudObjectUnionIcon::OnDestroy() {
    if (!m_Listening) return;
    if (const auto view = SwitchFromPvPAndNormal::instance)
        view->onChange.Remove({this, &StarCloudObjectUnionIcon::RefreshShow});
    if (const auto session = GalaxyPointSession::Existing()) session->ClearEvents(this);
}

void StarCloudObjectUnionIcon::OnEnable() {
    m_Disabled = false;
    if (m_Listening) RefreshShow();
}

void StarCloudObjectUnionIcon::OnDisable() {
    // A pooled emblem must not keep the last alliance's look. The flag also makes replies that
    // arrive while it is disabled have no effect, and the countdown is stopped with it.
    m_Disabled = true;
    if (m_IconImage) m_IconImage->SetPicture(m_DefaultSprite);
    if (m_NameText) m_NameText->SetText("");
    if (m_TipText) m_TipText->SetText("");
    m_Coroutine.Stop();
}

void StarCloudObjectUnionIcon::SetUnionID(const Ptr<ZoneVO>& zone) {
    m_ZoneVO = zone;
    // Cleared at once, so that `RefreshView` cannot draw the previous alliance's name over the new
    // zone while the summary loads.
    m_UnionSimpleInfo = nullptr;
    // The building alliance takes precedence over the zone's `UnionID`: 7 and 12 load 7, while 0
    // and 12 load 12.
    const int unionID = zone->build_union != 0 ? zone->build_union : zone->UnionID;
    if (unionID == 0) {
        Log::Error("StarCloudObjectUnionIcon - 传入的UnionID为0!");
        GetNode()->Destroy();
        return;
    }
    // A pooled emblem may stand over another territory by the time the summary comes.
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(unionID,
                                                          {this, [this, zone](const Ptr<UnionSimpleInfo>& info) {
                                                               if (m_Disabled || m_ZoneVO != zone) return;
                                                               m_UnionSimpleInfo = info;
                                                               m_Invalidate = true;
                                                           }});
}

void StarCloudObjectUnionIcon::RefreshShow() {
    const auto session = GalaxyPointSession::Existing();
    const Ref<SwitchFromPvPAndNormal> view = SwitchFromPvPAndNormal::instance;
    // Without a PvP switch the scene counts as normal; without a session the emblem stays hidden.
    m_Show = (!view || view->isNormal()) && session && session->CurrentView() != kTotalView;
    m_Invalidate = true;
}

void StarCloudObjectUnionIcon::OnUpdate() {
    if (m_Invalidate) RefreshView();
}

void StarCloudObjectUnionIcon::SetColours(const Color& text, const Color& picture) {
    m_NameText->SetColor(text);
    m_TipText->SetColor(text);
    m_IconImage->SetColor(picture);
}

void StarCloudObjectUnionIcon::RefreshView() {
    // Reset first, so a redraw requested while this one runs survives until the next update.
    m_Invalidate = false;
    for (const Ref<Component>& part :
         {Ref<Component>(m_IconImage), Ref<Component>(m_NameText), Ref<Component>(m_TipText)})
        if (part) part->SetEnabled(m_Show);
    if (!m_Show || !m_UnionSimpleInfo || !m_ZoneVO) return;
    const UnionSimpleInfo& summary = *m_UnionSimpleInfo;
    const ZoneVO& zone = *m_ZoneVO;
    const int64_t now = Now();
    std::string tipKey;
    // A running takeover comes before the other states, and `tipKey` stays empty. The countdown
    // asks for a redraw once the time is up, which then takes the other branch.
    if (now < int64_t(zone.col_time)) {
        m_IconImage->SetPicture(m_ColTimeSprite);
        m_NameText->SetText(LM::GetText("com@Infight"));
        SetColours(Color::FromBytes(255, 192, 42, 128), Color::FromBytes(255, 192, 42, 80));
        m_EndTime = zone.col_time;
        StartCountdown();
    } else {
        m_IconImage->SetPicture(UnionIconVO(summary.union_icon_info).img_1_Sprite());
        m_NameText->SetText(summary.union_nick);
        SetColours(DEFAULT_COLOR, DEFAULT_COLOR);
        const int kind = GalaxyService::GetUnionType(zone.UnionID, zone.orgUnionID);
        if (kind == 2) tipKey = "com@FightEventZone";
        if (kind == 1) tipKey = "com@haidaoshili_01";
        if (kind == 0) {
            const auto login = LoginService::Existing();
            const Ptr<Position> home = login ? login->UserPosition() : nullptr;
            const bool sheltered = home && InfluenceService::GetInstance()->isInProtectZone(home->s);
            tipKey = sheltered ? "com@quyuanquantishi" : "com@quyuanquantishi1";
        }
        const auto login = LoginService::Existing();
        // An occupier replaces the picture, name and tip chosen above. An alliance from the
        // player's own server is drawn red, any other light blue.
        if (zone.col_union != 0) {
            m_IconImage->SetPicture(m_ColSprite);
            const bool home = login && summary.union_server == login->BaseK();
            m_NameText->SetText(LM::GetText(home ? "com@FightEventZone2" : "com@FightEventZone1"));
            if (home)
                SetColours(Color::FromBytes(255, 17, 4, 80), Color::FromBytes(255, 17, 4, 80));
            else
                SetColours(Color::FromBytes(101, 226, 255, 128), Color::FromBytes(101, 226, 255, 80));
            tipKey.clear();
        } else if (kind == -1 && now < int64_t(summary.avoid_war_time)) {
            // Reached only for kind -1 without an occupier. When the truce runs out, the
            // countdown's redraw brings back the default colours.
            SetColours(Color::FromBytes(156, 249, 176, 128), Color::FromBytes(156, 249, 176, 178));
            m_EndTime = summary.avoid_war_time;
            StartCountdown();
            tipKey = "com@UnionAvoidWar";
        }
    }
    // If the building alliance is not the galaxy's own holder, the tip names that holder instead
    // of using the text chosen above. The name needs a second summary, so the reply sets the text.
    if (!zone.isInColTime() && zone.col_union == 0 && zone.build_union != zone.orgUnionID) {
        SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(
            zone.orgUnionID, {this, [this](const Ptr<UnionSimpleInfo>& first) {
                                  if (m_Disabled || !m_TipText || !first) return;
                                  m_TipText->SetText(LM::GetText("com@haidaoshili_02", first->union_nick));
                              }});
        return;
    }
    // An empty key clears the text left by an earlier state.
    m_TipText->SetText(tipKey.empty() ? "" : LM::GetText(tipKey));
}

void StarCloudObjectUnionIcon::StartCountdown() {
    // A running countdown needs no restart, since its loop reads `m_EndTime` again after each wait
    // and so follows a new end. With an end at 100, the checks at 98 and 99 wait on and the one at
    // 100 leaves the loop.
    if (!m_Coroutine.IsRunning()) m_Coroutine = StartTask(ColtimetCoroutine());
}

Task StarCloudObjectUnionIcon::ColtimetCoroutine() {
    while (Now() < m_EndTime) co_await Wait::Seconds(1);
    m_Invalidate = true;
}

// The manager

void StarCloudUnionIconManager::Describe(Type<StarCloudUnionIconManager>& type) {
    type.Field("m_MeshGenerator", &StarCloudUnionIconManager::m_MeshGenerator);
}

void StarCloudUnionIconManager::OnStart() {
    m_MeshGenerator->CompleteFunction.Add({this, &StarCloudUnionIconManager::OnGeneratorComplete});
}

void StarCloudUnionIconManager::OnDestroy() {
    if (m_MeshGenerator)
        m_MeshGenerator->CompleteFunction.Remove({this, &StarCloudUnionIconManager::OnGeneratorComplete});
}

// Measures how far the territory reaches in every direction: the number of the first ring with a
// hex outside it. If the six neighbours belong to it but one hex of ring 2 does not, the result is
// 2. `kMaxRing` bounds the search.
float StarCloudUnionIconManager::GetRing(const Ptr<HexVO>& centre, const List<Ptr<HexVO>>& hexes) {
    if (!centre) return 1;
    for (int r = 1;; ++r) {
        const List<OffsetCoord> ring = HexagonsUtil::getInRingTiles(centre->offsetCoord.col, centre->offsetCoord.row, r,
                                                                    OffsetCoord::ODD, OffsetCoord::Q);
        for (const OffsetCoord& tile : ring)
            if (!hexes.Any([&](const Ptr<HexVO>& hex) { return hex->offsetCoord == tile; })) return float(r);
        if (r >= kMaxRing || ring.Empty()) return float(r);
    }
}

void StarCloudUnionIconManager::OnGeneratorComplete() {
    const auto pool = ObjectPool::Existing();
    // Old emblems go back before new ones are taken, so the pool can hand the same objects out
    // again.
    for (const Ref<Node>& object : m_ObjectList)
        if (object && pool) pool->recycleObject(object);
    m_ObjectList.Clear();
    for (const Ptr<ZoneVO>& zone : m_MeshGenerator->ZoneList()) {
        List<int> galaxies;
        for (const Ptr<MapSysInfo>& record : InfluenceService::GetInstance()->GetMapSysInfoList(zone->UnionID))
            galaxies.Add(record->inst);
        Vec3 centroid{0};
        for (const Ptr<HexVO>& hex : zone->HexVOList) centroid += hex->position;
        // The lower bound of 1 avoids a division by zero for a zone without hexes, which is then
        // skipped below for want of a centre.
        centroid /= float(std::max(zone->HexVOList.Count(), 1));
        Ptr<HexVO> centre;
        // The centroid of a curved territory can lie outside it, so the emblem goes to the
        // alliance's galaxy hex nearest to that point; at equal distance the first one stays.
        for (const Ptr<HexVO>& hex : zone->HexVOList) {
            if (!galaxies.Contains(HexNameAndIndexUtil::getIndexByName(hex->name))) continue;
            if (!centre || glm::distance(hex->position, centroid) < glm::distance(centre->position, centroid))
                centre = hex;
        }
        if (!centre) {
            Log::Error("联盟图标计算错误!");
            continue;
        }
        // Ring 1 gives 0.2 and is raised to 0.4, ring 5 gives 1, and the search limit of 200 gives
        // 40.
        const float size = std::clamp(GetRing(centre, zone->HexVOList) * kSizePerRing, kMinSize, kMaxSize);
        const Ref<Node> object = pool ? pool->getObject(kPoolName) : Ref<Node>();
        if (!object) continue;
        // Activation comes before `SetUnionID`, because an emblem still marked as disabled ignores
        // the summary reply.
        object->SetActive(true);
        const Ref<StarCloudObjectUnionIcon> icon = object->GetComponent<StarCloudObjectUnionIcon>();
        if (icon) icon->SetUnionID(zone);
        // An emblem whose alliance is unknown destroys itself: it is not kept.
        if (!object) continue;
        object->SetParent(GetNode(), Keep::World);
        object->SetPosition(centre->position);
        object->SetLocalScale(size);
        m_ObjectList.Add(object);
    }
}

} // namespace zen
