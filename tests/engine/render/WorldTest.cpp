#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Dice.h"
#include "engine/render/Environment.h"
#include "engine/render/Frame.h"
#include "engine/render/Light.h"
#include "engine/render/Line.h"
#include "engine/render/Lookout.h"
#include "engine/render/MeshDrawable.h"
#include "engine/render/Particles.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <set>
#include <tuple>
#include <utility>

namespace zen {
namespace {

/// Stands for a canvas on the screen.
class Backdrop : public Drawable {
public:
    Backdrop() : Drawable(Sight::OwnRule) {}
    bool IsHost() const override { return hosting; }
    bool SeenByOwnRule(const Camera* camera) const override { return !camera; }
    void Draw(Painter& painter) override { painter.Stream().AddRect({}, {float(SortingOrder()), 0, 1, 1}, {}, {}); }
    bool hosting = true;
};

/// Breaks the rule that drawing changes nothing: it disables another drawable.
class Disabler : public Drawable {
public:
    void Draw(Painter&) override {
        if (victim) victim->SetEnabled(false);
    }
    Ref<Component> victim;
};

class World : public testing::Test {
protected:
    template <class T>
    Ref<T> Make(const Vec3& position, const Ref<Node>& parent = {}) {
        const Ref<Node> node = Node::Create("Thing", parent);
        node->SetLocalPosition(position);
        return node->AddComponent<T>();
    }

    Ref<Sprite> MakeSprite(const Vec3& position, const Ref<Node>& parent = {}) {
        const Ref<Sprite> sprite = Make<Sprite>(position + Vec3(0.5f, 0, 0), parent);
        sprite->SetPicture(Picture::Glow());
        return sprite;
    }

    /// The left edge of each quad that a frame draws, in order.
    std::vector<float> DrawnQuads() {
        m_Frame.Record();
        std::vector<float> edges;
        for (const Frame::Pass& pass : m_Frame.Passes()) {
            for (const Frame::Command& command : m_Frame.Commands(pass)) {
                for (size_t i = 0; i < command.list->Vertices().size(); i += 4) {
                    edges.push_back(command.list->Vertices()[i].position.x);
                }
            }
        }
        return edges;
    }

    /// Every vertex of the frame's lists, in order.
    std::vector<DrawList::Vertex> DrawnVertices() {
        m_Frame.Record();
        std::vector<DrawList::Vertex> vertices;
        for (const Frame::Pass& pass : m_Frame.Passes()) {
            for (const Frame::Command& command : m_Frame.Commands(pass)) {
                vertices.insert(vertices.end(), command.list->Vertices().begin(), command.list->Vertices().end());
            }
        }
        return vertices;
    }

    /// A view ten units high looking at the origin, a swarm of an endless effect in it and a second one far above.
    std::pair<Ref<Particles>, Ref<Particles>> SwarmInSightAndOneAway() {
        const Ref<Camera> camera = Make<Camera>({0, 0, -20});
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(10);
        const Ptr<ParticleEffect> effect = ParticleEffect::Decode(
            "<Effect><Emitter rate='20' loop='true' life='1.5' speed='1' size='0.5' space='Local'/></Effect>");
        const Ref<Particles> seen = Make<Particles>({-3, 0, 0});
        const Ref<Particles> away = Make<Particles>({0, 60, 0});
        seen->SetEffect(effect);
        away->SetEffect(effect);
        return {seen, away};
    }

    /// Frames stepped and recorded, as a session draws them.
    void StepFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            m_Engine.Step(1.0 / 30);
            DrawnQuads();
        }
    }

    Engine m_Engine;
    Frame m_Frame;
};

bool Same(std::span<const DrawList::Vertex> a, std::span<const DrawList::Vertex> b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

TEST_F(World, ScreenPointsRaysAndTheProjectionAgree) {
    const Ref<Camera> camera = Make<Camera>({3, 20, -10});
    camera->GetNode()->SetEuler({50, 20, 0});
    camera->SetViewport({0.25f, 0, 0.5f, 1});
    const Vec3 point{6, 1, 4};
    for (const bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3f);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        EXPECT_LT(glm::distance(ray.At(*ray.HitPlane(point, kUp)), point), 1e-3f);
        const Vec4 clip = camera->View().worldToClip * Vec4(point, 1);
        EXPECT_NEAR(640 + clip.x / clip.w * 320, onScreen.x, 0.01f);
        EXPECT_NEAR(360 + clip.y / clip.w * 360, onScreen.y, 0.01f);
        EXPECT_TRUE(camera->Sees(Bounds::Around(point)));
        EXPECT_FALSE(camera->Sees(Bounds::Around({3, 40, -30}, Vec3(2))));
    }
}

TEST_F(World, ANarrowScreenShowsTheWidthOfAWideOneAndMoreAboveAndBelow) {
    const Ref<Camera> camera = Make<Camera>({0, 0, 0});
    camera->SetFieldOfView(30);
    const float wideHalfWidth = camera->ViewHeightAt(1) * Camera::kDesignAspect / 2;
    const struct {
        int width, height;
        Rect viewport;
        bool widened;
    } cases[] = {
        {1280, 720, {0, 0, 1, 1}, false},
        {2560, 1080, {0, 0, 1, 1}, false},
        {1024, 768, {0, 0, 1, 1}, true},
        {1024, 768, {0.25f, 0, 0.5f, 1}, false},
    };
    for (const auto& c : cases) {
        Screen::Set(c.width, c.height);
        camera->SetViewport(c.viewport);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " part " << c.viewport.width);
        EXPECT_EQ(camera->DrawnFieldOfView() > 30.01f, c.widened);
        if (c.widened) {
            EXPECT_NEAR(camera->ViewHeightAt(1) * camera->Aspect() / 2, wideHalfWidth, 1e-4f);
            const Vec3 edge = camera->ViewportToWorldPoint({1, 0.5f, 1});
            EXPECT_NEAR(camera->WorldToViewportPoint(edge).x, 1, 1e-4f);
        } else {
            EXPECT_NEAR(camera->ViewHeightAt(1), 2 * std::tan(glm::radians(15.0f)), 1e-5f);
        }
    }
    Screen::Set(1280, 720);
}

TEST_F(World, RaysReturnEveryHitNearestFirst) {
    const Ref<SphereCollider> sphere = Make<SphereCollider>({0, 0, 10});
    sphere->GetNode()->SetLocalScale({1, 4, 1});
    const Ref<BoxCollider> box = Make<BoxCollider>({0, 0, 5});
    box->GetNode()->SetEuler({0, 45, 0});
    box->GetNode()->SetLayer(3);
    Make<BoxCollider>({0, 0, 20})->SetSize({1, 1, 0});
    Make<BoxCollider>({0, 0, 0});
    Make<BoxCollider>({0, 2, 7});
    Make<SphereCollider>({0, 0, -5});
    Make<SphereCollider>({0, 0, 2})->SetEnabled(false);

    const List<RayHit> hits = Collider::RayCastAll({});
    ASSERT_EQ(hits.Count(), 3);
    EXPECT_NEAR(hits[0].distance, 5 - std::sqrt(0.5f), 1e-4f);
    EXPECT_EQ(hits[1].point, Vec3(0, 0, 8));
    EXPECT_EQ(hits[2].distance, 20);
    EXPECT_EQ(Collider::RayCast({}, 9, 1)->node, sphere->GetNode());
    EXPECT_FALSE(Collider::RayCast({}, 7, 1));
}

