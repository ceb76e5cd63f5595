/*
 * Builds the star map of the current instance and handles touches on its galaxies. `Init` gathers
 * the groups of items by instance number and shows the matching one, which binds its items to star
 * nodes, draws the links between neighbours and flashes the galaxies of current missions. A touch
 * travels from item to group to view through the `NodeGetClick` delegates, and the view keeps the
 * touched node in `starNode` for `EnterGalaxy` to pass on. Closing the message panel clears that
 * node and the choice on the map.
 */
#include "pve/views/InstanceGalaxyView.h"

#include "base/Log.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "engine/render/Line.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "pve/model/AdvancedInstanceVO.h"
#include "pve/model/InstanceEventService.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceMission.h"
#include "pve/tables/InstanceGalaxyProxy.h"
#include "pve/tables/InstanceMissionConfProxy.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"

namespace zen {
namespace {

constexpr float kDotReach = 0.65f;
constexpr float kDotScale = 2;
constexpr float kNameOffset = 80;
constexpr float kFlashLife = 1.2f;
constexpr float kPulseStep = 0.02f;

/// Whether one of the player's fleets is in galaxy `s`, by its status.
bool FleetIn(int s) {
    const Ptr<DBArmyDesc>& own = LoginService::GetInstance()->Home()->army_info;
    if (!own) return false;
    return own->out_army_list.Any([s](const Ptr<ArmyInfo>& army) {
        const Ptr<ArmyShowInfo> show = army ? army->show_info : nullptr;
        if (!show || !show->target) return false;
        // Status 1 counts only when the fleet's origin and target are both `s`; 2 to 5 go by the
        // target alone. A fleet from 4 to 7 with status 2 is therefore in 7 and not in 4.
        switch (show->status) {
        case 0: Log::Error("InstanceGalaxyView - a fleet out with status 0"); return false;
        case 1: return show->from && show->from->s == s && show->target->s == s;
        case 2:
        case 3:
        case 4:
        case 5: return show->target->s == s;
        default: return false;
        }
    });
}

} // namespace

void InstanceGalaxyView::Describe(Type<InstanceGalaxyView>& type) {
    type.Field("defaultLine", &InstanceGalaxyView::defaultLine)
        .Field("typeText", &InstanceGalaxyView::typeText)
        .Field("galaxyNameText", &InstanceGalaxyView::galaxyNameText)
        .Field("descText", &InstanceGalaxyView::descText)
        .Field("iconImage", &InstanceGalaxyView::iconImage)
        .Field("galaxyItemsTran", &InstanceGalaxyView::galaxyItemsTran)
        .Field("galaxyMessageView", &InstanceGalaxyView::galaxyMessageView)
        .Field("iconSpriteList", &InstanceGalaxyView::iconSpriteList)
        .Handler("CloseGalaxyMessageView", &InstanceGalaxyView::CloseGalaxyMessageView)
        .Handler("EnterGalaxy", &InstanceGalaxyView::EnterGalaxy);
}

void InstanceGalaxyView::OnStart() {
    BaseCanvas::OnStart();
    Init();
}

// Only direct children of `galaxyItemsTran` that carry a group component are taken. If no group
// matches the instance, `currentItems` isn't set, and while it is empty the lookups below answer
// with an empty node or the origin.
void InstanceGalaxyView::Init() {
    viewItemsDic = {};
    for (const Ptr<Node>& child : galaxyItemsTran->Children()) {
        const auto group = child->GetComponent<InstanceGalaxyViewItems>();
        if (!group) continue;
        group->NodeGetClick = {this, &InstanceGalaxyView::ShowGalaxyMessage};
        viewItemsDic.Set(group->S, group);
    }
    if (const auto shown = viewItemsDic.GetOr(InstanceMission::InstanceID())) {
        currentItems = shown;
        shown->GetNode()->SetActive(true);
        shown->Show(this);
    }
    InstanceEventService::GetInstance()->OnOpenAUI(kUIID);
}

void InstanceGalaxyView::ShowGalaxyMessage(const Ptr<StarNode>& node) {
    starNode = node;
    const Ptr<InstanceGalaxyData> row =
        node ? InstanceGalaxyProxy::GetInstance()->GetNodeBySysName(node->sysName) : nullptr;
    if (!row) return Log::Info("NotFind");
    typeText->SetText(LM::GetText("com@GalaxyTypeName2_" + std::to_string(row->typeName)));
    // A `bg` outside the list keeps the picture already there.
    if (iconSpriteList.HasIndex(row->bg)) iconImage->SetPicture(iconSpriteList[row->bg]);
    descText->SetText(LM::GetText("com@GalaxyDesc" + row->galaxyDesc));
    galaxyNameText->SetText(row->name);
    // A second galaxy's panel takes the place of the one open, so only one enter button is ever live.
    if (showMessageView) showMessageView->Destroy();
    // Cloned after the texts and the picture are set, so whatever of them lies under
    // `galaxyMessageView` is copied with its new values.
    showMessageView = galaxyMessageView->Clone(GetNode());
    showMessageView->SetActive(true);
}

void InstanceGalaxyView::CloseGalaxyMessageView() {
    starNode = nullptr;
    if (currentItems) currentItems->DeSelectItem();
    if (showMessageView) showMessageView->Destroy();
    // Emptied so that the next touch doesn't try to destroy the same panel again.
    showMessageView = {};
}

void InstanceGalaxyView::EnterGalaxy() {
    // Handed over before the load is requested, so the node is in place by the time the galaxy
    // scene comes up.
    GalaxyCreator::SetcurrentStarNode(starNode);
    ThroughLoading::LoadScene(LevelNameEnum::GalaxyScene());
}

Ref<Node> InstanceGalaxyView::DrawLine(const Vec3& start, const Vec3& end, const Ref<Node>&, bool isLock) {
    if (!defaultLine) return {};
    const Ref<Node> line = defaultLine->Instantiate(GetNode());
    if (const auto drawn = line->GetComponent<Line>()) {
        drawn->SetPoints({start, end});
        if (isLock) {
            // Only the end's alpha is halved: an end at 0.8 goes to 0.4 while the start keeps its
            // own. `CheckCreateLine` puts the locked galaxy at the end.
            Color fading = drawn->EndColor();
            fading.a /= 2;
            drawn->SetEndColor(fading);
        }
    }
    return line;
}

Ref<Node> InstanceGalaxyView::GetItem(std::string_view sysName) const {
    const auto item = currentItems ? currentItems->GetItem(sysName) : Ref<InstanceGalaxyViewItem>();
    return item ? item->GetNode() : Ref<Node>();
}

Vec3 InstanceGalaxyView::GetItemPos(int s) const { return currentItems ? currentItems->GetItemPos(s) : Vec3(0); }

void InstanceGalaxyViewItems::Describe(Type<InstanceGalaxyViewItems>& type) {
    type.Field("S", &InstanceGalaxyViewItems::S)
        .Field("missionEffect", &InstanceGalaxyViewItems::missionEffect)
        .Field("pointPrefab", &InstanceGalaxyViewItems::pointPrefab)
        .Field("lockSprite", &InstanceGalaxyViewItems::lockSprite);
}

void InstanceGalaxyViewItems::Show(const Ref<InstanceGalaxyView>& view) {
    itemsList = GetNode()->GetComponentsInChildren<InstanceGalaxyViewItem>();
    lineList = {};
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const List<Ptr<StarNode>> nodes = cloud ? cloud->getAllInstanceNodes() : List<Ptr<StarNode>>();
    // The link loop reads the node and lock of both ends, so the whole list is set up before the
    // first pair is looked at.
    for (const Ref<InstanceGalaxyViewItem>& item : itemsList) {
        const Ptr<StarNode> found = nodes.Find([&](const Ptr<StarNode>& n) { return n->sysName == item->nodeName; });
        // An item with no matching node skips `Init`; without a star node it gets no links below.
        if (found) item->Init(cloud->getNodeOrInstanceNode(found->name()));
        item->NodeGetClick = {this, &InstanceGalaxyViewItems::GetClick};
        if (item->isLock && item->icon && lockSprite) {
            if (const auto picture = item->icon->GetComponent<Image>()) picture->SetPicture(lockSprite);
        }
    }
    for (int i = 0; i < itemsList.Count(); ++i) {
        // Starting at `i + 1` takes each pair once: three items give 0-1, 0-2 and 1-2, so no link
        // is drawn a second time from its other end.
        for (int j = i + 1; j < itemsList.Count(); ++j) {
            const Ref<InstanceGalaxyViewItem>& a = itemsList[i];
            const Ref<InstanceGalaxyViewItem>& b = itemsList[j];
            if (!a->starNode || !b->starNode || !a->icon || !b->icon) continue;
            const std::string other = b->starNode->name();
            // The pair is tested from `a` alone, so a link shows when the item earlier in the list
            // names the later one as its neighbour.
            if (!a->starNode->neighbors.Any([&](const Ptr<StarNode>& n) { return n && n->name() == other; })) continue;
            // Both dots must exist before the line is made: they become children of the icons, and
            // `CheckCreateLine` picks the line's ends from those children.
            CreateLinePoint(a, b->icon->Position());
            CreateLinePoint(b, a->icon->Position());
            if (const Ref<Node> line = CheckCreateLine(view, a, b)) {
                line->SetParent(GetNode(), Keep::World);
                line->SetAsFirstSibling();
                line->SetActive(true);
                lineList.Add(line);
            }
        }
    }
    ShowMissionEffect();
}

void InstanceGalaxyViewItems::CreateLinePoint(const Ref<InstanceGalaxyViewItem>& item, const Vec3& other) {
    if (!pointPrefab) return;
    const Ref<Node> dot = pointPrefab->Instantiate(item->GetNode());
    dot->SetActive(!item->isLock);
    dot->SetParent(item->icon, Keep::World);
    dot->SetLocalScale(kDotScale);
    // A locked galaxy still gets its dot, inactive and at the icon's centre, which gives a link a
    // point to end on.
    if (item->isLock) return dot->SetLocalPosition(Vec3(0));
    const Vec3 at = item->icon->Position();
    const Vec3 toward = other - at;
    // Two icons at the same place give no direction, and normalising a zero vector would divide by
    // zero. With the icon at (1, 0, 0) and the neighbour at (5, 0, 0), the dot lands at (1.65, 0,
    // 0).
    dot->SetPosition(glm::length(toward) > 0 ? at + glm::normalize(toward) * kDotReach : at);
}

Ref<Node> InstanceGalaxyViewItems::CheckCreateLine(const Ref<InstanceGalaxyView>& view,
                                                   const Ref<InstanceGalaxyViewItem>& item1,
                                                   const Ref<InstanceGalaxyViewItem>& item2) {
    if (item1->isLock && item2->isLock) return {};
    // Past the check above at most one end is locked. Swapping the two when it is `item1` makes
    // `a` the open one, so the line starts there and fades toward the lock.
    const Ref<InstanceGalaxyViewItem>& a = item1->isLock ? item2 : item1;
    const Ref<InstanceGalaxyViewItem>& b = item1->isLock ? item1 : item2;
    const Vec3 start = GetItemNearPoint(b->icon->Position(), a);
    const Vec3 end = GetItemNearPoint(a->icon->Position(), b);
    return view->DrawLine(start, end, GetNode(), item1->isLock || item2->isLock);
}

Vec3 InstanceGalaxyViewItems::GetItemNearPoint(const Vec3& position, const Ref<InstanceGalaxyViewItem>& item) {
    const List<Ptr<Node>>& children = item->icon->Children();
    // An icon without children, as when there is no `pointPrefab` and the template adds none,
    // gives its own position instead.
    if (children.Empty()) return item->icon->Position();
    Vec3 best = children[0]->Position();
    for (const Ptr<Node>& child : children) {
        // The comparison is strict, so of two children equally near the earlier one stays.
        if (glm::distance(child->Position(), position) < glm::distance(best, position)) best = child->Position();
    }
    return best;
}

void InstanceGalaxyViewItems::ShowMissionEffect() {
    List<Ref<InstanceGalaxyViewItem>> flashed;
    for (const Ptr<AdvancedInstanceMissionVO>& mission :
         InstanceMissionService::GetInstance()->GetCurrentMissionListByInstanceID(S)) {
        if (!mission || !mission->ConfVO) continue;
        for (const std::string& name : mission->ConfVO->GalaxyList) {
            const Ref<InstanceGalaxyViewItem> item = GetItem(name);
            // Names that aren't on this map are dropped, and a galaxy named by two missions
            // flashes once.
            if (item && !flashed.Contains(item)) flashed.Add(item);
        }
    }
    if (!missionEffect) return;
    for (const Ref<InstanceGalaxyViewItem>& item : flashed) {
        const Ref<Node> flash = missionEffect->Instantiate(GetNode());
        flash->SetPosition(item->icon ? item->icon->Position() : item->GetNode()->Position());
        flash->SetLocalScale(1);
        DelayCall::Call(
            [flash](const Value&) {
                // The map may be closed within the 1.2 seconds and take the flash with it, so the
                // reference is tested first.
                if (flash) flash->Destroy();
            },
            kFlashLife);
    }
}

void InstanceGalaxyViewItems::GetClick(const Ptr<StarNode>& node) {
    DeSelectItem();
    NodeGetClick(node);
}

void InstanceGalaxyViewItems::DeSelectItem() {
    for (const Ref<InstanceGalaxyViewItem>& item : itemsList)
        if (item) item->DeSelect();
}

Ref<InstanceGalaxyViewItem> InstanceGalaxyViewItems::GetItem(std::string_view sysName) const {
    return itemsList.Find([&](const Ref<InstanceGalaxyViewItem>& item) { return item->nodeName == sysName; });
}

Vec3 InstanceGalaxyViewItems::GetItemPos(int s) const {
    const Ref<InstanceGalaxyViewItem> item = itemsList.Find([s](const Ref<InstanceGalaxyViewItem>& candidate) {
        return candidate->starNode && candidate->starNode->index() == s;
    });
    // A galaxy outside the group gives the origin, which a caller can't tell from an item that
    // really lies there.
    return item ? item->GetNode()->Position() : Vec3(0);
}

bool InstanceGalaxyViewItems::CheckItemLock(const Ptr<InstanceGalaxyData>& row) {
    // A lone 0 in the list stands for no condition; a galaxy without a row is open as well.
    if (!row || (row->premissionList.Count() == 1 && row->premissionList[0] == 0)) return false;
    const List<Ptr<PveInstance>>& records = InstanceMissionService::GetInstance()->PveInstance()->pve_ins_list;
    if (records.Empty()) return false;
    for (const int id : row->premissionList) {
        // Each listed mission must be finished in some record, but not all in the same one. With 3
        // and 5 listed, 3 in one record and 5 in another open the galaxy; if 5 is in none, it
        // stays locked.
        if (!records.Any([id](const Ptr<PveInstance>& record) { return record->pve_finished_mission.Contains(id); }))
            return true;
    }
    return false;
}

void InstanceGalaxyViewItem::Describe(Type<InstanceGalaxyViewItem>& type) {
    type.Field("nodeName", &InstanceGalaxyViewItem::nodeName)
        .Field("icon", &InstanceGalaxyViewItem::icon)
        .Field("nameText", &InstanceGalaxyViewItem::nameText)
        .Field("m_Ship", &InstanceGalaxyViewItem::m_Ship)
        .Field("rimImage", &InstanceGalaxyViewItem::rimImage)
        .Field("isNameTextUp", &InstanceGalaxyViewItem::isNameTextUp)
        .Field("selectColor", &InstanceGalaxyViewItem::selectColor)
        .Field("selectAniTime", &InstanceGalaxyViewItem::selectAniTime)
        .Field("selectAniSize", &InstanceGalaxyViewItem::selectAniSize)
        .Handler("GetClick", &InstanceGalaxyViewItem::GetClick);
}

void InstanceGalaxyViewItem::Init(const Ptr<StarNode>& node) {
    starNode = node;
    const Ptr<GalaxyVO> galaxy = node ? node->galaxyVO() : nullptr;
    const std::string name = galaxy ? galaxy->sysName : nodeName;
    GetNode()->SetName(name);
    nameText->SetText(name);
    nameText->GetNode()->Parent()->SetAnchoredPosition({0, isNameTextUp ? kNameOffset : -kNameOffset});
    // Looked up by the item's own `nodeName`, not by the name just shown, which may come from the
    // galaxy's data.
    isLock = InstanceGalaxyViewItems::CheckItemLock(InstanceGalaxyProxy::GetInstance()->GetNodeBySysName(nodeName));
    // With its parent off, the rim can't show on a locked galaxy even if it is itself active.
    rimImage->GetNode()->Parent()->SetActive(!isLock);
}

void InstanceGalaxyViewItem::GetClick() {
    if (isLock) return;
    // The delegate goes first because the group answers it by clearing the rims of all its items,
    // this one included. In the other order the pulse just started would be stopped at once.
    NodeGetClick(starNode);
    Select();
}

void InstanceGalaxyViewItem::Select() {
    rimImage->GetNode()->SetActive(true);
    // Two pulses running together would both write the rim's colour and scale.
    m_Pulse.Stop();
    m_Pulse = StartTask(ShowSelectAni());
}

void InstanceGalaxyViewItem::DeSelect() {
    m_Pulse.Stop();
    rimImage->GetNode()->SetActive(false);
}

// Fades the rim while it grows, over and over until the task is stopped. With the defaults 1 and
// 1.4, `v` falls from 1 toward 0 in steps of 0.02, so a round takes about a second and the scale
// rises from 0.4 toward 1.4. `selectAniTime` must be above zero, since it is a divisor.
Task InstanceGalaxyViewItem::ShowSelectAni() {
    float t = selectAniTime;
    const Color base = rimImage->GetColor();
    while (true) {
        const float v = std::clamp(t / selectAniTime, 0.0f, 1.0f);
        t -= kPulseStep;
        rimImage->SetColor({base.r, base.g, base.b, v});
        rimImage->GetNode()->SetLocalScale(selectAniSize - v);
        if (t <= 0) t = selectAniTime;
        co_await Wait::Seconds(kPulseStep);
    }
}

void InstanceGalaxyViewItem::OnUpdate() { RefreshItem(); }

// Called on every update, so the ship follows the fleets without being told of their moves.
// Without a row it keeps its last state.
void InstanceGalaxyViewItem::RefreshItem() {
    if (!starNode || !m_Ship) return;
    const Ptr<InstanceGalaxyData> row = InstanceGalaxyProxy::GetInstance()->GetNodeBySysName(starNode->sysName);
    if (row) m_Ship->SetActive(FleetIn(row->ID));
}

} // namespace zen
