/*
 * Keeps the rows of a fight column in step with its items, and scales the two bars of a life bar.
 * Setting a new list only records it and notes which old items have gone; rows change when
 * refreshView runs. That pass destroys empty and departed rows, reuses or creates one per item,
 * then tops up with empty rows. SameItem decides identity throughout, so a fleet whose figures
 * changed keeps its row and gets fresh data.
 */
#include "galaxy/fight/SimpleVListForFightUnit.h"

#include "base/Log.h"
#include "engine/anim/Tween.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "map/model/PositionUtil.h"
#include "ui/list/ARender.h"

#include <algorithm>
#include <cmath>

namespace zen {
namespace {

constexpr int kLeftRows = 4;
constexpr int kRightRows = 5;

} // namespace

void SimpleVListForFightUnit::Describe(Type<SimpleVListForFightUnit>& type) {
    type.Field("isMyList", &SimpleVListForFightUnit::isMyList);
}

bool SimpleVListForFightUnit::SameItem(const Value& a, const Value& b) {
    const auto fleetA = a.As<ArmyShowInfo>();
    const auto fleetB = b.As<ArmyShowInfo>();
    // One fleet is enough to settle the answer here: a fleet never equals a building. Null or
    // unknown values match nothing, not even each other.
    if (fleetA || fleetB) return fleetA && fleetB && fleetA->index == fleetB->index;
    const auto cellA = a.As<GalaxyMapInfoVO>();
    const auto cellB = b.As<GalaxyMapInfoVO>();
    if (!cellA || !cellB) return false;
    const auto dataA = cellA->data();
    const auto dataB = cellB->data();
    return dataA && dataB && PositionUtil::isTheSame(dataA->position, dataB->position);
}

// Must compare against the old list before replacing it. A second call before a refresh drops the
// first removal list; the final sweep in refreshView still catches those rows.
void SimpleVListForFightUnit::SetDataProvider(const Ptr<List<Value>>& items) {
    _needRefreshView = true;
    _hasDoneRefresh = false;
    needRemoveList.Clear();
    if (_dataProvider) {
        for (const Value& old : *_dataProvider) {
            const bool kept = items && items->Any([&](const Value& item) { return SameItem(old, item); });
            if (!kept) needRemoveList.Add(old);
        }
    }
    _dataProvider = items;
}

void SimpleVListForFightUnit::refreshView() {
    for (const Ref<ARender>& row : Rows()) {
        if (!row->data()) row->GetNode()->Destroy();
    }
    // Removing an item also takes it out of the current list; what leaves goes by its own row.
    for (const Value& gone : needRemoveList) {
        if (const auto row = Rows().Find([&](const Ref<ARender>& r) { return r->data() && SameItem(r->data(), gone); }))
            row->GetNode()->Destroy();
    }
    needRemoveList.Clear();
    const List<Value> items = _dataProvider ? *_dataProvider : List<Value>();
    // Filler rows carry no data and are left out, so they can't be matched to an item.
    List<Ref<ARender>> rows = Rows().Where([](const Ref<ARender>& r) { return bool(r->data()); });
    for (int i = 0; i < items.Count(); ++i) {
        Ref<ARender> row = rows.Find([&](const Ref<ARender>& r) { return SameItem(r->data(), items[i]); });
        if (row) {
            row->SetData(items[i]);
        } else {
            const Ref<Node> made = createRender(items[i], i);
            row = made->GetComponent<ARender>();
        }
        row->SetRenderOrder(i);
        // Sending each row to the end, in item order, leaves the rows in that order whatever their
        // places were before.
        row->GetNode()->SetSiblingIndex(GetNode()->Children().Count());
    }
    // Rows that are no longer wanted, which the removal list did not name, go too.
    for (const Ref<ARender>& row : Rows()) {
        if (!items.Any([&](const Value& item) { return SameItem(row->data(), item); })) row->GetNode()->Destroy();
    }
    const int wanted = isMyList ? kLeftRows : kRightRows;
    // With two items in the own list, fillers take orders 2 and 3; with more items than the
    // minimum the loop adds none.
    for (int i = items.Count(); i < wanted; ++i) {
        const Ref<Node> filler = getRenderPrefab({})->Instantiate(GetNode());
        if (const auto render = filler->GetComponent<ARender>()) render->SetRenderOrder(i);
    }
    _hasDoneRefresh = true;
    refreshSelectedRender(_selectedRender);
}

void MultipleLineLifeBar::Describe(Type<MultipleLineLifeBar>& type) {
    type.Field("bar1", &MultipleLineLifeBar::bar1).Field("bar2", &MultipleLineLifeBar::bar2);
    type.Optional({"bar1", "bar2"});
}

void MultipleLineLifeBar::OnCreate() {
    const auto find = [&](std::string_view name) {
        const Ref<Node> node = GetNode()->Find(name);
        return node ? node->GetComponent<Image>() : Ref<Image>();
    };
    // A bar already assigned wins over the lookup by name. One still missing stays null, which
    // move and setColor skip.
    if (!bar1) bar1 = find("bar1");
    if (!bar2) bar2 = find("bar2");
}

void MultipleLineLifeBar::move(const Ref<Image>& bar, float value, float duration) {
    if (!bar) return;
    // NaN needs its own test because clamping lets it through; 1.2 becomes 1.
    const float share = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
    const Ref<Node> node = bar->GetNode();
    const Vec3 scale = node->LocalScale();
    // A tween still running would keep writing its own scale over the new one.
    Tween::KillAll(node);
    if (duration <= 0) return node->SetLocalScale({share, scale.y, scale.z});
    Tween::Scale(node, Vec3(share, scale.y, scale.z), duration);
}

void MultipleLineLifeBar::setProgress1(float value, float duration) { move(bar1, value, duration); }

void MultipleLineLifeBar::setProgress2(float value, float duration) { move(bar2, value, duration); }

void MultipleLineLifeBar::setColor(const Color& first, const Color& second) {
    if (!bar1 || !bar2) Log::Info("");
    if (bar1) bar1->SetColor(first);
    if (bar2) bar2->SetColor(second);
}

} // namespace zen
