#include "engine/ui/Canvas.h"
#include "engine/render/Frame.h"
#include "engine/render/PictureRasteriser.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetPainter.h"

namespace zen {
namespace {

/// A square that counts its drawings and holds for scales within a quarter of the one it was last drawn at.
class CountedSquare : public Widget {
public:
    static void Describe(Type<CountedSquare>&) {}

    void Draw(WidgetPainter& painter) override {
        ++draws;
        painter.HoldsBetween(painter.PixelsPerUnit() / kSpan, painter.PixelsPerUnit() * kSpan);
        painter.AddRect({}, GetNode()->LocalRect(), {}, GetColor());
    }

    static constexpr float kSpan = 1.25f;
    int draws = 0;
};

/// Keeps the world positions of what a canvas draws.
class Corners final : public Painter {
public:
    explicit Corners(const Viewpoint& view) : m_View(view) {}

    const Viewpoint& View() const override { return m_View; }
    DrawList& Stream(Occlusion) override { return m_Stream; }
    void Draw(DrawList& list, const Mat4& localToWorld, Occlusion) override {
        for (const DrawList::Vertex& vertex : list.Vertices())
            points.push_back(TransformPoint(localToWorld, vertex.position));
    }
    void Draw(Mesh&, const Material&, const Mat4&) override {}
    void Cover() override {}

    std::vector<Vec3> points;

private:
    Viewpoint m_View;
    DrawList m_Stream;
};

/// Keeps the bytes of the lists that a canvas draws, their triangles and their calls.
class Lists final : public Painter {
public:
    explicit Lists(const Viewpoint& view) : m_View(view) {}

    const Viewpoint& View() const override { return m_View; }
    DrawList& Stream(Occlusion) override { return m_Stream; }
    void Draw(DrawList& list, const Mat4&, Occlusion) override {
        const auto bytes = std::as_bytes(list.Vertices());
        drawn.vertices.insert(drawn.vertices.end(), bytes.begin(), bytes.end());
        drawn.indices.insert(drawn.indices.end(), list.Indices().begin(), list.Indices().end());
        for (const DrawList::Batch& batch : list.Batches()) {
            drawn.calls.push_back({batch.picture.Get(), batch.glyphs.Get(), batch.firstIndex, batch.indexCount});
        }
    }
    void Draw(Mesh&, const Material&, const Mat4&) override {}
    void Cover() override {}

