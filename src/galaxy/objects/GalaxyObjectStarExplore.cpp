// A galaxy body's finds: whether it is explored or being explored, the exploring fleet's countdown, the solar storm's
// countdown of a sun, and the marks of a radar find waiting there.
#include "core/TimeUtil.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/text/WorldText.h"
#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/objects/GalaxyObjectStarShared.h"
#include "galaxy/objects/GalaxySolarStormEffect.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "radar/model/DetectService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/ABLoader.h"
#include "ui/sky/ChangSkyBoxColor.h"
#include "ui/text/TText.h"

namespace zen {
using namespace galaxy_star;
namespace {

// The fleet status that counts as exploring, both for the player's own fleets and for those on the
// map.
constexpr int kExploring = 7;
/// The galaxy buff whose end a sun counts down.
constexpr int kStormBuff = 1101;
/// The mark of a waiting find is this part of the planet's radius.
constexpr float kDetectEffectScale = 0.125f;

} // namespace

// Null when no galaxy is shown or the influence service has no instance yet, so callers must test
// the result before use.
Ptr<MapSysInfo> galaxy_star::ShownSystem() {
    const Ptr<StarNode> shown = GalaxyCreator::currentStarNode();
    return shown && InfluenceService::HasInstance() ? InfluenceService::GetInstance()->GetMapSysInfo(shown->name())
                                                    : nullptr;
}

// Asks two sources in turn: the player's own fleets, for an exploration under way, then the
// explored bits of the shown system. A missing home, system or layout row gives false.
bool GalaxyObjectStar::isExplore() const {
    if (!_svo) return false;
    const auto login = LoginService::GetInstance();
    const auto& army = login->Home() ? login->Home()->army_info : nullptr;
    if (army) {
        // The second map coordinate is y in a fleet's position but z in the layout row. The s and
        // k tests keep out a fleet at the same x and y of another galaxy.
        const bool exploring = army->out_army_list.Any([&](const Ptr<ArmyInfo>& fleet) {
            const auto& show = fleet->show_info;
            const auto& at = show ? show->refer_pos : nullptr;
            return show && show->status == kExploring && at && at->x == _svo->x && at->y == _svo->z &&
                   at->s == GalaxyCreator::S() && at->k == NodeProxy::K();
        });
        if (exploring) return true;
    }
    const Ptr<MapSysInfo> system = ShownSystem();
    if (!system || !_gvo) return false;
    // The bit follows from the row's index in the galaxy's star list, so the order of that list
    // matters.
    const int position = _gvo->starList.FindIndex([&](const Ptr<StarVO>& row) { return row->id == _svo->id; });
    if (position < 0) return false;
    // Index 0 reads bit 1, index 1 reads bit 2, and index 31 wraps to bit 0. An explore_id of 6,
    // binary 110, thus marks the first two rows as explored.
    const int bit = (position + 1) % 32;
    return (static_cast<uint32_t>(system->explore_id) >> bit & 1u) != 0;
}

// Returns the first match among the fleets of any player. Only x and y are compared, so the
// dictionary must hold just the fleets of the shown galaxy.
Ptr<ArmyShowInfo> GalaxyObjectStar::getExploreArmy() const {
    if (!_svo) return nullptr;
    for (const auto& [index, fleet] : GalaxyService::GetInstance()->CurrentGalaxyArmyDictionary()) {
        if (fleet && fleet->status == kExploring && fleet->refer_pos && fleet->refer_pos->x == _svo->x &&
            fleet->refer_pos->y == _svo->z)
            return fleet;
    }
    return nullptr;
}

// Brings the mark, the two countdowns and the sky in line with the current state. It can run
// repeatedly: an existing mark is kept while the body still counts as explored, and a running
// countdown is stopped before a new one starts.
void GalaxyObjectStar::refreshIsExplore() {
    if (!_svo) return;
    const bool explored = isExplore();
    if (exploreEffect && !explored) {
        exploreEffect->Destroy();
        exploreEffect = {};
    } else if (!exploreEffect && explored && exploreEffectPrefab) {
        exploreEffect = exploreEffectPrefab->Instantiate(GetNode());
        exploreEffect->SetLocalPosition(Vec3(0));
        // Particles grow with their node: the mark spans the body as its model does.
        if (_orgCollider) exploreEffect->SetLocalScale(exploreEffect->LocalScale() * _scale);
    }
    m_ExplorerArmy = getExploreArmy();
    if (exploreEffect && m_ExplorerArmy) {
        const Color color = GalaxyColor::GetColor(m_ExplorerArmy->id, m_ExplorerArmy->union_id, *GetPosition(), 0);
        if (const auto effect = exploreEffect->GetComponentInChildren<GalaxyExploreEffect>(Search::All))
            effect->ChangeEffectColor(color.r, color.g, color.b, 0.5f);
    }
    // Other players' fleets tint the mark above, but only the player's own fleet gets a countdown.
    if (m_ExplorerArmy && m_ExplorerArmy->id == LoginService::GetInstance()->UID()) {
        if (TimeTextObj) TimeTextObj->SetActive(true);
        _exploreTimeCor.Stop();
        _exploreTimeCor = StartTask(exploreTimeCountdown());
    } else if (_exploreTimeCor.IsRunning()) {
        // Stopping the task from outside skips its own ending, so the label has to be hidden here.
        if (TimeTextObj) TimeTextObj->SetActive(false);
        _exploreTimeCor.Stop();
        _exploreTimeCor = {};
    }
    if (m_SaFenText) {
        const Ptr<SysBuffInfo> buff = m_MapSysInfo ? m_MapSysInfo->buff_info : nullptr;
        const bool storm = IsSun(*_svo) && buff && buff->buff_id == kStormBuff &&
                           int64_t{buff->end_time} > LoginService::GetInstance()->ServerTimeInt64();
        m_SaFenText->GetNode()->SetActive(storm);
        if (storm) {
            _SaFenCor.Stop();
            _SaFenCor = StartTask(saFenCountdown());
        }
    }
    updateSkyboxByExplore();
}

// Rewrites the label once a second. The fleet is read from the field on each pass, so a refresh
// that clears it ends the countdown at the next tick.
Task GalaxyObjectStar::exploreTimeCountdown() {
    while (true) {
        const int64_t left = m_ExplorerArmy ? ProgressUpdateManager::GetLeftTime(m_ExplorerArmy) : 0;
        if (left <= 0) {
            if (TimeTextObj) TimeTextObj->SetActive(false);
            _exploreTimeCor = {};
            co_return;
        }
        if (m_TimeText) m_TimeText->SetText("\n" + TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

Task GalaxyObjectStar::saFenCountdown() {
    while (true) {
        // Looked up again each second, so a changed end time shows at the next tick, and a buff
        // that is gone counts as 0 left and hides the label.
        const Ptr<MapSysInfo> system = ShownSystem();
        const Ptr<SysBuffInfo> buff = system ? system->buff_info : nullptr;
        const int64_t left =
            buff ? int64_t{buff->end_time} - LoginService::GetInstance()->ServerTimeInt64() : int64_t{0};
        if (left <= 0) {
            if (m_SaFenText) m_SaFenText->GetNode()->SetActive(false);
            co_return;
        }
        if (m_SaFenText) m_SaFenText->SetText("\n" + TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

void GalaxyObjectStar::updateSkyboxByExplore() {
    // Stored before the checks below, so planets renew the field too, even to null; the storm test
    // in refreshIsExplore reads it.
    m_MapSysInfo = ShownSystem();
    if (!m_MapSysInfo || !_svo || !IsSun(*_svo)) return;
    if (!m_SkyBoxCamera) m_SkyBoxCamera = Scene::Find("SkyBoxCamera");
    if (!m_ChangSkyBoxColor || !m_SkyBoxCamera) return;
    applySky(_svo->subType, _svo->color, m_MapSysInfo);
}

// The old marks go at once, while the check for a find runs later and makes new ones if one still
// waits.
void GalaxyObjectStar::OnDetectChanged() {
    RemoveDetectMarks();
    Reschedule(kLaterRefresh, &GalaxyObjectStar::OnRefreshDetect);
}

void GalaxyObjectStar::RemoveDetectMarks() {
    // Goes through pointers to the fields, so that each is emptied as well as destroyed;
    // OnRefreshDetect makes a mark only when its field is empty.
    for (Ref<Node>* mark : {&m_DetectEffectObject, &m_DetectEffectNearObject}) {
        if (*mark) (*mark)->Destroy();
        *mark = {};
    }
}

// Makes the marks while an undone find waits at this body and removes them otherwise, then
// schedules the name label's refresh in either case.
void GalaxyObjectStar::OnRefreshDetect() {
    const auto detect = DetectService::Existing();
    const bool waiting = _svo && _gvo && detect && detect->IsInit() && detect->HasUndonePosition(GetPosition());
    if (waiting) {
        const auto mark = [this](Ref<Node>& object, const char* name) {
            // An existing mark is kept; a template that failed to load leaves the field empty, so
            // the next refresh tries again.
            if (object) return;
            const auto effect = ABLoader::loadAsset<Template>(name, "galaxy/galaxy_exploration_effect");
            if (effect) object = effect->Instantiate(GetNode());
        };
        // Must be read before the marks are made: it limits the scaling to a new far mark. A
        // radius of 16 gives a scale of 2, while the near mark keeps its template's scale.
        const bool placed = !m_DetectEffectObject;
        mark(m_DetectEffectObject, "Galaxy_Exploration_Effect");
        mark(m_DetectEffectNearObject, "Galaxy_Exploration_Effect_Near");
        if (placed && m_DetectEffectObject)
            m_DetectEffectObject->SetLocalScale(Vec3(_svo->radius * kDetectEffectScale));
    } else {
        RemoveDetectMarks();
    }
    Reschedule(kLaterRefresh, &GalaxyObjectStar::OnRefreshName);
}

} // namespace zen
