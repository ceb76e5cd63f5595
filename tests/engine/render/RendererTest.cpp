#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/model/ModelComposer.h"
#include "engine/render/BatchesHanded.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Line.h"
#include "engine/render/MeshDrawable.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/ParticleSwarm.h"
#include "engine/render/Particles.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/PictureRasteriser.h"
#include "engine/render/Shader.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/ExpectError.h"
#include "support/Sanitized.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <barrier>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <thread>
#include <vector>

namespace zen {
namespace {

constexpr int kSide = 64;

/// Takes up whatever free room the heap has for a block of a large texture's size for as long as it lives, so that
/// the texture's blocks are mapped apart and counted as such: the C library maps a block apart, whatever its size,
/// only where the heap has no free room for it, and a test before that freed much leaves it tens of megabytes.
class HeapRoomTaken {
public:
    HeapRoomTaken() {
        for (;;) {
            void* block = std::malloc(kBlock);
            if (block == nullptr || IsMappedApart(block)) {
                std::free(block);
                break;
            }
            m_Blocks.push_back(block);
        }
    }
    ~HeapRoomTaken() {
        for (void* block : m_Blocks) std::free(block);
    }
    HeapRoomTaken(const HeapRoomTaken&) = delete;
    HeapRoomTaken& operator=(const HeapRoomTaken&) = delete;

private:
    static constexpr size_t kBlock = size_t(2048) * 2048 * 4;

    /// The C library marks a block mapped apart in the word before it.
    static bool IsMappedApart(void* block) { return (static_cast<const size_t*>(block)[-1] & 2) != 0; }

    std::vector<void*> m_Blocks;
};

/// A camera that sees x and y from -1 to 1, before black.
class Drawing : public testing::Test {
protected:
    void Show(const std::string& nodes) {
        const char* camera = R"(<Node name="Eye" tag="MainCamera" pos="0 0 -9">
            <Camera orthographic="true" size="1" background="#000"/></Node>)";
        Template("Test", "<Scene>" + (camera + nodes) + "</Scene>").Populate();
    }

    /// 0xRRGGBB, at a pixel counted from the top left.
    static uint32_t At(const Texture& shot, int x, int y) {
        const uint8_t* pixel = &shot.Pixels()[(y * shot.Width() + x) * 4];
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    uint32_t Middle() { return At(*m_Engine.Screenshot(), kSide / 2, kSide / 2); }

    /// A scene of that name that shows a red flag over its upper half, and `nodes` besides.
    static void DefineWithFlag(const char* name, const std::string& nodes) {
        Scene::Define(name, New<Template>(name, fmt::format(R"(<Scene><Node name="Eye" tag="MainCamera" pos="0 0 -9">
            <Camera orthographic="true" size="1" background="#000"/></Node>
            <Node name="Flag" pos="0 0.5 0"><Sprite size="1"/></Node>{}</Scene>)",
                                                            nodes)));
    }

    /// Loads a scene that `DefineWithFlag` made, lets `dress` finish it and draws it: the colour at the middle of the
    /// row `y`.
    uint32_t ShowWithFlag(const char* scene, int y, const std::function<void()>& dress = {}) {
        Scene::Load(scene);
        m_Engine.Step(0.1);
        Scene::FindComponent<Sprite>()->SetPicture(m_Flag);
        if (dress) dress();
        return At(*m_Engine.Screenshot(), kSide / 2, y);
    }

    size_t CountColors() {
        const Ptr<Texture> shot = m_Engine.Screenshot();
        std::set<uint32_t> colors;
        for (int i = 0; i < kSide * kSide; ++i) {
            colors.insert(At(*shot, i % kSide, i / kSide));
        }
        return colors.size();
    }

    Engine m_Engine{{.width = kSide, .height = kSide}};
    const Ptr<Picture> m_Flag =
        Picture::Decode("flag", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#F00"/></svg>)");
};

TEST_F(Drawing, PicturesAreUprightAndSolidMeshesHideWhatIsBehind) {
    Show(R"(<Node name="Sprite"><Sprite size="2"/></Node>
            <Node name="Box" pos="1 0 -2" scale="1 4 1"><MeshDrawable shape="Cube"/></Node>)");
    const Ref<Sprite> sprite = Scene::FindComponent<Sprite>();
    sprite->SetPicture(
        Picture::Decode("flag", R"(<svg width="8" height="8"><rect width="8" height="4" fill="#F00"/></svg>)"));
    Scene::FindComponent<MeshDrawable>()->SetMaterial(Material::Decode("", "<Material blend='Opaque' _Color='#00F'/>"));

    const Ptr<Texture> shot = m_Engine.Screenshot();
    EXPECT_EQ(At(*shot, 8, 8), 0xFF0000u);
    EXPECT_EQ(At(*shot, 8, 56), 0u);
    EXPECT_EQ(At(*shot, 56, 8), 0x0000FFu);
    m_Engine.Draw();
    EXPECT_EQ(m_Engine.GetRenderer().LastFrame().uploads, 0);

    // Pictures go without the meshes' samples, yet what hides them is where the meshes are in this frame.
    Scene::Find("Box")->SetLocalPosition({-1, 0, -2});
    const Ptr<Texture> moved = m_Engine.Screenshot();
    EXPECT_EQ(At(*moved, 8, 8), 0x0000FFu);
    EXPECT_EQ(At(*moved, 56, 8), 0xFF0000u);
    Scene::Find("Box")->SetLocalPosition({1, 0, -2});

    sprite->OwnMaterial()->SetOccluded(Occlusion::None);
    sprite->SetAdditive(true);
    EXPECT_EQ(At(*m_Engine.Screenshot(), 56, 8), 0xFF00FFu);
}

// Pictures of two textures that take turns in one batch, few times or many, each show their own texture, the later
// over the earlier, whether the batch's runs are drawn apart or whole.
TEST_F(Drawing, PicturesThatTakeTurnsInABatchShowTheirOwnInOrder) {
    const auto plain = [](uint8_t red, uint8_t green) {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < 16; ++i) pixels.insert(pixels.end(), {red, green, 0, 255});
        return Picture::FromTexture("plain", New<Texture>(4, 4, std::move(pixels)));
    };
    const std::array<Ptr<Picture>, 2> pictures{plain(255, 0), plain(0, 255)};
    std::vector<int> calls;
    for (const int count : {5, 13}) {
        std::string nodes;
        // Each nearer than the one before, and over its right side.
        const float step = 1.8f / float(count + 1);
        const float width = 2 * step;
        for (int i = 0; i < count; ++i) {
            nodes += fmt::format(R"(<Node name="S{}" pos="{} 0 {}"><Sprite size="{} 1"/></Node>)", i,
                                 -0.9f + step * float(i + 1), 4 - 0.5f * float(i), width);
        }
        Show(nodes);
        for (int i = 0; i < count; ++i) {
            Scene::Find(fmt::format("S{}", i))->GetComponent<Sprite>()->SetPicture(pictures[size_t(i % 2)]);
        }
        const Ptr<Texture> shot = m_Engine.Screenshot();
        for (int i = 0; i < count; ++i) {
            // The middle of what the next one leaves of it.
            const float x = -0.9f + step * float(i + 1) - width / 2 + step / 2;
            EXPECT_EQ(At(*shot, int((x + 1) / 2 * kSide), kSide / 2), i % 2 ? 0x00FF00u : 0xFF0000u)
                << count << " " << i;
        }
        calls.push_back(m_Engine.GetRenderer().LastFrame().drawCalls);
        for (int i = 0; i < count; ++i) {
            Scene::Find(fmt::format("S{}", i))->Destroy();
        }
        m_Engine.Step();
    }
    // A call for each of the five runs; the thirteen are too many, and go in fewer calls.
    EXPECT_EQ(calls[0], 5);
    EXPECT_LT(calls[1], 5);
}

// The driver keeps much for each linked program: one not used for a while goes, and is linked again when drawn with.
TEST_F(Drawing, AProgramNotUsedForAWhileGoesAndIsLinkedAgainWhenNeeded) {
    Show(R"(<Node name="Box" pos="0 0 -2"><MeshDrawable shape="Cube"/></Node>)");
    Scene::FindComponent<MeshDrawable>()->SetMaterial(Material::Decode("", R"(<Material blend='Opaque'><![CDATA[
        vec4 Shade() { return vec4(0.0, 1.0, 0.0, 1.0); }]]></Material>)"));
    const uint32_t shown = Middle();
    EXPECT_EQ(shown, 0x00FF00u);
    const int linked = Program::LinkedCount();
    ASSERT_GT(linked, 0);

    const double now = Time::Real();
    Program::LetGoOfUnused(now + Program::kSecondsKeptUnused / 2);
    EXPECT_EQ(Program::LinkedCount(), linked) << "used lately";
    Program::LetGoOfUnused(now + Program::kSecondsKeptUnused * 2);
    EXPECT_EQ(Program::LinkedCount(), 0);

    // The next frame goes by the stage's clock again and links what it draws with.
    EXPECT_EQ(Middle(), shown);
    EXPECT_EQ(Program::LinkedCount(), linked);
}

// What the scene left behind drew with goes soon after another scene is loaded, unless the new one draws with it too;
// going back links it again.
TEST_F(Drawing, AProgramOfTheSceneLeftBehindGoesSoonAfterTheLoad) {
    DefineWithFlag("Boxed", R"(<Node name="Box" pos="0 -0.5 -2"><MeshDrawable shape="Cube"/></Node>)");
    DefineWithFlag("Bare", "");
    const Ptr<Material> green = Material::Decode("", R"(<Material blend='Opaque'><![CDATA[
        vec4 Shade() { return vec4(0.0, 1.0, 0.0, 1.0); }]]></Material>)");
    const auto show = [&](const char* scene) {
        return ShowWithFlag(scene, kSide * 3 / 4, [&] {
            if (const Ref<MeshDrawable> box = Scene::FindComponent<MeshDrawable>()) box->SetMaterial(green);
        });
    };
    EXPECT_EQ(show("Boxed"), 0x00FF00u);
    const int boxed = Program::LinkedCount();
    show("Bare");
    const double now = Time::Real();
    Program::LetGoOfUnused(now + Program::kSecondsKeptIntoTheNextScene / 2);
    EXPECT_EQ(Program::LinkedCount(), boxed) << "just loaded";
    Program::LetGoOfUnused(now + Program::kSecondsKeptIntoTheNextScene * 2);
    const int bare = Program::LinkedCount();
    EXPECT_LT(bare, boxed);
    EXPECT_GT(bare, 0) << "the flag's stays";

    EXPECT_EQ(show("Boxed"), 0x00FF00u);
    EXPECT_EQ(Program::LinkedCount(), boxed);
}