    struct Drawn {
        std::vector<std::byte> vertices;
        std::vector<uint32_t> indices;
        std::vector<std::tuple<const Texture*, const Texture*, uint32_t, uint32_t>> calls;
    } drawn;

private:
    Viewpoint m_View;
    DrawList m_Stream;
};

class CanvasTest : public InterfaceTest {
protected:
    static Ref<Camera> AddCamera(const std::string& place) {
        return Template("Eye", "<Node " + place + "><Camera/></Node>").Instantiate()->GetComponent<Camera>();
    }
    static std::string TopAt(Vec2 point) { return HitTest::Top(point) ? HitTest::Top(point)->Name() : ""; }
    /// What a canvas in the world draws, built for the camera put at `place`.
    static Lists::Drawn DrawnFrom(Canvas& canvas, Camera& camera, const Vec3& place) {
        camera.GetNode()->SetPosition(place);
        EXPECT_TRUE(canvas.Build(camera.View()));
        Lists lists(camera.View());
        canvas.Draw(lists);
        return lists.drawn;
    }
};

TEST_F(CanvasTest, TheDesignSizeFitsIntoAnyScreenWithOrWithoutACamera) {
    Show(R"(<Node name="Corner" anchor="top-right" size="100 50"><Image/></Node>)");
    const std::pair<Vec2, float> screens[] = {{{1024, 768}, 0.8f}, {{2560, 1080}, 1.5f}, {{3840, 2160}, 3}};
    for (const Ref<Camera>& camera : {Ref<Camera>(), AddCamera(R"(pos="5 60 -7" rot="30 45 0")")}) {
        At<Canvas>("")->SetCamera(camera);
        for (const auto& [screen, scale] : screens) {
            m_Engine.Resize(int(screen.x), int(screen.y));
            m_Engine.Step();
            EXPECT_LT(glm::distance(ScreenRect("Corner").Min(), screen - Vec2(100, 50) * scale), 0.1f);
            EXPECT_EQ(TopAt(screen - 3.f), "Corner");
        }
    }
}

// A canvas within another is part of it, and one taken out of it is drawn on its own, however it went: while it was on,
// or while a node above it was off.
TEST_F(CanvasTest, ACanvasTakenOutOfAnotherIsDrawnOnItsOwn) {
    Show(R"(<Node name="Holder"><Node name="Inner" size="10 10"><Canvas/><Image/></Node></Node>)");
    const Ref<Node> holder = At("Holder");
    const Ref<Canvas> inner = At<Canvas>("Holder/Inner");
    const Ref<Node> away = Template("Away", "<Node/>").Instantiate();
    const auto onItsOwn = [&] { return std::ranges::count(Canvas::InDrawOrder(), inner.Get()) == 1; };
    EXPECT_FALSE(onItsOwn());
    inner->GetNode()->SetParent(away);
    EXPECT_TRUE(onItsOwn());
    inner->GetNode()->SetParent(holder);
    EXPECT_FALSE(onItsOwn());
    holder->SetActive(false);
    holder->SetParent(away);
    holder->SetActive(true);
    EXPECT_TRUE(onItsOwn());
    holder->SetParent(At(""));
    EXPECT_FALSE(onItsOwn());
}

TEST_F(CanvasTest, HitsComeFrontToBackAndRespectMasksAndGroups) {
    Show(R"(<Node name="High" size="20 20"><Image/></Node>)", R"(order="5")");
    Show(R"(<Node name="Back" size="400 400"><Image/>
              <Node name="Lifted" size="10 10"><Canvas ownOrder="true" order="9"/><Image/></Node>
              <Node name="Mask" size="100 100"><Mask/><Node name="Wide" size="300 50"><Image/></Node></Node>
              <Node name="Ghost" size="400 400"><FadeGroup blocksPointer="false"/><Image/></Node>
              <Node name="Art" size="400 400"><Image hittable="false"/></Node>
            </Node>)");
    const auto names = [](const List<Ref<Node>>& nodes) { return nodes.Map([](auto& node) { return node->Name(); }); };
    EXPECT_EQ(names(HitTest::All({640, 360})), (List<std::string>{"Lifted", "High", "Wide", "Back"}));
    EXPECT_EQ(names(HitTest::Targets()), names(HitTest::All({640, 360})));
    EXPECT_EQ(TopAt({740, 360}), "Back");
    EXPECT_EQ(HitTest::VisibleRect(*At("Back/Mask/Wide")), (Rect{590, 335, 100, 50}));

    At("Back")->AddComponent<FadeGroup>()->SetAlpha(0);
    EXPECT_FALSE(HitTest::IsVisible(*At("Back/Lifted")));
    At<Canvas>("")->SetEnabled(false);
    EXPECT_EQ(names(HitTest::All({640, 360})), List<std::string>{"High"});
}

TEST_F(CanvasTest, ACanvasOfControlsOnlyLetsThePointerThroughItsPictures) {
    Show(R"(<Node name="Plate" size="400 400"><Image/>
              <Node name="Press" size="40 40"><Button/></Node>
            </Node>)",
         R"(controlsOnly="true")");
    EXPECT_EQ(TopAt({640, 360}), "Press");
    EXPECT_EQ(TopAt({740, 360}), "") << "the plate's picture lets the pointer through";
    At<Canvas>("")->SetControlsOnly(false);
    EXPECT_EQ(TopAt({740, 360}), "Plate");
}

TEST_F(CanvasTest, ATurnedPanelInTheWorldIsHitThroughTheCameraWithinItsMask) {
    const Ref<Camera> camera = AddCamera(R"(pos="-100 0 0" rot="0 90 0")");
    Show(
        R"(<Node name="Panel" rot="0 90 0" size="40 40"><Mask/><Node name="Wide" size="200 20"><Image/></Node></Node>)",
        R"(space="world")");
    EXPECT_EQ(TopAt(camera->WorldToScreenPoint({0, 5, 19})), "Wide");
    EXPECT_EQ(TopAt(camera->WorldToScreenPoint({0, 5, 21})), "");

    camera->GetNode()->SetPosition({100, 0, 0});
    EXPECT_EQ(TopAt({640, 360}), "");
    EXPECT_FALSE(HitTest::IsVisible(*At("Panel")));
}

TEST_F(CanvasTest, TheInterfaceCoversTheWorldWithItsControlsPanelsAndTextsButNotWithArtAlone) {
    Show(R"(<Node name="Label" pos="0 0 0" size="40 40"><Image/></Node>)", R"(space="world")");
    Show(R"(<Node name="Panel" anchor="top-left" pos="10 -10" size="100 50"><Image/></Node>
            <Node name="Press" anchor="bottom-left" pos="20 40" size="60 60"><Button/><Image hittable="false"/>
              <Node name="Caption" anchor="bottom" pos="0 -20" size="80 20"><Label/></Node>
            </Node>
            <Node name="Shade" anchor="stretch"><Image hittable="false"/></Node>
            <Node name="Glow" size="30 30"><Image additive="true"/></Node>
            <Node name="Gone" size="30 30"><FadeGroup alpha="0"/><Image/></Node>)");
    const auto cover = [] {
        const std::span<const Rect> rects = HitTest::InterfaceCover();
        return std::vector<Rect>(rects.begin(), rects.end());
    };
    const std::vector<Rect> expected{{10, 660, 100, 50}, {20, 40, 60, 60}, {10, 20, 80, 20}};
    EXPECT_EQ(cover(), expected);
    // Drawing finds the same, and the frame after it may take it from there.
    At<Canvas>("")->Build();
    At("Panel")->SetActive(false);
    m_Engine.Step();
    EXPECT_EQ(cover(), expected);

    // Later the cover follows the change, and a new screen, without drawing.
    m_Engine.Resize(2560, 1440);
    m_Engine.Step();
    EXPECT_EQ(cover(), (std::vector<Rect>{{40, 80, 120, 120}, {20, 40, 160, 40}}));
}

TEST_F(CanvasTest, TrianglesAreBuiltAnewOnlyAfterAChange) {
    Show(R"(<Node name="Box" size="50 50"><FadeGroup/><Image/></Node>)");
    const Ref<Canvas> canvas = At<Canvas>("");
    const Ptr<Material> material = New<Material>();
    const Action changes[] = {
        [&] {
            At("Box")->SetAnchoredPosition({1, 1});
        },
        [&] { At<Image>("Box")->SetColor(Color::Black()); },
        [&] { At<Image>("Box")->SetMaterial(material); },
        [&] { material->SetFloat("_Saturation", 0); },
        [&] { m_Engine.Resize(2560, 1440); },
        [&] { At<FadeGroup>("Box")->SetAlpha(0); },
    };
    canvas->Build();
    for (const Action& change : changes) {
        Wait(0.05);
        EXPECT_FALSE(canvas->Build());
        change();
        m_Engine.Step();
        EXPECT_TRUE(canvas->Build());
    }
    EXPECT_EQ(canvas->VertexCount(), 0u);
}

// An image that grows draws from the rendition it had until its own is made, and then the canvas draws again.
TEST_F(CanvasTest, AnImageThatStoodInForItsPictureIsDrawnAgainOnceItsRenditionIsMade) {
    Show(R"(<Node name="Box" size="50 50"><Image/></Node>)");
    const Ref<Image> image = At<Image>("Box");
    const Ptr<Picture> picture =
        Picture::Decode("disc", "<svg width='50' height='50'><circle cx='25' cy='25' r='20'/></svg>");
    image->SetPicture(picture);
    m_Engine.Step();
    const Ref<Canvas> canvas = At<Canvas>("");
    canvas->Build();
    PictureRasteriser& rasteriser = PictureRasteriser::Shared();
    rasteriser.Pause();
    const uint64_t standIns = Picture::StandIns();
    At("Box")->SetSize({150, 150});
    m_Engine.Step();
    EXPECT_TRUE(canvas->Build());
    EXPECT_EQ(Picture::StandIns(), standIns + 1);
    EXPECT_FALSE(canvas->Build());
    rasteriser.Drain();
    EXPECT_TRUE(canvas->Build());
    EXPECT_EQ(Picture::StandIns(), standIns + 1);
    EXPECT_FALSE(canvas->Build());
}

// While the rasteriser is busy, drawing a child that stood in again would draw the same: it is placed again as it was,
// however the camera moves, until a job ends.
TEST_F(CanvasTest, AChildOfAWorldCanvasThatStoodInIsPlacedAgainUntilTheRasteriserEndsAJob) {
    const Ref<Camera> camera = AddCamera(R"(pos="0 0 -100")");
    Show(R"(<Node name="Fleet" size="20 20"><Image/><Node name="Plate" size="20 20"/></Node>)", R"(space="world")");
    At<Image>("Fleet")->SetPicture(
        Picture::Decode("disc", "<svg width='20' height='20'><circle cx='10' cy='10' r='8'/></svg>"));
    const Ref<CountedSquare> plate = At("Fleet/Plate")->AddComponent<CountedSquare>();
    m_Engine.Step();
    const Ref<Canvas> canvas = At<Canvas>("");
    const auto build = [&] { return canvas->Build(camera->View()); };
    ASSERT_TRUE(build());
    PictureRasteriser& rasteriser = PictureRasteriser::Shared();
    rasteriser.Pause();
    const uint64_t standIns = Picture::StandIns();
    camera->GetNode()->SetPosition({0, 0, -50});
    EXPECT_TRUE(build());
    EXPECT_EQ(Picture::StandIns(), standIns + 1);
    EXPECT_EQ(plate->draws, 2);
    // Moved sideways, the camera sees it at the same scale.
    for (const float x : {2.f, 4.f}) {
        camera->GetNode()->SetPosition({x, 0, -50});
        EXPECT_TRUE(build());
        EXPECT_EQ(plate->draws, 2) << x;
    }
    EXPECT_EQ(Picture::StandIns(), standIns + 1);
    EXPECT_GT(canvas->VertexCount(), 0u);

    // Once the sharp one is made, the child draws it and is kept as any other.
    rasteriser.Drain();
    camera->GetNode()->SetPosition({6, 0, -50});
    EXPECT_TRUE(build());
    EXPECT_EQ(plate->draws, 3);
    camera->GetNode()->SetPosition({8, 0, -50});
    EXPECT_TRUE(build());
    EXPECT_EQ(plate->draws, 3);
    EXPECT_EQ(Picture::StandIns(), standIns + 1);
}

// What a child of a world canvas drew is copied into the lists with the calls it made, which come out there byte for
// byte as when it was drawn: a sliced picture's nine quads, a text's glyphs, a square of no texture.
TEST_F(CanvasTest, AWorldCanvasCopiesWhatAChildDrewAsItCameOutWhenDrawn) {
    const Ref<Camera> camera = AddCamera(R"(pos="0 0 -100")");
    Show(R"(<Node name="Plate" size="60 16"><Image/>
              <Node name="Name" size="60 16"><Label text="Belsis IV"/></Node>
              <Node name="Mark" size="4 4"/>
              <Node name="Icon" size="8 8"><Image/></Node>
              <Node name="Badge" size="8 8"><Image/></Node>
            </Node>)",
         R"(space="world")");
    At<Image>("Plate")->SetPicture(Picture::Decode(
        "plate",
        "<svg width='16' height='16' data-border='5'><rect width='16' height='16' rx='5' fill='#48C'/></svg>"));
    // Two pictures of one page, drawn alike: their quads follow one another in the same call.
    for (const char* path : {"Plate/Icon", "Plate/Badge"})
        At<Image>(path)->SetPicture(
            Picture::Decode(path, "<svg width='8' height='8'><circle cx='4' cy='4' r='3'/></svg>"));
    const Ref<CountedSquare> mark = At("Plate/Mark")->AddComponent<CountedSquare>();
    m_Engine.Step();
    const Ref<Canvas> canvas = At<Canvas>("");
    const auto drawnFrom = [&](const Vec3& place) { return DrawnFrom(*canvas, *camera, place); };
    const Lists::Drawn drawn = drawnFrom({0, 0, -100});
    drawnFrom({3, 1, -100});
    const Lists::Drawn copied = drawnFrom({0, 0, -100});
    EXPECT_EQ(mark->draws, 1);
    EXPECT_GT(drawn.calls.size(), 0u);
    EXPECT_EQ(drawn.indices.size(), 6u * (9 + 8 + 1 + 2));
    EXPECT_EQ(copied.vertices, drawn.vertices);
    EXPECT_EQ(copied.indices, drawn.indices);
    EXPECT_EQ(copied.calls, drawn.calls);
}

