/*
 * Times event dispatch to ten listeners, the parsing of a wide table, and lookups of a row and of
 * a text by key. The XML is made in memory, its size set by g_Rows, which the table and text
 * benchmarks take from their argument. The dispatcher and the table are singletons, so the
 * benchmarks that use them end with a reset and the next run starts afresh.
 */
#include "core/LangTable.h"
#include "core/TConfProxy.h"
#include "core/TEventDispatcher.h"

#include <benchmark/benchmark.h>

namespace zen {
namespace {

constexpr int kColumns = 20;
int g_Rows = 0;

struct Radio : TEventDispatcher<Radio> {};

struct Ear : Object {
    int heard = 0;

    void Hear(const TEvent&) { ++heard; }
};

struct WideVO : TDataVO {
    std::array<int, kColumns> cells{};
};

/// g_Rows rows of kColumns numbers.
class WideTable : public TConfProxy<WideTable, WideVO> {
public:
    WideTable() : TConfProxy({"wide_c", "Wide_Tab", "Wide"}) {
        for (int column = 0; column < kColumns; ++column) m_Columns.Add(fmt::format("wide_column_{}", column));
        m_Text = "<Wide_Tab>";
        for (int id = 0; id < g_Rows; ++id) {
            m_Text += "<Wide>";
            // Every cell of a row holds the row's number: row 7 has
            // <wide_column_3>7</wide_column_3>.
            for (const std::string& column : m_Columns) m_Text += fmt::format("<{0}>{1}</{0}>", column, id);
            m_Text += "</Wide>";
        }
        m_Text += "</Wide_Tab>";
    }

private:
    std::string LoadText() const override { return m_Text; }

    Ptr<WideVO> OnParserNode(const ConfRow& row) override {
        const auto wide = New<WideVO>();
        for (int column = 0; column < kColumns; ++column) wide->cells[column] = row.Int(m_Columns[column]);
        // The first cell is the row's number, so IDs run from 0 to g_Rows - 1 without gaps.
        wide->ID = wide->cells[0];
        return wide;
    }

    List<std::string> m_Columns;
    std::string m_Text;
};

void DispatchToTenHandlers(benchmark::State& state) {
    static constexpr EventName kEvent = "ON_RESOURCE_CHANGE";
    for (int i = 0; i < 10; ++i) Radio::GetInstance()->AddEventListener(kEvent, {New<Ear>(), &Ear::Hear});
    for (auto _ : state) Radio::GetInstance()->DispatchEvent(kEvent, 1);
    Singletons::ResetAll();
}
BENCHMARK(DispatchToTenHandlers);

void ParseTable(benchmark::State& state) {
    // Set before GetInstance, since the constructor sizes its text by g_Rows.
    g_Rows = state.range(0);
    const Ptr<WideTable> table = WideTable::GetInstance();
    for (auto _ : state) table->ParseConfig();
    Singletons::ResetAll();
}
BENCHMARK(ParseTable)->Arg(10'000)->Unit(benchmark::kMillisecond);

void LookUpRow(benchmark::State& state) {
    g_Rows = state.range(0);
    WideTable::GetInstance()->ParseConfig();
    int id = 0;
    // The remainder keeps each ID within the table: with 100 rows, 99 is followed by 0.
    for (auto _ : state) benchmark::DoNotOptimize(WideTable::GetInstance()->GetDataVOByID(id++ % g_Rows));
    Singletons::ResetAll();
}
BENCHMARK(LookUpRow)->Arg(100)->Arg(10'000);

void LookUpText(benchmark::State& state) {
    g_Rows = state.range(0);
    LangTable texts([]() -> std::optional<std::string> {
        std::string xml = "<lang_Tab>";
        for (int i = 0; i < g_Rows; ++i) xml += fmt::format("<lang><id>com@{0}</id><str>Text {0}</str></lang>", i);
        return xml + "</lang_Tab>";
    });
    // Loaded ahead of the loop, so that the lookups alone are timed.
    texts.EnsureLoaded();
    // Key 42 exists at both sizes, as the smaller has 0 to 99.
    for (auto _ : state) benchmark::DoNotOptimize(texts.Find("com@42"));
}
BENCHMARK(LookUpText)->Arg(100)->Arg(10'000);

} // namespace
} // namespace zen