// A kind of batch drawn for a few frames, as a panel's may be, draws with a linked program that does more, and looks
// the same; drawn for longer, it links its own.
TEST_F(Drawing, ABatchDrawnForAFewFramesDrawsWithALinkedProgramThatDoesMore) {
    Show(R"(<Node name="Band"><Line points="-3 0 0 | 3 0 0" color="#F00" width="0.5"/></Node>)");
    const Ref<Node> band = Scene::Find("Band");
    band->SetActive(false);
    Middle();
    // What earlier tests drew with is forgotten, and a program for bands with pictures is linked.
    Program::LetGoOfUnused(Time::Real() + Program::kSecondsKeptUnused * 2);
    ChooseFlatPrograms(Time::Real() + Program::kSecondsKeptUnused * 2);
    Middle();
    UseFlatProgram(true, false, false, true);
    const int linked = Program::LinkedCount();

    band->SetActive(true);
    const Ptr<Texture> first = m_Engine.Screenshot();
    EXPECT_EQ(At(*first, kSide / 2, kSide / 2), 0xFF0000u);
    EXPECT_EQ(Program::LinkedCount(), linked);
    for (int frame = 1; frame < kFramesBeforeAFlatProgramOfItsOwn; ++frame) {
        m_Engine.Draw();
    }
    EXPECT_EQ(Program::LinkedCount(), linked);
    const Ptr<Texture> own = m_Engine.Screenshot();
    EXPECT_EQ(Program::LinkedCount(), linked + 1);
    for (int i = 0; i < kSide * kSide; ++i) {
        ASSERT_EQ(At(*own, i % kSide, i / kSide), At(*first, i % kSide, i / kSide)) << i;
    }
}

// What only the scene left behind drew with may stand in for a batch of the new one, and still goes as soon after the
// load as it would have, rather than two minutes after the batch links its own.
TEST_F(Drawing, AProgramOfTheSceneLeftBehindThatStandsInGoesSoonAfterTheLoad) {
    DefineWithFlag("Flagged", "");
    DefineWithFlag("Banded",
                   R"(<Node name="Band"><Line points="-3 -0.5 0 | 3 -0.5 0" color="#0F0" width="0.5"/></Node>)");
    ShowWithFlag("Flagged", kSide / 4);
    // What earlier tests drew with is forgotten, and the flag's scene draws with a program that does all.
    Program::LetGoOfUnused(Time::Real() + Program::kSecondsKeptUnused * 2);
    ChooseFlatPrograms(Time::Real() + Program::kSecondsKeptUnused * 2);
    EXPECT_EQ(ShowWithFlag("Flagged", kSide / 4), 0xFF0000u);
    const Program& all = UseFlatProgram(true, true, true, true);
    ASSERT_TRUE(all.IsLinked());
    const int linked = Program::LinkedCount();

    EXPECT_EQ(ShowWithFlag("Banded", kSide * 3 / 4), 0x00FF00u);
    EXPECT_EQ(Program::LinkedCount(), linked) << "the band's batch draws with it";
    for (int frame = 0; frame < kFramesBeforeAFlatProgramOfItsOwn; ++frame) {
        m_Engine.Draw();
    }
    Program::LetGoOfUnused(Time::Real() + Program::kSecondsKeptIntoTheNextScene * 2);
    EXPECT_FALSE(all.IsLinked());
}

// A planet's bake program is used only while it bakes, when a scene is loaded or the planet first comes into view: it
// goes well before the programs that draw every frame.
TEST_F(Drawing, ABakeProgramGoesSoonAfterTheBake) {
    Show(R"(<Node name="Planet" pos="0 0 -3"><MeshDrawable shape="Sphere" material="planets/Terran"/></Node>)");
    const uint32_t shown = Middle();
    const int linked = Program::LinkedCount();
    const double now = Time::Real();
    Program::LetGoOfUnused(now + Program::kSecondsKeptAfterABurst / 2);
    EXPECT_EQ(Program::LinkedCount(), linked);
    Program::LetGoOfUnused(now + Program::kSecondsKeptAfterABurst * 2);
    EXPECT_EQ(Program::LinkedCount(), linked - 1);
    EXPECT_EQ(Middle(), shown) << "what was baked stays";
    EXPECT_EQ(Program::LinkedCount(), linked - 1);
}

// A sprite drawn larger shows at once from what its picture has, and sharp once the other thread made it; waited
// for, it has the pixels of one rasterised on the spot, and a screenshot waits for it.
TEST_F(Drawing, APictureDrawnLargerStandsInUntilItsRenditionIsMadeAndAScreenshotWaitsForIt) {
    Show(R"(<Node name="Sprite"><Sprite size="0.25"/></Node>)");
    const char* const svg = R"(<svg width="64" height="64"><circle cx="32" cy="32" r="29" fill="none"
        stroke="#FF0" stroke-width="3"/><path d="M8 20h48v4H8z" fill="#0FF"/></svg>)";
    const Ref<Sprite> sprite = Scene::FindComponent<Sprite>();
    sprite->SetPicture(Picture::Decode("ring", svg));
    m_Engine.Draw();
    PictureRasteriser& rasteriser = PictureRasteriser::Shared();
    rasteriser.Pause();
    sprite->SetSize({2, 2});
    m_Engine.Draw();
    const auto same = [](const Texture& a, const Texture& b) { return std::ranges::equal(a.Pixels(), b.Pixels()); };
    const Ptr<Texture> standIn = m_Engine.GetRenderer().ReadPixels();
    m_Engine.Draw();
    EXPECT_TRUE(same(*m_Engine.GetRenderer().ReadPixels(), *standIn));
    rasteriser.Drain();
    m_Engine.Draw();
    const Ptr<Texture> drained = m_Engine.GetRenderer().ReadPixels();

    sprite->SetPicture(Picture::Decode("ring", svg));
    const Ptr<Texture> atOnce = m_Engine.Screenshot();
    EXPECT_TRUE(same(*drained, *atOnce));
    EXPECT_FALSE(same(*standIn, *atOnce));

    rasteriser.Pause();
    sprite->SetSize({1, 1});
    const Ptr<Texture> smaller = m_Engine.Screenshot();
    sprite->SetPicture(Picture::Decode("ring", svg));
    EXPECT_TRUE(same(*smaller, *m_Engine.Screenshot()));
}

// A busier frame's leftovers must not keep a page of pictures that nothing shows any more.
TEST_F(Drawing, ARetiredAtlasPageGoesOnceNoFrameDrawsFromIt) {
    Show(R"(<Node name="Sprite"><Sprite size="2"/></Node>)");
    const Ptr<Picture> flag =
        Picture::Decode("flag", R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)");
    Scene::FindComponent<Sprite>()->SetPicture(flag);
    m_Engine.Draw();
    PictureAtlas& atlas = PictureAtlas::Shared();
    const int page = atlas.PageOf(flag->Region(1));
    ASSERT_GE(page, 0);
    Scene::Find("Sprite")->SetActive(false);
    // Fresh pictures of 400 pixels fill whatever is left of the page, however earlier tests left it.
    for (int filled = 0;; ++filled) {
        ASSERT_LT(filled, 100);
        const Ptr<Picture> filler = Picture::Decode("filler", "<svg width='100' height='100'/>");
        if (atlas.PageOf(filler->Region(4)) != page) break;
    }
    const int withBothPages = Texture::InstanceCount();
    m_Engine.Step(11);
    m_Engine.Draw();
    EXPECT_FALSE(atlas.Page(page));
    // Kept for the storage of a page started in the next frame, it goes when none is.
    m_Engine.Draw();
    EXPECT_LT(Texture::InstanceCount(), withBothPages);
}

// A new scene draws from pages of its own, so that the room which the scene left behind took goes with its first
// frame, rather than some seconds later beside the room of the new one. What the new scene still shows moves to the
// new page as it is on the old one, without being rasterised again; the skies and planets left behind go too.
TEST_F(Drawing, ANewSceneKeepsNoPageNorBakeOfTheSceneLeftBehind) {
    const auto define = [](const char* name, const char* planet) {
        DefineWithFlag(name, fmt::format(R"(<Node name="Planet" pos="0 -0.5 0" scale="0.5 0.5 0.5">
            <MeshDrawable shape="Sphere" material="{}"/></Node>)",
                                         planet));
    };
    define("Before", "planets/Terran");
    define("After", "planets/Ice");
    const auto show = [&](const char* scene) { return ShowWithFlag(scene, kSide / 4); };
    EXPECT_EQ(show("Before"), 0xFF0000u);
    EXPECT_EQ(m_Engine.GetRenderer().LastFrame().bakes, 1u);
    PictureAtlas& atlas = PictureAtlas::Shared();
    // The sprite shows it 32 pixels wide.
    PictureRegion drawn = m_Flag->CoarseRegion(4);
    ASSERT_NEAR((drawn.uv.right - drawn.uv.left) * float(drawn.texture->Width()), 32, 0.01f);
    const int first = atlas.PageOf(drawn);
    // Pictures that only this scene showed fill the page, and the last of them starts another.
    int last = first;
    for (int filled = 0; last == first; ++filled) {
        ASSERT_LT(filled, 100);
        last = atlas.PageOf(Picture::Decode("filler", "<svg width='100' height='100'/>")->Region(4));
    }
    // Painted over where it lies, the flag shows whether it was copied or made again.
    const std::vector<uint8_t> blue = [] {
        std::vector<uint8_t> pixels(34 * 34 * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) pixels[i + 2] = pixels[i + 3] = 255;
        return pixels;
    }();
    drawn.texture->Write(int(drawn.uv.left * drawn.texture->Width()) - 1,
                         int(drawn.uv.top * drawn.texture->Height()) - 1, 34, 34, blue.data());
    drawn = {};
    const int withBothPages = Texture::InstanceCount();

    EXPECT_EQ(show("After"), 0x0000FFu);
    EXPECT_FALSE(atlas.Holds(first));
    EXPECT_FALSE(atlas.Holds(last));
    EXPECT_EQ(Texture::InstanceCount(), withBothPages - 1);
    EXPECT_EQ(m_Engine.GetRenderer().LastFrame().bakes, 1u);
}

// The atlas's pages and pictures too large for them let go of their pixels once they are on the graphics card.
// After a busy scene, such as a galaxy's trails, a quieter one does not keep the room that those frames needed.
TEST_F(Drawing, AQuieterFrameGivesBackTheRoomOfABusierOne) {
    std::string sprites;
    for (int i = 0; i < 3000; ++i) {
        sprites += fmt::format(R"(<Node name="S{}" pos="{} 0 0"><Sprite size="0.01"/></Node>)", i, i % 100 * 0.01f);
    }
    Show(sprites);
    const Ptr<Picture> dot = Picture::Decode("dot", "<svg width='4' height='4'><rect width='4' height='4'/></svg>");
    for (const Ref<Sprite>& sprite : Scene::FindComponents<Sprite>()) {
        sprite->SetPicture(dot);
    }
    m_Engine.Draw();
    const size_t busy = m_Engine.GetRenderer().LastFrame().listBytes;
    EXPECT_GT(busy, 300'000u);

    for (const Ref<Sprite>& sprite : Scene::FindComponents<Sprite>()) {
        if (sprite->GetNode()->Name() != "S0") sprite->GetNode()->SetActive(false);
    }
    // Room that a frame needed lately stays, and goes after a few hundred frames that did not need it.
    m_Engine.Draw();
    EXPECT_EQ(m_Engine.GetRenderer().LastFrame().listBytes, busy);
    for (int frame = 0; frame < 512; ++frame) {
        m_Engine.Draw();
    }
    EXPECT_LT(m_Engine.GetRenderer().LastFrame().listBytes, busy / 10);
}

// A scene's first frame does not keep the room that the scene before needed, such as a galaxy's trails in a station
// that the player comes back to; a busy scene's own frames keep theirs and go on drawing without making it again.
TEST_F(Drawing, ANewSceneGivesBackAtItsFirstFrameTheRoomThatTheSceneBeforeNeeded) {
    std::string sprites;
    for (int i = 0; i < 3000; ++i) {
        sprites += fmt::format(R"(<Node name="S{}" pos="{} 0 0"><Sprite size="0.01"/></Node>)", i, i % 100 * 0.01f);
    }
    DefineWithFlag("Busy", sprites);
    DefineWithFlag("Quiet", "");
    const Ptr<Picture> dot = Picture::Decode("dot", "<svg width='4' height='4'><rect width='4' height='4'/></svg>");
    const auto show = [&](const char* scene) {
        ShowWithFlag(scene, kSide / 2, [&] {
            for (const Ref<Sprite>& sprite : Scene::FindComponents<Sprite>()) {
                sprite->SetPicture(dot);
            }
        });
        return m_Engine.GetRenderer().LastFrame().listBytes;
    };
    const size_t busy = show("Busy");
    EXPECT_GT(busy, 300'000u);
    for (int frame = 0; frame < 3; ++frame) {
        m_Engine.Draw();
        EXPECT_EQ(m_Engine.GetRenderer().LastFrame().listBytes, busy);
        EXPECT_EQ(m_Engine.GetRenderer().LastFrame().uploads, 0) << frame;
    }

    EXPECT_LT(show("Quiet"), busy / 10);
    // Grown anew from little, it may end with more room than the first time; that room stays, frame after frame.
    const size_t again = show("Busy");
    EXPECT_GE(again, busy);
    // The frame after a change uploads the lists once more, and learns that they stand.
    m_Engine.Draw();
    for (int frame = 0; frame < 300; ++frame) {
        m_Engine.Draw();
        ASSERT_EQ(m_Engine.GetRenderer().LastFrame().listBytes, again) << frame;
        ASSERT_EQ(m_Engine.GetRenderer().LastFrame().uploads, 0) << frame;
    }
}

// Flat drawing before and after a clear mesh goes into two lists. A frame that leaves the second out does not let go
// of what it holds, so that a frame that needs it again does not grow it anew (copying all that it holds each time it
// doubles); a few hundred frames without it give that room back.
TEST_F(Drawing, AListThatAFrameLeavesOutKeepsItsRoomWhileTheFramesLatelyNeededIt) {
    std::string sprites = R"(<Node name="Far" pos="0 0 3"><Sprite size="0.5"/></Node>
        <Node name="Glass" pos="0 0 0" scale="0.2 0.2 0.2"><MeshDrawable shape="Cube"/></Node>
        <Node name="Near" pos="0 0 -4">)";
    for (int i = 0; i < 3000; ++i) {
        sprites += fmt::format(R"(<Node name="S{}" pos="{} 0 0"><Sprite size="0.01"/></Node>)", i, i % 100 * 0.01f);
    }
    Show(sprites + "</Node>");
    Scene::FindComponent<MeshDrawable>()->SetMaterial(Material::Decode("", "<Material blend='Alpha' _Color='#00F8'/>"));
    const Ptr<Picture> dot = Picture::Decode("dot", "<svg width='4' height='4'><rect width='4' height='4'/></svg>");
    for (const Ref<Sprite>& sprite : Scene::FindComponents<Sprite>()) {
        sprite->SetPicture(dot);
    }
    m_Engine.Draw();
    const size_t busy = m_Engine.GetRenderer().LastFrame().listBytes;
    EXPECT_GT(busy, 300'000u);

    const Ref<Node> near = Scene::Find("Near");
    near->SetActive(false);
    m_Engine.Draw();
    EXPECT_EQ(m_Engine.GetRenderer().LastFrame().listBytes, busy);
    near->SetActive(true);
    m_Engine.Draw();
    EXPECT_EQ(m_Engine.GetRenderer().LastFrame().listBytes, busy);

    near->SetActive(false);
    for (int frame = 0; frame < 512; ++frame) {
        m_Engine.Draw();
    }
    EXPECT_LT(m_Engine.GetRenderer().LastFrame().listBytes, busy / 10);
}

TEST(DroppedPixels, WhatIsWrittenLaterShowsAndANewContextMakesThemAgain) {
    const auto square = [](const char* color, int side) {
        return Picture::Decode(color, fmt::format("<svg width='{0}' height='{0}'><rect width='{0}' height='{0}' "
                                                  "fill='{1}'/></svg>",
                                                  side, color));
    };
    const Ptr<Picture> red = square("#F00", 8);
    const Ptr<Picture> large = square("#0F0", 1000);
    Ptr<Texture> lastLarge;
    for (int context = 0; context < 2; ++context) {
        Engine engine{{.width = kSide, .height = kSide}};
        Template("Test", R"(<Scene><Node name="Eye" tag="MainCamera" pos="0 0 -9">
            <Camera orthographic="true" size="1" background="#000"/></Node>
            <Node name="Sprite"><Sprite size="2"/></Node></Scene>)")
            .Populate();
        const Ref<Sprite> sprite = Scene::FindComponent<Sprite>();
        const auto middle = [&] {
            const Ptr<Texture> shot = engine.Screenshot();
            const uint8_t* pixel = &shot->Pixels()[(kSide / 2 * kSide + kSide / 2) * 4];
            return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
        };
        sprite->SetPicture(red);
        EXPECT_EQ(middle(), 0xFF0000) << context;
        const Ptr<Texture> page = red->Region(1).texture;
        EXPECT_TRUE(page->Pixels().empty());
        // A new picture on a page that is already on the card.
        const Ptr<Picture> blue = square("#00F", 8);
        sprite->SetPicture(blue);
        EXPECT_EQ(middle(), 0x0000FF) << context;
        EXPECT_EQ(blue->Region(1).texture, page);

        const Ptr<Texture> alone = large->Region(1).texture;
        ASSERT_NE(alone, page);
        alone->Bind();
        EXPECT_TRUE(alone->Pixels().empty());
        EXPECT_FALSE(alone->IsLost());
        if (lastLarge) {
            EXPECT_TRUE(lastLarge->IsLost());
            EXPECT_NE(alone, lastLarge);
        }
        lastLarge = alone;
    }
}

TEST_F(Drawing, CamerasStackWithinTheirViewports) {
    Show(R"(<Node name="Top"><Camera depth="2" viewport="0 0 0.5 0.5" background="#0F0"/></Node>
            <Node name="Under"><Camera depth="1" viewport="0 0 1 0.5" background="#F00"/></Node>)");
    const Ptr<Texture> shot = m_Engine.Screenshot();
    EXPECT_EQ(At(*shot, 8, 56), 0x00FF00u);
    EXPECT_EQ(At(*shot, 56, 56), 0xFF0000u);
    EXPECT_EQ(At(*shot, 8, 8), 0u);
}

// Meshes are drawn through a viewport wider than the camera's: one that reaches past the camera's sides still draws
// only within them, each pixel where it belongs.
TEST_F(Drawing, AMeshReachingPastACamerasViewportDrawsWithinIt) {
    Show(R"(<Node name="Side" pos="20 0 -9"><Camera depth="2" viewport="0.25 0 0.5 0.5" orthographic="true" size="1"
              background="#0F0"/></Node>
            <Node name="Box" pos="20.5 0 0" scale="1 4 1"><MeshDrawable shape="Cube"/></Node>)");
    Scene::FindComponent<MeshDrawable>()->SetMaterial(Material::Decode("", "<Material blend='Opaque' _Color='#00F'/>"));
    for (bool smooth : {false, true}) {
        m_Engine.GetRenderer().SetAntiAliasing(smooth);
        const Ptr<Texture> shot = m_Engine.Screenshot();
        // The side camera shows x from 19 to 21 on the pixels 16 to 47 of the lower half: the box from 20 to 21, and
        // beyond the camera's top and bottom.
        for (int y = 32; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const uint32_t expected = x < 16 || x >= 48 ? 0u : x < 32 ? 0x00FF00u : 0x0000FFu;
                ASSERT_EQ(At(*shot, x, y), expected) << x << ", " << y << (smooth ? " with samples" : "");
            }
        }
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < kSide; ++x) ASSERT_EQ(At(*shot, x, y), 0u) << x << ", " << y;
        }
    }
}

