#include "engine/render/MeshBatch.h"
#include "engine/Engine.h"
#include "engine/model/ModelComposer.h"
#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/Material.h"
#include "engine/render/MeshDrawable.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "support/Sanitized.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>

namespace zen {
namespace {

class MeshBatchTest : public testing::Test {
protected:
    MeshBatchTest() {
        Node::Create("Camera")->AddComponent<Camera>()->GetNode()->SetPosition({0, 0, -20});
        m_Batch = Node::Create("Batch")->AddComponent<MeshBatch>();
        for (int i = 0; i < 3; ++i) {
            const Ref<Node> part = Node::Create("Part", m_Batch->GetNode());
            part->SetLocalPosition({float(i) * 2 - 2, 0, 0});
            part->AddComponent<MeshDrawable>()->SetShape(Shape::Cube);
            m_Parts.Add(part);
        }
    }

    /// Meshes drawn, each place of a mesh drawn at several apart: copies of one mesh are drawn in one call whether they
    /// are batched or not, so the calls alone would not tell.
    int MeshesDrawn() {
        m_Engine.Step();
        m_Frame.Record();
        int drawn = 0;
        for (const Frame::Pass& pass : m_Frame.Passes()) {
            for (const Frame::Command& command : m_Frame.Commands(pass)) {
                drawn += command.places ? int(command.places->size()) : 1;
            }
        }
        return drawn;
    }
    void Settle() {
        for (int i = 0; i <= MeshBatch::kSettleFrames; ++i) m_Engine.Step();
    }

