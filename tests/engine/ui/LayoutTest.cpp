/*
 * Checks the rectangles that rows, columns, grids, fitters and size caps give to nodes described
 * in markup. Show runs a first frame, so initial results are read directly; after a change a test
 * calls Layout::Flush or steps the engine before it reads again. The screen is 1280 by 720 with y
 * growing upwards, so a node at the top edge has y = 720 less its height. The expected numbers
 * follow from padding, spacing, margins and shares.
 */
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/SizeFitter.h"

namespace zen {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, ARowSharesWhatFixedChildrenLeave) {
    Show(R"(<Node name="Row" anchor="bottom-left" size="500 60"><RowLayout padding="10" spacing="20"/>
              <Node name="Own" size="100 20"/>
              <Node name="Off" size="100 20" active="false"/>
              <Node name="Free" size="30 30"><LayoutItem ignored="true"/></Node>
              <Node name="One" size="999 40"><LayoutItem grow="1"/></Node>
              <Node name="Two" size="0 40"><LayoutItem width="40" grow="2"/></Node>
            </Node>)");
    // Padding and two gaps leave 500 - 20 - 40 = 440; the inactive and the ignored node take
    // neither room nor a gap. Own keeps 100 and Two starts from 40, so 300 is shared 1 to 2: One
    // gets 100 and Two 40 + 200. One's size of 999 doesn't count, as its item names no width.
    EXPECT_EQ(ScreenRect("Row/Own"), (Rect{10, 20, 100, 20}));
    EXPECT_EQ(ScreenRect("Row/One"), (Rect{130, 10, 100, 40}));
    EXPECT_EQ(ScreenRect("Row/Two"), (Rect{250, 10, 240, 40}));
    // The ignored node stays where its own anchors put it, in the middle.
    EXPECT_EQ(Middle("Row/Free"), Middle("Row"));

    At("Row/Own")->Destroy();
    At("Row/Two")->SetAsFirstSibling();
    Layout::Flush();
    // Two children and one gap leave 460. Less Two's 40, 420 is shared 1 to 2, so Two gets 40 +
    // 280 and, now first, starts at the padding.
    EXPECT_EQ(ScreenRect("Row/Two"), (Rect{10, 10, 320, 40}));
}

TEST_F(LayoutTest, WidthsFlowDownAndHeightsUpInOnePass) {
    Show(R"(<Node name="List" size="300 0"><ColumnLayout spacing="4"/><SizeFitter fit="height"/>
              <Node name="Row"><ColumnLayout padding="5"/><SizeFitter fit="height"/>
                <Node name="Text"><Label size="16" text="one"/><SizeFitter fit="height"/></Node>
              </Node>
              <Node name="Last" size="0 30"><LayoutItem/></Node>
            </Node>)");
    // The width comes down from the list: 300 less twice the padding of 5. The height goes back
    // up: a line of 20 makes the row 30, and with the gap of 4 and Last's 30 the list is 64.
    EXPECT_EQ(At("List/Row/Text")->Size(), Vec2(290, 20));
    EXPECT_EQ(At("List")->Size().y, 64);

    // The text now wraps into two lines, so the row is 50; with the gap and Last's new 50 that
    // makes 104. Both changes are settled by one flush.
    At<Label>("List/Row/Text")->SetText("Antidisestablishmentarian antidisestablishmentarian");
    At<LayoutItem>("List/Last")->SetPreferredHeight(50);
    Layout::Flush();
    EXPECT_EQ(At("List")->Size().y, 104);

    // At 900 the text fits on one line again: 30 + 4 + 50.
    At("List")->SetWidth(900);
    Layout::Flush();
    EXPECT_EQ(At("List")->Size().y, 84);

    // Moving a node changes no size, so no layout rule may run for it, not even over several
    // frames.
    const uint64_t rules = Layout::RulesRun();
    At("List")->SetAnchoredPosition({3, 3});
    Wait(0.1);
    EXPECT_EQ(Layout::RulesRun(), rules);
}

TEST_F(LayoutTest, AFittedParentShrinksAgainWithItsStretchedChild) {
    Show(R"(<Node name="Box"><ColumnLayout/><SizeFitter/>
              <Node name="Text"><Label text="A rather long line"/><SizeFitter/></Node>
            </Node>)");
    // The child's width depends on the box and the box's on the child. The old width must not hold
    // the box open once the text is short.
    const float wide = At("Box")->Size().x;
    At<Label>("Box/Text")->SetText("Short");
    Layout::Flush();
    EXPECT_LT(At("Box")->Size().x, wide / 2);
    EXPECT_EQ(At("Box")->Size(), At("Box/Text")->Size());
}