// The copies carry each child's colours, tints and fades as drawing it would, and a child drawn anew in another colour
// is copied in that one afterwards, not as it was kept before.
TEST_F(CanvasTest, AWorldCanvasCopiesItsChildrenInTheColoursThatDrawingThemAnewGives) {
    const Ref<Camera> camera = AddCamera(R"(pos="0 0 -100")");
    Show(R"(<Node name="Plate" size="60 16"><Image color="#80C0FF"/>
              <Node name="Name" size="60 16"><Label text="Belsis IV" color="#FFD040"/></Node>
            </Node>
            <Node name="Faded" pos="0 30 0" size="20 20"><FadeGroup alpha="0.6"/><Image color="#C04020"/>
              <Node name="Mark" size="4 4"/>
            </Node>)",
         R"(space="world")");
    At("Faded/Mark")->AddComponent<CountedSquare>()->SetColor(Color{0.3f, 0.7f, 0.2f, 0.9f});
    m_Engine.Step();
    const Ref<Canvas> canvas = At<Canvas>("");
    const auto drawnFrom = [&](const Vec3& place) { return DrawnFrom(*canvas, *camera, place); };
    const auto fromScratch = [&](const Vec3& place) {
        canvas->SetEnabled(false);
        canvas->SetEnabled(true);
        return drawnFrom(place);
    };
    const auto expectSame = [](const Lists::Drawn& a, const Lists::Drawn& b) {
        EXPECT_EQ(a.vertices, b.vertices);
        EXPECT_EQ(a.indices, b.indices);
        EXPECT_EQ(a.calls, b.calls);
    };
    const Vec3 here{0, 0, -100};
    const Vec3 there{2, 1, -100};
    const Lists::Drawn drawn = drawnFrom(here);
    ASSERT_FALSE(drawn.vertices.empty());
    drawnFrom(there);
    expectSame(drawnFrom(here), drawn);

    // Drawn anew in another colour, with as many vertices as before, then copied as the camera moves.
    At<Image>("Plate")->SetColor(Color{0.2f, 0.9f, 0.4f, 0.5f});
    At<CountedSquare>("Faded/Mark")->SetColor(Color{1, 0.1f, 0.6f, 1});
    const Lists::Drawn recoloured = drawnFrom(there);
    const Lists::Drawn copied = drawnFrom(here);
    EXPECT_NE(copied.vertices, drawn.vertices);
    expectSame(drawnFrom(there), recoloured);
    expectSame(copied, fromScratch(here));
}