TEST_F(Drawing, EdgesOfMeshesAndLinesAreSmooth) {
    Show(R"(<Node name="Quad" rot="0 0 17"><MeshDrawable shape="Quad" material="materials/Flat"/></Node>
            <Node name="Line" active="false"><Line points="-1 -0.3 0 | 1 0.4 0"/></Node>)");
    EXPECT_EQ(CountColors(), 5u);
    m_Engine.GetRenderer().SetAntiAliasing(false);
    EXPECT_EQ(CountColors(), 2u);
    Scene::Roots().Last()->SetActive(true);
    EXPECT_GT(CountColors(), 20u);
}

// A band's rows are turned to face the eye on the graphics card: on screen it is as wide as its width says, in world
// units or in pixels, near or far, and full in its middle.
TEST_F(Drawing, ABandIsAsWideOnScreenAsItsWidthSays) {
    Show(R"(<Node name="Band"><Line points="-3 0 0 | 3 0 0" local="true" color="#F00"/></Node>)");
    const Ref<Line> line = Scene::FindComponent<Line>();
    // The rows more than half lit, in the middle column; a band that wide is full in its middle.
    const auto lit = [&] {
        const Ptr<Texture> shot = m_Engine.Screenshot();
        int rows = 0;
        for (int y = 0; y < kSide; ++y) {
            rows += (At(*shot, kSide / 2, y) >> 16) > 127;
        }
        EXPECT_TRUE(rows < 4 || At(*shot, kSide / 2, kSide / 2) == 0xFF0000u);
        return rows;
    };
    // 32 pixels a unit.
    line->SetWidth(0.25f);
    EXPECT_EQ(lit(), 8);
    line->SetWidthInPixels(true);
    line->SetWidth(90);
    EXPECT_EQ(lit(), 8);
    Scene::FindComponent<Camera>()->SetOrthographic(false);
    for (const float z : {0.0f, 20.0f}) {
        SCOPED_TRACE(z);
        line->GetNode()->SetPosition({0, 0, z});
        EXPECT_EQ(lit(), 8);
    }
    line->SetWidthInPixels(false);
    line->SetWidth(1);
    line->GetNode()->SetPosition({});
    const int near = lit();
    line->GetNode()->SetPosition({0, 0, 9});
    EXPECT_NEAR(lit(), near / 2, 1) << "twice as far, half as wide";
}

// Bands that stand hand the frame the rows they keep, which its list reads from where they lie only when it is drawn:
// frame after frame they look as they did when first copied, among the flat things drawn before, between and after.
TEST_F(Drawing, StandingBandsLookTheSameWhenTheirRowsAreReadWhereTheyLie) {
    Show(R"(<Node name="Under"><Sprite size="0.5"/></Node>
            <Node name="A"><Line points="-3 -0.5 0 | 3 0.4 0" color="#F00" width="0.2"/></Node>
            <Node name="B"><Line points="-3 0.8 0 | 0 -0.9 0 | 3 0.8 0" color="#0F0" width="0.15" softness="1"/></Node>
            <Node name="Over" pos="0.5 0.5 0"><Sprite size="0.3"/></Node>
            <Node name="Sometimes"><Line points="-0.5 0.5 0 | 0.5 0.6 0" width="0.1"/></Node>)");
    m_Engine.GetRenderer().SetAntiAliasing(false);
    const Ref<Node> sometimes = Scene::Find("Sometimes");
    sometimes->SetActive(false);
    const Ptr<Texture> first = m_Engine.Screenshot();
    std::set<uint32_t> colors;
    for (int i = 0; i < kSide * kSide; ++i) {
        colors.insert(At(*first, i % kSide, i / kSide));
    }
    EXPECT_GT(colors.size(), 4u);
    // Something else shown for a frame makes the list another, to be uploaded again in the next.
    for (int frame = 0; frame < 3; ++frame) {
        sometimes->SetActive(true);
        m_Engine.Draw();
        sometimes->SetActive(false);
        const Ptr<Texture> again = m_Engine.Screenshot();
        int differ = 0;
        for (int i = 0; i < kSide * kSide; ++i) {
            differ += At(*again, i % kSide, i / kSide) != At(*first, i % kSide, i / kSide);
        }
        EXPECT_EQ(differ, 0) << "frame " << frame;
    }
}

// A circle whose segments turn so little that every second point's chords stay within a fraction of a pixel of it
// draws only those, and looks as it does drawn whole: here with every other point pushed along the line of sight, which
// hides nothing from the eye but keeps the line from leaving any out.
TEST_F(Drawing, ALargeCircleDrawnWithFewerPointsLooksAsItDoesWhole) {
    Show(R"(<Node name="Ring"><Line width="0.1"/></Node>)");
    m_Engine.GetRenderer().SetAntiAliasing(false);
    const Ref<Line> ring = Scene::FindComponent<Line>();
    const auto shoot = [&](float depth) {
        List<Vec3> points;
        for (int i = 0; i <= 72; ++i) {
            const float angle = float(i) * 2 * kPi / 72;
            points.Add({0.9f * std::cos(angle), 0.9f * std::sin(angle), i % 2 == 0 ? 0 : depth});
        }
        ring->SetPoints(points);
        const uint64_t rows = Ribbon::RowsBuilt();
        const Ptr<Texture> shot = m_Engine.Screenshot();
        return std::pair(shot, Ribbon::RowsBuilt() - rows);
    };
    const auto [thinned, fewer] = shoot(0);
    const auto [whole, all] = shoot(0.5f);
    EXPECT_EQ(fewer, 37u);
    EXPECT_EQ(all, 73u);
    // The band's edges move by a tenth of a pixel at most, so no pixel changes by more than a quarter of its range.
    int lit = 0, most = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const uint32_t a = At(*thinned, x, y), b = At(*whole, x, y);
            lit += (b & 255) > 64;
            for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
        }
    }
    EXPECT_GT(lit, 400);
    EXPECT_LE(most, 64);
}

// The sky goes without samples too, under what the meshes' samples left: where a mesh covers part of a pixel, the
// sky shows through the rest, neither darker nor missing.
TEST_F(Drawing, TheSkyShowsThroughTheSmoothEdgesOfMeshes) {
    Template("Test", R"(<Scene><Node name="Eye" tag="MainCamera" pos="0 0 -9">
            <Camera orthographic="true" size="1" sky="skies/Blue" background="#000"/></Node>
            <Node name="Quad" rot="0 0 17" scale="1.2 1.2 1.2"><MeshDrawable shape="Quad"/></Node></Scene>)")
        .Populate();
    Scene::FindComponent<MeshDrawable>()->SetMaterial(Material::Decode("", "<Material blend='Opaque' _Color='#FFF'/>"));
    const Ptr<Texture> covered = m_Engine.Screenshot();
    Scene::Find("Quad")->SetActive(false);
    const Ptr<Texture> sky = m_Engine.Screenshot();
    int between = 0;
    for (int i = 0; i < kSide * kSide; ++i) {
        const uint32_t over = At(*covered, i % kSide, i / kSide);
        const uint32_t under = At(*sky, i % kSide, i / kSide);
        for (const int shift : {0, 8, 16}) {
            ASSERT_GE(int(over >> shift & 255) + 2, int(under >> shift & 255)) << "at pixel " << i;
        }
        between += over != 0xFFFFFFu && over != under;
    }
    EXPECT_NE(At(*sky, kSide / 2, kSide / 2), 0u) << "the sky is there";
    EXPECT_GT(between, 40) << "the edges are smooth";
}

// A shield goes without samples, which end at the last mesh that is not additive, yet its rim, brightest at the
// outline, fades out over the last pixel rather than ending in a jagged step.
TEST_F(Drawing, TheRimOfASeeThroughMeshIsSmoothWithoutSamples) {
    Show(R"(<Node name="Shield" scale="1.6 1.6 1.6"><MeshDrawable shape="Sphere"/></Node>)");
    Scene::FindComponent<MeshDrawable>()->SetMaterial(
        Material::Decode("", "<Material shader='Glow' blend='Additive' _Color='#FFF' _Core='0' _Power='3'/>"));
    const Ptr<Texture> shot = m_Engine.Screenshot();
    // From the middle out to the last lit pixel.
    std::vector<uint32_t> outward;
    for (int x = kSide / 2; x < kSide; ++x) {
        outward.push_back(At(*shot, x, kSide / 2) >> 16);
    }
    while (!outward.empty() && outward.back() == 0) {
        outward.pop_back();
    }
    ASSERT_GT(outward.size(), 20u);
    ASSERT_LT(outward.size(), size_t(kSide / 2));
    const uint32_t brightest = *std::max_element(outward.begin(), outward.end());
    EXPECT_GT(brightest, outward.front() + 100) << "the middle is dim, the rim bright";
    EXPECT_LT(outward.back() * 3, brightest * 2) << "the outermost pixel is the rim's fading edge";
}

TEST_F(Drawing, AMirroredMeshIsLitLikeAnyOtherAndUploadedOnce) {
    Show(R"(<Node name="Ball"><MeshDrawable shape="Sphere"/></Node>)");
    const Ptr<Texture> shot = m_Engine.Screenshot();
    EXPECT_GT(At(*shot, 25, 25) >> 16, (At(*shot, 39, 39) >> 16) + 60);
    Scene::Find("Ball")->SetLocalScale({-1, 1, 1});
    EXPECT_NEAR(Middle() >> 16, At(*shot, kSide / 2, kSide / 2) >> 16, 2);
    EXPECT_EQ(m_Engine.GetRenderer().LastFrame().uploads, 0);
}

// A list made anew alike each frame is uploaded once; any change is uploaded, however small and wherever it lies.
TEST_F(Drawing, AListIsUploadedAgainOnlyWhenWhatItHoldsChanged) {
    DrawList list;
    const auto fill = [&](size_t quads, size_t moved, float by) {
        list.Clear();
        list.AddQuads(Paint{}, quads, [&](size_t quad, std::span<DrawVertex, 4> corners) {
            const float x = float(quad) + (quad == moved ? by : 0);
            corners[0] = {{x, 0, 0}, {0, 0}}, corners[1] = {{x, 1, 0}, {0, 1}};
            corners[2] = {{x + 1, 1, 0}, {1, 1}}, corners[3] = {{x + 1, 0, 0}, {1, 0}};
        });
        return list.Bind();
    };
    constexpr size_t kNone = ~size_t(0);
    EXPECT_TRUE(fill(100, kNone, 0));
    EXPECT_FALSE(fill(100, kNone, 0));
    // One vertex among 400 moved, the sizes the same: only the whole tells it, and then knows it.
    for (const size_t moved : {7, 50}) {
        EXPECT_TRUE(fill(100, moved, 0.25f)) << moved;
        EXPECT_FALSE(fill(100, moved, 0.25f)) << moved;
        EXPECT_TRUE(fill(100, kNone, 0)) << moved;
        EXPECT_FALSE(fill(100, kNone, 0)) << moved;
    }
    // A list that changes at a glance is learnt again once it stands.
    EXPECT_TRUE(fill(101, kNone, 0));
    EXPECT_TRUE(fill(102, kNone, 0));
    EXPECT_LE(int(fill(102, kNone, 0)) + int(fill(102, kNone, 0)), 1);
    EXPECT_FALSE(fill(102, kNone, 0));
    EXPECT_TRUE(fill(102, 101, 0.5f));
}

// Copies of one mesh in one material and light are drawn in one call, and look as they do drawn one by one; a
// mirrored copy, which winds its triangles the other way, goes in a call of its own.
TEST_F(Drawing, CopiesOfAMeshAreDrawnAtOnceAndLookAsTheyDoOneByOne) {
    Show(R"(<Node name="A" pos="-0.5 0.5 0" rot="20 30 0" scale="0.6 0.6 0.6"><MeshDrawable shape="Sphere"/></Node>
            <Node name="B" pos="0.5 0.5 1" rot="-40 10 5" scale="0.7 0.5 0.6"><MeshDrawable shape="Sphere"/></Node>
            <Node name="C" pos="-0.4 -0.5 -1" rot="0 0 60" scale="0.5 0.5 0.5"><MeshDrawable shape="Sphere"/></Node>
            <Node name="D" pos="0.45 -0.45 0" rot="10 70 0" scale="-0.6 0.6 0.6"><MeshDrawable shape="Sphere"/></Node>
            <Node name="E" pos="0 0 0.5" rot="0 0 0" scale="0.4 0.4 0.4"><MeshDrawable shape="Cube"/></Node>
            <Node name="F" pos="-0.5 0.5 0" rot="20 30 0" scale="0.6 0.6 0.6"><MeshDrawable shape="Sphere"/></Node>)");
    const Ptr<Material> shared = Material::Decode("", "<Material shader='Lit' blend='Opaque' _Color='#8CF'/>");
    const auto drawables = Scene::FindComponents<MeshDrawable>();
    for (const Ref<MeshDrawable>& drawable : drawables) drawable->SetMaterial(shared);
    // Each copy apart would leave out what faces away from its own eye, and the copies together less.
    m_Engine.GetRenderer().SetLeavingOutFacesAway(false);
    const Ptr<Texture> together = m_Engine.Screenshot();
    const int calls = m_Engine.GetRenderer().LastFrame().drawCalls;
    const size_t triangles = m_Engine.GetRenderer().LastFrame().meshTriangles;

    // A material of its own for each, alike in everything, keeps them apart, and F, where A is, is drawn again.
    for (const Ref<MeshDrawable>& drawable : drawables) drawable->OwnMaterial();
    const Ptr<Texture> apart = m_Engine.Screenshot();
    EXPECT_EQ(m_Engine.GetRenderer().LastFrame().drawCalls, calls + 3);
    EXPECT_EQ(m_Engine.GetRenderer().LastFrame().meshTriangles,
              triangles + StockMesh(Shape::Sphere)->Indices().size() / 3);
    ASSERT_EQ(together->Pixels().size(), apart->Pixels().size());
    EXPECT_TRUE(std::equal(together->Pixels().begin(), together->Pixels().end(), apart->Pixels().begin()));
    EXPECT_GT(CountColors(), 20u);
}