TEST_F(LayoutTest, GridsWrapShareTheirWidthOrRunInColumns) {
    struct Case {
        std::string fields;
        Rect fourthCell;
        float height;
    };
    // Five cells each, in a grid 320 wide at the top of the screen. The first fits three columns,
    // 3 * 100 + 2 * 10, so the fourth cell starts row two. The second has a cell width of 0 and
    // splits the width, (320 - 10) / 2 = 155, over three rows. The third fills downwards two by
    // two, so the fourth cell ends column two.
    const Case cases[] = {
        {R"(cell="100 50")", {0, 610, 100, 50}, 110},
        {R"(cell="0 50" columns="2")", {165, 610, 155, 50}, 170},
        {R"(cell="100 50" rows="2")", {110, 610, 100, 50}, 110},
    };
    for (const Case& each : cases) {
        Show(R"(<Node name="Grid" anchor="top-left" size="320 0"><GridLayout spacing="10" )" + each.fields +
             R"(/><SizeFitter fit="height"/><Node/><Node/><Node/><Node name="Fourth"/><Node/></Node>)");
        EXPECT_EQ(ScreenRect("Grid/Fourth"), each.fourthCell) << each.fields;
        EXPECT_EQ(At("Grid")->Size().y, each.height) << each.fields;
    }
}

TEST_F(LayoutTest, AGridOfSetColumnsCentresAShortRow) {
    Show(R"(<Node name="Grid" anchor="top-left" size="320 100"><GridLayout cell="100 50" columns="4" spacing="10"
              align="top"/><Node name="One"/><Node name="Two"/></Node>)");
    // Two cells and a gap take 210 of the 320, so the row starts at 55. A lone cell starts at 110.
    EXPECT_EQ(ScreenRect("Grid/One"), (Rect{55, 670, 100, 50}));
    EXPECT_EQ(ScreenRect("Grid/Two"), (Rect{165, 670, 100, 50}));
    At("Grid")->Child(1)->Destroy();
    Layout::Flush();
    EXPECT_EQ(ScreenRect("Grid/One"), (Rect{110, 670, 100, 50}));
}

TEST_F(LayoutTest, AnAspectFitterFollowsTheScreen) {
    Show(R"(<Node name="Art"><AspectFitter mode="cover" ratio="2"/></Node>)");
    // Covering 1280 by 720 at a ratio of 2 goes by the height, as 1280 / 2 = 640 would leave a
    // strip uncovered.
    EXPECT_EQ(At("Art")->Size(), Vec2(1440, 720));
    // The canvas keeps its width of 1280 units, a scale of 0.8, so 768 becomes 960 units high and
    // the cover 1920 wide.
    m_Engine.Resize(1024, 768);
    m_Engine.Step();
    EXPECT_EQ(At("Art")->Size(), Vec2(1920, 960));
}

TEST_F(LayoutTest, AnAspectFitterKeepsItsMarginsAndStaysCentred) {
    Show(R"(<Node name="Page" anchor="bottom-left" size="1000 300">
              <Node name="Art" anchor="stretch" margin="10 20 30 40"><AspectFitter mode="inside" ratio="2"/></Node>
            </Node>)");
    // Margins are left, top, right, bottom, which leaves 960 by 240 starting at (10, 40). The
    // largest 2 to 1 shape inside is 480 by 240, centred at 10 + 240.
    EXPECT_EQ(ScreenRect("Page/Art"), (Rect{250, 40, 480, 240}));
    At("Page")->SetSize({400, 300});
    Layout::Flush();
    // Now the room is 360 by 240 and the width decides: 360 by 180, raised by 30 to stay centred.
    EXPECT_EQ(ScreenRect("Page/Art"), (Rect{10, 70, 360, 180}));
    At<AspectFitter>("Page/Art")->SetMode(AspectFitter::Mode::Cover);
    Layout::Flush();
    // Covering the same room takes 480 by 240, which sticks out by 60 on each side.
    EXPECT_EQ(ScreenRect("Page/Art"), (Rect{-50, 40, 480, 240}));
}

TEST_F(LayoutTest, ASizeCapHoldsAStretchedNodeToItsLargestSizeInTheMiddleOfItsRoom) {
    Show(R"(<Node name="Page" anchor="bottom-left" size="1000 300">
              <Node name="Rows" anchor="stretch" margin="100 20 20 20"><SizeCap max="400 0"/></Node>
            </Node>)");
    // A maximum of 0 sets no limit on that axis. The 480 left over is split, so the node starts at
    // 100 + 240.
    EXPECT_EQ(ScreenRect("Page/Rows"), (Rect{340, 20, 400, 260})); // room 880 wide from 100, height left alone
    At("Page")->SetSize({420, 300});
    Layout::Flush();
    EXPECT_EQ(ScreenRect("Page/Rows"), (Rect{100, 20, 300, 260})); // narrower than the cap: the whole room

    // With room to spare, the node lies exactly where its margins put it, as one without a cap does.
    Show(R"(<Node name="Page" anchor="bottom-left" size="421.7 300">
              <Node name="Rows" anchor="stretch" margin="100.3 20 20.7 20"><SizeCap max="400 0"/></Node>
              <Node name="Plain" anchor="stretch" margin="100.3 20 20.7 20"/>
            </Node>)");
    // Fractional margins would expose a cap that computes the place anew with slightly different
    // rounding.
    EXPECT_EQ(ScreenRect("Page/Rows"), ScreenRect("Page/Plain"));

    Show(R"(<Node name="Tabs" anchor="stretch-top" pos="0 -10" size="-200 40"><SizeCap max="600 600"/></Node>)");
    EXPECT_EQ(ScreenRect("Tabs"), (Rect{340, 670, 600, 40})); // only the stretched axis is held
}