    Engine m_Engine;
    Frame m_Frame;
    Ref<MeshBatch> m_Batch;
    List<Ref<Node>> m_Parts;
};

TEST_F(MeshBatchTest, StillMeshesOfOneMaterialAreOneDrawCall) {
    EXPECT_EQ(MeshesDrawn(), 3);
    Settle();
    EXPECT_EQ(MeshesDrawn(), 1);
    EXPECT_EQ(m_Batch->MemberCount(), 3);
    EXPECT_EQ(m_Batch->GroupCount(), 1);
    EXPECT_EQ(m_Batch->WorldBounds().Size().x, 5);
}

// Copies standing at the very place of another of the same look draw nothing more; one a little aside is drawn.
TEST_F(MeshBatchTest, CopiesAtTheVeryPlaceOfAnotherAreDrawnOnce) {
    for (const Ref<Node>& part : m_Parts) {
        part->SetParent({});
        part->SetLocalPosition({1, 2, 3});
    }
    EXPECT_EQ(MeshesDrawn(), 1);
    m_Parts[2]->SetLocalPosition({1, 2, 3.001f});
    EXPECT_EQ(MeshesDrawn(), 2);
}

TEST_F(MeshBatchTest, AMeshThatMovesOrChangesItsLookDrawsItselfUntilItIsStillAgain) {
    Settle();
    m_Parts[0]->SetLocalPosition({0, 5, 0});
    EXPECT_EQ(MeshesDrawn(), 2);
    Settle();
    EXPECT_EQ(MeshesDrawn(), 1);

    m_Parts[1]->GetComponent<MeshDrawable>()->SetMaterial(New<Material>("Lit"));
    Settle();
    EXPECT_EQ(m_Batch->GroupCount(), 2);
    m_Parts[2]->GetComponent<MeshDrawable>()->OwnMaterial()->SetBlending(Blend::Additive);
    Settle();
    EXPECT_EQ(m_Batch->MemberCount(), 2);
    EXPECT_EQ(MeshesDrawn(), 3);
}

TEST_F(MeshBatchTest, ALayerThatACameraDoesNotSeeIsLeftOutAndAGoneBatchLetsGo) {
    Scene::FindComponent<Camera>()->SetLayerMask(1);
    m_Parts[0]->SetLayer(5);
    Settle();
    EXPECT_EQ(m_Batch->GroupCount(), 2);
    EXPECT_EQ(MeshesDrawn(), 1);
    m_Batch->SetEnabled(false);
    EXPECT_EQ(MeshesDrawn(), 2);
    for (const Ref<Node>& part : m_Parts) EXPECT_FALSE(part->GetComponent<MeshDrawable>()->IsBatched());
}

TEST_F(MeshBatchTest, AFarBatchDrawsTheCoarserMeshesOfItsMembersAndANearOneTheFullOnes) {
    const Ptr<Mesh> plated = ComposeModel("box 1,1,1 plates=.5 windows=.5");
    ASSERT_TRUE(plated->Coarser());
    for (const Ref<Node>& part : m_Parts) part->GetComponent<MeshDrawable>()->SetMesh(plated);
    const auto drawnTriangles = [this] {
        m_Engine.Step();
        m_Frame.Record();
        size_t triangles = 0;
        for (const Frame::Pass& pass : m_Frame.Passes()) {
            for (const Frame::Command& command : m_Frame.Commands(pass)) {
                const size_t places = command.places ? command.places->size() : 1;
                if (command.mesh) triangles += places * command.mesh->Indices().size() / 3;
            }
        }
        return triangles;
    };
    const size_t full = 3 * plated->Indices().size() / 3;
    const size_t coarse = 3 * plated->Coarser()->Indices().size() / 3;
    EXPECT_EQ(drawnTriangles(), coarse);
    Settle();
    EXPECT_EQ(drawnTriangles(), coarse);

    Scene::FindComponent<Camera>()->GetNode()->SetPosition({0, 0, -2.5f});
    EXPECT_EQ(drawnTriangles(), full);
    // A member that moves draws itself, by the same rule.
    m_Parts[1]->SetLocalPosition({0, 0, -1.5f});
    EXPECT_EQ(drawnTriangles(), full);
    Scene::FindComponent<Camera>()->GetNode()->SetPosition({0, 0, -20});
    EXPECT_EQ(drawnTriangles(), coarse);
}

// The batch draws its members' full and first coarser meshes only: their far meshes go while it does, and come back,
// the same, for a member that draws itself again from far away.
TEST_F(MeshBatchTest, BatchedMembersLetGoOfTheirFarMeshesUntilOneIsWanted) {
    const Ptr<Mesh> model = ComposeModel("seed 5\ncolor hull #468\nsphere 1 sides=48 plates=.12 accents=.3 windows=.4");
    const auto chain = [&] {
        std::vector<Mesh*> levels;
        for (Mesh* mesh = model.Get(); mesh; mesh = mesh->Coarser().Get()) levels.push_back(mesh);
        return levels;
    };
    const size_t levels = chain().size();
    const Mesh* coarse = model->Coarser().Get();
    const std::vector<uint32_t> farthest(chain().back()->Indices().begin(), chain().back()->Indices().end());
    for (const Ref<Node>& part : m_Parts) part->GetComponent<MeshDrawable>()->SetMesh(model);
    Settle();
    ASSERT_EQ(m_Batch->MemberCount(), 3);
    ASSERT_LT(chain().size(), levels);
    EXPECT_EQ(model->Coarser().Get(), coarse);

    // So far away that a copy is a few pixels wide, a member that moves draws itself from its farthest mesh.
    Scene::FindComponent<Camera>()->GetNode()->SetPosition({0, 0, -400});
    m_Parts[1]->SetLocalPosition({0, 0, 1});
    m_Engine.Step();
    m_Frame.Record();
    ASSERT_EQ(chain().size(), levels);
    std::vector<const Mesh*> drawn;
    for (const Frame::Pass& pass : m_Frame.Passes()) {
        for (const Frame::Command& command : m_Frame.Commands(pass)) drawn.push_back(command.mesh);
    }
    EXPECT_EQ(std::ranges::count(drawn, chain().back()), 1);
    EXPECT_TRUE(std::ranges::equal(chain().back()->Indices(), farthest));
    Settle();
    EXPECT_EQ(m_Batch->MemberCount(), 3);
    EXPECT_LT(chain().size(), levels);
}

// The card keeps a copy of what it was handed. The batch keeps only what the renderer reads again, the indices and the
// ways the triangles face, and makes itself anew from its members when the card loses its copy with the context; its
// members' meshes, which it draws now, leave the card.
TEST(MeshBatchCard, WhatTheBatchDrawsIsOnTheCardOnceAndANewContextMakesItAgain) {
    Engine engine{{.width = 64, .height = 64}};
    Node::Create("Camera")->AddComponent<Camera>()->GetNode()->SetPosition({0, 0, -12});
    const Ref<MeshBatch> batch = Node::Create("Batch")->AddComponent<MeshBatch>();
    const Ptr<Mesh> plated = ComposeModel("box 1,1,1 plates=.5 windows=.5");
    ASSERT_TRUE(plated->Coarser());
    for (int i = 0; i < 4; ++i) {
        const Ref<Node> part = Node::Create("Part", batch->GetNode());
        part->SetLocalPosition({float(i) * 1.5f - 2.25f, 0, 0});
        part->SetLocalRotation(glm::angleAxis(float(i), Normalized(Vec3(1, 2, 3))));
        part->AddComponent<MeshDrawable>()->SetMesh(plated);
    }
    Frame frame;
    const auto drawn = [&] {
        frame.Record();
        std::vector<Mesh*> meshes;
        for (const Frame::Pass& pass : frame.Passes()) {
            for (const Frame::Command& command : frame.Commands(pass)) {
                if (command.mesh) meshes.push_back(command.mesh);
            }
        }
        return meshes;
    };
    // Apart, the members draw their own mesh, at the detail they are seen at, which goes up to the card; once they
    // are batched it leaves the card, and goes up again if something draws it.
    engine.Draw();
    ASSERT_EQ(drawn().size(), 1);
    // Held here, as a far level drawn apart is let go of by its model once the batch draws the members, and so leaves
    // the card with it.
    const auto chained = [&](const Mesh* mesh) {
        for (const Ptr<Mesh>* level = &plated; *level; level = &(*level)->Coarser()) {
            if (level->Get() == mesh) return true;
        }
        return false;
    };
    Ptr<Mesh> own;
    for (Ptr<Mesh> level = plated; level; level = level->Coarser()) {
        if (level.Get() == drawn()[0]) own = level;
    }
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->Bind());
    for (int i = 0; i <= MeshBatch::kSettleFrames; ++i) engine.Step();
    ASSERT_EQ(batch->MemberCount(), 4);
    if (chained(own.Get())) {
        EXPECT_TRUE(own->Bind());
    } else {
        EXPECT_TRUE(own.Holder().IsOnlyOwner());
    }

