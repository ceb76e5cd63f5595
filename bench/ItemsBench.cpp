#include "BenchLogin.h"
// The item shop of a player who holds many kinds of item: opening it, giving its list new data, scrolling it frame by
// frame, and opening and closing it a thousand times.
#include "core/IDispatcher.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "items/bag/BuyItemView.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "login/LoginService.h"
#include "ui/list/SimpleVList.h"

#include <benchmark/benchmark.h>

namespace zen {
namespace {

constexpr int kMostFrames = 10;

/// A logged-in player whose bag holds the given number of kinds, each a copy of a real item under an id of its own.
class FullBag {
public:
    explicit FullBag(int kinds) : m_Kinds(kinds) {
        sandbox::World world = bench::MakeWorld();
        bench::LogIn(world);
        const List<Ptr<ItemVO>> real = ItemConfProxy::GetInstance()->GetSortedList().Where(
            [](const Ptr<ItemVO>& item) { return item->ShowType == ItemVO::kShownInBag && !item->IsChest(); });
        for (int i = 0; i < kinds; ++i) {
            const auto copy = New<ItemVO>(*real[i % real.Count()]);
            copy->ID = 100'000 + i;
            m_Items.Add(copy);
            m_Reversed.Insert(0, copy);
            ItemService::GetInstance()->GetUserPackDBItemList().Add(
                Share(DBItemInfo{.item_id = copy->ID, .item_num = 3}));
        }
    }

    ~FullBag() {
        m_Engine.reset();
        Singletons::ResetAll();
    }

    Ref<BuyItemView> Open() {
        const auto view = Instantiate<BuyItemView>(BuyItemView::kTemplate);
        const auto list = view->GetNode()->GetComponentInChildren<SimpleVList>();
        // The shop lists what the table holds when it starts; then it is given the large bag.
        Step();
        Fill(view, m_Items);
        Step();
        return view;
    }

    /// Gives the open shop's list the bag in one order or the other, and waits until its rows show it.
    void Fill(const Ref<BuyItemView>& view, bool reversed) { Fill(view, reversed ? m_Reversed : m_Items); }

    /// A frame, with the interface laid out and made into triangles as for drawing.
    void Step() {
        m_Engine->Step();
        for (Canvas* canvas : Canvas::InDrawOrder()) canvas->Build();
    }

private:
    void Fill(const Ref<BuyItemView>& view, const List<Ptr<ItemVO>>& items) {
        const auto list = view->GetNode()->GetComponentInChildren<SimpleVList>();
        list->SetDataProvider(items);
        for (int frame = 0; frame < kMostFrames && (!list->hasDoneRefresh() || list->getRenderNum() < m_Kinds);
             ++frame) {
            Step();
        }
        if (list->getRenderNum() < m_Kinds) Fail("the bag shows {} rows of {}", list->getRenderNum(), m_Kinds);
    }

    int m_Kinds;
    std::optional<Engine> m_Engine{std::in_place};
    List<Ptr<ItemVO>> m_Items;
    List<Ptr<ItemVO>> m_Reversed;
};

void OpenTheBag(benchmark::State& state) {
    FullBag bag(int(state.range(0)));
    for (auto _ : state) {
        const Ref<BuyItemView> view = bag.Open();
        state.PauseTiming();
        view->Destroy();
        bag.Step();
        state.ResumeTiming();
    }
}

/// New data for an open list: its rows are reused, not built again.
void RefillTheBag(benchmark::State& state) {
    FullBag bag(int(state.range(0)));
    const Ref<BuyItemView> view = bag.Open();
    bool reversed = false;
    for (auto _ : state) bag.Fill(view, reversed = !reversed);
}

/// What a thousand opens and closes leave behind, after fifty to warm the pools and caches.
void OpenAndCloseTheBag(benchmark::State& state) {
    FullBag bag(int(state.range(0)));
    const auto cycle = [&](int times) {
        for (int i = 0; i < times; ++i) {
            bag.Open()->Destroy();
            bag.Step();
        }
        bag.Step();
        return std::pair(Entity::InstanceCount(), IDispatcher::SubscriptionCount());
    };
    for (auto _ : state) {
        const auto [objects, listeners] = cycle(50);
        const auto [objectsAfter, listenersAfter] = cycle(1000);
        state.counters["live objects"] = objectsAfter - objects;
        state.counters["listeners"] = listenersAfter - listeners;
    }
}

void ScrollTheBag(benchmark::State& state) {
    FullBag bag(500);
    const Ref<BuyItemView> view = bag.Open();
    const auto scroll = view->GetNode()->GetComponentInChildren<ScrollView>();
    float at = 1;
    for (auto _ : state) {
        at = at <= 0 ? 1 : at - 0.002f;
        scroll->SetVerticalPosition(at);
        bag.Step();
    }
}

BENCHMARK(OpenTheBag)->Arg(200)->Arg(500)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RefillTheBag)->Arg(200)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAndCloseTheBag)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ScrollTheBag)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zen