TEST_F(World, SpritesAreSortedCulledAndBatched) {
    Make<Camera>({0, 0, -20})->SetLayerMask(1);
    MakeSprite({5, 0, 9})->SetSortingLayer("Path");
    MakeSprite({4, 0, 9})->SetSortingOrder(7);
    MakeSprite({3, 0, 1})->SetAdditive(true);
    MakeSprite({2, 0, 2});
    MakeSprite({1, 0, 0})->OwnMaterial()->SetQueue(2980);
    MakeSprite({6, 0, -30});
    MakeSprite({7, 0, 0})->GetNode()->SetLayer(4);
    MakeSprite({8, 0, 0})->GetNode()->Destroy();
    EXPECT_EQ(DrawnQuads(), (std::vector<float>{1, 2, 3, 4, 5}));
    EXPECT_EQ(m_Frame.DrawCalls(), 1);
}

TEST_F(World, ManySpritesComeFarthestFirstWithinTheirOrderAndTiesInTheirOwnOrder) {
    Make<Camera>({300, 0, -1000})->SetFar(2000);
    struct Expected {
        int layer;
        int order;
        int queue;
        float depth;
        int made;
    };
    std::vector<Expected> expected;
    Dice dice(7);
    for (int i = 0; i < 600; ++i) {
        // Every tenth shares a depth with the one before, to show that ties keep the order they were made in; layers,
        // queues and orders far apart make the sort look at every part of the place.
        const float depth = i % 10 == 1 ? expected.back().depth : dice.Between(-20, 40);
        const int order = i % 13 == 4 ? (i % 2 ? 40000 : -40000) : int(dice.Between(-300, 300)) / 100;
        const Ref<Sprite> sprite = MakeSprite({float(i), 0, depth});
        sprite->SetSortingOrder(order);
        if (i % 7 == 3) {
            sprite->SetSortingLayer("Path");
        }
        if (i % 11 == 5) {
            sprite->OwnMaterial()->SetQueue(i % 2 ? 2980 : 3200);
        }
        expected.push_back({sprite->SortingLayerIndex(), order, sprite->SharedMaterial()->Queue(), depth, i});
    }
    std::sort(expected.begin(), expected.end(), [](const Expected& a, const Expected& b) {
        return std::tuple(a.layer, a.order, a.queue, -a.depth, a.made) <
               std::tuple(b.layer, b.order, b.queue, -b.depth, b.made);
    });
    std::vector<float> made;
    for (const Expected& sprite : expected) {
        made.push_back(float(sprite.made));
    }
    EXPECT_EQ(DrawnQuads(), made);
}

TEST_F(World, FrameAfterFrameTheOrderFollowsWhatMovedCameAndWent) {
    const Ref<Camera> camera = Make<Camera>({300, 0, -1000});
    camera->SetFar(2000);
    struct Thing {
        Ref<Sprite> sprite;
        int order;
        float depth;
    };
    std::vector<Thing> things;
    std::set<float> depths;
    Dice dice(11);
    // Depths in steps of a sixteenth and never shared, so that the order does not hang on which was shown last.
    const auto freshDepth = [&] {
        float depth;
        do {
            depth = std::round(dice.Between(-20, 40) * 16) / 16;
        } while (!depths.insert(depth).second);
        return depth;
    };
    const auto moveTo = [&](Thing& thing, float depth) {
        depths.erase(thing.depth);
        thing.depth = depth;
        thing.sprite->GetNode()->SetLocalPosition({float(&thing - things.data()) + 0.5f, 0, depth});
    };
    for (int i = 0; i < 600; ++i) {
        const float depth = freshDepth();
        const int order = int(dice.Between(-300, 300)) / 100;
        things.push_back({MakeSprite({float(i), 0, depth}), order, depth});
        things.back().sprite->SetSortingOrder(order);
    }
    const auto expected = [&] {
        std::vector<const Thing*> shown;
        for (const Thing& thing : things) {
            if (thing.sprite->Enabled()) shown.push_back(&thing);
        }
        std::sort(shown.begin(), shown.end(), [](const Thing* a, const Thing* b) {
            return std::tuple(a->order, -a->depth) < std::tuple(b->order, -b->depth);
        });
        std::vector<float> made;
        for (const Thing* thing : shown) {
            made.push_back(float(thing - things.data()));
        }
        return made;
    };
    for (int frame = 0; frame < 14; ++frame) {
        if (frame == 10) {
            // Everything at once, as when the camera turns.
            for (Thing& thing : things) {
                moveTo(thing, freshDepth());
            }
        } else if (frame > 0) {
            for (int i = 0; i < 25; ++i) {
                Thing& thing = things[size_t(dice.Between(0, float(things.size())))];
                const float step = std::round(dice.Between(-8, 8)) / 16;
                moveTo(thing, depths.insert(thing.depth + step).second ? thing.depth + step : freshDepth());
            }
            for (int i = 0; i < 4; ++i) {
                Thing& thing = things[size_t(dice.Between(0, float(things.size())))];
                thing.sprite->SetEnabled(!thing.sprite->Enabled());
            }
            Thing& reordered = things[size_t(dice.Between(0, float(things.size())))];
            reordered.order += frame % 2 ? 1 : -1;
            reordered.sprite->SetSortingOrder(reordered.order);
            camera->GetNode()->SetLocalPosition({300, 0, -1000.0f + float(frame)});
        }
        ASSERT_EQ(DrawnQuads(), expected()) << "frame " << frame;
    }
}

