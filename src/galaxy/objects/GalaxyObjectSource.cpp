/*
 * Shows resource deposits and ruins on the galaxy map, with the amount left and the colour of
 * whoever gathers there. refreshView turns the map record and its table row into a place, icons
 * and a model, then starts a task that rewrites the amount each second while somebody holds the
 * node. The rock's shape comes from its position and its spin from the frame count, so neither has
 * to be stored or sent. The flat-map variant replaces the model with a sprite, and
 * CombineSourceStone fills a model's slots with stones according to the table row.
 */
#include "galaxy/objects/GalaxyObjectSource.h"

#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/MiningEffect.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/interface/GalaxySourceView.h"

#include "base/Strings.h"
#include "core/CP.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "map/model/GalaxyService.h"
#include "map/scene/RefreshGalaxyObjectManager.h"
#include "map/tables/GalaxyTables.h"
#include "tutorial/model/TutoSession.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/view/PartHelpers.h"

#include <glm/gtc/noise.hpp>

#include <cmath>
#include <random>

namespace zen {
namespace {

constexpr float kDepositHeight = -110;
constexpr float kRuinHeight = -10;
// In degrees: a full turn takes 6000 frames.
constexpr float kSpinPerFrame = -0.06f;
constexpr float kNoiseScale = 0.001f;
constexpr float kSecondColourRefresh = 1;
constexpr int kStarShowingResource = 4;
constexpr int kFirstInstanceType = 10'000;
constexpr int kGathering = 1;
constexpr int kOrdinaryRocks = 3;
constexpr int kRuinModel = 3;
constexpr int kLightRuinModel = 4;
constexpr int kStoneSlots = 5;

// The same key serves the gatherer's colour and the search for a pirate fleet; id 7 with armyinst
// 2 gives "7_2".
std::string ArmyKey(const MapSouceNode& node) { return fmt::format("{}_{}", node.id, node.armyinst); }

using view_parts::Part;

template <class T>
Ptr<T> Entry(const List<Ptr<T>>& list, int index) {
    // An index outside the list gives an empty pointer, so a short list or an odd table value
    // means no picture or model instead of a bad read.
    return index >= 0 && index < list.Count() ? list[index] : nullptr;
}

} // namespace

void GalaxyObjectSource::Describe(Type<GalaxyObjectSource>& type) {
    type.Field("FarSourceSpriteList", &GalaxyObjectSource::FarSourceSpriteList)
        .Field("farRuinSprite", &GalaxyObjectSource::farRuinSprite)
        .Field("stones", &GalaxyObjectSource::stones)
        .Field("PVEStones", &GalaxyObjectSource::PVEStones)
        .Field("PVEFarSprite", &GalaxyObjectSource::PVEFarSprite)
        .Field("miningEffectPrefab", &GalaxyObjectSource::miningEffectPrefab);
}

// Types 1 to 4 map to entries 0 to 3, and any other type falls back to entry 1. The flat map
// relies on this when it passes 0 for a missing row.
int GalaxyObjectSource::IconIndex(int resType) { return resType >= 1 && resType <= 4 ? resType - 1 : 1; }

int GalaxyObjectSource::RemainingAmount(int leftnum, int64_t begin, int64_t now, int speed) {
    // Speed is an amount per hour, and the product is taken in 64 bits so that a long time cannot
    // overflow an int. From 5000 at 1200 an hour, 1800 seconds drain 2,160,000 / 3600 = 600 and
    // leave 4400.
    const int64_t drained = (now - begin) * int64_t(speed);
    const float left = float(leftnum) + float(drained) / -3600.0f;
    // An overdue record would go below zero, so the result stops at 0.
    return std::max(0, int(std::trunc(left)));
}

int GalaxyObjectSource::RockIndex(float x, float z) {
    // Noise depends on nothing but the place, so a deposit gets the same rock each time. A noise
    // value of 0 becomes 0.5, then 500, and 500 % 3 picks rock 2.
    const float noise = (glm::perlin(glm::vec2(x * kNoiseScale, z * kNoiseScale)) + 1) / 2;
    return int(noise * 1000) % kOrdinaryRocks;
}

Ptr<Picture> GalaxyObjectSource::GetSpriteBySourceType(int resType) const {
    return Entry(FarSourceSpriteList, IconIndex(resType));
}

Ptr<Picture> GalaxyObjectSourceMini::GetIconBySourceType(int resType) const {
    return Entry(sourceIcons, IconIndex(resType));
}

const Ptr<MapSouceNode>& GalaxyObjectSource::sourceInfo() const {
    static const Ptr<MapSouceNode> kNone;
    return _data ? _data->sourceInfo() : kNone;
}

void GalaxyObjectSource::OnCreate() {
    graphic = GetNode()->Find("graphic");
    m_MaxRuinsCount = ParamConfProxy::GetInstance()->GetParam<int>("remains_model_max");
}

void GalaxyObjectSource::findLabel() {
    // The view is asked of the delegate, since the label may have left this node for the overlay
    // canvas.
    m_View = GlobalCanvasDelegate::ViewOf(GetNode());
    m_SIcon = Part<Image>(m_View, "Image_SmallIcon");
    m_MIcon = Part<Image>(m_View, "Panel_M/Image");
    m_MText = Part<Label>(m_View, "Panel_M/Text");
    m_bar = Part<Slider>(m_View, "Panel_M/ProgressBar");
    m_NIcon = Part<Image>(m_View, "Panel_N/Image");
    m_NText = Part<Label>(m_View, "Panel_N/Text");
    n_bar = Part<Slider>(m_View, "Panel_N/ProgressBar");
    m_Circle = Part<Image>(m_View, "circle");
}

void GalaxyObjectSource::OnStart() {
    findLabel();
    if (graphic) {
        // Each rock lies its own way; the draw needs no state kept, as the turn is never read back.
        static std::mt19937 turns{std::random_device{}()};
        std::uniform_real_distribution<float> degrees(0, 360);
        const Quat turn = Quat(glm::radians(Vec3(degrees(turns), degrees(turns), degrees(turns))));
        graphic->SetLocalRotation(graphic->LocalRotation() * turn);
        // The random turn and the current frame form the starting point from which autoSpin works
        // out each later angle.
        m_SpinFrom = graphic->LocalRotation();
        m_SpinFromFrame = Time::Frame();
    }
    GalaxyObjectBase::OnStart();
}

void GalaxyObjectSource::OnEnable() {
    // Comes before the base, whose refresh may hide the object again because a star stands there;
    // the other way round, that result would be lost.
    Setvisible(true);
    GalaxyObjectBase::OnEnable();
    // Back from a rest, it stands where the frames gone by have turned it before anything draws it.
    if (_started) autoSpin();
}

// Ends what refreshView set going: the mining effect, the counting task and the delayed colour
// call. The refresh on the next enable starts them again.
void GalaxyObjectSource::OnDisable() {
    removeMiningEffect();
    soureCor.Stop();
    CancelCalls();
}

void GalaxyObjectSource::OnUpdate() {
    GalaxyObjectBase::OnUpdate();
    autoSpin();
}

void GalaxyObjectSource::autoSpin() {
    if (isRuin || !graphic) return;
    // Worked out from the frames gone by, not added up, so rounding does not build up and time
    // spent disabled counts too. After 100 frames the angle is -6 degrees; fmod keeps it small
    // before it becomes a float.
    const double degrees = std::fmod(double(kSpinPerFrame) * double(Time::Frame() - m_SpinFromFrame), 360.0);
    graphic->SetLocalRotation(m_SpinFrom * Quat(glm::radians(Vec3(0, 0, float(degrees)))));
}

void GalaxyObjectSource::refreshView() {
    const Ptr<MapSouceNode> node = sourceInfo();
    if (!node) return;
    // Stopped before the table is asked, so a type without a row does not leave the former count
    // running.
    soureCor.Stop();
    _needRefresh = false;
    const Ptr<GalaxySourceVO> row = SourceConfigProxy::GetInstance()->FindDataVO(node->type);
    if (!row) return;
    isRuin = row->isRuins;
    if (isRuin && graphic) {
        graphic->SetLocalRotation(Quat(1, 0, 0, 0));
        // Should it turn again, it starts from lying straight.
        m_SpinFrom = Quat(1, 0, 0, 0);
        m_SpinFromFrame = Time::Frame();
    }
    const float x = node->position ? node->position->x : 0;
    const float z = node->position ? node->position->y : 0;
    // Must be set before chooseModel, which picks the rock from the node's position.
    GetNode()->SetPosition({x, isRuin ? kRuinHeight : kDepositHeight, z});

    if (m_SIcon) {
        // A first choice: for an instance resource, chooseModel puts another picture in its place.
        m_SIcon->SetPicture(isRuin ? farRuinSprite : GetSpriteBySourceType(row->resType));
        m_SIcon->SetColor(Color::White());
    }
    const auto flat = TResources::LoadSprite(
        ResourceUtil::GetResourceFlatIconStr(ResourceUtil::GetResourceEnum(row->resType)), "png");
    for (const Ref<Image>& icon : {m_MIcon, m_NIcon}) {
        if (icon) icon->SetPicture(flat);
    }
    // An id of 0 means that nobody holds the node, so there is no circle to colour.
    if (m_Circle) m_Circle->GetNode()->SetActive(node->id != 0);
    refreshIconColor();
    // gathererColor gives white while the army is unknown, so a later look lets the colour catch
    // up once the army has arrived.
    Reschedule(kSecondColourRefresh, &GalaxyObjectSource::refreshIconColor);

    if (!graphic) return;
    const Ptr<Template> chosen = chooseModel(*row);
    // A deposit that wakes, or is told again what it was told, keeps the model that it shows: the same rock with the
    // same stones, which hold no state of their own.
    const bool kept = chosen && chosen == m_ModelFrom && node->type == m_ModelType && m_Model &&
                      m_Model->ParentNode() == graphic.Get() && graphic->ChildCount() == 1;
    if (!kept) {
        for (const Ptr<Node>& old : graphic->Children()) old->Destroy();
        m_Model = {};
        m_ModelFrom = {};
        // Without a template the graphic stays empty, and the refresh ends before the text, the
        // task and the mining effect.
        if (!chosen) return;
        // Made in its place: a model made at the top and moved under the graphic would count as a node that changed
        // parents, and the frame would gather all its drawables anew.
        m_Model = chosen->Instantiate(graphic);
        m_ModelFrom = chosen;
        m_ModelType = node->type;
        m_Model->SetLocalPosition(Vec3(0));
        m_Model->SetLocalScale(Vec3(1));
        if (const auto combine = m_Model->GetComponentInChildren<CombineSourceStone>(Search::All)) {
            combine->setData(node);
        }
    }
    // Comes before refreshMiningEffect, which adds no effect to a hidden graphic.
    checkIsSourceOnStar();
    // For a node that nobody holds this text stays, as the task ends at once.
    setTexts(FormatGrouped(node->leftnum));
    showBars(false);
    soureCor = StartTask(updateSource());
    refreshMiningEffect();
}

Ptr<Template> GalaxyObjectSource::chooseModel(const GalaxySourceVO& row) {
    const Ptr<MapSouceNode>& node = sourceInfo();
    Ptr<Template> chosen;
    if (isRuin) {
        const auto manager = RefreshGalaxyObjectManager::GetInstance();
        chosen = Entry(stones, kRuinModel);
        // Past the limit, ruins switch to the other model: with a limit of 20, the twentieth still
        // gets entry 3, while a count of 21 gives entry 4.
        if (manager && manager->RuinsCount() > m_MaxRuinsCount) {
            for (const Ref<Animator>& animator : GetNode()->GetComponentsInChildren<Animator>(Search::All)) {
                animator->SetEnabled(false);
            }
            chosen = Entry(stones, kLightRuinModel);
        }
    } else {
        const Vec3 at = GetNode()->Position();
        chosen = Entry(stones, RockIndex(at.x, at.z));
    }
    // An instance resource shows no label groups; the object may be reused for an ordinary node, which shows them.
    const bool instanceResource = GalaxyCreator::InInstanceGalaxy() && node->type > kFirstInstanceType;
    for (const char* group : {"Panel_M", "Panel_N"}) {
        // Set both ways, so a reused object gets its label groups back.
        if (const Ref<Node> found = m_View ? m_View->Find(group) : Ref<Node>()) found->SetActive(!instanceResource);
    }
    if (instanceResource) {
        // resID counts from 1 and the lists from 0. An id of 0 becomes -1, for which Entry gives
        // nothing.
        chosen = Entry(PVEStones, row.resID - 1);
        if (m_SIcon) m_SIcon->SetPicture(Entry(PVEFarSprite, row.resID - 1));
    }
    return chosen;
}

void GalaxyObjectSource::setTexts(const std::string& text) {
    for (const Ref<Label>& label : {m_MText, m_NText}) {
        if (label) label->SetText(text);
    }
}

void GalaxyObjectSource::showBars(bool shown, float value) {
    for (const Ref<Slider>& bar : {m_bar, n_bar}) {
        if (!bar) continue;
        bar->SetFraction(value);
        bar->GetNode()->SetActive(shown);
    }
}

Task GalaxyObjectSource::updateSource() {
    while (true) {
        // A node that nobody holds shows nothing more; a record that changes that comes with a new look at the
        // object, which starts this again.
        const Ptr<MapSouceNode> node = sourceInfo();
        if (!node || node->id == 0) co_return;
        const auto row = SourceConfigProxy::GetInstance()->FindDataVO(node->type);
        const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
        // Worked out anew from the record at each pass, so a late or skipped pass causes no drift.
        setTexts(FormatGrouped(RemainingAmount(node->leftnum, node->begintime, now, node->getspeed)));
        showBars(false);
        if (row && row->isRuins) {
            // Overwrites the text just set: for a ruin getspeed is a duration, not a rate, so the
            // drained amount does not apply and the full figure is shown.
            setTexts(FormatGrouped(node->leftnum));
            const int32_t elapsed = LoginService::GetInstance()->ServerTimeInt32() - node->begintime;
            // A ruin's speed is the whole job in seconds; a zero would make the bar meaningless, not endless.
            const float share = node->getspeed != 0 ? float(elapsed) / float(node->getspeed) : 0;
            showBars(node->status == kGathering, share);
        }
        co_await Wait::Seconds(1);
    }
}

Color GalaxyObjectSource::gathererColor() const {
    // Callers must have checked that there is a record; it is used here without a test.
    const Ptr<MapSouceNode>& node = sourceInfo();
    // The order matters: the player's own node is known without an army record, and monsters are
    // told apart before the colours between players are asked for.
    if (node->id == LoginService::GetInstance()->UID()) return GalaxyColor::selfColor;
    const Ptr<ArmyShowInfo> army = GalaxyService::GetInstance()->getArmyInfoByIndex(ArmyKey(*node));
    if (!army) return Color::White();
    // Although the method is const, this writes the army's alliance into the shared map record,
    // where later readers will find it.
    node->union_id = army->union_id;
    if (army->ani_param > 0) return GalaxyColor::monsterColor;
    return node->position ? GalaxyColor::GetColor(army->id, army->union_id, *node->position, army->base_k)
                          : Color::White();
}

void GalaxyObjectSource::refreshIconColor() {
    if (!sourceInfo()) return;
    const Color color = gathererColor();
    if (m_SIcon) m_SIcon->SetColor(color);
    if (m_Circle) m_Circle->SetColor(color);
}

Ptr<StarVO> GalaxyObjectSource::starOnThisPlace() const {
    const Ptr<MapSouceNode>& node = sourceInfo();
    const std::string name = GalaxyCreator::currentGalaxyName();
    if (!node || !node->position || name.empty()) return nullptr;
    // Layouts are kept by galaxy name, so each is parsed once; an empty result is kept too and not
    // tried again.
    if (!dic.Contains(name)) dic.Set(name, GalaxyDataParser(name, true).data());
    const Ptr<GalaxyVO> layout = dic.At(name);
    if (!layout) return nullptr;
    // A match needs the same k and exactly equal coordinates, with the star's z against the
    // record's y.
    return layout->starList.Find([&](const Ptr<StarVO>& star) {
        return star->type == kStarShowingResource && star->k == node->position->k && star->x == node->position->x &&
               star->z == node->position->y;
    });
}

void GalaxyObjectSource::checkIsSourceOnStar() {
    if (!sourceInfo()) return;
    // The star object shows a deposit that lies on a body itself.
    Setvisible(!starOnThisPlace());
}

void GalaxyObjectSource::Setvisible(bool value) {
    // The graphic and the label are switched together, or a hidden deposit would leave its label
    // on the canvas.
    if (graphic) graphic->SetActive(value);
    if (const auto delegate = GetComponent<GlobalCanvasDelegate>()) delegate->SetEnabled(value);
    _visible = value;
}

void GalaxyObjectSource::removeMiningEffect() {
    if (miningEffect) miningEffect->Destroy();
    miningEffect = {};
}

void GalaxyObjectSource::refreshMiningEffect() {
    // The old effect goes first, so repeated refreshes do not stack beams, and a node no longer
    // being gathered loses its beam.
    removeMiningEffect();
    const Ptr<MapSouceNode>& node = sourceInfo();
    if (!node || node->status != kGathering || !graphic || !graphic->ActiveSelf() || !miningEffectPrefab) return;
    miningEffect = miningEffectPrefab->Instantiate();
    // Made without a parent and then attached with its world placement kept.
    miningEffect->SetParent(GetNode(), Keep::World);
    if (const auto beam = miningEffect->GetComponent<MiningEffect>()) {
        beam->radius = -1;
        beam->targetPos = GetNode()->Position();
    }
}

void GalaxyObjectSource::onClick() {
    GalaxyObjectBase::onClick();
    const Ref<CamControler> camera = CamControler::Main();
    if (camera && camera->zooming()) return;
    if (Input::IsKeyHeld(Key::Shift)) {
        if (camera) camera->zoomIn(GetNode()->Position());
        return;
    }
    CP::Record("GalaxyObjectSource", "", "");
    TutoSession::GetInstance()->CustomAnalytics("GalaxyObjectSource");
    if (const Ptr<MapSouceNode>& node = sourceInfo()) GalaxySourceView::Create(node, GetNode()->Position());
}

void GalaxyObjectSourceMini::Describe(Type<GalaxyObjectSourceMini>& type) {
    type.Field("ruinsSprite", &GalaxyObjectSourceMini::ruinsSprite)
        .Field("sourceIcons", &GalaxyObjectSourceMini::sourceIcons);
}

// Leaves out the label search and the random turn of the full view, neither of which a flat sprite
// uses.
void GalaxyObjectSourceMini::OnStart() { GalaxyObjectBase::OnStart(); }

Ref<Sprite> GalaxyObjectSourceMini::graphicSprite() const {
    return graphic ? graphic->GetComponent<Sprite>() : Ref<Sprite>();
}

void GalaxyObjectSourceMini::refreshView() {
    _needRefresh = false;
    const Ptr<MapSouceNode> node = sourceInfo();
    if (!node) return;
    const Ptr<GalaxySourceVO> row = SourceConfigProxy::GetInstance()->FindDataVO(node->type);
    // A missing row does not end the refresh here, as it does in the full view: the node counts as
    // an ordinary deposit and takes the fallback icon.
    isRuin = row && row->isRuins;
    // Deposits and ruins share one height on the flat map.
    if (node->position) GetNode()->SetPosition({node->position->x, kRuinHeight, node->position->y});
    if (const Ref<Sprite> sprite = graphicSprite()) {
        sprite->SetPicture(isRuin ? ruinsSprite : GetIconBySourceType(row ? row->resType : 0));
    }
    checkIsSourceOnStar();
    refreshIconColor();
    Reschedule(kSecondColourRefresh, &GalaxyObjectSource::refreshIconColor);
}

void GalaxyObjectSourceMini::checkIsSourceOnStar() {
    if (!sourceInfo()) return;
    const Ptr<StarVO> star = starOnThisPlace();
    // Off a star the deposit simply shows. On one, the flat map does not hide it as the full view
    // does, but gives it the size of the star's own graphic.
    if (!star) return Setvisible(true);
    const Ref<Node> world = Scene::Find("/World");
    const auto creator = world ? world->GetComponent<GalaxyCreator>() : Ref<GalaxyCreator>();
    if (!creator || !graphic) return;
    for (const Ref<Node>& object : creator->starObjects) {
        const auto body = object ? object->GetComponent<GalaxyObjectStar>() : Ref<GalaxyObjectStar>();
        // creator->starObjects holds scene nodes, so the layout's star is matched to one by id;
        // the first match ends the search.
        if (!body || !body->star() || body->star()->id != star->id) continue;
        if (const Ref<Node> look = object->Find("graphic")) graphic->SetLocalScale(look->LocalScale());
        return;
    }
}

void GalaxyObjectSourceMini::Setvisible(bool value) {
    if (graphic) graphic->SetActive(value);
    for (const Ref<Collider>& collider : GetNode()->GetComponentsInChildren<Collider>(Search::All)) {
        // The colliders follow the sprite, so a hidden deposit cannot be hit.
        collider->SetEnabled(value);
    }
    _visible = value;
}

void GalaxyObjectSourceMini::refreshIconColor() {
    const Ptr<MapSouceNode>& node = sourceInfo();
    if (!node) return;
    const Color color = gathererColor();
    if (const Ref<Sprite> sprite = graphicSprite()) sprite->SetColor(color);
    // The colour itself serves as the sign that monsters are gathering here.
    if (color == GalaxyColor::monsterColor) CheckIsPirateClollction();
}

// The flat map has no amount to count. The co_await is still needed, as it makes this body a
// coroutine that can return a Task.
Task GalaxyObjectSourceMini::updateSource() { co_await Wait::NextFrame(); }

void GalaxyObjectSourceMini::CheckIsPirateClollction() {
    const Ptr<MapSouceNode>& node = sourceInfo();
    if (!node) return;
    const Ptr<ArmyShowInfo> army = GalaxyService::GetInstance()->getArmyInfoByIndex(ArmyKey(*node));
    const Ref<Node> world = Scene::Find("/World");
    const auto fleets = world ? world->GetComponent<RefreshGalaxyArmyManager>() : Ref<RefreshGalaxyArmyManager>();
    if (!army || !fleets) return;
    const Ref<GalaxyObjectArmy> fleet = fleets->getArmyObjectByDex(army->index);
    // Only a fleet drawn for the flat map is hidden; a fleet in the full view is left alone.
    if (!fleet || !fleet->GetComponent<GalaxyObjectArmyMini>()) return;
    // The fleet is a parameter, not a capture: the coroutine keeps its own copy of parameters,
    // while captures would die with the temporary lambda before the wait is over.
    StartTask([](Ref<GalaxyObjectArmy> hidden) -> Task {
        co_await Wait::EndOfFrame();
        // The fleet may have been destroyed during the wait, so the reference is tested again.
        if (hidden) hidden->GetNode()->SetActive(false);
    }(fleet));
}

void CombineSourceStone::Describe(Type<CombineSourceStone>& type) { type.Field("stones", &CombineSourceStone::stones); }

void CombineSourceStone::setData(const Ptr<MapSouceNode>& node) {
    // An empty list must stop here, as the clamp below would otherwise get an upper bound of -1,
    // under its lower one.
    if (!node || stones.Empty()) return;
    const auto row = SourceConfigProxy::GetInstance()->FindDataVO(node->type);
    if (!row) return;
    // With four stone templates, type 0 uses entry 0 and type 6 uses entry 3.
    const int kind = std::clamp(row->resType - 1, 0, stones.Count() - 1);
    for (int slot = 0; slot < kStoneSlots; ++slot) {
        const Ref<Node> place = GetNode()->Find(std::to_string(slot));
        if (!place) continue;
        // Cleared before the level is tested, so slots above the level end up empty. Level 3 fills
        // slots 0 to 2 and leaves 3 and 4 bare.
        for (const Ptr<Node>& old : place->Children()) old->Destroy();
        if (slot >= row->level || !stones[kind]) continue;
        const Ref<Node> stone = stones[kind]->Instantiate(place);
        stone->SetLocalPosition(Vec3(0));
        stone->SetLocalRotation(Quat(1, 0, 0, 0));
    }
}

} // namespace zen