// A child in which only fades have changed keeps what its widgets drew and tints it anew: the lists come out as drawing
// it all anew would, and a widget draws again only where something else changed, or its node has faded in.
TEST_F(CanvasTest, AWorldCanvasTintsAnewWhatAChildThatOnlyFadedDrew) {
    const Ref<Camera> camera = AddCamera(R"(pos="0 0 -100")");
    Show(R"(<Node name="Plate" pos="10.37 3.1 0" size="60 16">
              <Node name="Back" size="60 16"><Image color="#80C0FF"/></Node>
              <Node name="Name" size="60 16"><FadeGroup alpha="0.8"/><Label text="Belsis IV" color="#FFD040"/>
                <Node name="Mark" size="4 4"/>
              </Node>
              <Node name="Bar" pos="0 -10 0" size="50 4"/>
            </Node>)",
         R"(space="world")");
    At("Plate/Name/Mark")->AddComponent<CountedSquare>()->SetColor(Color{0.3f, 0.7f, 0.2f, 0.9f});
    At("Plate/Bar")->AddComponent<CountedSquare>();
    m_Engine.Step();
    const Ref<Canvas> canvas = At<Canvas>("");
    const Ref<FadeGroup> fade = At<FadeGroup>("Plate/Name");
    const auto draws = [&] {
        return std::pair(At<CountedSquare>("Plate/Name/Mark")->draws, At<CountedSquare>("Plate/Bar")->draws);
    };
    const Vec3 here{0, 0, -100};
    const Vec3 there{0.5f, 0.25f, -100};
    const auto drawnFrom = [&](const Vec3& place) { return DrawnFrom(*canvas, *camera, place); };
    const auto expectAsFromScratch = [&](const Lists::Drawn& drawn, const Vec3& place) {
        canvas->SetEnabled(false);
        canvas->SetEnabled(true);
        const Lists::Drawn scratch = drawnFrom(place);
        EXPECT_EQ(drawn.vertices, scratch.vertices);
        EXPECT_EQ(drawn.indices, scratch.indices);
        EXPECT_EQ(drawn.calls, scratch.calls);
    };
    // Faded, the child is tinted anew, its widgets drawing nothing; drawn from scratch, they draw once more.
    const auto fadeTo = [&](float alpha, const Vec3& place, std::pair<int, int> tinted, std::pair<int, int> drawn) {
        fade->SetAlpha(alpha);
        const Lists::Drawn faded = drawnFrom(place);
        EXPECT_EQ(draws(), tinted) << alpha;
        expectAsFromScratch(faded, place);
        EXPECT_EQ(draws(), drawn) << alpha;
        return faded;
    };
    const Lists::Drawn first = drawnFrom(here);
    ASSERT_FALSE(first.vertices.empty());
    EXPECT_EQ(draws(), std::pair(1, 1));
    EXPECT_NE(fadeTo(0.45f, there, {1, 1}, {2, 2}).vertices, first.vertices);

    // A fade with another change beside it draws the child anew.
    fade->SetAlpha(0.6f);
    At<CountedSquare>("Plate/Bar")->SetColor(Color{1, 0.1f, 0.6f, 1});
    drawnFrom(here);
    EXPECT_EQ(draws(), std::pair(3, 3));

    // Faded out, its widgets are left out; faded in again, they draw, and the others are tinted.
    fadeTo(0, there, {3, 3}, {3, 4});
    fadeTo(0.3f, here, {4, 4}, {5, 5});

    // One that has moved since it was drawn, and was copied shifted, is drawn anew where it is.
    At("Plate")->SetPosition({12.61f, 2.9f, 0});
    drawnFrom(there);
    EXPECT_EQ(draws(), std::pair(5, 5));
    fadeTo(0.9f, here, {6, 6}, {7, 7});
}