// Meshes out of sight are left out before the sort; those that come back into sight take their places again, farthest
// first, as the camera pans over them and some of them move.
TEST_F(World, MeshesThatLeaveAndComeBackIntoSightAreDrawnInOrder) {
    const Ref<Camera> camera = Make<Camera>({0, 0, -50});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    camera->SetFar(200);
    const float halfWidth = 10 * float(Screen::Size().x) / float(Screen::Size().y);
    std::vector<Ref<MeshDrawable>> cubes;
    for (int i = 0; i < 80; ++i) {
        cubes.push_back(Make<MeshDrawable>({float(i) * 2, 0, float((i * 37) % 23)}));
        cubes.back()->SetShape(Shape::Cube);
    }
    Dice dice(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float left = float(frame) * 9 - halfWidth;
        camera->GetNode()->SetLocalPosition({left + halfWidth, 0, -50});
        for (int i = 0; i < 6; ++i) {
            Node& node = *cubes[size_t(dice.Between(0, float(cubes.size())))]->GetNode();
            node.SetLocalPosition({node.LocalPosition().x, 0, std::round(dice.Between(0, 23))});
        }
        m_Frame.Record();
        std::vector<Vec3> drawn;
        for (const Frame::Pass& pass : m_Frame.Passes()) {
            for (const Frame::Command& command : m_Frame.Commands(pass)) {
                if (!command.mesh) continue;
                if (!command.places) drawn.push_back(command.localToWorld[3]);
                for (const Mat4& place : command.places ? *command.places : std::vector<Mat4>()) {
                    drawn.push_back(place[3]);
                }
            }
        }
        EXPECT_FALSE(drawn.empty()) << "frame " << frame;
        EXPECT_LT(drawn.size(), cubes.size()) << "frame " << frame;
        std::set<float> shown;
        for (size_t i = 1; i < drawn.size(); ++i) {
            EXPECT_GE(drawn[i - 1].z, drawn[i].z) << "frame " << frame;
        }
        for (const Vec3& place : drawn) {
            shown.insert(place.x);
        }
        for (const Ref<MeshDrawable>& cube : cubes) {
            // A cube is a unit wide: one whose middle lies a unit within the edges shows, one a unit beyond does not.
            const float x = cube->GetNode()->Position().x;
            if (x > left + 1 && x < left + 2 * halfWidth - 1) {
                EXPECT_TRUE(shown.contains(x)) << "frame " << frame << " x " << x;
            } else if (x < left - 1 || x > left + 2 * halfWidth + 1) {
                EXPECT_FALSE(shown.contains(x)) << "frame " << frame << " x " << x;
            }
        }
    }
}

// A mesh whose sphere reaches into the view but whose own box lies wholly beyond a side is left out: only a sphere well
// within every side lets a mesh through without its box being tested.
TEST_F(World, AMeshWhoseBoxLiesBeyondASideIsLeftOutThoughItsSphereReachesIn) {
    const Ref<Camera> camera = Make<Camera>({0, 0, -50});
    camera->SetFar(200);
    const float top = camera->View().halfSize.y * 50;
    const Ref<MeshDrawable> rod = Make<MeshDrawable>({});
    rod->SetShape(Shape::Cube);
    rod->GetNode()->SetLocalScale({40, 0.2f, 0.2f});
    struct Case {
        float y;
        bool shown;
    };
    for (const Case& test : {Case{top + 1, false}, Case{top - 1, true}, Case{0, true}, Case{-top - 1, false}}) {
        rod->GetNode()->SetLocalPosition({0, test.y, 0});
        m_Frame.Record();
        size_t meshes = 0;
        for (const Frame::Pass& pass : m_Frame.Passes()) {
            for (const Frame::Command& command : m_Frame.Commands(pass)) {
                meshes += command.mesh ? 1 : 0;
            }
        }
        EXPECT_EQ(meshes, test.shown ? 1u : 0u) << "at " << test.y;
    }
}

// Each mesh takes the lights strongest where it stands and on its layer: while all lights are suns that is the same
// for all meshes of a layer, and a point light tells apart copies at different places, which then go in calls apart.
TEST_F(World, EachMeshIsLitByTheLightsThatReachItsLayerAndPlace) {
    Make<Camera>({0, 0, -20});
    const Ref<Light> warm = Make<Light>({});
    warm->SetColor({1, 0.5f, 0.2f, 1});
    warm->SetLayerMask(1u << 8);
    const Ref<Light> cool = Make<Light>({});
    cool->SetColor({0.2f, 0.4f, 1, 1});
    cool->SetIntensity(0.5f);
    cool->GetNode()->SetLocalEuler({40, 10, 0});
    std::vector<Ref<MeshDrawable>> meshes;
    for (const auto& [x, layer] : {std::pair(-3.0f, 0), {-1.0f, 8}, {1.0f, 0}, {3.0f, 8}, {4.0f, 3}}) {
        meshes.push_back(Make<MeshDrawable>({x, 0, 0}));
        meshes.back()->SetShape(Shape::Cube);
        meshes.back()->GetNode()->SetLayer(layer);
    }
    const auto lightingOf = [&](const Frame::Command& command, const Mat4& place) {
        for (const Ref<MeshDrawable>& mesh : meshes) {
            if (mesh->GetNode()->WorldMatrix() == place) {
                return Lighting::At(*mesh->GetNode(), m_Frame.Passes()[0].view);
            }
        }
        ADD_FAILURE() << "no mesh at " << place[3].x;
        return command.lighting;
    };
    const auto same = [](const Lighting& a, const Lighting& b) {
        return a.place == b.place && a.color == b.color && a.ambient == b.ambient;
    };
    for (const bool withPoint : {false, true}) {
        if (withPoint) {
            const Ref<Light> lamp = Make<Light>({2, 1, -1});
            lamp->SetRange(6);
            lamp->SetIntensity(2);
        }
        m_Frame.Record();
        size_t drawn = 0, commands = 0;
        for (const Frame::Command& command : m_Frame.Commands(m_Frame.Passes()[0])) {
            ASSERT_TRUE(command.mesh);
            for (const Mat4& place : command.places ? *command.places : std::vector<Mat4>{command.localToWorld}) {
                EXPECT_TRUE(same(command.lighting, lightingOf(command, place))) << "at " << place[3].x;
                ++drawn;
            }
            ++commands;
        }
        EXPECT_EQ(drawn, meshes.size());
        // Lit by the suns alone, the meshes on layers 0 and 3 take the cool one and those on 8 the warm one first;
        // the lamp outshines the cool sun at all but the farthest of them, and the warm one at both of those on 8.
        EXPECT_EQ(commands, withPoint ? 3u : 2u) << "with a point light: " << withPoint;
    }
}

TEST_F(World, WhatIsInsideACanvasIsSortedWithIt) {
    Make<Camera>({0, 0, -90});
    const Ref<Backdrop> upper = Make<Backdrop>({});
    const Ref<Backdrop> lower = Make<Backdrop>({});
    upper->SetSortingOrder(20);
    lower->SetSortingOrder(10);
    MakeSprite({31, 0, 0}, lower->GetNode())->SetSortingOrder(30);
    MakeSprite({21, 0, 50}, upper->GetNode());
    MakeSprite({11, 0, 0}, Node::Create("Between", lower->GetNode()));
    EXPECT_EQ(DrawnQuads(), (std::vector<float>{10, 11, 20, 21, 31}));
}