// A mesh leaves out the triangles that face away from the eye wherever its copies see it from, which the driver would
// only cull: copies turned every way about the upright, seen from above as a galaxy's ships are, one squashed, one
// mirrored and one about the eye, are split into calls by the way they are seen from and look the same to the pixel
// through a camera in perspective and through one that is not.
TEST_F(Drawing, TrianglesThatFaceAwayAreLeftOutAndThePictureStaysTheSame) {
    std::string nodes = R"(<Node name="Eye" tag="MainCamera" pos="0 6 -6" rot="45 0 0">
        <Camera fieldOfView="50" size="3" background="#000"/>
        <Node name="AboutTheEye" scale="0.5 0.5 0.5"><MeshDrawable shape="Sphere"/></Node></Node>)";
    for (int i = 0; i < 32; ++i) {
        const float width = i == 5 ? -0.25f : i == 9 ? 0.12f : 0.25f;
        nodes += fmt::format(
            R"(<Node name="S{}" pos="{} 0 {}" rot="{} {} 0" scale="{} 0.25 0.25"><MeshDrawable shape="Sphere"/></Node>)",
            i, -2.1f + 0.6f * float(i % 8), -1.8f + 1.2f * float(i / 8), 4 * (i % 3), 47 * i, width);
    }
    Template("Test", "<Scene>" + nodes + "</Scene>").Populate();
    Renderer& renderer = m_Engine.GetRenderer();
    const auto compare = [&](int leastCalls, size_t keptInTen) {
        renderer.SetLeavingOutFacesAway(false);
        const Ptr<Texture> whole = m_Engine.Screenshot();
        const Renderer::Figures all = renderer.LastFrame();
        renderer.SetLeavingOutFacesAway(true);
        const Ptr<Texture> facing = m_Engine.Screenshot();
        const Renderer::Figures left = renderer.LastFrame();
        EXPECT_EQ(left.drawCalls, all.drawCalls);
        EXPECT_GE(left.drawCalls, leastCalls);
        EXPECT_LT(left.meshTriangles * 10, all.meshTriangles * keptInTen);
        ASSERT_EQ(whole->Pixels().size(), facing->Pixels().size());
        EXPECT_TRUE(std::equal(whole->Pixels().begin(), whole->Pixels().end(), facing->Pixels().begin()));
        EXPECT_GT(CountColors(), 20u);
    };
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "in perspective");
        Scene::FindComponent<Camera>()->SetOrthographic(orthographic);
        compare(4, 8);
    }
    // A mesh at one place is told from the plane of each triangle, even from within the sphere about its box.
    SCOPED_TRACE("one close by");
    Scene::FindComponent<Camera>()->SetOrthographic(false);
    for (const Ref<MeshDrawable>& drawable : Scene::FindComponents<MeshDrawable>()) {
        drawable->GetNode()->SetActive(drawable->GetNode()->Name() == "S3");
    }
    const Ref<Node> eye = Scene::Find("Eye");
    Scene::Find("S3")->SetPosition(eye->Position() + eye->Forward() * 0.8f);
    Scene::Find("S3")->SetLocalScale({1, 1, 1});
    compare(1, 6);
}

// Small copies of a detailed model draw its coarser meshes and look as the full one would there; a mesh narrower than
// a pixel is not drawn at all.
TEST_F(Drawing, SmallCopiesDrawCoarserMeshesThatLookTheSame) {
    std::string nodes;
    for (int i = 0; i < 16; ++i) {
        nodes +=
            fmt::format(R"(<Node name="S{}" pos="{} {} 0" rot="{} {} 0" scale="0.09 0.09 0.09"><MeshDrawable/></Node>)",
                        i, -0.75f + 0.5f * float(i % 4), -0.75f + 0.5f * float(i / 4), 20 * i, 35 * i);
    }
    Show(nodes + R"(<Node name="Dot" pos="0.9 0.9 0" scale="0.005 0.005 0.005"><MeshDrawable/></Node>)");
    const Ptr<Mesh> model = ComposeModel("seed 2\ncolor hull #8AC\nsphere 1 sides=48 plates=.1 accents=.3 windows=.4\n"
                                         "cylinder .25,2.4 sides=32 axis=x at=0,0,1 color=accent");
    const Ptr<Mesh> alone = New<Mesh>(std::vector(model->Vertices().begin(), model->Vertices().end()),
                                      std::vector(model->Indices().begin(), model->Indices().end()));
    ASSERT_TRUE(model->Coarser() && model->Coarser()->Coarser());
    const auto drawables = Scene::FindComponents<MeshDrawable>();
    const auto shoot = [&](const Ptr<Mesh>& mesh) {
        for (const Ref<MeshDrawable>& drawable : drawables) drawable->SetMesh(mesh);
        return m_Engine.Screenshot();
    };
    const Ptr<Texture> full = shoot(alone);
    const Ptr<Texture> far = shoot(model);
    int differ = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const uint32_t a = At(*full, x, y), b = At(*far, x, y);
            for (int shift : {0, 8, 16}) differ += std::abs(int(a >> shift & 255) - int(b >> shift & 255)) > 48;
        }
    }
    EXPECT_LT(differ, kSide * kSide * 3 / 50);
    EXPECT_GT(CountColors(), 20u);
    // The dot, in a material of its own, is 0.01 wide where a pixel is 1/32: it costs no call.
    Scene::Find("Dot")->GetComponent<MeshDrawable>()->OwnMaterial();
    m_Engine.Screenshot();
    const int calls = m_Engine.GetRenderer().LastFrame().drawCalls;
    Scene::Find("Dot")->SetLocalScale({0.2f, 0.2f, 0.2f});
    m_Engine.Screenshot();
    EXPECT_EQ(m_Engine.GetRenderer().LastFrame().drawCalls, calls + 1);
}

// Copies whose triangles are a few pixels wide are lit at their corners and look as though lit at each pixel; a copy
// close up, whose triangles are wide, is lit at each pixel still.
TEST_F(Drawing, SmallCopiesLitAtTheirCornersLookAsLitAtEachPixel) {
    std::string nodes;
    for (int i = 0; i < 16; ++i) {
        nodes +=
            fmt::format(R"(<Node name="S{}" pos="{} {} 0" rot="{} {} 0" scale="0.2 0.2 0.2"><MeshDrawable/></Node>)", i,
                        -0.75f + 0.5f * float(i % 4), -0.75f + 0.5f * float(i / 4), 20 * i, 35 * i);
    }
    Show(nodes);
    const Ptr<Mesh> model = ComposeModel("seed 2\ncolor hull #8AC\nsphere 1 sides=48 plates=.1 accents=.3 windows=.4\n"
                                         "cylinder .25,2.4 sides=32 axis=x at=0,0,1 color=accent");
    for (const Ref<MeshDrawable>& drawable : Scene::FindComponents<MeshDrawable>()) drawable->SetMesh(model);
    Renderer& renderer = m_Engine.GetRenderer();
    const auto compare = [&] {
        renderer.SetLightingAtCorners(false);
        const Ptr<Texture> byPixel = m_Engine.Screenshot();
        renderer.SetLightingAtCorners(true);
        const Ptr<Texture> atCorners = m_Engine.Screenshot();
        std::pair<int, int> apartAndFar;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const uint32_t a = At(*byPixel, x, y), b = At(*atCorners, x, y);
                for (int shift : {0, 8, 16}) {
                    const int difference = std::abs(int(a >> shift & 255) - int(b >> shift & 255));
                    apartAndFar.first += difference > 0;
                    apartAndFar.second += difference > 24;
                }
            }
        }
        EXPECT_GT(CountColors(), 20u);
        return apartAndFar;
    };
    const auto [apart, far] = compare();
    EXPECT_GT(apart, 0);
    EXPECT_LT(far, kSide * kSide * 3 / 100);

    for (const Ref<MeshDrawable>& drawable : Scene::FindComponents<MeshDrawable>()) {
        drawable->GetNode()->SetActive(drawable->GetNode()->Name() == "S5");
    }
    Scene::Find("S5")->SetLocalScale({4, 4, 4});
    EXPECT_EQ(compare().first, 0);
}

// A mesh whose normals are worked out after it was made tells its curved triangles by those normals, as one made with
// them does: a bent sheet made with one normal for all its corners is curved once its normals follow the bend.
TEST(MeshWidths, FollowTheNormalsWorkedOutAfterTheMeshWasMade) {
    std::vector<MeshVertex> corners;
    for (const Vec3& at : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 1, 0}, Vec3{0, 2, 1}, Vec3{1, 2, 1}}) {
        corners.push_back({.position = at, .normal = {0, 0, 1}});
    }
    const std::vector<uint32_t> indices = {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4};
    const Ptr<Mesh> sheet = New<Mesh>(corners, indices);
    ASSERT_EQ(sheet->CurvedTriangleWidth(), 0);
    sheet->ComputeNormals();
    const Mesh made(std::vector(sheet->Vertices().begin(), sheet->Vertices().end()), indices);
    EXPECT_GT(made.CurvedTriangleWidth(), 0);
    EXPECT_EQ(sheet->CurvedTriangleWidth(), made.CurvedTriangleWidth());
    EXPECT_EQ(sheet->TriangleWidth(), made.TriangleWidth());
}

// A long, thin mesh whose sphere reaches into sight while the mesh itself lies beyond an edge costs no call; moved
// until a sliver of it is in sight, it is drawn there. A halo reaches past its mesh, so a sun's is drawn, though not
// the sun while it lies beyond the edge.
TEST_F(Drawing, OnlyCopiesWhoseMeshReachesIntoSightAreDrawn) {
    Show(R"(<Node name="Bar" pos="1.1 0 0" scale="0.05 2 0.05"><MeshDrawable shape="Cube"/></Node>
            <Node name="Sun" pos="0 9 0" scale="0.3 0.3 0.3">
                <MeshDrawable shape="Sphere" material="planets/Sun"/></Node>)");
    const Ref<Node> bar = Scene::Find("Bar");
    const Ptr<Texture> beyond = m_Engine.Screenshot();
    const int calls = m_Engine.GetRenderer().LastFrame().drawCalls;
    EXPECT_EQ(At(*beyond, kSide - 1, kSide / 2), 0u);
    bar->SetActive(false);
    m_Engine.Screenshot();
    EXPECT_EQ(m_Engine.GetRenderer().LastFrame().drawCalls, calls);

    bar->SetActive(true);
    bar->SetLocalPosition({0.99f, 0, 0});
    const Ptr<Texture> sliver = m_Engine.Screenshot();
    EXPECT_EQ(m_Engine.GetRenderer().LastFrame().drawCalls, calls + 1);
    EXPECT_NE(At(*sliver, kSide - 1, kSide / 2), 0u);
    EXPECT_EQ(At(*sliver, kSide - 3, kSide / 2), 0u);

    // The sun itself, beyond the edge, is left out: only its halo's octagon, six triangles, is drawn, until it comes
    // in.
    bar->SetActive(false);
    const Ref<Node> sun = Scene::Find("Sun");
    sun->SetLocalPosition({0, 1.25f, 0});
    EXPECT_NE(At(*m_Engine.Screenshot(), kSide / 2, 0), 0u);
    EXPECT_EQ(m_Engine.GetRenderer().LastFrame().meshTriangles, 6u);
    sun->SetLocalPosition({0, 1.1f, 0});
    m_Engine.Screenshot();
    EXPECT_GT(m_Engine.GetRenderer().LastFrame().meshTriangles, 100u);
}