TEST_F(CanvasTest, AWorldCanvasPlacesWhatAChildDrewAgainUntilItChangesOrItsScaleLeavesWhatItHoldsFor) {
    const Ref<Camera> camera = AddCamera(R"(pos="0 0 -100")");
    Show(R"(<Node name="Near" size="20 20"/>
            <Node name="Far" pos="0 0 200" size="20 20"/>
            <Node name="Fleet" pos="30 0 0" size="20 20"><Node name="Plate" size="20 20"/></Node>
            <Node name="Name" pos="-30 0 0" size="200 40"><Label text="Belsis IV"/>
              <Node name="Mark" size="4 4"/>
            </Node>)",
         R"(space="world")");
    const char* const squares[] = {"Near", "Far", "Fleet/Plate", "Name/Mark"};
    for (const char* path : squares) At(path)->AddComponent<CountedSquare>();
    // Glyphs from 32 to 64 pixels high are all rasterised at 64.
    At<Label>("Name")->SetFontSize(48 / camera->View().PixelsPerUnitAt({-30, 0, 0}));
    const Ref<Canvas> canvas = At<Canvas>("");
    const auto drawn = [&] {
        List<int> draws;
        for (const char* path : squares) draws.Add(At<CountedSquare>(path)->draws);
        return draws;
    };
    const auto build = [&] { return canvas->Build(camera->View()); };
    ASSERT_TRUE(build());
    const size_t vertices = canvas->VertexCount();
    EXPECT_EQ(drawn(), (List<int>{1, 1, 1, 1}));

    // Within what each holds for, the camera's moves only place the quads again.
    for (const Vec3& place : {Vec3{10, 5, -100}, Vec3{0, 0, -98}}) {
        camera->GetNode()->SetPosition(place);
        EXPECT_TRUE(build());
        EXPECT_EQ(drawn(), (List<int>{1, 1, 1, 1}));
        EXPECT_EQ(canvas->VertexCount(), vertices);
    }

    // One whose text changes is drawn again; a child that only moves is placed again where it went, as it would be
    // drawn there, unless something below it changed as well.
    const auto corners = [&] {
        Corners painter(camera->View());
        canvas->Draw(painter);
        return painter.points;
    };
    At<Label>("Name")->SetText("Belsis V");
    EXPECT_TRUE(build());
    EXPECT_EQ(drawn(), (List<int>{1, 1, 1, 2}));
    At("Fleet")->SetPosition({35, 0, 0});
    EXPECT_TRUE(build());
    EXPECT_EQ(drawn(), (List<int>{1, 1, 1, 2}));
    const std::vector<Vec3> moved = corners();
    At("Fleet/Plate")->SetLocalPosition({0, 1, 0});
    EXPECT_TRUE(build());
    EXPECT_EQ(drawn(), (List<int>{1, 1, 2, 2}));
    At("Fleet/Plate")->SetLocalPosition({});
    At<CountedSquare>("Fleet/Plate")->SetColor(Color::Black());
    At("Fleet")->SetPosition({40, 0, 0});
    EXPECT_TRUE(build());
    EXPECT_EQ(drawn(), (List<int>{1, 1, 3, 2}));
    At("Fleet")->SetPosition({35, 0, 0});
    At<CountedSquare>("Fleet/Plate")->SetColor(Color::White());
    EXPECT_TRUE(build());
    EXPECT_EQ(drawn(), (List<int>{1, 1, 4, 2}));
    const std::vector<Vec3> drawnThere = corners();
    ASSERT_EQ(drawnThere.size(), moved.size());
    for (size_t i = 0; i < moved.size(); ++i) EXPECT_LT(glm::distance(drawnThere[i], moved[i]), 1e-4f) << i;

    // Close up, the near ones leave their scales and the text its glyphs' size; far off, little changes.
    camera->GetNode()->SetPosition({0, 0, -60});
    EXPECT_TRUE(build());
    EXPECT_EQ(drawn(), (List<int>{2, 1, 5, 3}));

    // Switched off, the canvas lets go of all it kept, and draws everything anew when it is back.
    canvas->SetEnabled(false);
    canvas->SetEnabled(true);
    EXPECT_TRUE(build());
    EXPECT_EQ(drawn(), (List<int>{3, 2, 6, 4}));
    // The children's places follow the canvas's rectangle without their changing.
    canvas->GetNode()->SetSize({300, 300});
    EXPECT_TRUE(build());
    EXPECT_EQ(drawn(), (List<int>{4, 3, 7, 5}));
}