TEST_F(LayoutTest, ACapThatFitsAScrollLetsTheListTakeWhatAHigherScreenHasForItsRows) {
    // A window of 400 whose list, 40 less, holds rows 500 high, in a page 240 higher than the design.
    const auto show = [this](std::string_view pageHeight, std::string_view list) {
        Show(fmt::format(R"(<Node name="Page" anchor="bottom-left" size="1000 {}">
              <Node name="Window" anchor="stretch-y" margin="0 64" size="600 400"><SizeCap max="600 400" fitsScroll="true"/>
                <Node name="Scroll" {}><ScrollView content="Viewport/Content"/>
                  <Node name="Viewport" anchor="stretch"><Node name="Content" anchor="stretch-top" size="0 500"/></Node>
                </Node>
              </Node>
            </Node>)",
                         pageHeight, list));
        // The list shows 40 less than the window, so 500 of rows need 540. The window may grow by
        // that much only as far as the page is higher than 720: by 240, 0 or 80 in the cases
        // below.
        return At("Page/Window")->Size().y;
    };
    EXPECT_EQ(show("960", R"(anchor="stretch" margin="0 20")"), 540); // every row shows
    EXPECT_EQ(show("720", R"(anchor="stretch" margin="0 20")"), 400); // the design's screen keeps the design
    EXPECT_EQ(show("800", R"(anchor="stretch" margin="0 20")"), 480); // no more than the screen has over it
    EXPECT_EQ(show("960", R"(anchor="top" size="600 300")"), 400);    // a list that does not stretch gains nothing

    // Rows that go make the window give the height back.
    show("960", R"(anchor="stretch" margin="0 20")");
    // The window had grown to 540 for these rows. With 100 left it must return to the cap of 400,
    // though not below it, as no least height is given.
    At("Page/Window/Scroll/Viewport/Content")->SetSize({0, 100});
    m_Engine.Step();
    Layout::Flush();
    EXPECT_EQ(At("Page/Window")->Size().y, 400);
}

TEST_F(LayoutTest, ACapWithALeastHeightGivesUpWhatItsListsLeaveEmpty) {
    // Two lists side by side, 40 less than the window: the longer one decides.
    Show(R"(<Node name="Page" anchor="bottom-left" size="1000 720">
              <Node name="Window" anchor="stretch-y" margin="0 64" size="600 400">
                <SizeCap max="600 400" fitsScroll="true" least="200"/>
                <Node name="Left" anchor="0 0 0.5 1" margin="0 20"><ScrollView content="Viewport/Content"/>
                  <Node name="Viewport" anchor="stretch"><Node name="Content" anchor="stretch-top" size="0 150"/></Node>
                </Node>
                <Node name="Right" anchor="0.5 0 1 1" margin="0 20"><ScrollView content="Viewport/Content"/>
                  <Node name="Viewport" anchor="stretch"><Node name="Content" anchor="stretch-top" size="0 60"/></Node>
                </Node>
              </Node>
            </Node>)");
    // The longer list needs 150 + 40 = 190, which is under the least of 200.
    EXPECT_EQ(At("Page/Window")->Size().y, 200) << "no lower than the least";
    At("Page/Window/Left/Viewport/Content")->SetSize({0, 250});
    m_Engine.Step();
    Layout::Flush();
    // 250 + 40 = 290 lies between the least and the cap, so it is used as it is. The shorter list
    // on the right has no say.
    EXPECT_EQ(At("Page/Window")->Size().y, 290);
    EXPECT_EQ(Middle("Page/Window").y, 360) << "it stays in the middle of its room";
    // 940 would be needed, but a page of 720 has no extra height to give.
    At("Page/Window/Left/Viewport/Content")->SetSize({0, 900});
    m_Engine.Step();
    Layout::Flush();
    EXPECT_EQ(At("Page/Window")->Size().y, 400) << "no higher than the largest on the design's screen";
}

} // namespace
} // namespace zen
