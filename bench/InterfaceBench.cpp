// A list of 500 rows with 8 widgets each, from the template to the triangles. The driver's work is not measured.
#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

#include <benchmark/benchmark.h>

namespace zen {
namespace {

// With 72 units a row and 8 between rows, the content grows to 500 * 72 + 499 * 8 = 39,992 units.
constexpr int kRows = 500;
constexpr const char* kView = R"(
    <Node><Canvas/><ScrollView content="Content"/><Mask/>
      <Node name="Content" anchor="stretch-top"><ColumnLayout spacing="8"/><SizeFitter fit="height"/></Node>
    </Node>)";
// The padding of 8 above and below leaves 72 - 16 = 56 units, just the slot's height. "Name" is
// looked up by Fill and ChangeOneText, so it must keep that name.
constexpr const char* kRow = R"(
    <Node size="0 72"><Image picture="skin/row"/><RowLayout padding="8" spacing="8"/>
      <Node size="56 56"><Image picture="skin/slot"/>
        <Node anchor="stretch" margin="8"><Image picture="glyph/rocket"/></Node>
      </Node>
      <Node name="Name" size="0 28"><Label text="Heavy Cruiser"/><SizeFitter fit="width"/></Node>
      <Node size="0 28"><Label text="Armoured, slow and well armed" size="15"/><LayoutItem grow="1"/></Node>
      <Node size="120 28"><Label text="12,500" font="display"/></Node>
      <Node size="140 48"><Image picture="skin/button_primary"/><Button/>
        <Node anchor="stretch"><Label text="Build" align="center"/></Node>
      </Node>
    </Node>)";

// The engine is declared first, so it exists before the templates and nodes and is destroyed after
// them.
struct LongList {
    // Overwrites root without destroying the old tree, so a caller that fills again must destroy
    // that first. The closing Frame makes layout and triangles part of what a fill costs.
    void Fill() {
        root = view.Instantiate();
        content = root->Child(0);
        for (int i = 0; i < kRows; ++i) {
            row.Instantiate(content)->Find("Name")->GetComponent<Label>()->SetText(fmt::format("Cruiser {}", i));
        }
        Frame();
    }
    // Passes on what Build returns, which Unchanged adds up as its count of builds.
    bool Frame() {
        engine.Step();
        return root->GetComponent<Canvas>()->Build();
    }

    Engine engine;
    Template view{"View", kView};
    Template row{"Row", kRow};
    Ref<Node> root;
    Ref<Node> content;
};

void BuildAndLayOut(benchmark::State& state) {
    LongList list;
    list.Fill();
    for (auto _ : state) {
        // Destroying the old list and the step after it stay off the clock, so only Fill is timed.
        state.PauseTiming();
        list.root->Destroy();
        list.engine.Step();
        state.ResumeTiming();
        list.Fill();
    }
}

void ChangeOneText(benchmark::State& state) {
    LongList list;
    list.Fill();
    const Ref<Label> label = list.content->Child(3)->Find("Name")->GetComponent<Label>();
    int count = 0;
    for (auto _ : state) {
        // Adding 997 gives a text unlike the last each time: 997, 1994, 2991. As the name's node
        // is fitted to its width, a longer number can also shift its neighbours in the row.
        label->SetText(std::to_string(count += 997));
        list.Frame();
    }
}

void Scroll(benchmark::State& state) {
    LongList list;
    list.Fill();
    const Ref<ScrollView> view = list.root->GetComponent<ScrollView>();
    for (auto _ : state) {
        // Moves a thousandth of the range each frame, so a pass from end to end takes about 1000
        // frames.
        view->SetVerticalPosition(Repeat(view->VerticalPosition() + 0.001f, 1));
        list.Frame();
    }
    state.counters["draw calls"] = double(list.root->GetComponent<Canvas>()->DrawCallCount());
    state.counters["vertices"] = double(list.root->GetComponent<Canvas>()->VertexCount());
}

void Unchanged(benchmark::State& state) {
    LongList list;
    list.Fill();
    // One more frame after the fill, so that work left over from it is not counted below.
    list.Frame();
    const uint64_t rules = Layout::RulesRun();
    int64_t allocations = 0;
    int builds = 0;
    for (auto _ : state) {
        const int64_t before = bench::Allocations();
        builds += list.Frame();
        allocations += bench::Allocations() - before;
    }
    // These three are totals over all iterations, not averages per frame; the rules are the growth
    // of a running count.
    state.counters["allocations"] = double(allocations);
    state.counters["builds"] = builds;
    state.counters["layout rules"] = double(Layout::RulesRun() - rules);
}

BENCHMARK(BuildAndLayOut)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeOneText)->Unit(benchmark::kMillisecond);
BENCHMARK(Scroll)->Unit(benchmark::kMillisecond);
BENCHMARK(Unchanged)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zen