// A kept child that lies wholly beyond a side of the camera's view, where it would draw nothing, is left out of the
// lists; once it comes into view it is placed again where it is now, as drawing it there would place it.
TEST_F(CanvasTest, AWorldCanvasLeavesOutTheChildrenBeyondTheViewAndPlacesThemAgainWhenTheyComeBack) {
    const Ref<Camera> camera = AddCamera(R"(pos="0 0 -100")");
    Show(R"(<Node name="Seen" size="20 20"/>
            <Node name="Aside" pos="400 0 0" size="20 20"><Node name="Plate" size="20 20"/></Node>
            <Node name="Edge" size="20 20"/>)",
         R"(space="world")");
    for (const char* path : {"Seen", "Aside/Plate", "Edge"}) At(path)->AddComponent<CountedSquare>();
    const Ref<Canvas> canvas = At<Canvas>("");
    // Where the corners of the one aside are drawn.
    const auto aside = [&] {
        Corners painter(camera->View());
        canvas->Draw(painter);
        std::erase_if(painter.points, [](const Vec3& point) { return std::abs(point.x - 405) > 30 || point.y > 30; });
        std::ranges::sort(painter.points, [](const Vec3& a, const Vec3& b) {
            return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
        });
        return painter.points;
    };
    const auto draws = [&] { return At<CountedSquare>("Aside/Plate")->draws; };
    // The camera looks along z; one child lies half in view at its right edge, wherever it is put.
    const auto build = [&](float x) {
        camera->GetNode()->SetPosition({x, 0, -100});
        const Ray ray = camera->ScreenPointToRay(camera->PixelRect().Max());
        At("Edge")->SetPosition(ray.origin + ray.direction * (100 / ray.direction.z));
        EXPECT_TRUE(canvas->Build(camera->View()));
        return canvas->VertexCount();
    };
    EXPECT_EQ(build(0), 12u) << "drawn anew, all are added";
    EXPECT_EQ(build(1), 12u) << "copied for the first time";
    EXPECT_EQ(build(2), 8u) << "the one beyond the view is left out, the one at its edge is not";

    // In view again, it is placed where it was drawn; moved while out of view, where it went.
    EXPECT_EQ(build(400), 8u) << "the one aside is back, the first is left out";
    const std::vector<Vec3> back = aside();
    EXPECT_EQ(build(0), 8u);
    At("Aside")->SetPosition({410, 5, 0});
    EXPECT_EQ(build(1), 8u) << "moved, and still beyond the view";
    EXPECT_EQ(build(410), 8u);
    const std::vector<Vec3> moved = aside();
    EXPECT_EQ(draws(), 1) << "only moved, it is placed rather than drawn";
    canvas->SetEnabled(false);
    canvas->SetEnabled(true);
    EXPECT_EQ(build(410), 12u);
    EXPECT_EQ(draws(), 2);
    const std::vector<Vec3> drawnThere = aside();
    ASSERT_EQ(drawnThere.size(), 4u);
    ASSERT_EQ(moved.size(), 4u);
    ASSERT_EQ(back.size(), 4u);
    for (size_t i = 0; i < moved.size(); ++i) EXPECT_LT(glm::distance(drawnThere[i], moved[i]), 1e-3f) << i;
    EXPECT_GT(glm::distance(back.front(), moved.front()), 5.0f);

    // Built for no camera, nothing is left out.
    EXPECT_EQ(build(411), 12u);
    EXPECT_EQ(build(412), 8u);
    EXPECT_TRUE(canvas->Build());
    EXPECT_EQ(canvas->VertexCount(), 12u);

    // Moved into the view while the camera rests, it is there.
    build(0);
    build(1);
    EXPECT_EQ(build(2), 8u);
    const int before = draws();
    At("Aside")->SetPosition({30, 0, 0});
    EXPECT_EQ(build(2), 12u);
    EXPECT_EQ(draws(), before);
}