TEST_F(World, EachChangeToWhatIsDrawnShowsInTheNextFrame) {
    Make<Camera>({0, 0, -90})->SetLayerMask(1);
    const Ref<Backdrop> lower = Make<Backdrop>({});
    const Ref<Backdrop> upper = Make<Backdrop>({});
    lower->SetSortingOrder(10);
    upper->SetSortingOrder(20);
    const Ref<Sprite> one = MakeSprite({1, 0, 0});
    EXPECT_EQ(DrawnQuads(), (std::vector<float>{1, 10, 20}));
    const Ref<Sprite> two = MakeSprite({2, 0, 0});
    const Ref<Node> moved = two->GetNode();
    Frame another;
    const auto step = [&](const char* change, std::function<void()> make, std::vector<float> expected) {
        make();
        EXPECT_EQ(DrawnQuads(), expected) << change;
        // Frames that record in turn share what they gathered.
        another.Record();
        EXPECT_EQ(another.DrawCalls(), m_Frame.DrawCalls()) << change;
    };
    step("added", [] {}, {1, 2, 10, 20});
    step("hidden", [&] { one->GetNode()->SetActive(false); }, {2, 10, 20});
    step("shown again, after the other", [&] { one->GetNode()->SetActive(true); }, {2, 1, 10, 20});
    step("disabled", [&] { one->SetEnabled(false); }, {2, 10, 20});
    step("enabled", [&] { one->SetEnabled(true); }, {2, 1, 10, 20});
    step("to a layer the camera does not see", [&] { moved->SetLayer(3); }, {1, 10, 20});
    step("back to its layer", [&] { moved->SetLayer(0); }, {2, 1, 10, 20});
    step("into a host", [&] { moved->SetParent(lower->GetNode()); }, {1, 10, 2, 20});
    step("into another host", [&] { moved->SetParent(upper->GetNode()); }, {1, 10, 20, 2});
    step("below a node in that host", [&] { moved->SetParent(Node::Create("Inner", upper->GetNode())); },
         {1, 10, 20, 2});
    step("that host no longer hosting", [&] { upper->hosting = false; }, {2, 1, 10, 20});
    step("hosting again", [&] { upper->hosting = true; }, {1, 10, 20, 2});
    step("the host hidden", [&] { upper->SetEnabled(false); }, {2, 1, 10});
    step("the host shown", [&] { upper->SetEnabled(true); }, {1, 10, 20, 2});
    step("out of the hosts", [&] { moved->SetParent(Ref<Node>()); }, {2, 1, 10, 20});
    step("destroyed", [&] { one->GetNode()->Destroy(); }, {2, 10, 20});
}

TEST_F(World, ADrawableDisabledWhileAFrameDrawsIsLeftOutOfTheLaterPasses) {
    Make<Camera>({0, 0, -90});
    Make<Camera>({0, 0, -90})->SetDepth(1);
    const Ref<Disabler> disabler = Make<Disabler>({});
    disabler->victim = MakeSprite({1, 0, 0});
    EXPECT_EQ(DrawnQuads(), (std::vector<float>{1}));
    EXPECT_EQ(DrawnQuads(), (std::vector<float>{}));
}

TEST_F(World, ParticlesAreEmittedAtTheirRateWhateverTheFrameLength) {
    for (const int frames : {4, 100}) {
        const Ref<Particles> particles = Make<Particles>({});
        particles->SetEffect(ParticleEffect::Decode(
            "<Effect><Emitter delay='0.25' duration='0.49' burst='5' rate='40' life='2'/></Effect>"));
        for (int i = 0; i < frames; ++i) {
            m_Engine.Step(1.0 / frames);
        }
        EXPECT_EQ(particles->Count(), 25);

        particles->Pause();
        m_Engine.GetStage().Run(3);
        EXPECT_EQ(particles->Count(), 25);
        particles->Play();
        m_Engine.GetStage().Run(2);
        EXPECT_FALSE(particles->IsAlive());

        particles->Play();
        m_Engine.Step(0.26);
        EXPECT_EQ(particles->Count(), 6);
    }
}

TEST_F(World, ATrailIsAsLongAsItsLifetimeAndCanBeCut) {
    const Ref<Trail> trail = Make<Trail>({});
    trail->SetLifetime(0.5f);
    for (int frame = 0; frame < 100; ++frame) {
        trail->GetNode()->SetPosition({frame, 0, 0});
        m_Engine.Step();
    }
    EXPECT_NEAR(trail->WorldBounds().Size().x, 30, 1.1f);
    trail->SetLifetime(0);
    m_Engine.Step();
    EXPECT_EQ(trail->WorldBounds().Size().x, 0);
}

