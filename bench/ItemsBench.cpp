// The item shop of a player who holds 500 kinds of item: opening it, and scrolling it frame by frame.
#include "app/Features.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "items/bag/BuyItemView.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "login/LoginService.h"
#include "startup/ABLoader.h"
#include "ui/list/SimpleVList.h"

#include <benchmark/benchmark.h>

namespace zen {
namespace {

constexpr int kKinds = 500;

/// A logged-in player whose bag holds kKinds kinds, each a copy of a real item under an id of its own.
class FullBag {
public:
    FullBag() {
        RegisterFeatures();
        ABLoader::UsePackedBundles();
        Log::SetThreshold(Log::Level::Error);
        const auto login = Share(CmdRspLogin{});
        login->login_info.Ensure().home_user_data.Ensure().base_info.Ensure();
        login->login_info->home_user_data->pack_info.Ensure();
        LoginService::GetInstance()->OnSeverMsg(MakeEnvelope(login));
        const List<Ptr<ItemVO>> real = ItemConfProxy::GetInstance()->GetSortedList().Where(
            [](const Ptr<ItemVO>& item) { return item->ShowType == ItemVO::kShownInBag && !item->IsChest(); });
        for (int i = 0; i < kKinds; ++i) {
            const auto copy = New<ItemVO>(*real[i % real.Count()]);
            copy->ID = 100'000 + i;
            m_Items.Add(copy);
            ItemService::GetInstance()->GetUserPackDBItemList().Add(Share(DBItemInfo{.item_id = copy->ID, .item_num = 3}));
        }
    }

    ~FullBag() {
        m_Engine.reset();
        Singletons::ResetAll();
    }

    Ref<BuyItemView> Open() {
        const auto view = Instantiate<BuyItemView>(BuyItemView::kTemplate);
        const auto list = view->GetNode()->GetComponentInChildren<SimpleVList>();
        list->SetDataProvider(m_Items);
        while (!list->hasDoneRefresh() || list->getRenderNum() < kKinds) m_Engine->Step();
        m_Engine->Step();
        return view;
    }

    void Step() { m_Engine->Step(); }

private:
    std::optional<Engine> m_Engine{std::in_place};
    List<Ptr<ItemVO>> m_Items;
};

void OpenTheBag(benchmark::State& state) {
    FullBag bag;
    for (auto _ : state) {
        const Ref<BuyItemView> view = bag.Open();
        state.PauseTiming();
        view->Destroy();
        bag.Step();
        state.ResumeTiming();
    }
}

void ScrollTheBag(benchmark::State& state) {
    FullBag bag;
    const Ref<BuyItemView> view = bag.Open();
    const auto scroll = view->GetNode()->GetComponentInChildren<ScrollView>();
    float at = 1;
    for (auto _ : state) {
        at = at <= 0 ? 1 : at - 0.002f;
        scroll->SetVerticalPosition(at);
        bag.Step();
    }
}

BENCHMARK(OpenTheBag)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollTheBag)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zen