TEST_F(Drawing, ACustomShaderReadsPropertiesAndABrokenOneShowsMagenta) {
    Show(R"(<Node name="Quad"><MeshDrawable shape="Quad"/></Node>)");
    const Ref<MeshDrawable> quad = Scene::FindComponent<MeshDrawable>();
    quad->SetMaterial(Material::Decode("Fine", R"(<Material _LineColor="#0F0">
        uniform vec4 _LineColor; vec4 Shade() { return _LineColor; }</Material>)"));
    EXPECT_EQ(Middle(), 0x00FF00u);

    const ExpectError error("Broken");
    quad->SetMaterial(Material::Decode("Broken", "<Material>nonsense</Material>"));
    m_Engine.Draw();
    EXPECT_EQ(Middle(), 0xFF00FFu);
    EXPECT_EQ(error.Count(), 1);
}

TEST_F(Drawing, SkiesGlobesAndEffectsShow) {
    Show("");
    for (const char* thing :
         {R"(<MeshDrawable shape="Sphere" material="planets/Terran"/>)",
          R"(<MeshDrawable shape="Sphere" material="planets/Sun"/>)",
          R"(<MeshDrawable shape="Sphere" material="materials/Shield"/>)",
          R"(<AsteroidRing radius="0.6" width="0.8" count="200"/>)",
          R"(<Particles effect="effects/Explosion" scale="0.3"/>)", R"(<Environment sky="skies/Blue"/>)"}) {
        const Ref<Node> node = Template("Thing", fmt::format("<Node>{}</Node>", thing)).Instantiate();
        m_Engine.Step(0.2);
        EXPECT_GT(CountColors(), 30u) << thing;
        node->Destroy();
    }
}

// The light about a globe lies over a solid mesh wherever the mesh lies behind the globe's middle, though the frame
// sorts this one, whose middle is nearer, after the globe; where the mesh lies in front, it hides the light.
TEST_F(Drawing, TheLightAboutAGlobeLiesOverWhatIsBehindItsMiddle) {
    Show(R"(<Node name="Sun" scale="0.6 0.6 0.6"><MeshDrawable shape="Sphere" material="planets/Sun"/></Node>
        <Node name="Plate" pos="0.6 0 -0.1" rot="0 60 0" scale="0.8 0.4 1"><MeshDrawable shape="Quad"/></Node>)");
    Scene::Find("Plate")->GetComponent<MeshDrawable>()->SetMaterial(
        Material::Decode("", "<Material blend='Opaque' _Color='#404040'/>"));
    // Smooth edges would show the light about the plate's outline wherever it lies.
    m_Engine.GetRenderer().SetAntiAliasing(false);
    const Ptr<Texture> lit = m_Engine.Screenshot();
    Scene::Find("Sun")->SetActive(false);
    const Ptr<Texture> alone = m_Engine.Screenshot();
    int plate = 0;
    int brighter = 0;
    for (int i = 0; i < kSide * kSide; ++i) {
        const uint32_t shown = At(*alone, i % kSide, i / kSide);
        if (shown != At(*alone, 0, 0)) {
            ++plate;
            brighter += (At(*lit, i % kSide, i / kSide) >> 16) > (shown >> 16) + 8;
        }
    }
    EXPECT_GT(plate, 100);
    EXPECT_GT(brighter, plate / 5) << "the light lies over the plate's far side";
    EXPECT_LT(brighter, plate * 4 / 5) << "the plate's near side hides it";
}

// The screen drawn in strips, each on a thread and context of its own that leaves out the copies lying wholly above or
// below it, looks as it does drawn whole on one thread, to the pixel: copies of one mesh drawn at once across the
// strips' edges and within one strip, a mesh alone, a globe with the light about it, and the sky behind, seen in
// perspective, with smooth edges and without.
TEST(DrawingInStrips, LooksAsTheWholeScreenDrawnOnOneThread) {
    Engine engine{{.width = 160, .height = 192}};
    Template("Test", R"(<Scene><Node name="Eye" tag="MainCamera" pos="0 0 -9"><Camera sky="skies/Blue"/></Node>
        <Node pos="-1.5 1.75 0" rot="20 30 0"><MeshDrawable shape="Sphere"/></Node>
        <Node pos="1.2 -1.7 1" rot="-40 10 5" scale="1.4 0.8 1"><MeshDrawable shape="Sphere"/></Node>
        <Node pos="0.3 0.1 -1" rot="0 0 60" scale="0.6 0.6 0.6"><MeshDrawable shape="Sphere"/></Node>
        <Node pos="-1 3.2 0" scale="0.5 0.5 0.5"><MeshDrawable shape="Sphere"/></Node>
        <Node pos="1.5 -3.3 0" scale="-0.5 0.5 0.5"><MeshDrawable shape="Sphere"/></Node>
        <Node name="Alone" pos="1.4 1.7 0.5" rot="30 45 0" scale="0.8 0.8 0.8"><MeshDrawable shape="Cube"/></Node>
        <Node pos="-1.6 -1.8 2" scale="1.2 1.2 1.2"><MeshDrawable shape="Sphere" material="planets/Terran"/></Node>
        </Scene>)")
        .Populate();
    const Ptr<Material> shared = Material::Decode("", "<Material shader='Lit' blend='Opaque' _Color='#8CF'/>");
    for (const Ref<MeshDrawable>& drawable : Scene::FindComponents<MeshDrawable>()) {
        if (drawable->GetNode()->Name().empty()) drawable->SetMaterial(shared);
    }
    Scene::Find("Alone")->GetComponent<MeshDrawable>()->SetMaterial(
        Material::Decode("", "<Material shader='Lit' blend='Opaque' _Color='#F84'/>"));
    // The interface goes over the strips, drawn in each of them: a plate across the edges, half see-through, and text.
    const Ref<Node> interface = Template("Screen", R"(<Node><Canvas/>
        <Node pos="0 -20 0" size="120 140"><Image color="#80C0FF80"/></Node>
        <Node pos="0 30 0" size="150 40"><Label text="Belsis IV" size="24" color="#FFD040"/></Node></Node>)")
                                    .Instantiate();
    engine.Step();
    Renderer& renderer = engine.GetRenderer();
    for (const bool smooth : {false, true}) {
        renderer.SetAntiAliasing(smooth);
        renderer.SetStrips(1);
        const Ptr<Texture> whole = engine.Screenshot();
        ASSERT_EQ(renderer.LastFrame().strips, 1);
        const size_t triangles = renderer.LastFrame().meshTriangles;
        renderer.SetStrips(3);
        const Ptr<Texture> strips = engine.Screenshot();
        ASSERT_EQ(renderer.LastFrame().strips, 3) << "the strips have contexts of their own";
        // Copies within one strip are left out of the others; those across an edge hand over to each strip only their
        // runs of triangles that may reach it (drawn whole in both, they came to 1.3 times as many).
        EXPECT_GT(renderer.LastFrame().meshTriangles, triangles);
        EXPECT_LT(renderer.LastFrame().meshTriangles, triangles * 6 / 5);
        ASSERT_EQ(whole->Pixels().size(), strips->Pixels().size());
        size_t differ = 0;
        for (size_t i = 0; i < whole->Pixels().size(); ++i) differ += whole->Pixels()[i] != strips->Pixels()[i];
        EXPECT_EQ(differ, 0u) << (smooth ? "with smooth edges" : "without");
        // Handed to the driver, the strips may still be shading when drawing returns; reading waits for them.
        engine.Draw();
        EXPECT_TRUE(renderer.Shading());
        EXPECT_TRUE(std::ranges::equal(renderer.ReadPixels()->Pixels(), strips->Pixels()));
        EXPECT_FALSE(renderer.Shading());
        std::set<uint32_t> colors;
        for (size_t i = 0; i < whole->Pixels().size(); i += 4)
            colors.insert(whole->Pixels()[i] << 16 | whole->Pixels()[i + 1] << 8 | whole->Pixels()[i + 2]);
        EXPECT_GT(colors.size(), 100u);
    }
    // The engine goes while the driver may still be shading strips that nothing read.
    engine.Draw();
    EXPECT_TRUE(renderer.Shading());
}

// A sky drawn beneath the solid meshes, where none of them wrote depth, looks as it does drawn first, to the pixel:
// behind a solid mesh, a globe and its light, a glow added over the sky and a mesh, a see-through mesh and the
// interface, on one thread and in strips.
TEST(DrawingInStrips, ASkyBeneathTheMeshesLooksAsDrawnFirst) {
    Engine engine{{.width = 160, .height = 192}};
    Template("Test", R"(<Scene><Node name="Eye" tag="MainCamera" pos="0 0 -9"><Camera sky="skies/Blue"/></Node>
        <Node name="Solid" pos="-1.2 1.5 0" rot="20 30 0" scale="1.5 1.5 1.5"><MeshDrawable shape="Sphere"/></Node>
        <Node pos="1.4 -1.8 2" scale="1.4 1.4 1.4"><MeshDrawable shape="Sphere" material="planets/Terran"/></Node>
        <Node name="Glow" pos="-0.4 1 -1" scale="2.4 2.4 2.4"><MeshDrawable shape="Sphere"/></Node>
        <Node name="Clear" pos="0.8 -0.6 -2" rot="0 0 30" scale="1.6 1.6 1.6"><MeshDrawable shape="Quad"/></Node>
        </Scene>)")
        .Populate();
    Scene::Find("Solid")->GetComponent<MeshDrawable>()->SetMaterial(
        Material::Decode("", "<Material shader='Lit' blend='Opaque' _Color='#8CF'/>"));
    Scene::Find("Glow")->GetComponent<MeshDrawable>()->SetMaterial(
        Material::Decode("", "<Material shader='Glow' blend='Additive' _Color='#F84' _Core='0.2' _Power='2'/>"));
    Scene::Find("Clear")->GetComponent<MeshDrawable>()->SetMaterial(
        Material::Decode("", "<Material blend='Alpha' _Color='#40FF8080'/>"));
    Template("Screen", R"(<Node><Canvas/><Node pos="0 -40 0" size="120 50"><Image color="#FFC04060"/></Node></Node>)")
        .Instantiate();
    engine.Step();
    Renderer& renderer = engine.GetRenderer();
    renderer.SetAntiAliasing(false);
    for (const int strips : {1, 3}) {
        renderer.SetStrips(strips);
        renderer.SetSkyBeneathMeshes(false);
        const Ptr<Texture> first = engine.Screenshot();
        renderer.SetSkyBeneathMeshes(true);
        const Ptr<Texture> beneath = engine.Screenshot();
        ASSERT_EQ(renderer.LastFrame().strips, strips);
        size_t differ = 0;
        for (size_t i = 0; i < first->Pixels().size(); ++i) differ += first->Pixels()[i] != beneath->Pixels()[i];
        EXPECT_EQ(differ, 0u) << strips << " strips";
        std::set<uint32_t> colors;
        for (size_t i = 0; i < first->Pixels().size(); i += 4)
            colors.insert(first->Pixels()[i] << 16 | first->Pixels()[i + 1] << 8 | first->Pixels()[i + 2]);
        EXPECT_GT(colors.size(), 100u) << "the sky and the meshes show";
    }
}

// A frame drawn in strips goes to the window once shaded, whatever waited for it before: a screenshot reading it, or a
// scene loaded after drawing letting go of what the one left behind baked. Only a frame drawn over it replaces it.
/// A scene of one ball before the camera, filling most of the screen.
void LoadBall(Engine& engine) {
    Scene::Define("Ball", New<Template>("Ball", R"(<Scene><Node name="Eye" tag="MainCamera" pos="0 0 -9"><Camera/>
        </Node><Node rot="20 30 0" scale="3 3 3"><MeshDrawable shape="Sphere"/></Node></Scene>)"));
    Scene::Load("Ball");
    engine.Step();
}

TEST(DrawingInStrips, AFrameWaitedForBeforeItWasShownIsStillToBeShown) {
    Engine engine{{.width = 160, .height = 192}};
    LoadBall(engine);
    Renderer& renderer = engine.GetRenderer();
    renderer.SetStrips(3);
    engine.Draw();
    ASSERT_EQ(renderer.LastFrame().strips, 3);
    EXPECT_TRUE(renderer.Unshown());
    renderer.ReadPixels();
    EXPECT_FALSE(renderer.Shading());
    EXPECT_TRUE(renderer.Unshown()) << "read before it was shown";
    renderer.CopyToWindow();
    EXPECT_FALSE(renderer.Unshown());

    engine.Draw();
    Scene::Load("Ball");
    engine.Step();
    EXPECT_FALSE(renderer.Shading());
    EXPECT_TRUE(renderer.Unshown()) << "waited for as the scene left behind let go of its bakes";
    // A frame drawn in one context goes to the window at once.
    renderer.SetStrips(1);
    engine.Draw();
    EXPECT_FALSE(renderer.Unshown());
}

/// On each of a few threads at once, as the strips' are, takes 4 MB in blocks too small to be mapped apart, writes to
/// them and frees them, twice, as the driver does at each frame; returns the most page faults of a second time. A
/// thread takes over the heap of one that went, if any, whose free room below what that one still held may hold such
/// blocks without a fault whatever is kept at the top; threads at once take heaps of their own, the others' too.
long MostFaultsOfTheNextFrameOnThreads() {
    constexpr int kThreads = 8;
    std::barrier heapsTaken(kThreads);
    std::array<long, kThreads> faults{};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::free(std::malloc(1));
            heapsTaken.arrive_and_wait();
            for (int round = 0; round < 2; ++round) {
                rusage before{};
                getrusage(RUSAGE_THREAD, &before);
                std::vector<void*> blocks;
                for (int i = 0; i < 64; ++i) {
                    blocks.push_back(std::malloc(64 << 10));
                    std::memset(blocks.back(), 1, 64 << 10);
                }
                for (void* block : blocks) std::free(block);
                rusage after{};
                getrusage(RUSAGE_THREAD, &after);
                faults[size_t(t)] = after.ru_minflt - before.ru_minflt;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    return *std::max_element(faults.begin(), faults.end());
}

// While there are strips, a heap keeps the room that each frame takes and frees again rather than give it back and
// fault most of its 1,024 pages in anew; once the strips go, it gives such room back.
TEST(DrawingInStrips, HeapsKeepTheRoomOfEachFrameWhileThereAreStrips) {
    if (kSanitized)
        GTEST_SKIP() << "a sanitizer's heap keeps freed memory apart and takes no setting of the C library's";
    {
        Engine engine{{.width = 160, .height = 192}};
        LoadBall(engine);
        engine.GetRenderer().SetStrips(3);
        engine.Draw();
        ASSERT_EQ(engine.GetRenderer().LastFrame().strips, 3);
        EXPECT_LT(MostFaultsOfTheNextFrameOnThreads(), 64);
    }
    EXPECT_GT(MostFaultsOfTheNextFrameOnThreads(), 256);
}

// The calling thread draws the lowest strip while the others draw theirs, with what it prepared for them all: a
// picture that it asked for again then could have been replaced by a rendition that came meanwhile, and the texture
// that the other strips bind let go of under them. A picture standing in is asked for once a frame, in strips or not.
TEST(DrawingInStrips, TheCallingThreadDrawsItsStripWithThePicturesPreparedForAll) {
    Engine engine{{.width = 160, .height = 192}};
    Template("Test", R"(<Scene><Node name="Eye" tag="MainCamera" pos="0 0 -9"><Camera/></Node>
        <Node name="Board" scale="4 6 1"><MeshDrawable shape="Cube"/></Node></Scene>)")
        .Populate();
    const Ptr<Material> material = Material::Decode("", "<Material shader='Flat'/>");
    // Too large to be made at once, it stands in small until the rasteriser, held back here, makes it.
    material->SetMainPicture(Picture::Decode(
        "large", "<svg width='1000' height='1000'><rect width='1000' height='1000' fill='#F80'/></svg>"));
    Scene::Find("Board")->GetComponent<MeshDrawable>()->SetMaterial(material);
    engine.Step();
    PictureRasteriser::Shared().Pause();
    Renderer& renderer = engine.GetRenderer();
    std::vector<uint64_t> asked;
    for (const int strips : {1, 3}) {
        renderer.SetStrips(strips);
        engine.Draw();
        const uint64_t before = Picture::StandIns();
        engine.Draw();
        renderer.Finish();
        ASSERT_EQ(renderer.LastFrame().strips, strips);
        asked.push_back(Picture::StandIns() - before);
    }
    PictureRasteriser::Shared().Drain();
    EXPECT_EQ(asked[0], 1u);
    EXPECT_EQ(asked[1], asked[0]);
}

// Flat triangles in strips, bands turned to face the eye included, whose width may reach into a strip from beyond its
// edge, in world units or in pixels.
TEST(DrawingInStrips, BandsAndGlowsLookAsOnOneThread) {
    // The strips first meet at rows 64 and 128, at y -10 / 3 and 10 / 3 (9.6 rows to a unit).
    Engine engine{{.width = 160, .height = 192}};
    Template("Test",
             R"(<Scene><Node name="Eye" tag="MainCamera" pos="0 0 -9"><Camera orthographic="true" size="10"/></Node>
        <Node pos="0 0 2" scale="3 3 3"><MeshDrawable shape="Sphere"/></Node>
        <Node pos="-5 -7 0"><Sprite size="3"/></Node><Node pos="5 6 0"><Sprite size="2"/></Node>
        <Node pos="2 -3.2 0"><Sprite size="2"/></Node></Scene>)")
        .Populate();
    struct Band {
        Vec3 from, to;
        float width;
        bool inPixels;
    };
    const Band bands[] = {
        {{-7, -9, 0}, {7, 9, 0}, 0.4f, false},       // across every strip
        {{-7, -3.65f, 0}, {7, -3.65f, 0}, 1, false}, // its middle 3 rows below an edge, half its width 4.8 rows
        {{-7, 3.75f, 0}, {7, 3.75f, 0}, 12, true},   // its middle 4 rows above an edge, half its width 6
        {{-7, -8, 0}, {7, -8.5f, 0}, 0.3f, false},   // within the lowest strip
    };
    for (const Band& band : bands) {
        const Ref<Line> line = Node::Create("Band")->AddComponent<Line>();
        List<Vec3> points;
        for (int i = 0; i <= 60; ++i) points.Add(band.from + (band.to - band.from) * (float(i) / 60));
        line->SetPoints(points);
        line->SetWidth(band.width);
        line->SetWidthInPixels(band.inPixels);
        line->SetColor({1, 0.5f, 0.2f, 1});
    }
    for (const Ref<Sprite>& sprite : Scene::FindComponents<Sprite>()) sprite->SetPicture(Picture::Glow());
    Renderer& renderer = engine.GetRenderer();
    renderer.SetAntiAliasing(false);
    renderer.SetStrips(1);
    const Ptr<Texture> whole = engine.Screenshot();
    const size_t flat = renderer.LastFrame().flatTriangles;
    renderer.SetStrips(3);
    const Ptr<Texture> strips = engine.Screenshot();
    ASSERT_EQ(renderer.LastFrame().strips, 3);
    EXPECT_EQ(renderer.LastFrame().flatTriangles, 3 * flat);
    size_t differ = 0;
    for (size_t i = 0; i < whole->Pixels().size(); ++i) differ += whole->Pixels()[i] != strips->Pixels()[i];
    EXPECT_EQ(differ, 0u);
}

// Meshes that the screen first shows while it is drawn in strips: the ways their triangles face are worked out once,
// before the strips' threads read them, and the picture is the one drawn on one thread.
TEST(DrawingInStrips, MeshesFirstShownInStripsLookAsOnOneThread) {
    Engine engine{{.width = 128, .height = 256}};
    Template("Test", R"(<Scene><Node name="Eye" tag="MainCamera" pos="0 0 -9"><Camera/></Node>
        <Node pos="-1 1.5 0" rot="20 30 0"><MeshDrawable/></Node><Node pos="1 -1.5 0" rot="-40 10 5"><MeshDrawable/></Node>
        <Node pos="0 0 1" rot="0 0 60" scale="1.5 2.5 1"><MeshDrawable/></Node></Scene>)")
        .Populate();
    // Many small balls in one mesh, across every strip.
    const Mesh& ball = *StockMesh(Shape::Sphere);
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (int i = 0; i < 64; ++i) {
        const Vec3 offset(float(i % 4) - 1.5f, float(i / 4 % 4) - 1.5f, float(i / 16) - 1.5f);
        const auto first = uint32_t(vertices.size());
        for (MeshVertex vertex : ball.Vertices()) {
            vertex.position = vertex.position * 0.3f + offset;
            vertices.push_back(vertex);
        }
        for (const uint32_t index : ball.Indices()) indices.push_back(first + index);
    }
    // Half see-through, the balls behind others blend in the order that they are drawn in.
    const Ptr<Material> materials[] = {Material::Decode("", "<Material shader='Lit' blend='Opaque' _Color='#8CF'/>"),
                                       Material::Decode("", "<Material shader='Lit' blend='Alpha' _Color='#8CF8'/>")};
    Renderer& renderer = engine.GetRenderer();
    renderer.SetAntiAliasing(false);
    int round = 0;
    const auto show = [&](int strips) {
        for (const Ref<MeshDrawable>& drawable : Scene::FindComponents<MeshDrawable>()) {
            drawable->SetMesh(New<Mesh>(vertices, indices));
            drawable->SetMaterial(materials[round % 2]);
        }
        renderer.SetStrips(strips);
        return engine.Screenshot();
    };
    for (; round < 6; ++round) {
        const Ptr<Texture> strips = show(4);
        ASSERT_EQ(renderer.LastFrame().strips, 4);
        const size_t inStrips = renderer.LastFrame().meshTriangles;
        const Ptr<Texture> whole = show(1);
        // Each copy lies across two or three edges, and each strip gets only the balls that may reach it.
        EXPECT_LT(inStrips, renderer.LastFrame().meshTriangles * 5 / 4);
        ASSERT_EQ(whole->Pixels().size(), strips->Pixels().size());
        size_t differ = 0;
        for (size_t i = 0; i < whole->Pixels().size(); ++i) differ += whole->Pixels()[i] != strips->Pixels()[i];
        ASSERT_EQ(differ, 0u) << "round " << round;
    }
}

// A belt of rocks seen whole draws all of them; one that reaches past the edge of the screen draws only the sectors of
// it that may be in sight, and looks the same where it shows.
TEST_F(Drawing, ABeltDrawsTheSectorsOfItInSight) {
    Show(R"(<Node name="Belt" rot="-90 0 0"><AsteroidRing radius="0.6" width="0.6" count="300"/></Node>)");
    // Counted as the driver would get them without what faces away left out.
    m_Engine.GetRenderer().SetLeavingOutFacesAway(false);
    const auto triangles = [&] {
        const Ptr<Texture> shot = m_Engine.Screenshot();
        return std::pair(shot, m_Engine.GetRenderer().LastFrame().meshTriangles);
    };
    const auto [whole, all] = triangles();
    EXPECT_EQ(all, 3000u);
    EXPECT_GT(CountColors(), 30u);
    // Moved left by 40 pixels, it reaches past the edge, and its right part shows as it did 40 pixels further right.
    Scene::Find("Belt")->SetPosition({-1.25f, 0, 0});
    const auto [part, some] = triangles();
    EXPECT_LT(some, all / 2);
    EXPECT_GT(some, 0u);
    int lit = 0, differ = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide - 40; ++x) {
            const uint32_t a = At(*part, x, y), b = At(*whole, x + 40, y);
            lit += b != 0;
            for (int shift : {0, 8, 16}) differ += std::abs(int(a >> shift & 255) - int(b >> shift & 255)) > 8;
        }
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(differ, 0);
}

// A scene left behind lets go of its skies and planets after the same time, however seldom the screen was drawn.
TEST_F(Drawing, ABakeUnseenForHalfAMinuteGoesHoweverFewFramesWereDrawn) {
    Show(R"(<Node name="Planet"><MeshDrawable shape="Sphere" material="planets/Terran"/></Node>)");
    m_Engine.Draw();
    const Ptr<Material> terran = Scene::FindComponent<MeshDrawable>()->SharedMaterial();
    Baker baker;
    baker.BeginFrame(0);
    baker.Globe(*terran);
    for (int frame = 1; frame <= 2000; ++frame) baker.BeginFrame(frame * 0.01);
    EXPECT_EQ(baker.Count(), 1u);
    baker.Globe(*terran);
    baker.BeginFrame(49);
    EXPECT_EQ(baker.Count(), 1u);
    baker.BeginFrame(51);
    EXPECT_EQ(baker.Count(), 0u);
}

// Once another scene is loaded, the skies and planets of the one left behind go at once, before a frame is drawn.
TEST_F(Drawing, ANewSceneKeepsNoBakeOfTheSceneLeftBehind) {
    Show(R"(<Node name="Terran"><MeshDrawable shape="Sphere" material="planets/Terran"/></Node>
            <Node name="Ice"><MeshDrawable shape="Sphere" material="planets/Ice"/></Node>)");
    m_Engine.Draw();
    const auto material = [](const char* node) {
        return Scene::Find(node)->GetComponent<MeshDrawable>()->SharedMaterial();
    };
    const Ptr<Material> terran = material("Terran");
    const Ptr<Material> ice = material("Ice");
    Baker baker;
    baker.BeginFrame(0);
    baker.Globe(*terran);
    baker.Globe(*ice);
    baker.BeginFrame(0.1);
    baker.BeginScene();
    EXPECT_EQ(baker.Count(), 0u);
    baker.BeginFrame(0.2);
    baker.Globe(*ice);
    EXPECT_EQ(baker.Count(), 1u);
    baker.BeginFrame(0.4);
    baker.BeginFrame(5);
    EXPECT_EQ(baker.Count(), 1u) << "later frames keep what they do not show for a while, as before";
    baker.Globe(*terran);
    EXPECT_EQ(baker.Count(), 2u);

    // The engine tells the renderer of a load as it steps, whether or not it draws.
    EXPECT_EQ(m_Engine.GetRenderer().Bakes(), 2u);
    Scene::Define("Empty", New<Template>("Empty", "<Scene/>"));
    Scene::Load("Empty");
    m_Engine.Step(0.1);
    EXPECT_EQ(m_Engine.GetRenderer().Bakes(), 0u);
}

// The software driver paints on threads of its own, and keeps for good any batch of triangles that it had to make
// while the others were still being painted, with the texture it last drew into until the batch is used again. Skies
// and planets baked one after the other, as a scene's first frame does, made it keep some: what the scene had baked
// stayed in memory after the scene had let go of it.
TEST_F(Drawing, WhatWasBakedLeavesMemoryWhenTheBakesGo) {
    if (kSanitized) GTEST_SKIP() << "a sanitizer keeps freed memory for a while";
    Show("");
    m_Engine.Draw();
    const auto resident = [] {
        std::ifstream status("/proc/self/statm");
        long pages = 0;
        status >> pages >> pages;
        return double(pages) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
    };
    List<Ptr<Material>> skies;
    for (const char* sky : {"Blue", "Dark", "Ember", "Gold", "Teal", "Violet"}) {
        skies.Add(Resources::Load<Material>(fmt::format("skies/{}", sky)));
    }
    const Ptr<Material> planet = Resources::Load<Material>("planets/Terran");
    // Each material's textures and shaders are made the first time it is baked.
    for (const Ptr<Material>& sky : skies) {
        Baker().Sky(*sky, 0);
        glFinish();
    }
    Baker().Globe(*planet);
    glFinish();
    const double before = resident();
    for (int round = 0; round < 2; ++round) {
        Baker baker;
        for (const Ptr<Material>& sky : skies) {
            for (int face = 0; face < 6; ++face) baker.Sky(*sky, face);
        }
        baker.Globe(*planet);
        // 36 faces of 2.25 MB and a planet of 2 MB, of which the driver's own memory from the bakes before takes a
        // part: the more, the busier the machine (as little as 27 MB of rise was seen at a load of 40).
        EXPECT_GT(resident() - before, 20);
    }
    m_Engine.Draw();
    EXPECT_LT(resident() - before, 10);
}

// The software driver keeps each batch of work it was handed, and what that batch drew with, until it takes the
// batch up again; a texture let go of after a frame handed over in parts must still leave memory, however quiet the
// frames after it.
TEST_F(Drawing, ALargeTextureLetGoOfAfterAFrameHandedOverInPartsLeavesMemory) {
    if (kSanitized) GTEST_SKIP() << "a sanitizer keeps freed memory for a while";
    // The frames draw a picture, as the game's do, and so read another texture where the page was read.
    Show(R"(<Node name="Flag"><Sprite size="1"/></Node>)");
    Scene::FindComponent<Sprite>()->SetPicture(m_Flag);
    m_Engine.Draw();
    glFinish();
    const auto mappedMB = [] { return double(mallinfo2().hblkhd) / (1 << 20); };
    const HeapRoomTaken taken;
    const double before = mappedMB();

    // A page read over a target of its own in four batches, each handed over before the one before is shaded.
    Ptr<Texture> page = New<Texture>(2048, 2048);
    page->DropPixelsOnUpload();
    const auto compile = [](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    };
    const GLuint vertex = compile(GL_VERTEX_SHADER, R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    vUv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0, 1);
})");
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, R"(#version 300 es
precision mediump float;
uniform sampler2D uPage;
in vec2 vUv;
out vec4 oColor;
void main() { oColor = texture(uPage, vUv); })");
    GpuHandle program{GpuHandle::Kind::Program};
    program.Ensure();
    glAttachShader(program.Name(), vertex);
    glAttachShader(program.Name(), fragment);
    glLinkProgram(program.Name());
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GpuHandle target{GpuHandle::Kind::Framebuffer};
    GpuHandle color{GpuHandle::Kind::Renderbuffer};
    GpuHandle vertexArray{GpuHandle::Kind::VertexArray};
    target.Ensure();
    color.Ensure();
    vertexArray.Ensure();
    GLint drawnInto = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
    glBindRenderbuffer(GL_RENDERBUFFER, color.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, 0, GL_RGBA8, 1024, 1024);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Name());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.Name());
    glViewport(0, 0, 1024, 1024);
    glBindVertexArray(vertexArray.Name());
    glActiveTexture(GL_TEXTURE0);
    page->Bind();
    glUseProgram(program.Name());
    for (int batch = 0; batch < 4; ++batch) {
        for (int copy = 0; copy < 20; ++copy) glDrawArrays(GL_TRIANGLES, 0, 3);
        glFlush();
    }
    glFinish();
    glUseProgram(0);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(drawnInto));

    // Frames each shaded before the next is drawn take up only the driver's first batch.
    for (int frame = 0; frame < 10; ++frame) {
        m_Engine.Draw();
        glFinish();
    }
    EXPECT_GT(mappedMB() - before, 15) << "the page";
    page = nullptr;
    m_Engine.Draw();
    glFinish();
    EXPECT_LT(mappedMB() - before, 8) << "the page's 16 MB went, the target's 4 MB may stay";
}