// Bands and swarms out of sight are skipped before their triangles are made, but only when no part can show: a band
// whose points lie beyond the edge may be wide enough to reach in, and particles fly from their emitter and have a
// size of their own.
TEST_F(World, BandsAndSwarmsOutOfSightAreLeftOutUnlessSomePartReachesIn) {
    // Sees y from -10 to 10, whatever the screen's width.
    const Ref<Camera> camera = Make<Camera>({0, 0, -20});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    struct Case {
        const char* what;
        float y;
        float width;
        const char* emitter;
        float scale;
        bool shows;
    };
    const Case cases[] = {
        {"a band whose middle is beyond the edge but half its width in", 10.2f, 0.6f, nullptr, 1, true},
        {"a band wholly beyond the edge", 10.7f, 0.6f, nullptr, 1, false},
        {"a band in plain sight", 0, 0.1f, nullptr, 1, true},
        {"particles that stay beyond the edge", 14, 0, "size='1'", 1, false},
        {"particles large enough to reach in", 14, 0, "size='9'", 1, true},
        {"particles that fly in", 14, 0, "size='1' velocity='0 -6 0'", 1, true},
        {"particles that fall in", 14, 0, "size='1' gravity='0 -12 0'", 1, true},
        {"particles stretched along their flight", 14, 0, "size='1' velocity='0 -1 0' stretch='7'", 1, true},
        {"particles stretched, but not far enough", 14, 0, "size='1' velocity='0 -1 0' stretch='0.5'", 1, false},
        {"particles scaled up with their emitter", 14, 0, "size='1' velocity='0 -1 0' space='Local'", 6, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Ref<Node> node = Node::Create("Thing");
        if (test.emitter) {
            node->SetPosition({0, test.y, 0});
            node->SetLocalScale(Vec3(test.scale));
            const Ref<Particles> particles = node->AddComponent<Particles>();
            particles->SetEffect(ParticleEffect::Decode(
                fmt::format("<Effect><Emitter burst='1' life='10' speed='0' {}/></Effect>", test.emitter)));
            for (int i = 0; i < 3; ++i) {
                m_Engine.Step(1.0 / 3);
            }
            ASSERT_EQ(particles->Count(), 1);
        } else {
            const Ref<Line> line = node->AddComponent<Line>();
            line->SetPoints({{-1, test.y, 0}, {1, test.y, 0}});
            line->SetWidth(test.width);
        }
        EXPECT_EQ(!DrawnQuads().empty(), test.shows);
        if (test.emitter) {
            // Undrawn for a while, the swarm rests, its time held still so that it shows as before; the bound it then
            // keeps must still let it show where it may.
            node->GetComponent<Particles>()->SetSpeed(0);
            for (int i = 0; i < 40; ++i) {
                m_Engine.Step(1.0 / 30);
            }
            EXPECT_EQ(!DrawnQuads().empty(), test.shows) << "after resting";
        }
        node->Destroy();
        m_Engine.Step();
    }
}

// A particle's quad turns by the angle it starts at, its corners in the order of a quad; one that starts unturned lies
// square to the view to the bit, and each of a burst's particles gets a whole quad.
TEST_F(World, ParticlesTurnByTheAngleTheyStartAt) {
    const Ref<Camera> camera = Make<Camera>({0, 0, -20});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    const auto cornersOf = [&](const std::string& emitter, int count) {
        const Ref<Node> node = Node::Create("Thing");
        const Ref<Particles> particles = node->AddComponent<Particles>();
        particles->SetEffect(ParticleEffect::Decode(
            fmt::format("<Effect><Emitter burst='{}' life='10' speed='0' size='2' {}/></Effect>", count, emitter)));
        m_Engine.Step(0.5);
        m_Engine.Step(0.5);
        EXPECT_EQ(particles->Count(), count);
        std::vector<DrawList::Vertex> vertices = DrawnVertices();
        node->Destroy();
        m_Engine.Step();
        return vertices;
    };
    const std::vector<DrawList::Vertex> square = cornersOf("rotation='0'", 1);
    ASSERT_EQ(square.size(), 4u);
    for (const DrawList::Vertex& corner : square) {
        EXPECT_EQ(std::abs(corner.position.x), 1);
        EXPECT_EQ(std::abs(corner.position.y), 1);
        EXPECT_EQ(corner.position.z, 0);
    }
    // Each corner a quarter turn on from the one before, the same way round.
    const auto turnOf = [](const Vec3& from, const Vec3& to) {
        return std::remainder(std::atan2(to.y, to.x) - std::atan2(from.y, from.x), 2 * std::numbers::pi_v<float>);
    };
    const float quarter = turnOf(square[0].position, square[1].position);
    // Left and bottom, left and top, right and top, right and bottom of the picture.
    const auto textured = [](const std::vector<DrawList::Vertex>& quads, size_t first) {
        const auto uv = [&](size_t corner) { return quads[first + corner].uv; };
        return uv(0).x == uv(1).x && uv(1).y == uv(2).y && uv(2).x == uv(3).x && uv(3).y == uv(0).y &&
               uv(0).x < uv(2).x && uv(0).y != uv(1).y;
    };
    EXPECT_TRUE(textured(square, 0));
    EXPECT_NEAR(std::abs(quarter), std::numbers::pi_v<float> / 2, 1e-6f);
    struct Case {
        const char* emitter;
        float degrees;
    };
    const Case cases[] = {{"rotation='45'", 45}, {"rotation='-30'", -30}, {"rotation='90'", 90}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.emitter);
        const std::vector<DrawList::Vertex> turned = cornersOf(test.emitter, 1);
        ASSERT_EQ(turned.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(glm::length(turned[i].position), std::sqrt(2.0f), 1e-5f);
            // A turn from the right towards the up, against the corners' order.
            EXPECT_NEAR(turnOf(square[i].position, turned[i].position) * (quarter > 0 ? -1 : 1),
                        test.degrees * std::numbers::pi_v<float> / 180, 1e-5f);
        }
        EXPECT_TRUE(textured(turned, 0));
    }
    // A burst whose particles start turned each its own way: every one of them drawn whole, each corner a quarter turn
    // on from the one before.
    const std::vector<DrawList::Vertex> burst = cornersOf("rotation='0 90' spin='0'", 9);
    ASSERT_EQ(burst.size(), 36u);
    for (size_t i = 0; i < burst.size(); ++i) {
        EXPECT_NEAR(glm::length(burst[i].position), std::sqrt(2.0f), 1e-5f);
        if (i % 4 == 0) {
            EXPECT_TRUE(textured(burst, i));
        } else {
            EXPECT_NEAR(turnOf(burst[i - 1].position, burst[i].position), quarter, 1e-5f);
        }
    }
}

// A swarm is told out of sight first by the most that any of its particles holds; what one left behind in sight by an
// emitter that has since gone still shows, and a swarm that has gone empty and starts again far off does not.
TEST_F(World, ParticlesLeftInSightByAnEmitterThatMovedAwayStillShow) {
    const Ref<Camera> camera = Make<Camera>({0, 0, -20});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    const Ref<Node> node = Node::Create("Thing");
    const Ref<Particles> particles = node->AddComponent<Particles>();
    particles->SetEffect(
        ParticleEffect::Decode("<Effect><Emitter burst='1' life='1' speed='0' size='1' loop='true'/></Effect>"));
    m_Engine.Step(1.0 / 3);
    ASSERT_GT(particles->Count(), 0);
    EXPECT_FALSE(DrawnQuads().empty());
    // Carried out of sight, what it left behind lives on where it was born.
    node->SetPosition({0, 40, 0});
    m_Engine.Step(1.0 / 30);
    EXPECT_FALSE(DrawnQuads().empty());
    // Once those are gone, nothing of it is in sight.
    for (int i = 0; i < 60; ++i) m_Engine.Step(1.0 / 30);
    EXPECT_TRUE(DrawnQuads().empty());
    node->Destroy();
    m_Engine.Step();
}

// A swarm that no view has seen for a while stops stepping its particles, and comes back into sight with as many as
// one that was in sight all along, drawn at once. Its particles go with its place, so all of them come into sight.
TEST_F(World, ASwarmOutOfSightRestsAndComesBackAsIfItHadNeverStopped) {
    const auto [seen, away] = SwarmInSightAndOneAway();
    StepFrames(100);
    away->GetNode()->SetPosition({3, 0, 0});
    EXPECT_EQ(DrawnQuads().size(), size_t(2 * seen->Count()));
    EXPECT_EQ(away->Count(), seen->Count());
    EXPECT_GT(seen->Count(), 20);
}

// A swarm whose node comes back after a while away, as the map's objects do as the view nears them, is let skip that
// time: it rests with it while no view sees it, and once one may, it shows as many particles as one there all along.
TEST_F(World, ASwarmLetSkipTheTimeAwayShowsWhatItWouldHaveOnceInSight) {
    const auto [seen, back] = SwarmInSightAndOneAway();
    StepFrames(10);
    back->GetNode()->SetActive(false);
    StepFrames(60);
    back->GetNode()->SetActive(true);
    back->Skip(2);
    StepFrames(5);
    back->GetNode()->SetPosition({3, 0, 0});
    EXPECT_EQ(DrawnQuads().size(), size_t(2 * seen->Count()));
    EXPECT_EQ(back->Count(), seen->Count());
    EXPECT_GT(seen->Count(), 20);
}

