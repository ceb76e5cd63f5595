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
#include "sandbox/Features.h"
#include "startup/ABLoader.h"
#include "startup/GameConfig.h"
#include "ui/list/SimpleVList.h"

#include <benchmark/benchmark.h>

namespace zen {
namespace {

constexpr int kKinds = 500;
constexpr int kMostFrames = 10;

/// A logged-in player whose bag holds kKinds kinds, each a copy of a real item under an id of its own.
class FullBag {
public:
    FullBag() {
        RegisterFeatures();
        ABLoader::UsePackedBundles();
        Log::SetThreshold(Log::Level::Error);
        sandbox::World world([] { return 1'800'000'000; }, sandbox::AddAllFeatures);
        int uin = 0;
        world.Handle(MakeEnvelope(CmdReqLogin{.user_name = "bench"}), uin);
        const sandbox::Player player(world, uin);
        const Ptr<CmdRspLogin> reply = Clone(player.Login());
        reply->svr_time = player.Now();
        reply->client_version = GameConfig::AppVer;
        reply->res_version = GameConfig::SourceVer;
        LoginService::GetInstance()->OnSeverMsg(MakeEnvelope(reply));
        const List<Ptr<ItemVO>> real = ItemConfProxy::GetInstance()->GetSortedList().Where(
            [](const Ptr<ItemVO>& item) { return item->ShowType == ItemVO::kShownInBag && !item->IsChest(); });
        for (int i = 0; i < kKinds; ++i) {
            const auto copy = New<ItemVO>(*real[i % real.Count()]);
            copy->ID = 100'000 + i;
            m_Items.Add(copy);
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
        list->SetDataProvider(m_Items);
        for (int frame = 0; frame < kMostFrames && (!list->hasDoneRefresh() || list->getRenderNum() < kKinds);
             ++frame) {
            Step();
        }
        if (list->getRenderNum() < kKinds) Fail("the bag shows {} rows of {}", list->getRenderNum(), kKinds);
        Step();
        return view;
    }

    /// A frame, with the interface laid out and made into triangles as for drawing.
    void Step() {
        m_Engine->Step();
        for (Canvas* canvas : Canvas::InDrawOrder()) canvas->Build();
    }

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
