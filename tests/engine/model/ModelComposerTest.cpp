#include "engine/model/ModelComposer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numbers>
#include <set>
#include <tuple>

namespace zen {
namespace {

constexpr float kPiF = std::numbers::pi_v<float>;

/// Right only for a closed mesh whose triangles all face outwards. The origin is off-centre, so that a hole shows.
float VolumeOf(const Mesh& mesh) {
    const auto corner = [&mesh](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position + Vec3(3, 5, 7); };
    double volume = 0;
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const Vec3 front = glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
        EXPECT_GE(glm::dot(front, mesh.Vertices()[mesh.Indices()[i]].normal), -1e-4f);
        volume += glm::dot(corner(i), front) / 6;
    }
    return static_cast<float>(volume);
}

TEST(ModelComposerTest, ShapesAreClosedAndFaceOutwards) {
    const std::pair<const char*, float> volumes[] = {
        {"box 1,2,3 turn=10,20,30", 6},
        {"box 2,2,2 bevel=.1", 7.89f},
        {"box 2,3,2 top=0", 4},
        {"hull 2,1,1 0,1,1 bevel=.5", 1},
        {"extrude 0,0 2,0 2,1 1,1 1,2 0,2 height=1", 3},
        {"extrude 0,2 1,2 1,1 2,1 2,0 0,0 height=1 bevel=.02", 3},
        {"cylinder 1,3 top=0 sides=64 axis=x", kPiF},
        {"lathe 1,1 1,0 sides=64 axis=z", kPiF},
        {"sphere 1 sides=64", kPiF * 4 / 3},
        {"dome 1 sides=64", kPiF * 2 / 3},
        {"torus 2,.5 sides=64 tube=64", kPiF * kPiF},
        {"torus 2,1,1 arc=90 bevel=0 sides=16", kPiF},
        {"box 1,1,1 at=3,0,3 row=2 step=0,2,0 ring=3 mirror=y scale=-1,1,1", 12},
        {"box 2,2,2 plates=.2", 8},
    };
    for (const auto& [text, volume] : volumes) {
        EXPECT_NEAR(VolumeOf(*ComposeModel(text)), volume, volume * 0.01f) << text;
    }
}

TEST(ModelComposerTest, AUsedModelTakesItsUsersSeedAndPalette) {
    const ModelSource rock = [](const std::string&) { return "seed 1\ncolor hull #0F0\nrock 1"; };
    const auto first = [&rock](const char* text) { return ComposeModel(text, rock)->Vertices()[0]; };
    EXPECT_EQ(first("use Rock").position, first("use Rock").position);
    EXPECT_NE(first("use Rock").position, first("seed 2\nuse Rock").position);
    EXPECT_EQ(first("use Rock").color, Color::Hex(0x00FF00));
    EXPECT_EQ(first("color hull #F00 glow=2 # red\nuse Rock").color, Color::Hex(0xFF0000));
    EXPECT_EQ(first("use Rock color=light").glow, 1);
}

TEST(ModelComposerTest, APlatedModelHasACoarserMeshWithoutSeamsInTheSameColours) {
    const Ptr<Mesh> full = ComposeModel("seed 3\nbox 2,2,2 plates=.2 accents=.3 windows=.5 scale=2");
    ASSERT_TRUE(full->Coarser());
    const Mesh& coarse = *full->Coarser();
    EXPECT_NEAR(full->FinestDetail(), 0.018f * 0.2f * 2, 1e-5f);
    EXPECT_LT(coarse.Indices().size() * 2, full->Indices().size());
    EXPECT_NEAR(VolumeOf(coarse), VolumeOf(*full), VolumeOf(*full) * 0.02f);
    EXPECT_LT(glm::length(coarse.LocalBounds().Size() - full->LocalBounds().Size()), 0.01f);

    // The same dice paint the same plates and light the same windows.
    const auto colours = [](const Mesh& mesh) {
        std::set<std::tuple<float, float, float>> found;
        for (const MeshVertex& vertex : mesh.Vertices()) found.emplace(vertex.color.r, vertex.color.g, vertex.color.b);
        return found;
    };
    const auto fullColours = colours(*full);
    const auto coarseColours = colours(coarse);
    EXPECT_GT(coarseColours.size(), 20u);
    EXPECT_TRUE(std::ranges::includes(fullColours, coarseColours));

    EXPECT_FALSE(ComposeModel("box 2,2,2")->Coarser());
    EXPECT_EQ(&full->ForPixels(1000), full.Get());
    // Where the seams are narrower than half a pixel, the seamless mesh or one simplified from it is drawn.
    const float seamsUnseen = 0.49f / full->FinestDetail();
    const auto fromCoarse = [&](const Mesh* chosen) {
        for (const Mesh* mesh = &coarse; mesh; mesh = mesh->Coarser().Get()) {
            if (mesh == chosen && (mesh == &coarse || coarse.FinestDetail() <= full->FinestDetail())) return true;
        }
        return false;
    };
    EXPECT_TRUE(fromCoarse(&full->ForPixels(seamsUnseen)));
    EXPECT_EQ(&full->ForPixels(seamsUnseen), &full->ForPixels(1000, seamsUnseen / 1000));
    EXPECT_EQ(&full->ForPixels(0.51f / full->FinestDetail()), full.Get());
}

// Far copies take coarser meshes, each with a good share fewer triangles and its corners where the finer one's were,
// in their paints: the glowing windows stay apart from the lit hull.
TEST(ModelComposerTest, FarCopiesTakeCoarserMeshesInTheirShapeAndPaint) {
    const Ptr<Mesh> full = ComposeModel("seed 5\ncolor hull #468\nsphere 1 sides=48 plates=.12 accents=.3 windows=.4\n"
                                        "cylinder .2,2 sides=32 axis=x at=0,0,1.2 color=accent");
    std::vector<const Mesh*> chain;
    for (const Mesh* mesh = full.Get(); mesh; mesh = mesh->Coarser().Get()) chain.push_back(mesh);
    ASSERT_GE(chain.size(), 3u);
    const auto glowing = [](const Mesh& mesh) {
        return std::ranges::count_if(mesh.Vertices(), [](const MeshVertex& vertex) { return vertex.glow > 0; });
    };
    for (size_t i = 2; i < chain.size(); ++i) {
        const Mesh& finer = *chain[i - 1];
        const Mesh& far = *chain[i];
        SCOPED_TRACE(i);
        EXPECT_LE(far.Indices().size() * 3, finer.Indices().size() * 2);
        EXPECT_GT(finer.FinestDetail(), chain[i - 2]->FinestDetail());
        const float cell = finer.FinestDetail();
        EXPECT_LT(glm::length(far.LocalBounds().min - finer.LocalBounds().min), cell * 1.8f);
        EXPECT_LT(glm::length(far.LocalBounds().max - finer.LocalBounds().max), cell * 1.8f);
        for (const MeshVertex& vertex : far.Vertices()) {
            const auto nearest = std::ranges::min(finer.Vertices(), {}, [&](const MeshVertex& other) {
                return glm::length(other.position - vertex.position);
            });
            EXPECT_LT(glm::length(nearest.position - vertex.position), cell * 1.8f);
            EXPECT_NEAR(glm::length(vertex.normal), 1, 1e-4f);
        }
        EXPECT_GT(glowing(far), 0);
    }
    // A mesh as simple as a box has nothing to leave out.
    EXPECT_FALSE(ComposeModel("box 2,2,2")->Coarser());

    // The pixels that each finer mesh's finest detail would take choose the mesh: a copy draws a coarser one once
    // what it loses would not show, the seams under half a pixel and a surface that strays under a whole one.
    EXPECT_EQ(&full->ForPixels(1e4f), full.Get());
    const auto levelOf = [&](const Mesh& mesh) { return std::ranges::find(chain, &mesh) - chain.begin(); };
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        SCOPED_TRACE(i);
        const float unseen = Mesh::UnseenPixels(chain[i]->CoarserLoss()) / chain[i]->FinestDetail();
        EXPECT_GT(levelOf(full->ForPixels(0.98f * unseen)), ptrdiff_t(i));
        EXPECT_GT(levelOf(full->ForPixels(1, 0.98f * unseen)), ptrdiff_t(i));
        EXPECT_LE(levelOf(full->ForPixels(1.02f * unseen)), ptrdiff_t(i));
    }
    EXPECT_EQ(Mesh::UnseenPixels(chain[0]->CoarserLoss()), 0.5f);
    EXPECT_EQ(&full->ForPixels(1e-6f), chain.back());
}