// A swarm that leaves its particles in the world goes on stepping along its path while it rests, so that what it left
// behind lies where it went, as behind one seen all along.
TEST_F(World, AMovingSwarmThatRestsLeavesItsParticlesAlongItsPath) {
    const Ref<Camera> camera = Make<Camera>({0, 0, -20});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    const Ptr<ParticleEffect> effect =
        ParticleEffect::Decode("<Effect><Emitter rate='20' loop='true' life='1.5' speed='0' size='0.01'/></Effect>");
    const Ref<Particles> seen = Make<Particles>({-6, -3, 0});
    const Ref<Particles> away = Make<Particles>({-6, 60, 0});
    seen->SetEffect(effect);
    away->SetEffect(effect);
    const auto spread = [](const std::vector<float>& xs) {
        return xs.empty() ? 0 : *std::max_element(xs.begin(), xs.end()) - *std::min_element(xs.begin(), xs.end());
    };
    for (int frame = 0; frame < 100; ++frame) {
        m_Engine.Step(1.0 / 30);
        for (const Ref<Particles>& particles : {seen, away}) {
            particles->GetNode()->SetPosition(particles->GetNode()->Position() + Vec3{4.0f / 30, 0, 0});
        }
        DrawnQuads();
    }
    const float behindSeen = spread(DrawnQuads());
    EXPECT_NEAR(behindSeen, 4 * 1.5f, 0.5f);
    camera->GetNode()->SetPosition({0, 63, -20});
    EXPECT_NEAR(spread(DrawnQuads()), behindSeen, 0.3f);
    EXPECT_EQ(away->Count(), seen->Count());
}

// A box may be in sight unless it lies wholly beyond one side of the view, and lies in sight only if it lies wholly
// within every side, its margin counted both ways.
TEST_F(World, ABoxLiesInSightOnlyWhollyWithinTheView) {
    const Ref<Camera> camera = Make<Camera>({0, 0, -20});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    const Mat4 toClip = camera->View().worldToClip;
    struct Case {
        float y, size, margin;
        bool mayBe, lies;
    };
    const Case cases[] = {
        {0, 2, 0, true, true},      // in the middle
        {0, 2, 12, true, false},    // widened past the edges
        {9.5f, 2, 0, true, false},  // across the top edge
        {8.5f, 2, 0, true, true},   // just inside it
        {8.5f, 2, 1, true, false},  // pushed across it by the margin
        {12, 2, 0, false, false},   // beyond it
        {12, 2, 2.5f, true, false}, // brought back across it by the margin
        {0, 40, 0, true, false},    // larger than the view
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.y << " " << test.size << " " << test.margin);
        const Bounds box = Bounds::Around({0, test.y, 0}, Vec3(test.size));
        EXPECT_EQ(MayBeInSight(toClip, box, test.margin), test.mayBe);
        EXPECT_EQ(LiesInSight(toClip, box, test.margin), test.lies);
    }
    // Each of the six sides on its own, in perspective too, the near side 0.3 and the far one 1000 from the eye.
    struct Side {
        Vec3 middle;
        bool mayBe;
    };
    const Side sides[] = {
        {{-500, 0, 0}, false}, {{500, 0, 0}, false},  {{0, -500, 0}, false},  {{0, 500, 0}, false},
        {{0, 0, -25}, false},  {{0, 0, 1100}, false}, {{0, 0, -19.7f}, true}, {{0, 0, 980}, true},
    };
    for (const bool perspective : {false, true}) {
        camera->SetOrthographic(!perspective);
        const Mat4 seenBy = camera->View().worldToClip;
        for (const Side& side : sides) {
            SCOPED_TRACE(testing::Message()
                         << perspective << " " << side.middle.x << " " << side.middle.y << " " << side.middle.z);
            EXPECT_EQ(MayBeInSight(seenBy, Bounds::Around(side.middle, Vec3(2)), 0), side.mayBe);
            EXPECT_FALSE(LiesInSight(seenBy, Bounds::Around(side.middle, Vec3(2)), 0));
            EXPECT_TRUE(MayBeInSight(seenBy, Bounds::Around(side.middle, Vec3(2)), 2000));
        }
    }
}

// A thing counts as seen once it comes a little way into a widened view, and as unseen only once it is well beyond
// that, so one at the edge does not flip; a line is seen where some of it crosses the view, whatever its ends.
TEST_F(World, ALookoutSeesWhatComesNearTheViewAndLetsGoOnlyOfWhatIsWellBeyond) {
    // Sees y from -10 to 10 and x as far as the screen's width gives; the margins are shares of those.
    const Ref<Camera> camera = Make<Camera>({0, 0, -20});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    const float comeIn = 10 * (1 + Lookout::kComeIn);
    const float goOut = 10 * (1 + Lookout::kGoOut);
    struct Step {
        float y;
        float reach;
        bool seen;
    };
    const Step steps[] = {
        {0, 0, true},              // in plain sight
        {comeIn + 0.5f, 0, true},  // beyond the first margin, short of the second: still seen
        {goOut + 0.5f, 0, false},  // beyond the second
        {comeIn + 0.5f, 0, false}, // back short of the second, but not yet within the first
        {comeIn - 0.5f, 0, true},  // within the first
        {goOut + 3, 4, true},      // far out, but what lies about it reaches in
        {goOut + 3, 2, false},     // not far enough
        {-comeIn + 0.5f, 0, true}, // the other edge
        {0, 0, true},
        {0, 0, true},
    };
    Lookout lookout;
    EXPECT_TRUE(lookout.Seen());
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const Vec3 point{0, steps[i].y, 0};
        const bool before = lookout.Seen();
        EXPECT_EQ(lookout.Look(camera, {&point, 1}, steps[i].reach), before != steps[i].seen);
        EXPECT_EQ(lookout.Seen(), steps[i].seen);
    }
    // Behind the camera, and beyond its far end, nothing is seen; no camera sees everything.
    const Vec3 behind{0, 0, -30};
    const Vec3 beyond{0, 0, camera->Far() + 10};
    EXPECT_TRUE(lookout.Look(camera, {&behind, 1}, 1));
    EXPECT_FALSE(lookout.Look(camera, {&beyond, 1}, 1));
    EXPECT_TRUE(lookout.Look({}, {&behind, 1}, 1));
    EXPECT_TRUE(lookout.Seen());
    // A line whose two ends lie beyond opposite edges crosses the view; one whose ends lie beyond the same edge does
    // not.
    const Viewpoint view = camera->View();
    const Vec3 across[] = {{0, -40, 0}, {0, 40, 0}};
    const Vec3 aside[] = {{0, 40, 0}, {0, 80, 0}};
    EXPECT_TRUE(Lookout::MayBeSeen(view, across, 0));
    EXPECT_FALSE(Lookout::MayBeSeen(view, aside, 0));
    // In perspective the view widens with the distance ahead.
    camera->SetOrthographic(false);
    const Viewpoint ahead = camera->View();
    const float half = ahead.halfSize.y;
    const Vec3 nearEdge{0, 10 * half + 1, -10};
    const Vec3 farEdge{0, 10 * half + 1, 10};
    EXPECT_FALSE(Lookout::MayBeSeen(ahead, {&nearEdge, 1}, 0));
    EXPECT_TRUE(Lookout::MayBeSeen(ahead, {&farEdge, 1}, 0));
}