// The empty batches that let the software driver go of a large texture go only where a batch that it kept from the
// frames since the texture was first drawn with may still hold it, and only as many as reach that far: none after
// frames that were each handed over whole, a few after frames handed over in two.
TEST_F(Drawing, EmptyBatchesGoOnlyWhereAKeptBatchMayHoldALargeTextureLetGoOf) {
    if (kSanitized) GTEST_SKIP() << "a sanitizer keeps freed memory for a while";
    const auto mappedMB = [] { return double(mallinfo2().hblkhd) / (1 << 20); };
    Show(R"(<Node name="Box" pos="0 0 -2"><MeshDrawable shape="Cube"/></Node>
            <Node name="Flag"><Sprite size="1"/></Node>)");
    Scene::FindComponent<MeshDrawable>()->SetMaterial(Material::Decode("", "<Material blend='Opaque' _Color='#00F'/>"));
    const Ref<Sprite> flag = Scene::FindComponent<Sprite>();
    const auto box = Scene::Find("Box");
    const auto draw = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            m_Engine.Draw();
            glFinish();
        }
    };
    struct Case {
        const char* what;
        bool meshWhileDrawn;
        bool meshAfter;
        int least;
        int most;
    };
    // A frame with a mesh is handed over in two batches, the samples resolved between them; one without, whole.
    for (const Case& test : {Case{"drawn with in frames handed over whole", false, false, 0, 0},
                             Case{"and frames in two after it", false, true, 0, 0},
                             Case{"drawn with in frames handed over in two", true, true, 1, 4},
                             Case{"and frames handed over whole after it", true, false, 1, 4}}) {
        SCOPED_TRACE(test.what);
        box->SetActive(test.meshWhileDrawn);
        flag->SetPicture(m_Flag);
        draw(2);
        const HeapRoomTaken taken;
        const double before = mappedMB();
        flag->SetPicture(Picture::FromTexture("large", New<Texture>(2048, 2048)));
        draw(3);
        EXPECT_GT(mappedMB() - before, 15) << "the picture";
        box->SetActive(test.meshAfter);
        flag->SetPicture(m_Flag);
        draw(1);
        const int handed = m_Engine.GetRenderer().LastFrame().idleBatches;
        EXPECT_GE(handed, test.least);
        EXPECT_LE(handed, test.most);
        // The frames of a test are shaded at once, so that the empty batches may find fewer of them busy.
        draw(8);
        EXPECT_LT(mappedMB() - before, 1) << "the picture went";
        EXPECT_EQ(m_Engine.GetRenderer().LastFrame().idleBatches, 0);
    }
}