// Over the screen, a child that changes is drawn anew alone: the others are copied, and the lists, their calls and the
// cover come out as when everything was drawn. A new scale draws everything anew.
TEST_F(CanvasTest, ACanvasOverTheScreenDrawsAnewOnlyTheChildThatChanged) {
    Show(R"(<Node name="Spinner" pos="-200 0" size="20 20"/>
            <Node name="Panel" anchor="top-left" pos="60 -40" size="100 50"><Image/>
              <Node name="Mask" size="40 40"><Mask/>
                <Node name="Wide" size="300 20"><Image/></Node>
                <Node name="Caption" size="80 20"><Label text="Belsis IV"/></Node>
              </Node>
            </Node>
            <Node name="Press" anchor="bottom-left" pos="20 40" size="60 60"><Button/><Image/>
              <Node name="Mark" size="4 4"/>
            </Node>)");
    const Ref<CountedSquare> spinner = At("Spinner")->AddComponent<CountedSquare>();
    const Ref<CountedSquare> mark = At("Press/Mark")->AddComponent<CountedSquare>();
    const Ref<Canvas> canvas = At<Canvas>("");
    const auto drawn = [&] {
        EXPECT_TRUE(canvas->Build());
        Lists lists(Viewpoint{});
        canvas->Draw(lists);
        return lists.drawn;
    };
    const auto cover = [&] {
        const std::span<const Rect> rects = canvas->Cover();
        return std::vector<Rect>(rects.begin(), rects.end());
    };
    const Lists::Drawn first = drawn();
    const std::vector<Rect> covered = cover();
    ASSERT_GE(covered.size(), 3u);
    const int marks = mark->draws;
    const int spins = spinner->draws;

    At("Spinner")->SetLocalEuler({0, 0, 30});
    drawn();
    // The turned square covers another box; those copied stay.
    const std::vector<Rect> turned = cover();
    ASSERT_EQ(turned.size(), covered.size());
    EXPECT_NE(turned[0], covered[0]);
    EXPECT_TRUE(std::equal(turned.begin() + 1, turned.end(), covered.begin() + 1));
    At("Spinner")->SetLocalEuler({});
    const Lists::Drawn again = drawn();
    EXPECT_EQ(spinner->draws, spins + 2);
    EXPECT_EQ(mark->draws, marks);
    EXPECT_EQ(again.vertices, first.vertices);
    EXPECT_EQ(again.indices, first.indices);
    EXPECT_EQ(again.calls, first.calls);
    EXPECT_EQ(cover(), covered);

    m_Engine.Resize(2560, 1440);
    m_Engine.Step();
    canvas->GetNode()->Touch();
    drawn();
    EXPECT_GT(mark->draws, marks);
}

