/*
 * Builds node trees from markup held in strings and checks what comes out: fields, links between
 * nodes, handlers, includes, copies and errors. The small components say through Describe which
 * attributes markup may set, and the fixture registers them before each test. Make reads a text as
 * "ui/Deck", looks up what it includes in the fixture's map of files and instantiates the result.
 * The check for unset links stops at the compiled draft instead, and reports what Make lets pass.
 */
#include "base/OrderedMap.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Lever : Component {
    enum class Side { Left, TopRight };

    static void Describe(Type<Lever>& type) {
        type.Field("side", &Lever::side).Field("tint", &Lever::tint).Field("onPull", &Lever::onPull);
        // Set through a function, so that a bad value can be refused: 3 is stored, while -1
        // throws, and the message arrives with its place and field in front, "ui/Deck:2: limit:
        // too low".
        type.Field("limit", [](Lever& self, int limit) { self.limit = limit >= 0 ? limit : throw Error("too low"); });
    }

    Side side = Side::Left;
    Color tint;
    int limit = 0;
    Multicast<void(int)> onPull;
};

struct Console : Component {
    static void Describe(Type<Console>& type) { type.Field("steps", &Console::steps).Handler("Note", &Console::Note); }
    void Note(int number) { steps.Add(number); }

    List<int> steps;
};

struct Bridge : Console {
    static void Describe(Type<Bridge>& type) { type.Field("main", &Bridge::main).Field("all", &Bridge::all); }

    Ref<Lever> main;
    List<Ref<Node>> all;
};

/// Its glass may be missing; the links of its base are required of it too.
struct Gauge : Bridge {
    static void Describe(Type<Gauge>& type) { type.Field("glass", &Gauge::glass).Optional({"glass"}); }

    Ref<Node> glass;
};

// Marks a colour as Optional, which only a link may be. The fixture registers this type for every
// test, so the error has to wait until the fields are asked for.
struct Careless : Component {
    static void Describe(Type<Careless>& type) { type.Field("tint", &Careless::tint).Optional({"tint"}); }

    Color tint;
};

struct TemplateTest : testing::Test {
    TemplateTest() { RegisterComponents<Lever, Console, Bridge, Gauge, Careless>(); }

    Ref<Node> Make(const std::string& text) {
        const auto read = [this](std::string_view path) {
            // A path that is not in the map gives nullopt, not an empty text. The map is read at
            // each call, so a test may add files before it calls Make.
            const std::string* found = files.Find(std::string(path));
            return found ? std::optional(*found) : std::nullopt;
        };
        return Template("ui/Deck", text, read).Instantiate();
    }

    OrderedMap<std::string, std::string> files{
        {"kit/Lever", R"x(<Node size="40 20"><Param name="pull"/><Param name="tint" default="#f00"/><Param name="knob"/>
            <Lever tint="$(tint)" onPull="$(pull)" limit="3"/>
            <Node name="Knob" if="$(knob)"/><Node name="Base"><Node name="Body" slot="true"/></Node></Node>)x"},
        {"kit/BigLever", R"(<kit.Lever size="80 40" knob="true"/>)"},
        {"kit/Loop", "<Node>\n<kit.Loop/></Node>"},
        {"kit/Gauge",
         "<Node><Param name='main'/>\n<Gauge main='$(main)' all='Dial'/><Node name='Dial'><Lever/></Node></Node>"}};
    Stage stage;
};

const std::string kBridge = R"x(<Node size="200 100">
    <Bridge steps="1 | 2" main="B" all="Row/*"/>
    <Node name="Row" anchor="stretch-top" size="0 30" margin="10 0">
      <kit.Lever name="A" pull="Note(7); B:SetActive(false)"/>
      <kit.Lever name="B" pull="Note" tint="white/0.5" knob="true">
        <Lever side="top-right"/><Node name="Extra"/><Edit path="Knob" pos="1 2"/>
      </kit.Lever>
    </Node></Node>)x";