// A frame handed over in many batches counts for the large textures that it drew with, however long ago, and not for
// those drawn with only after it: in a long stay, one busy frame had every page that went later hand thirty empty
// batches for eight frames.
TEST(DrawingInStrips, ABusyFrameHandsEmptyBatchesOnlyForTheLargeTexturesItDrewWith) {
    if (kSanitized) GTEST_SKIP() << "a sanitizer keeps freed memory for a while";
    const auto mappedMB = [] { return double(mallinfo2().hblkhd) / (1 << 20); };
    Engine engine{{.width = 160, .height = 192}};
    Template("Test", R"(<Scene><Node name="Eye" tag="MainCamera" pos="0 0 -9"><Camera/></Node>
        <Node name="Box" pos="0 0 -2"><MeshDrawable shape="Cube"/></Node>
        <Node name="Flag"><Sprite size="1"/></Node></Scene>)")
        .Populate();
    engine.Step();
    Renderer& renderer = engine.GetRenderer();
    const Ref<Sprite> flag = Scene::FindComponent<Sprite>();
    const Ptr<Picture> small =
        Picture::Decode("flag", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#F00"/></svg>)");
    const auto box = Scene::Find("Box");
    // Frames without meshes, each handed over whole and shaded before the next.
    const auto draw = [&](uint32_t frames) {
        box->SetActive(false);
        for (uint32_t frame = 0; frame < frames; ++frame) {
            engine.Draw();
            glFinish();
        }
    };
    // A frame in three strips, whose copies the next frame hands over besides its own two parts. The strips' contexts
    // keep what they drew with until they go, so the flag is left out of them.
    const auto drawBusy = [&] {
        box->SetActive(true);
        flag->GetNode()->SetActive(false);
        renderer.SetStrips(3);
        engine.Draw();
        ASSERT_EQ(renderer.LastFrame().strips, 3);
        flag->GetNode()->SetActive(true);
        renderer.SetStrips(1);
        engine.Draw();
        renderer.Finish();
    };
    struct Case {
        const char* what;
        bool busyWhileDrawn;
    };
    for (const Case& test :
         {Case{"drawn with only after the busy frame", false}, Case{"drawn with through it", true}}) {
        SCOPED_TRACE(test.what);
        flag->SetPicture(small);
        if (!test.busyWhileDrawn) {
            drawBusy();
            draw(BatchesHanded::kFramesInABlock);
        }
        draw(2);
        const HeapRoomTaken taken;
        const double before = mappedMB();
        flag->SetPicture(Picture::FromTexture("large", New<Texture>(2048, 2048)));
        draw(2);
        if (test.busyWhileDrawn) drawBusy();
        // Kept long enough that the frames that drew with it are told apart only in blocks.
        draw(BatchesHanded::kFrames);
        EXPECT_GT(mappedMB() - before, 15) << "the picture";
        flag->SetPicture(small);
        draw(1);
        const int handed = renderer.LastFrame().idleBatches;
        if (test.busyWhileDrawn) {
            EXPECT_GE(handed, 4) << "as far as the busy frame's batches reach";
        } else {
            EXPECT_EQ(handed, 0);
        }
        draw(8);
        EXPECT_LT(mappedMB() - before, 1) << "the picture went";
    }
}

// A page that retires hands its storage on the graphics card to the next one rather than have the driver make
// another, and keeps what it held in memory for whatever is still copied from it.
TEST_F(Drawing, ANewAtlasPageTakesOverTheStorageOfTheRetiredOne) {
    m_Engine.Draw();
    PictureAtlas atlas;
    const Ptr<Texture> pixels = New<Texture>(3, 2);
    std::vector<uint8_t> bytes(3 * 2 * 4);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 9 + 1);
    pixels->Write(0, 0, 3, 2, bytes.data());
    const PictureRegion drawn = atlas.Add(pixels);
    const Ptr<Texture> before = drawn.texture;
    before->Bind();
    ASSERT_TRUE(before->HoldsOnlyStorage());
    std::vector<uint8_t> original(5 * 4 * 4);
    const int x = int(drawn.uv.left * float(before->Width())) - 1;
    const int y = int(drawn.uv.top * float(before->Height())) - 1;
    ASSERT_TRUE(before->Read(x, y, 5, 4, original.data()));

    int number = atlas.PageOf(drawn);
    atlas.BeginScene();
    atlas.BeginFrame(1);
    UvRect uv = drawn.uv;
    const Ptr<Texture> page = atlas.Find(number, uv);
    ASSERT_TRUE(page);
    EXPECT_NE(page, before);
    EXPECT_TRUE(page->HoldsOnlyStorage()) << "storage that it never made itself";
    EXPECT_FALSE(before->HoldsOnlyStorage());
    EXPECT_EQ(before->Pixels().size(), size_t(before->Width()) * before->Height() * 4);

    // The copy and the retired page both read as the picture was; the new page shows what is written to it.
    std::vector<uint8_t> copied(5 * 4 * 4);
    ASSERT_TRUE(page->Read(int(uv.left * float(page->Width())) - 1, int(uv.top * float(page->Height())) - 1, 5, 4,
                           copied.data()));
    EXPECT_EQ(copied, original);
    std::vector<uint8_t> kept(5 * 4 * 4);
    ASSERT_TRUE(before->Read(x, y, 5, 4, kept.data()));
    EXPECT_EQ(kept, original);
    // Drawn again, the retired page makes storage of its own.
    before->Bind();
    EXPECT_TRUE(before->HoldsOnlyStorage());
    ASSERT_TRUE(before->Read(x, y, 5, 4, kept.data()));
    EXPECT_EQ(kept, original);
}

// A loading screen's scene begins a page that the scene it leads to no longer draws from: the page goes, and the next
// one is started on its storage, as the software driver may keep a deleted texture's storage for minutes. What is
// written to it reads back as written, margin and all. Storage that no page takes by the end of the next frame goes.
TEST_F(Drawing, APageThatNothingDrawsFromLendsItsStorageToTheNext) {
    m_Engine.Draw();
    PictureAtlas atlas;
    const auto picture = [](uint8_t seed) {
        const Ptr<Texture> pixels = New<Texture>(3, 2);
        std::vector<uint8_t> bytes(3 * 2 * 4);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 9 + seed);
        pixels->Write(0, 0, 3, 2, bytes.data());
        return pixels;
    };
    const auto framed = [](Texture& page, const UvRect& uv) {
        std::vector<uint8_t> out(5 * 4 * 4);
        EXPECT_TRUE(page.Read(int(std::lround(uv.left * float(page.Width()))) - 1,
                              int(std::lround(uv.top * float(page.Height()))) - 1, 5, 4, out.data()));
        return out;
    };
    PictureRegion loading = atlas.Add(picture(1));
    const Texture* const storage = loading.texture.Get();
    loading.texture->Bind();
    ASSERT_TRUE(loading.texture->HoldsOnlyStorage());
    // Written on a page of its own, the scene's picture shows what it is to read like.
    PictureAtlas alone;
    const PictureRegion expected = alone.Add(picture(7));
    expected.texture->Bind();
    const std::vector<uint8_t> wanted = framed(*expected.texture, expected.uv);

    loading = {};
    atlas.BeginScene();
    atlas.BeginFrame(1);
    const int textures = Texture::InstanceCount();
    PictureRegion shown = atlas.Add(picture(7));
    EXPECT_EQ(shown.texture.Get(), storage);
    EXPECT_EQ(Texture::InstanceCount(), textures);
    EXPECT_TRUE(shown.texture->HoldsOnlyStorage()) << "written to the storage it took over";
    EXPECT_EQ(shown.uv.left, expected.uv.left);
    EXPECT_EQ(framed(*shown.texture, shown.uv), wanted);
    EXPECT_TRUE(atlas.IsCurrent(shown));

    shown = {};
    atlas.BeginScene();
    atlas.BeginFrame(2);
    atlas.EndFrame();
    atlas.BeginFrame(2.1);
    EXPECT_EQ(Texture::InstanceCount(), textures);
    atlas.EndFrame();
    EXPECT_EQ(Texture::InstanceCount(), textures - 1);
}

TEST_F(Drawing, AScreenshotIsSavedAtTheCurrentSizeOrSaysWhyNot) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "new" / "shot.png";
    m_Engine.Draw();
    m_Engine.Resize(90, 30);
    m_Engine.SaveScreenshot(file);
    std::ifstream stream(file, std::ios::binary);
    EXPECT_EQ(Picture::Decode("shot", std::string(std::istreambuf_iterator(stream), {}))->Size(), Vec2(90, 30));
    EXPECT_THROW(m_Engine.SaveScreenshot(file / "below.png"), Error);
}

/// Keeps what one drawable adds, to see how it is made up.
class ListPainter final : public Painter {
public:
    explicit ListPainter(const Viewpoint& view) : m_View(view) {}
    const Viewpoint& View() const override { return m_View; }
    DrawList& Stream(Occlusion) override { return list; }
    void Draw(DrawList&, const Mat4&, Occlusion) override {}
    void Draw(Mesh&, const Material&, const Mat4&) override {}
    void Cover() override {}

    DrawList list;

private:
    Viewpoint m_View;
};

// A large picture that is mostly clear, such as a fleet's ring, draws only the parts of it that show, a quad turned to
// each of a dashed ring's dashes, and looks as it does drawn whole, added or laid over; drawn small it stays one quad.
TEST(DrawingParts, ALargeMostlyClearPictureDrawsWhatShowsAndLooksAsItDoesWhole) {
    constexpr int kLarge = 256;
    Engine engine{{.width = kLarge, .height = kLarge}};
    Template("Test", R"(<Scene><Node name="Eye" tag="MainCamera" pos="0 0 -9">
            <Camera orthographic="true" size="1" background="#345"/></Node>
        <Node name="Ring" rot="0 0 17"><Sprite size="1.8 1.8" color="#FC6" additive="true"/></Node>
        <Node name="Spots" pos="0.3 -0.2 1"><Sprite size="1.2 1.5"/></Node></Scene>)")
        .Populate();
    const auto pictures = [](const char* under) {
        const std::string ring = fmt::format(R"(<svg width="64" height="64">{}<circle cx="32" cy="32" r="29"
            fill="none" stroke="#FFF" stroke-width="2.5" stroke-dasharray="10 5"/></svg>)",
                                             under);
        const std::string spots = fmt::format(R"svg(<svg width="40" height="50"><defs><radialGradient id="g">
            <stop offset="0" stop-color="#F80"/><stop offset="1" stop-color="#F80" stop-opacity="0"/></radialGradient>
            </defs>{}<rect x="2" y="3" width="36" height="5" fill="#0C8" fill-opacity=".6"/>
            <circle cx="29" cy="36" r="9" fill="url(#g)"/></svg>)svg",
                                              under);
        return std::pair(Picture::Decode("ring", ring), Picture::Decode("spots", spots));
    };
    const Ref<Sprite> ring = Scene::Find("Ring")->GetComponent<Sprite>();
    const Ref<Sprite> spots = Scene::Find("Spots")->GetComponent<Sprite>();
    const auto shoot = [&](const std::pair<Ptr<Picture>, Ptr<Picture>>& both) {
        ring->SetPicture(both.first);
        spots->SetPicture(both.second);
        return engine.Screenshot();
    };
    // A faint veil over the whole picture, which draws nothing that shows, makes no part of it clear.
    const auto whole = pictures(R"(<rect width="100%" height="100%" fill="#000" fill-opacity=".004"/>)");
    const auto cut = pictures("");
    {
        const PictureRasteriser::AtOnce now;
        ASSERT_EQ(whole.first->Cover().share, 1);
        ASSERT_EQ(whole.second->Cover().share, 1);
        EXPECT_LT(cut.first->Cover().share, 0.5f);
        EXPECT_LT(cut.second->Cover().share, 0.7f);
        EXPECT_LT(cut.first->Cover().parts.size(), 60u) << "the ring's sides take a few tall parts, not one a band";
        // Its dashes lie apart, and a quad turned to each holds all of it in less.
        EXPECT_GE(cut.first->Cover().turned.size(), 12u);
        EXPECT_LT(cut.first->Cover().turned.size(), cut.first->Cover().parts.size());
    }

    // The pixels of the cut pictures that differ from the whole ones', and those that show.
    const auto compare = [&] {
        const Ptr<Texture> expected = shoot(whole);
        const Ptr<Texture> drawn = shoot(cut);
        int differ = 0, shown = 0;
        for (size_t i = 0; i < drawn->Pixels().size(); ++i) {
            differ += std::abs(int(drawn->Pixels()[i]) - int(expected->Pixels()[i])) > 2;
            shown += i % 4 == 0 && drawn->Pixels()[i] > 0x60;
        }
        return std::pair(differ, shown);
    };
    const auto [differ, shown] = compare();
    EXPECT_EQ(differ, 0);
    EXPECT_GT(shown, 1000) << "the ring shows";

    const Camera& camera = *Scene::FindComponent<Camera>();
    for (const auto& [size, inParts] : {std::pair(1.8f, true), std::pair(0.5f, false)}) {
        ring->SetSize({size, size});
        ListPainter painter(camera.View());
        ring->Draw(painter);
        EXPECT_EQ(painter.list.Indices().size() > 6, inParts) << size;
    }
    const auto bytes = [](const DrawList& list) {
        const auto vertices = std::as_bytes(list.Vertices());
        return std::vector(vertices.begin(), vertices.end());
    };
    // Written straight into the list, its quads come out byte for byte as a list that clips makes them one by one,
    // where nothing is cut, behind what the list held already. Gives the indices that the ring added.
    const auto drawnAsClipped = [&](float size) {
        ring->SetSize({size, size});
        ListPainter direct(camera.View());
        ListPainter clipped(camera.View());
        for (ListPainter* painter : {&direct, &clipped}) {
            painter->list.AddQuad({}, {Vec3{1, 2, 3}, Vec3{4, 5, 6}, Vec3{7, 8, 9}, Vec3{1, 1, 1}}, {},
                                  {0.2f, 1, 1, 1});
        }
        clipped.list.SetClip(Rect{-100, -100, 200, 200});
        ring->Draw(direct);
        ring->Draw(clipped);
        EXPECT_EQ(bytes(direct.list), bytes(clipped.list)) << size;
        EXPECT_EQ(std::vector(direct.list.Indices().begin(), direct.list.Indices().end()),
                  std::vector(clipped.list.Indices().begin(), clipped.list.Indices().end()))
            << size;
        return direct.list.Indices().size() - 6;
    };
    EXPECT_EQ(drawnAsClipped(0.5f), 6u) << "drawn small, one quad";
    const size_t drawnWhole = drawnAsClipped(1.8f);
    EXPECT_GT(drawnWhole, 6u);
    // A smaller ring wholly within the view draws all its parts.
    EXPECT_EQ(drawnAsClipped(1.2f), 6 * cut.first->Cover().turned.size());
    EXPECT_EQ(compare().first, 0);
    ring->SetSize({1.8f, 1.8f});

    // A ring lying partly beyond the view leaves out its parts wholly beyond a side of it, and still looks as it does
    // drawn whole; one wholly beyond draws nothing.
    // A smaller one beyond the top alone.
    ring->SetSize({1.2f, 1.2f});
    ring->GetNode()->SetPosition({0, 0.6f, 0});
    {
        ListPainter beyond(camera.View());
        ring->Draw(beyond);
        EXPECT_LT(beyond.list.Indices().size(), 6 * cut.first->Cover().turned.size());
        EXPECT_GT(beyond.list.Indices().size(), 6u);
        EXPECT_EQ(compare().first, 0);
    }
    ring->SetSize({1.8f, 1.8f});
    // Beyond two sides near a corner, and wholly beyond.
    for (const auto& [place, some] : {std::pair(Vec3(1.3f, 0.5f, 0), true), std::pair(Vec3(-0.4f, -1.5f, 0), true),
                                      std::pair(Vec3(3, 0, 0), false)}) {
        SCOPED_TRACE(place.x);
        ring->GetNode()->SetPosition(place);
        ListPainter beyond(camera.View());
        ring->Draw(beyond);
        EXPECT_LT(beyond.list.Indices().size(), drawnWhole);
        EXPECT_EQ(beyond.list.Indices().size() > 6, some);
        EXPECT_EQ(compare().first, 0);
    }
}

