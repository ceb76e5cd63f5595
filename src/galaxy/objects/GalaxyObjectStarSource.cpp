// A galaxy body as a resource deposit or ruin: the deposit cell at its place, the icons and amount left, the
// gathering fleet's colour and the mining beam.
#include "base/Log.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "galaxy/fleet/MiningEffect.h"
#include "galaxy/objects/GalaxyObjectSource.h"
#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/objects/GalaxyObjectStarShared.h"
#include "galaxy/scene/GalaxyColor.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "map/tables/GalaxyTables.h"
#include "ui/text/TText.h"

namespace zen {
using namespace galaxy_star;

// Looks first among the map cells, for a resource planet, and then in the player's own instance
// data, for a story star or a resource planet of the tutorial galaxy. Returns null when neither
// has a deposit here or the body has no data yet. It searches anew on each call, so callers see
// the current state.
Ptr<MapSouceNode> GalaxyObjectStar::source() {
    if (!_svo || !_gvo) return nullptr;
    const Ptr<Position> here = GetPosition();
    if (_svo->type == kResourcePlanet) {
        for (const auto& [key, cell] : GalaxyService::GetInstance()->mapInfoDic()) {
            const Ptr<MapSouceNode>& node = cell ? cell->sourceInfo() : nullptr;
            // The map is flat: a cell's `y` is the body's `z`. `s` and `k` must match as well,
            // because cells of different systems can share the same coordinates.
            if (node && node->position && node->position->x == _svo->x && node->position->y == _svo->z &&
                node->position->s == here->s && node->position->k == here->k)
                return node;
        }
    }
    const bool story = _svo->type == kStoryStar || (_svo->type == kResourcePlanet && isTutoGalaxy());
    const auto login = LoginService::GetInstance();
    const auto& instance = login->Home() ? login->Home()->instance_monster : nullptr;
    if (!story || !instance) return nullptr;
    const Ptr<InstanceSrcInfo> own = instance->source_info.Find([&](const Ptr<InstanceSrcInfo>& info) {
        return info->pos && info->pos->x == _svo->x && info->pos->y == _svo->z;
    });
    if (!own) return nullptr;
    // Instance data has another shape, so it is copied into a fresh node on each call; compare the
    // contents, not the pointers. A deposit with a `from_monster_id` gets status 4 whatever its
    // own status, and one with a gathering speed above 0 counts as gathered by the player.
    _taskSource = Share(MapSouceNode{.position = own->pos,
                                     .type = own->type,
                                     .status = own->from_monster_id != 0 ? 4 : own->status,
                                     .id = own->getspeed > 0 ? login->UID() : 0,
                                     .leftnum = own->left_num,
                                     .begintime = own->begin_time,
                                     .getspeed = own->getspeed,
                                     .from_monster_id = own->from_monster_id});
    return _taskSource;
}

void GalaxyObjectStar::showSourceParts(bool shown) {
    for (const Ref<Node>& part : {m_pMPanel, m_pNPanel, eventTrigger}) {
        if (part) part->SetActive(shown);
    }
    for (const Ref<Image>& part : {m_pSmallIconImage, m_pCircle}) {
        if (part) part->GetNode()->SetActive(shown);
    }
}

// Rebuilds everything the deposit shows, from the current result of source(). With no deposit, the
// parts are hidden, the countdown stays stopped and the mining effect is removed.
void GalaxyObjectStar::refreshIsSource() {
    if (!_started) return;
    // Stopped before anything else, so that repeated refreshes never leave two countdowns writing
    // the same texts.
    _soureCor.Stop();
    const Ptr<MapSouceNode> node = source();
    showSourceParts(bool(node));
    if (node) {
        const Ptr<GalaxySourceVO> row = SourceConfigProxy::GetInstance()->FindDataVO(node->type);
        // An unknown type leaves the icons as they were, but the colour, the amount and the
        // countdown still go ahead.
        if (!row) Log::Error("can't find MapSourceNode's type {}", node->type);
        if (row) {
            const std::string path = ResourceUtil::GetResourceFlatIconStr(static_cast<ResourceEnum>(row->resType));
            Ptr<Picture> picture = spriteDic.GetOr(path);
            if (!picture) {
                picture = TResources::LoadSprite(path, "png");
                // Only a picture that loaded is kept, so a failed load is tried again at the next
                // refresh.
                if (picture) spriteDic.Set(path, picture);
            }
            for (const Ref<Image>& icon : {m_pMIcon, m_pNIcon}) {
                if (icon) icon->SetPicture(picture);
            }
            if (m_pSmallIconImage) {
                // Being a ruin outweighs the resource type: a ruin with `resType` 1 still gets the
                // ruin picture.
                m_pSmallIconImage->SetPicture(row->isRuins        ? farRuinSprite
                                              : row->resType == 1 ? farSprtieEnergy
                                                                  : farSprtieSource);
            }
        }
        // Must come after showSourceParts, which has just switched the circle on with the rest. An
        // `id` of 0 means that nobody gathers here.
        if (m_pCircle) m_pCircle->GetNode()->SetActive(node->id != 0);
        refreshIconColor();
        // Colours once more after a second: refreshIconColor paints white while the gathering
        // fleet is not found, and the fleet may have become known by then.
        Reschedule(1, &GalaxyObjectStar::refreshIconColor);
        for (const Ref<TText>& text : {m_pMText, m_pNText}) {
            if (text) text->SetText(LM::GetFormat(node->leftnum));
        }
        _soureCor = StartTask(sourceCountdown());
    }
    // The old effect goes even when gathering continues, so there is one at most, built from the
    // current radius and position.
    if (miningEffect) miningEffect->Destroy();
    miningEffect = {};
    if (node && node->status == 1 && miningEffectPrefab) {
        miningEffect = miningEffectPrefab->Instantiate();
        miningEffect->SetParent(GetNode(), Keep::World);
        if (const auto beam = miningEffect->GetComponent<MiningEffect>()) {
            // source() gives a node only when `_svo` is set, so the radius can be read here.
            beam->radius = _svo->radius;
            beam->targetPos = GetNode()->Position();
        }
    }
}

void GalaxyObjectStar::paintSource(const Color& color) {
    for (const Ref<Image>& part : {m_pSmallIconImage, m_pCircle}) {
        if (part) part->SetColor(color);
    }
}

// The player's own gathering is settled first and needs no fleet lookup. For others the fleet is
// found by gatherer and army number, so `id` 1001 with `armyinst` 2 looks up "1001_2". A fleet
// with `ani_param` above 0 takes the monster colour before any alliance is considered.
void GalaxyObjectStar::refreshIconColor() {
    const Ptr<MapSouceNode> node = source();
    if (!node) return;
    if (node->id == LoginService::GetInstance()->UID()) return paintSource(GalaxyColor::selfColor);
    const Ptr<ArmyShowInfo> fleet =
        GalaxyService::GetInstance()->getArmyInfoByIndex(fmt::format("{}_{}", node->id, node->armyinst));
    if (!fleet) return paintSource(Color::White());
    paintSource(fleet->ani_param > 0
                    ? GalaxyColor::monsterColor
                    : GalaxyColor::GetColor(fleet->id, fleet->union_id, node->position ? *node->position : Position{},
                                            fleet->base_k));
}

// Has no end of its own and runs until refreshIsSource stops it. Each second it asks source()
// again, so a new amount or status shows without a refresh; while there is no deposit it only
// waits.
Task GalaxyObjectStar::sourceCountdown() {
    while (true) {
        if (const Ptr<MapSouceNode> node = source()) {
            const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
            const int left = GalaxyObjectSource::RemainingAmount(node->leftnum, node->begintime, now, node->getspeed);
            for (const Ref<TText>& text : {m_pMText, m_pNText}) {
                if (text) text->SetText(LM::GetFormat(left));
            }
            // Bars are hidden on each pass and shown again only for a ruin being gathered, so a
            // bar does not linger once gathering ends.
            for (const Ref<Slider>& bar : {m_bar, n_bar}) {
                if (bar) bar->GetNode()->SetActive(false);
            }
            const Ptr<GalaxySourceVO> row = SourceConfigProxy::GetInstance()->FindDataVO(node->type);
            if (row && row->isRuins) {
                // A ruin shows what it holds, and how far its gathering has come.
                for (const Ref<TText>& text : {m_pMText, m_pNText}) {
                    if (text) text->SetText(LM::GetFormat(Value(static_cast<int64_t>(node->leftnum))));
                }
                // For a ruin, `getspeed` serves as the whole gathering time in the clock's units:
                // begun 30 ago with a `getspeed` of 120, the bar stands at 0.25.
                const float done = static_cast<float>(now - node->begintime) / static_cast<float>(node->getspeed);
                for (const Ref<Slider>& bar : {m_bar, n_bar}) {
                    if (!bar) continue;
                    bar->SetFraction(done);
                    bar->GetNode()->SetActive(node->status == 1);
                }
            }
        }
        co_await Wait::Seconds(1);
    }
}

} // namespace zen