TEST_F(TemplateTest, BuildsFieldsLinksHandlersAndIncludes) {
    const auto root = Make(kBridge);
    const auto bridge = root->GetComponent<Bridge>();
    EXPECT_EQ(root->Name(), "Deck(Clone)");
    // Row runs along the top of a parent 200 wide, with a margin of 10 at either side: 200 - 10 -
    // 10 = 180.
    EXPECT_EQ(root->Find("Row")->Size(), Vec2(180, 30));
    EXPECT_THAT(bridge->all.Map([](const auto& node) { return node->Name(); }), ElementsAre("A", "B"));
    EXPECT_EQ(bridge->main->side, Lever::Side::TopRight);
    EXPECT_EQ(bridge->main->tint, Color::White().WithAlpha(0.5f));
    EXPECT_EQ(root->Find("Row/B/Knob")->AnchoredPosition(), Vec2(1, 2));
    EXPECT_TRUE(root->Find("Row/B/Base/Body/Extra"));
    EXPECT_FALSE(root->Find("Row/A/Knob"));

    // B's handler is named bare, so Note gets the 5 passed here. A's brings its own argument, so
    // it adds 7 and then switches B off. With the 1 and 2 from the markup that makes 1, 2, 5, 7.
    bridge->main->onPull(5);
    root->GetComponentInChildren<Lever>()->onPull(5);
    EXPECT_THAT(bridge->steps, ElementsAre(1, 2, 5, 7));
    EXPECT_FALSE(bridge->main->GetNode()->ActiveSelf());
    EXPECT_TRUE(Make("<kit.BigLever><Node name='X'/></kit.BigLever>")->Find("Base/Body/X"));
}

TEST_F(TemplateTest, MarginsMoveANodeInFromTheEdgeItRunsAlong) {
    const auto root = Make(R"(<Node size="200 100">
        <Node name="Top" anchor="stretch-top" size="0 20" margin="10 8 30 40"/>
        <Node name="Left" anchor="stretch-left" pos="2 0" size="50 0" margin="16 4"/>
        <Node name="Corner" anchor="top-left" size="20 20" margin="16"/></Node>)");
    // Margins go left, top, right, bottom. The upper edge lies 8 below the parent's and the lower
    // one a height further, -8 - 20 = -28. The bottom margin of 40 plays no part.
    EXPECT_EQ(root->Find("Top")->OffsetMin(), Vec2(10, -28));
    EXPECT_EQ(root->Find("Top")->OffsetMax(), Vec2(-30, -8));
    // Across the edge, pos and margin add up, 2 + 16 = 18; along it the margin is taken off twice,
    // 100 - 4 - 4 = 92.
    EXPECT_EQ(root->Find("Left")->OffsetMin(), Vec2(18, 4));
    EXPECT_EQ(root->Find("Left")->Size(), Vec2(50, 92));
    EXPECT_EQ(root->Find("Corner")->AnchoredPosition(), Vec2());
}

TEST_F(TemplateTest, AnIncludeBuildsOnWhatItsOwnRootIncludes) {
    files.Set("kit/Console", R"(<kit.BigLever><Console steps="1"/></kit.BigLever>)");
    const auto root = Make(R"(<Node size="200 100">
        <kit.Console anchor="stretch-top" tint="white" knob="false"><Bridge main="."/></kit.Console></Node>)");
    const auto console = root->Find("Console");
    EXPECT_EQ(console->Size(), Vec2(200, 40));
    EXPECT_FALSE(console->Find("Knob"));
    // Bridge derives from Console, so it takes the place of the Console in the include and keeps
    // the steps set there.
    EXPECT_EQ(console->GetComponents<Console>().Count(), 1);
    EXPECT_EQ(console->GetComponent<Bridge>()->main->tint, Color::White());
    EXPECT_THAT(console->GetComponent<Bridge>()->steps, ElementsAre(1));
}