// A ring drawn from a rendition finer than the one that its picture's own cover was found on draws the quads of the
// cover found on that rendition, closer about its dashes, and looks as it does drawn whole.
TEST(DrawingParts, ARingDrawnFromAFinerRenditionHugsItsDashesMoreCloselyAndLooksAsItDoesWhole) {
    constexpr int kLarge = 640;
    Engine engine{{.width = kLarge, .height = kLarge}};
    Template("Test", R"(<Scene><Node name="Eye" tag="MainCamera" pos="0 0 -9">
            <Camera orthographic="true" size="1" background="#345"/></Node>
        <Node name="Ring" rot="0 0 17"><Sprite size="1.8 1.8" color="#FC6" additive="true"/></Node></Scene>)")
        .Populate();
    const auto ringOf = [](const char* under) {
        return Picture::Decode("ring", fmt::format(R"(<svg width="64" height="64">{}<circle cx="32" cy="32" r="29"
            fill="none" stroke="#FFF" stroke-width="2.5" stroke-dasharray="10.12 5.07"/></svg>)",
                                                   under));
    };
    const Ptr<Picture> whole = ringOf(R"(<rect width="100%" height="100%" fill="#000" fill-opacity=".004"/>)");
    const Ptr<Picture> cut = ringOf("");
    const Ref<Sprite> ring = Scene::Find("Ring")->GetComponent<Sprite>();
    const Camera& camera = *Scene::FindComponent<Camera>();
    // The area of the quads that the ring adds, in the world.
    const auto drawnArea = [&] {
        ListPainter painter(camera.View());
        ring->Draw(painter);
        const auto vertices = painter.list.Vertices();
        float area = 0;
        for (size_t quad = 0; quad + 4 <= vertices.size(); quad += 4) {
            for (size_t k = 0; k < 4; ++k) {
                const Vec3& a = vertices[quad + k].position;
                const Vec3& b = vertices[quad + (k + 1) % 4].position;
                area += (a.x * b.y - b.x * a.y) / 2;
            }
        }
        return std::pair(std::abs(area), vertices.size() / 4);
    };
    ring->SetPicture(cut);
    const PictureRasteriser::AtOnce now;
    const PictureCover& own = cut->Cover();
    ASSERT_GE(own.turned.size(), 12u);
    float ownArea = 0;
    for (const Rect& box : own.turnedBoxes) ownArea += box.width * box.height;
    const auto [area, quads] = drawnArea();
    EXPECT_EQ(quads, own.turned.size()) << "a quad turned to each dash";
    // The dashes' quads hug them more closely than the picture's own do, which are a little smaller than their boxes.
    float turnedArea = 0;
    for (const std::array<Vec2, 4>& quad : own.turned) {
        for (size_t k = 0; k < 4; ++k) {
            turnedArea += (quad[k].x * quad[(k + 1) % 4].y - quad[(k + 1) % 4].x * quad[k].y) / 2;
        }
    }
    ASSERT_LE(turnedArea, ownArea);
    EXPECT_LT(area, 0.8f * std::abs(turnedArea) * 1.8f * 1.8f);
    EXPECT_GT(area, 0.5f * std::abs(turnedArea) * 1.8f * 1.8f);

    const Ptr<Texture> drawn = engine.Screenshot();
    ring->SetPicture(whole);
    const Ptr<Texture> expected = engine.Screenshot();
    int differ = 0, shown = 0;
    for (size_t i = 0; i < drawn->Pixels().size(); ++i) {
        differ += std::abs(int(drawn->Pixels()[i]) - int(expected->Pixels()[i])) > 2;
        shown += i % 4 == 0 && drawn->Pixels()[i] > 0x60;
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(shown, 10000) << "the ring shows";
}

// A particle whose picture shows only in part of its square draws a quad kept to the box round what shows, and looks as
// it does on its whole square: turned and stretched ones, drawn over something.
TEST(DrawingParts, AParticleKeepsToTheBoxRoundWhatShowsAndLooksAsItDoesOnItsWholeSquare) {
    constexpr int kSize = 256;
    Engine engine{{.width = kSize, .height = kSize}};
    Template("Test", R"(<Scene><Node name="Eye" tag="MainCamera" pos="0 0 -9">
            <Camera orthographic="true" size="1" background="#345"/></Node>
        <Node name="Under" pos="0 0 1"><Sprite size="1.2 0.5" color="#6A8"/></Node></Scene>)")
        .Populate();
    const Camera& camera = *Scene::FindComponent<Camera>();
    const PictureRasteriser::AtOnce now;
    // Soft blobs off the middle, in a third of the square.
    const Ptr<Picture> puff = Picture::Decode("puff", R"svg(<svg width="64" height="64"><defs><radialGradient id="g">
        <stop offset="0" stop-color="#FFF"/><stop offset="1" stop-color="#FFF" stop-opacity="0"/></radialGradient></defs>
        <circle cx="26" cy="30" r="12" fill="url(#g)"/><circle cx="36" cy="38" r="9" fill="url(#g)"/></svg>)svg");
    for (const char* emitter : {"burst='3' life='10' speed='0.3' size='0.9' rotation='0 360' spin='40'",
                                "burst='3' life='10' speed='0.8' size='0.5' stretch='0.6' blend='Additive'"}) {
        SCOPED_TRACE(emitter);
        const Ref<Node> node = Node::Create("Swarm");
        const Ref<Particles> particles = node->AddComponent<Particles>();
        Ptr<ParticleEffect> effect = ParticleEffect::Decode(fmt::format("<Effect><Emitter {}/></Effect>", emitter));
        effect->emitters[0].picture = puff;
        particles->SetEffect(effect);
        engine.Step(0.3);
        engine.Step(0.3);
        ASSERT_EQ(particles->Count(), 3);
        // The area of the quads drawn, in the world.
        const auto drawnArea = [&] {
            ListPainter painter(camera.View());
            particles->Draw(painter);
            const auto vertices = painter.list.Vertices();
            EXPECT_EQ(vertices.size(), 12u);
            float area = 0;
            for (size_t quad = 0; quad + 4 <= vertices.size(); quad += 4) {
                for (size_t k = 0; k < 4; ++k) {
                    const Vec3& a = vertices[quad + k].position;
                    const Vec3& b = vertices[quad + (k + 1) % 4].position;
                    area += (a.x * b.y - b.x * a.y) / 2;
                }
            }
            return std::abs(area);
        };
        const float kept = drawnArea();
        const Ptr<Texture> drawn = engine.Screenshot();
        ParticleSwarm::SetQuadsKeepToCover(false);
        const float whole = drawnArea();
        const Ptr<Texture> expected = engine.Screenshot();
        ParticleSwarm::SetQuadsKeepToCover(true);
        EXPECT_LT(kept, 0.6f * whole);
        EXPECT_GT(kept, 0.1f * whole);
        int differ = 0, shown = 0;
        for (size_t i = 0; i < drawn->Pixels().size(); ++i) {
            differ += std::abs(int(drawn->Pixels()[i]) - int(expected->Pixels()[i])) > 2;
            shown += i % 4 == 0 && drawn->Pixels()[i] > 0x90;
        }
        EXPECT_EQ(differ, 0);
        EXPECT_GT(shown, 300) << "the particles show";
        node->Destroy();
        engine.Step();
    }
}

// A swarm's quads written straight into the list come out byte for byte as a list that clips makes them, where nothing
// is cut: turning ones left in the world, and stretched ones that go with the emitter's place.
TEST(DrawingParts, ASwarmWritesItsQuadsAsAListThatClipsMakesThem) {
    Engine engine{{.width = 64, .height = 64}};
    Template("Test", R"(<Scene><Node name="Eye" tag="MainCamera" pos="0 0 -20">
            <Camera orthographic="true" size="10"/></Node></Scene>)")
        .Populate();
    const Camera& camera = *Scene::FindComponent<Camera>();
    // A swarm of the emitter at `place`, turned in the view, after `frames` steps.
    const auto swarm = [&](const char* emitter, Vec3 place, int frames) {
        const Ref<Node> node = Node::Create("Swarm");
        node->SetPosition(place);
        node->SetLocalEuler({0, 0, 17});
        const Ref<Particles> particles = node->AddComponent<Particles>();
        particles->SetEffect(ParticleEffect::Decode(fmt::format("<Effect><Emitter {}/></Effect>", emitter)));
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 30);
        return particles;
    };
    // Draws it straight into one list and through another that clips, which leaves nothing out.
    const auto drawBoth = [](Particles& particles, ListPainter& direct, ListPainter& clipped) {
        clipped.list.SetClip(Rect{-100, -100, 200, 200});
        particles.Draw(direct);
        particles.Draw(clipped);
    };
    for (const char* emitter :
         {"rate='40' loop='true' life='2' speed='1' size='0.5' spin='90' colors='#FF880000 #FF8800B0 #FF880000'",
          "rate='40' loop='true' life='2' speed='2' size='0.3' stretch='0.5' space='Local'"}) {
        const Ref<Particles> particles = swarm(emitter, {0, 0, 0}, 20);
        const Ref<Node> node = particles->GetNode();
        ASSERT_GT(particles->Count(), 10) << emitter;
        ListPainter direct(camera.View());
        ListPainter clipped(camera.View());
        drawBoth(*particles, direct, clipped);
        const auto bytes = [](const DrawList& list) {
            const auto vertices = std::as_bytes(list.Vertices());
            return std::vector(vertices.begin(), vertices.end());
        };
        ASSERT_EQ(direct.list.Indices().size(), 6u * size_t(particles->Count())) << emitter;
        EXPECT_EQ(bytes(direct.list), bytes(clipped.list)) << emitter;
        EXPECT_EQ(std::vector(direct.list.Indices().begin(), direct.list.Indices().end()),
                  std::vector(clipped.list.Indices().begin(), clipped.list.Indices().end()));
        node->Destroy();
        engine.Step();
    }

    // A swarm across a side of the view leaves out the quads that lie wholly beyond a side, and only those:
    // the others come out as the list that clips, which leaves none out, makes them, in the same order. More particles
    // than are handed to the list at once.
    for (const char* emitter :
         {"rate='120' loop='true' life='2' speed='2' size='0.5' spin='90' colors='#FF880000 #FF8800B0 #FF880000'",
          "rate='120' loop='true' life='2' speed='2' size='0.3' stretch='0.5' space='Local'"}) {
        const Ref<Particles> particles = swarm(emitter, {11, 0, 0}, 40);
        const Ref<Node> node = particles->GetNode();
        ASSERT_GT(particles->Count(), 150) << emitter;
        ListPainter direct(camera.View());
        ListPainter clipped(camera.View());
        drawBoth(*particles, direct, clipped);
        const std::span<const DrawList::Vertex> kept = direct.list.Vertices();
        const std::span<const DrawList::Vertex> all = clipped.list.Vertices();
        ASSERT_EQ(all.size(), 4u * size_t(particles->Count())) << emitter;
        size_t next = 0;
        size_t beyond = 0;
        for (size_t quad = 0; quad < all.size(); quad += 4) {
            const auto corners = all.subspan(quad, 4);
            if (next < kept.size() &&
                std::memcmp(kept.data() + next, corners.data(), 4 * sizeof(DrawList::Vertex)) == 0) {
                next += 4;
                continue;
            }
            const std::array<Vec3, 4> places{corners[0].position, corners[1].position, corners[2].position,
                                             corners[3].position};
            EXPECT_FALSE(MayBeInSight(camera.View().worldToClip, places)) << emitter << " quad " << quad / 4;
            ++beyond;
        }
        EXPECT_EQ(next, kept.size()) << emitter;
        EXPECT_GT(beyond, 20u) << emitter;
        EXPECT_GT(kept.size(), 4u * 20) << emitter;
        EXPECT_EQ(std::vector(direct.list.Indices().begin(), direct.list.Indices().end()),
                  std::vector(clipped.list.Indices().begin(), clipped.list.Indices().begin() + 6 * kept.size() / 4));
        node->Destroy();
        engine.Step();
    }

    // A particle's colour and size follow their keys over its life, between each two the nearest: halfway to the
    // second key a quarter through, the second key itself halfway, halfway back three quarters through.
    const Ref<Node> node = Node::Create("Keyed");
    const Ref<Particles> particles = node->AddComponent<Particles>();
    particles->SetEffect(ParticleEffect::Decode("<Effect><Emitter burst='1' life='2' rotation='0' sizes='1 3' "
                                                "colors='#00000000 #FF0000FF #00000000'/></Effect>"));
    std::vector<std::pair<int, float>> drawn;
    for (int quarter = 1; quarter <= 3; ++quarter) {
        engine.Step(0.25);
        engine.Step(0.25);
        ASSERT_EQ(particles->Count(), 1) << quarter;
        ListPainter painter(camera.View());
        particles->Draw(painter);
        ASSERT_EQ(painter.list.Vertices().size(), 4u) << quarter;
        const DrawList::Vertex& corner = painter.list.Vertices()[0];
        EXPECT_EQ(corner.color[1], 0) << quarter;
        EXPECT_EQ(corner.color[0], corner.color[3]) << quarter;
        drawn.emplace_back(corner.color[0], glm::length(painter.list.Vertices()[3].position - corner.position));
    }
    EXPECT_GT(drawn[1].first, 200);
    EXPECT_NEAR(drawn[0].first, drawn[1].first / 2, 2);
    EXPECT_NEAR(drawn[2].first, drawn[1].first / 2, 2);
    EXPECT_NEAR(drawn[0].second, 1.5f, 1e-3f);
    EXPECT_NEAR(drawn[1].second, 2.0f, 1e-3f);
    EXPECT_NEAR(drawn[2].second, 2.5f, 1e-3f);
}

} // namespace
} // namespace zen