// Over the screen, within a child that changed, only the nodes that changed are drawn anew, however deep: the others
// are copied from what the child drew before, unless what their parent hands down changed too. The lists and the cover
// come out as when everything is drawn anew.
TEST_F(CanvasTest, ACanvasOverTheScreenDrawsAnewOnlyTheNodesThatChangedDeepInAChild) {
    Show(R"(<Node name="Menu" anchor="top" pos="0 -60" size="400 100"><Image/>
              <Node name="Buttons" size="400 100">
                <Node name="One" pos="-100 0" size="80 80"><Button/><Image/>
                  <Node name="Caption" pos="0 -30" size="80 20"><Label text="Alliance"/></Node>
                  <Node name="Effect" size="80 80">
                    <Node name="Glow" size="80 80"/>
                    <Node name="Ring" size="90 90"/>
                  </Node>
                </Node>
                <Node name="Two" pos="100 0" size="80 80"><Button/><Image/>
                  <Node name="Mark" size="4 4"/>
                </Node>
              </Node>
            </Node>
            <Node name="Aside" anchor="bottom-left" pos="60 60" size="40 40"/>)");
    const char* const squares[] = {"Menu/Buttons/One/Effect/Glow", "Menu/Buttons/One/Effect/Ring",
                                   "Menu/Buttons/Two/Mark", "Aside"};
    for (const char* path : squares) At(path)->AddComponent<CountedSquare>();
    const auto draws = [&] {
        List<int> counted;
        for (const char* path : squares) counted.Add(At<CountedSquare>(path)->draws);
        return counted;
    };
    const Ref<Canvas> canvas = At<Canvas>("");
    const auto drawn = [&] {
        EXPECT_TRUE(canvas->Build());
        Lists lists(Viewpoint{});
        canvas->Draw(lists);
        return lists.drawn;
    };
    const auto cover = [&] {
        const std::span<const Rect> rects = canvas->Cover();
        return std::vector<Rect>(rects.begin(), rects.end());
    };
    const auto anew = [&] {
        canvas->SetEnabled(false);
        canvas->SetEnabled(true);
        return drawn();
    };
    const auto expectSame = [&](const Lists::Drawn& a, const Lists::Drawn& b) {
        EXPECT_EQ(a.vertices, b.vertices);
        EXPECT_EQ(a.indices, b.indices);
        EXPECT_EQ(a.calls, b.calls);
    };
    const Lists::Drawn drawnFirst = drawn();
    ASSERT_EQ(draws(), (List<int>{1, 1, 1, 1}));

    // The ring pulses: of the squares it alone is drawn again (its ancestors' own widgets are too), and once it is back
    // the lists are as they were.
    const Ref<Node> ring = At("Menu/Buttons/One/Effect/Ring");
    ring->SetLocalScale({1.1f, 1.1f, 1});
    const Lists::Drawn pulsed = drawn();
    EXPECT_EQ(draws(), (List<int>{1, 2, 1, 1}));
    const std::vector<Rect> pulsedCover = cover();
    expectSame(anew(), pulsed);
    EXPECT_EQ(cover(), pulsedCover);
    ring->SetLocalScale({1, 1, 1});
    const Lists::Drawn back = drawn();
    EXPECT_EQ(draws(), (List<int>{2, 4, 2, 2}));
    expectSame(back, drawnFirst);
    const std::vector<Rect> backCover = cover();
    expectSame(anew(), back);
    EXPECT_EQ(cover(), backCover);

    // A parent that hands down another alpha draws all below it anew; a caption's new text draws the caption alone.
    At("Menu/Buttons/Two")->AddComponent<FadeGroup>()->SetAlpha(0.5f);
    At<Label>("Menu/Buttons/One/Caption")->SetText("Alliances");
    const Lists::Drawn faded = drawn();
    EXPECT_EQ(draws(), (List<int>{3, 5, 4, 3}));
    expectSame(anew(), faded);
    ring->SetLocalScale({1.2f, 1.2f, 1});
    const Lists::Drawn again = drawn();
    EXPECT_EQ(draws(), (List<int>{4, 7, 5, 4}));
    expectSame(anew(), again);
}

TEST_F(CanvasTest, NothingIsDrawnBehindAnOpaqueScreen) {
    Show(R"(<Node size="50 50"><Image/></Node>)");
    Show(R"(<Node name="Ground" anchor="stretch"><FadeGroup/><Image opaque="true"/></Node>)");
    const auto drawCalls = [] {
        Frame frame;
        frame.Record();
        return frame.DrawCalls();
    };
    EXPECT_EQ(drawCalls(), 1);
    At<FadeGroup>("Ground")->SetAlpha(0.9f);
    EXPECT_EQ(drawCalls(), 2);
    At<FadeGroup>("Ground")->SetAlpha(1);
    At("Ground")->SetAnchoredPosition({2, 0});
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(CanvasTest, ImagesFillFadeAndAreCutOnTheScreen) {
    m_Engine.Resize(200, 100);
    Show(R"(<Node anchor="stretch"><Image color="black"/></Node>
            <Node anchor="left" size="100 100"><Image color="red" fill="clockwise" amount="0.25"/></Node>
            <Node anchor="top-right" size="100 50"><Mask/><FadeGroup alpha="0.5"/>
              <Node size="100 300"><Image color="green" fill="left" amount="0.5"/></Node>
            </Node>)",
         R"(scaled="false")");
    const Ptr<Texture> shot = m_Engine.Screenshot();
    const auto channel = [&](int x, int yFromTop, int index) {
        return shot->Pixels()[(yFromTop * 200 + x) * 4 + index];
    };
    EXPECT_EQ(channel(90, 10, 0), 255);
    EXPECT_EQ(channel(90, 60, 0), 0);
    EXPECT_EQ(channel(40, 10, 0), 0);
    EXPECT_NEAR(channel(175, 25, 1), 128, 2);
    EXPECT_EQ(channel(125, 25, 1), 0);
    EXPECT_EQ(channel(175, 75, 1), 0);
}

} // namespace
} // namespace zen