// A band that was drawn alike twice keeps what it built: drawn again unchanged, from wherever it is seen, it works
// nothing out and hands the frame the same vertices, which the vertex shader turns to face the eye. Whatever changed,
// its points, its look or its node, it comes out as a new band would.
TEST_F(World, ABandIsBuiltAgainOnlyWhenItChanged) {
    const Ref<Camera> camera = Make<Camera>({0, 1, -20});
    const auto make = [&] {
        const Ref<Line> line = Make<Line>({});
        line->SetPoints({{-3, 0, 0}, {0, 1, 0}, {3, 0, 0}});
        line->SetWidth(0.2f);
        return line;
    };
    const Ref<Line> kept = make();
    const std::vector<DrawList::Vertex> first = DrawnVertices();
    ASSERT_EQ(first.size(), 12u);
    EXPECT_TRUE(Same(DrawnVertices(), first));
    const uint64_t rows = Ribbon::RowsBuilt();
    EXPECT_TRUE(Same(DrawnVertices(), first));
    EXPECT_EQ(Ribbon::RowsBuilt(), rows);

    struct Case {
        const char* what;
        std::function<void(Line&)> change;
        bool rebuilds;
    };
    const Case cases[] = {
        {"a point moved",
         [](Line& line) {
             line.SetPoint(1, {0, 2, 0});
         },
         true},
        {"a point added",
         [](Line& line) {
             line.SetPoint(3, {4, 1, 0});
         },
         true},
        {"its colour changed",
         [](Line& line) {
             line.SetEndColor({1, 0, 0, 0.5f});
         },
         true},
        {"its width changed", [](Line& line) { line.SetStartWidth(0.4f); }, true},
        {"its width counts pixels", [](Line& line) { line.SetWidthInPixels(true); }, true},
        {"it joins its ends", [](Line& line) { line.SetLoop(true); }, true},
        {"its node moved, its points in the world",
         [](Line& line) {
             line.GetNode()->SetPosition({1, 0, 0});
         },
         false},
        {"its points move with its node", [](Line& line) { line.SetLocal(true); }, true},
        {"its node moved again",
         [](Line& line) {
             line.GetNode()->SetPosition({2, 0, 0});
         },
         true},
        {"a point moved with its node standing",
         [](Line& line) {
             line.SetPoint(0, {-3, -1, 0});
         },
         true},
        {"its material's colour changed",
         [](Line& line) {
             line.OwnMaterial()->SetColor("_Color", {0, 1, 0, 1});
         },
         true},
        {"the camera moved",
         [&](Line&) {
             camera->GetNode()->SetPosition({2, 3, -18});
         },
         false},
        {"the camera turned",
         [&](Line&) {
             camera->GetNode()->SetEuler({5, 10, 0});
         },
         false},
        {"its points set again as they were",
         [](Line& line) {
             const List<Vec3> same = line.Points();
             line.SetPoints(same);
         },
         false},
        {"a point set anew after that",
         [](Line& line) {
             line.SetPoint(2, {3, 1, 0});
         },
         true},
        {"its points changed while it was out of sight",
         [&](Line& line) {
             const Vec3 was = camera->GetNode()->Position();
             camera->GetNode()->SetPosition(was + Vec3{40, 0, 0});
             EXPECT_TRUE(DrawnVertices().empty());
             line.SetPoint(1, {0, 3, 0});
             EXPECT_TRUE(DrawnVertices().empty());
             EXPECT_TRUE(DrawnVertices().empty());
             camera->GetNode()->SetPosition(was);
         },
         true},
    };
    std::vector<DrawList::Vertex> last = first;
    std::vector<std::function<void(Line&)>> changes;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        changes.push_back(test.change);
        test.change(*kept);
        // A new band with all the changes so far, drawn right after the kept one, which it should match in each
        // frame: the first after the change, which builds the new band and the changed one, those after it, which
        // settle on what to keep (the points of a line whose node moved are kept once it stood still for a frame),
        // and the last, which builds nothing.
        const Ref<Line> fresh = make();
        for (const auto& change : changes) {
            change(*fresh);
        }
        for (int frame = 0; frame < 4; ++frame) {
            SCOPED_TRACE(frame);
            const uint64_t before = Ribbon::RowsBuilt();
            const std::vector<DrawList::Vertex> drawn = DrawnVertices();
            ASSERT_EQ(drawn.size() % 8, 0u);
            const std::span<const DrawList::Vertex> keptOnes = std::span(drawn).first(drawn.size() / 2);
            EXPECT_TRUE(Same(keptOnes, std::span(drawn).last(drawn.size() / 2)));
            EXPECT_EQ(Same(keptOnes, last), frame > 0 || !test.rebuilds);
            // Four vertices a row, of both bands or of the new one.
            if (frame == 0) {
                EXPECT_EQ(Ribbon::RowsBuilt() - before, drawn.size() / (test.rebuilds ? 4 : 8));
            } else if (frame == 3) {
                EXPECT_EQ(Ribbon::RowsBuilt() - before, 0u);
            }
            last.assign(keptOnes.begin(), keptOnes.end());
        }
        fresh->GetNode()->Destroy();
        m_Engine.Step();
    }
}

// A long band of which only a little is in sight works out the vertices of that little, and of all of it.
TEST_F(World, ALongBandBuildsOnlyThePartInSight) {
    // Sees x and y from -10 to 10 on a square screen, and further along x on a wide one.
    const Ref<Camera> camera = Make<Camera>({0, 0, -20});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    const Ref<Line> line = Make<Line>({});
    List<Vec3> points;
    // A zigzag, which draws every point however small on screen.
    for (int x = -1000; x <= 1000; ++x) {
        points.Add({float(x), float(x % 2), 0});
    }
    line->SetPoints(points);
    const std::vector<DrawList::Vertex> drawn = DrawnVertices();
    EXPECT_LT(drawn.size(), 4u * 200);
    const float halfWidth = 10 * float(Screen::Size().x) / float(Screen::Size().y);
    std::set<int> rows;
    for (const DrawList::Vertex& vertex : drawn) {
        rows.insert(int(std::round(vertex.position.x)));
    }
    for (int x = int(-halfWidth) - 1; x <= int(halfWidth) + 1; ++x) {
        EXPECT_TRUE(rows.contains(x)) << x;
    }
}