    ASSERT_EQ(drawn().size(), 1);
    Mesh& mesh = *drawn()[0];
    EXPECT_FALSE(mesh.Vertices().empty());
    const size_t indices = mesh.Indices().size();
    const std::vector<Vec4> fronts(mesh.Fronts().begin(), mesh.Fronts().end());

    const Ptr<Texture> batched = engine.Screenshot();
    const std::span<const uint8_t> pixels = batched->Pixels();
    ASSERT_TRUE(std::ranges::any_of(pixels, [&](uint8_t value) { return value != pixels[0]; })) << "the boxes show";
    EXPECT_TRUE(mesh.Vertices().empty());
    EXPECT_EQ(mesh.Vertices().data(), nullptr) << "their room goes with them";
    EXPECT_EQ(mesh.Indices().size(), indices);
    EXPECT_TRUE(std::ranges::equal(mesh.Fronts(), fronts));
    EXPECT_FALSE(mesh.IsLost());

    // The context goes; what the next frame draws is made again.
    GpuHandle::ForgetAll();
    EXPECT_TRUE(mesh.IsLost());
    // Until the batch is made again, a frame leaves out what the card no longer holds.
    EXPECT_TRUE(drawn().empty());
    engine.Step();
    ASSERT_EQ(drawn().size(), 1);
    EXPECT_FALSE(drawn()[0]->IsLost());
    EXPECT_TRUE(std::ranges::equal(batched->Pixels(), engine.Screenshot()->Pixels()));
}

// A batch is made up of its members' meshes when it is first drawn, and only at the detail that it is seen at: the full
// mesh of a batch only ever seen from afar, twice the vertices of the coarse one, is never made.
TEST(MeshBatchCard, ABatchMakesOnlyTheMeshesItDraws) {
    if (kSanitized) GTEST_SKIP() << "a sanitizer keeps freed memory for a while";
    Engine engine{{.width = 64, .height = 64}};
    const Ref<Node> eye = Node::Create("Camera");
    eye->AddComponent<Camera>();
    eye->SetPosition({0, 0, -60});
    const Ref<MeshBatch> batch = Node::Create("Batch")->AddComponent<MeshBatch>();
    const Ptr<Mesh> plated = ComposeModel("box 1,1,1 plates=.2 windows=.2");
    ASSERT_TRUE(plated->Coarser());
    constexpr int kMembers = 100;
    for (int i = 0; i < kMembers; ++i) {
        const Ref<Node> part = Node::Create("Part", batch->GetNode());
        part->SetLocalPosition({float(i % 10) * 2 - 9, float(i / 10) * 2 - 9, 0});
        part->AddComponent<MeshDrawable>()->SetMesh(plated);
    }
    const auto held = [] {
        const struct mallinfo2 heap = mallinfo2();
        return double(heap.uordblks + heap.hblkhd);
    };
    const double full = double(kMembers * plated->Vertices().size() * sizeof(MeshVertex));
    engine.Draw();
    const double before = held();
    for (int i = 0; i <= MeshBatch::kSettleFrames; ++i) engine.Step();
    ASSERT_EQ(batch->MemberCount(), kMembers);
    EXPECT_LT(held() - before, full / 10) << "nothing made before a frame is drawn";

    Frame frame;
    const auto drawnVertices = [&] {
        frame.Record();
        size_t vertices = 0;
        for (const Frame::Pass& pass : frame.Passes()) {
            for (const Frame::Command& command : frame.Commands(pass)) {
                if (command.mesh) vertices += command.mesh->Vertices().size();
            }
        }
        return vertices;
    };
    EXPECT_EQ(drawnVertices(), kMembers * plated->Coarser()->Vertices().size());
    EXPECT_LT(held() - before, full) << "only the coarse mesh made";
}

} // namespace
} // namespace zen