TEST_F(TemplateTest, ACopyLinksToItsOwnParts) {
    const auto original = Make(kBridge)->GetComponent<Bridge>();
    original->steps = {9};
    const auto copy = original->GetNode()->Clone()->GetComponent<Bridge>();
    EXPECT_EQ(copy->main->GetNode()->Path(), "Deck(Clone)(Clone)/Row/B");
    EXPECT_EQ(copy->main->limit, 3);
    // The copied lever must call the copy's own Note: the 4 lands behind the copied 9, and the
    // original still holds 9 alone.
    copy->main->onPull(4);
    EXPECT_THAT(copy->steps, ElementsAre(9, 4));
    EXPECT_THAT(original->steps, ElementsAre(9));
}

TEST_F(TemplateTest, AFaultIsOneErrorWithItsPlaceAndBuildsNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Wheel/>", "ui/Deck:2: Wheel: no such component"},
        {"<Lever size='1'/>", "ui/Deck:2: size: Lever has no such field"},
        {"<Lever onPull='Jump'/>", "ui/Deck:2: onPull: no component here or above has a handler Jump"},
        {"<Lever limit='1x'/>", "ui/Deck:2: limit: \"1x\" is no whole number"},
        {"<Lever limit='-1'/>", "ui/Deck:2: limit: too low"},
        {"<Lever side='up'/>", "none of Left, TopRight"},
        {"<Bridge main='Nowhere'/>", "ui/Deck:2: main: there is no node"},
        {"<kit.Lever colour='red'/>", "ui/Deck:2: colour: no such attribute"},
        {"<kit.Loop/>", "kit/Loop:2: kit.Loop: \"kit/Loop\" includes itself"},
        {"<Node", "ui/Deck:2: "},
    };
    for (const auto& [body, message] : cases) {
        const std::string text = fmt::format("<Node><Node name='Fine'/>\n{}</Node>", body);
        EXPECT_THAT([&] { Make(text); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
    }
    EXPECT_TRUE(Scene::Roots().Empty());
}

TEST_F(TemplateTest, TheCheckNamesEveryRequiredLinkThatATemplateLeavesUnset) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"<Bridge main='A' all='A'/><kit.Lever name='A'/>", {}},
        {"<Gauge main='A' all='A'/><kit.Lever name='A'/>", {}},
        {"<Bridge all=''/>",
         {"ui/Deck:2: Bridge: main is not set, and the component needs it (bind it, or mark it Optional in Describe)",
          "ui/Deck:2: Bridge: all is not set, and the component needs it (bind it, or mark it Optional in Describe)"}},
        {"<Node name='Deep'><Gauge all='.'/></Node>", {"ui/Deck:2: Gauge: main is not set"}},
        {"<kit.Gauge main='Dial'/>", {}},
        {"<kit.Gauge/>", {"kit/Gauge:2: Gauge: main is not set"}},
        {"<kit.Gauge><Gauge main='Dial'/></kit.Gauge>", {}},
        {"<Lever/><Console/>", {}},
    };
    const auto read = [this](std::string_view path) {
        const std::string* found = files.Find(std::string(path));
        return found ? std::optional(*found) : std::nullopt;
    };
    for (const auto& [body, expected] : cases) {
        const std::string text = fmt::format("<Node><Node name='Fine'/>\n{}</Node>", body);
        const auto draft = detail::ReadDraft("ui/Deck", text, read);
        detail::Compile(*draft);
        const List<std::string> unset = detail::UnsetLinks(*draft);
        // A wrong count ends the test here, since the loop below could otherwise read past the end
        // of expected.
        ASSERT_EQ(unset.Count(), static_cast<int>(expected.size())) << body;
        for (int i = 0; i < unset.Count(); ++i) EXPECT_THAT(unset[i], HasSubstr(expected[i])) << body;
    }
    // A template may still leave them out where no check runs, as a test does.
    EXPECT_FALSE(Make("<Node><Bridge/></Node>")->GetComponent<Bridge>()->main);
}

TEST_F(TemplateTest, OnlyALinkOfItsOwnCanBeOptional) {
    EXPECT_THAT([] { TypeOf<Careless>().Fields(); },
                testing::ThrowsMessage<Error>(HasSubstr("Careless describes no link tint to make optional")));
}

} // namespace
} // namespace zen