// A mesh that something else draws for a while, as a batch draws its members, lets go of its far meshes; a copy seen
// from so far that it may want one makes them again, the same, and nearer nothing is made.
TEST(ModelComposerTest, FarMeshesLetGoOfAreMadeAgainTheSameWhenWanted) {
    const Ptr<Mesh> full = ComposeModel("seed 5\ncolor hull #468\nsphere 1 sides=48 plates=.12 accents=.3 windows=.4\n"
                                        "cylinder .2,2 sides=32 axis=x at=0,0,1.2 color=accent");
    struct Level {
        const Mesh* mesh;
        std::vector<MeshVertex> vertices;
        std::vector<uint32_t> indices;
        float finest;
        Mesh::Loss loss;
    };
    const auto levels = [&] {
        std::vector<Level> found;
        for (const Mesh* mesh = full.Get(); mesh; mesh = mesh->Coarser().Get()) {
            found.push_back({mesh,
                             {mesh->Vertices().begin(), mesh->Vertices().end()},
                             {mesh->Indices().begin(), mesh->Indices().end()},
                             mesh->FinestDetail(),
                             mesh->CoarserLoss()});
        }
        return found;
    };
    const auto same = [](const Level& a, const Level& b) {
        return a.indices == b.indices && a.finest == b.finest && a.loss == b.loss &&
               std::ranges::equal(std::as_bytes(std::span(a.vertices)), std::as_bytes(std::span(b.vertices)));
    };
    const std::vector<Level> whole = levels();

    full->LetGoOfFarMeshes();
    const std::vector<Level> kept = levels();
    ASSERT_GE(kept.size(), 2u) << "the first coarser mesh stays";
    ASSERT_LT(kept.size(), whole.size());
    EXPECT_FALSE(kept.back().mesh->Coarser());
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].mesh, whole[i].mesh);

    // Nearer than any far mesh is wanted, the chain stays as it is.
    EXPECT_EQ(&full->ForPixels(1e4f), full.Get());
    EXPECT_EQ(&full->ForPixels(0.49f / full->FinestDetail()), kept.back().mesh);
    EXPECT_EQ(levels().size(), kept.size());

    full->ForPixels(1e-6f);
    const std::vector<Level> again = levels();
    ASSERT_EQ(again.size(), whole.size());
    EXPECT_EQ(&full->ForPixels(1e-6f), again.back().mesh);
    for (size_t i = 0; i < whole.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(same(again[i], whole[i]));
    }
    // Each far mesh is taken from where it was, by the pixels of the finer one's detail.
    const Level& first = again[kept.size() - 1];
    const float unseen = Mesh::UnseenPixels(first.loss) / first.finest;
    EXPECT_EQ(&full->ForPixels(1.02f * unseen), first.mesh);
    EXPECT_EQ(&full->ForPixels(0.98f * unseen), again[kept.size()].mesh);

    // A mesh whose only coarser one is a far mesh keeps it: a batch draws that from afar.
    const Ptr<Mesh> plain = ComposeModel("sphere 1 sides=128", {}, ModelDetail::Coarse);
    plain->AddFarMeshes();
    const Ptr<Mesh> coarser = plain->Coarser();
    ASSERT_TRUE(coarser);
    plain->LetGoOfFarMeshes();
    EXPECT_EQ(plain->Coarser(), coarser);
}

TEST(ModelComposerTest, AMistakeIsNamedWithItsLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"\ncube 1", "line 2: \"cube\" is no shape"},
        {"box 1,1", "should be 3 to 3 numbers"},
        {"box 1,1,nan", "not a number"},
        {"box 1,1,1 sides=3", "no option \"sides\""},
        {"box 1,1,1 color=#12", "no colour"},
        {"group {\nbox 1,1,1", "not closed"},
        {"part a {\nuse a\n}\nuse a", "uses itself"},
        {"use nothing", "no part or model"},
        {"sphere 1 ring=500 row=500", "faces"},
        {"box 900,900,900 plates=.01", "faces"},
    };
    for (const auto& [text, message] : mistakes) {
        EXPECT_THAT([&] { ComposeModel(text); }, testing::ThrowsMessage<Error>(testing::HasSubstr(message))) << text;
    }
}

} // namespace
} // namespace zen