// A wavy circle of many points small on screen draws fewer of them, where it lies; near, it draws them all again, as
// a circle drawn near for the first time would; out of sight it builds nothing. A smooth one, which bends by a fraction
// of a pixel between its points, draws fewer of them near too.
TEST_F(World, ALongLineSmallOnScreenDrawsFewerPointsAndAllOfThemNear) {
    const Ref<Camera> camera = Make<Camera>({0, 0, -20});
    List<Vec3> points;
    List<Vec3> smooth;
    for (int i = 0; i <= 1000; ++i) {
        const float angle = float(i) * 2 * kPi / 1000;
        const Vec3 onCircle{std::cos(angle), std::sin(angle), 0};
        points.Add(onCircle * (i % 2 == 0 ? 0.997f : 1.003f));
        smooth.Add(onCircle);
    }
    const auto make = [&] {
        const Ref<Line> line = Make<Line>({});
        line->SetWidth(0.05f);
        line->SetPoints(points);
        return line;
    };
    const Ref<Line> line = make();
    // What is drawn, built then unless the line kept it.
    const auto rowsOf = [&](bool kept = false) {
        const uint64_t before = Ribbon::RowsBuilt();
        const std::vector<DrawList::Vertex> drawn = DrawnVertices();
        EXPECT_EQ(Ribbon::RowsBuilt() - before, kept ? 0 : drawn.size() / 4);
        return drawn;
    };
    // Far: the segments are a fraction of a pixel, so a few dozen are drawn, all on the circle.
    const std::vector<DrawList::Vertex> far = rowsOf();
    EXPECT_GE(far.size(), 4u * 17);
    EXPECT_LE(far.size(), 4u * 126);
    for (const DrawList::Vertex& vertex : far) {
        EXPECT_NEAR(glm::length(Vec2(vertex.position)), 1, 0.2f);
    }
    // Near: every point, as a line first drawn there.
    camera->GetNode()->SetPosition({0, 0, -2});
    const std::vector<DrawList::Vertex> near = rowsOf();
    EXPECT_EQ(near.size(), 4u * 1001);
    line->SetPoints(smooth);
    const std::vector<DrawList::Vertex> fewer = rowsOf();
    EXPECT_GE(fewer.size(), 4u * 126);
    EXPECT_LE(fewer.size(), 4u * 501);
    for (const DrawList::Vertex& vertex : fewer) {
        EXPECT_NEAR(glm::length(Vec2(vertex.position)), 1, 1e-5f);
    }
    line->SetPoints(points);
    line->GetNode()->Destroy();
    m_Engine.Step();
    const Ref<Line> fresh = make();
    EXPECT_TRUE(Same(rowsOf(), near));
    // Out of sight, nothing is built; back, it is drawn as before, from what it kept when it was first drawn, as a
    // line is taken to stand.
    camera->GetNode()->SetPosition({0, 0, 50});
    EXPECT_TRUE(rowsOf().empty());
    camera->GetNode()->SetPosition({0, 0, -2});
    EXPECT_TRUE(Same(rowsOf(true), near));
}

// A line that the camera takes back to a thinning it drew lately draws what it drew then and builds nothing, however
// often the camera comes and goes; once its points changed, each thinning is built anew from them.
TEST_F(World, ALineBackAtAThinningItDrewLatelyDrawsItAsThenAndBuildsNothing) {
    const Ref<Camera> camera = Make<Camera>({0, 0, -20});
    const auto wavy = [](float radius) {
        List<Vec3> points;
        for (int i = 0; i <= 1000; ++i) {
            const float angle = float(i) * 2 * kPi / 1000;
            points.Add(Vec3{std::cos(angle), std::sin(angle), 0} * radius * (i % 2 == 0 ? 0.997f : 1.003f));
        }
        return points;
    };
    const Ref<Line> line = Make<Line>({});
    line->SetWidth(0.05f);
    line->SetPoints(wavy(1));
    const auto rowsOf = [&](float distance, bool kept) {
        camera->GetNode()->SetPosition({0, 0, -distance});
        const uint64_t before = Ribbon::RowsBuilt();
        const std::vector<DrawList::Vertex> drawn = DrawnVertices();
        EXPECT_EQ(Ribbon::RowsBuilt() - before, kept ? 0 : drawn.size() / 4) << distance;
        return drawn;
    };
    // Four thinnings: a few dozen points far, more nearer, all of them near.
    const std::vector<DrawList::Vertex> farthest = rowsOf(40, false);
    const std::vector<DrawList::Vertex> far = rowsOf(20, false);
    const std::vector<DrawList::Vertex> nearer = rowsOf(8, false);
    const std::vector<DrawList::Vertex> near = rowsOf(2, false);
    EXPECT_LT(farthest.size(), far.size());
    EXPECT_LT(far.size(), nearer.size());
    EXPECT_LT(nearer.size(), near.size());
    EXPECT_EQ(near.size(), 4u * 1001);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(Same(rowsOf(8, true), nearer));
        EXPECT_TRUE(Same(rowsOf(2, true), near));
        EXPECT_TRUE(Same(rowsOf(8, true), nearer));
    }
    EXPECT_TRUE(Same(rowsOf(20, true), far));
    // The two thinnings left last are kept, and one left before them is let go and built again.
    EXPECT_TRUE(Same(rowsOf(40, false), farthest));
    EXPECT_TRUE(Same(rowsOf(8, true), nearer));
    EXPECT_TRUE(Same(rowsOf(20, true), far));

    // Points changed while out of sight: nothing kept of the old ones serves at any thinning.
    camera->GetNode()->SetPosition({0, 0, 50});
    EXPECT_TRUE(DrawnVertices().empty());
    line->SetPoints(wavy(1.01f));
    const std::vector<DrawList::Vertex> moved = rowsOf(2, false);
    EXPECT_FALSE(Same(moved, near));
    const std::vector<DrawList::Vertex> movedNearer = rowsOf(8, false);
    EXPECT_FALSE(Same(movedNearer, nearer));
    // Drawn once near, the band was not kept there; it is from now on.
    EXPECT_TRUE(Same(rowsOf(2, false), moved));
    EXPECT_TRUE(Same(rowsOf(8, true), movedNearer));
    EXPECT_TRUE(Same(rowsOf(2, true), moved));
    // As a line first drawn with them.
    line->GetNode()->Destroy();
    m_Engine.Step();
    const Ref<Line> fresh = Make<Line>({});
    fresh->SetWidth(0.05f);
    fresh->SetPoints(wavy(1.01f));
    EXPECT_TRUE(Same(rowsOf(8, false), movedNearer));
}

TEST_F(World, OwnMaterialsAndTheEnvironmentDoNotLeak) {
    const Ref<Sprite> changed = MakeSprite({});
    changed->OwnMaterial()->SetFloat("_Alpha", 0.5f);
    EXPECT_EQ(changed->OwnMaterial()->GetFloat("_Alpha"), 0.5f);
    EXPECT_FALSE(MakeSprite({})->SharedMaterial()->Has("_Alpha"));

    Environment::SetAmbient(Color::White());
    EXPECT_EQ(Environment::Ambient(), Color::White());
    Scene::Define("Next", New<Template>("Next", "<Scene/>"));
    Scene::Load("Next");
    m_Engine.Step();
    EXPECT_EQ(Environment::Ambient(), Environment::kDefaultAmbient);
}

} // namespace
} // namespace zen
