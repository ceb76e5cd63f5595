/*
 * Checks which sky material ends up on a camera or on the environment, and with what tint and
 * exposure. Some cases load skies directly, while others set up server type, current galaxy or
 * scene first and then instantiate the component that reacts to them. That order matters, because
 * the component finds its circumstances when it starts. Materials are compared by name, since
 * separate loads give separate copies.
 */
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Shader.h"
#include "engine/scene/Template.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "map/hex/StarNode.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/Configuration.h"
#include "support/game/ViewTest.h"
#include "ui/sky/ChangSkyBoxColor.h"
#include "ui/sky/SetSkyBox.h"
#include "ui/sky/SkyMaterials.h"

namespace zen {
namespace {

class SkyTest : public ViewTest {
protected:
    SkyTest() {
        Template("Sky", R"(<Node name="Main Camera" pos="0 5.2 -17" rot="16 0 0"><Camera fieldOfView="40"/></Node>)")
            .Instantiate();
    }

    // The components are pasted into the node's markup beside the camera, so they must be written
    // as XML elements.
    static Ref<Camera> AddSkyCamera(const std::string& components) {
        return Template("SkyBoxCamera", fmt::format(R"(<Node name="SkyBoxCamera"><Camera/>{}</Node>)", components))
            .Instantiate()
            ->GetComponent<Camera>();
    }
};

TEST_F(SkyTest, EverySkyIsAFreshCopyOfItsOwn) {
    const SkyMaterial* skies[] = {&SkyMaterial::kPvPGateNebula, &SkyMaterial::kBlueNebula,   &SkyMaterial::kNewNebula,
                                  &SkyMaterial::kBlackHole,     &SkyMaterial::kBrokenNebula, &SkyMaterial::kBlackNebula,
                                  &SkyMaterial::kServerMap,     &SkyMaterial::kSpaceStation, &SkyMaterial::kGoldenShip};
    for (const SkyMaterial* sky : skies) {
        const Ptr<Material> a = sky->Load();
        const Ptr<Material> b = sky->Load();
        EXPECT_EQ(a->Name(), sky->name);
        EXPECT_EQ(a->GetShader(), Shader::BuiltIn("Sky")) << sky->bundle;
        // The change is made on one copy and looked for on the other. A shared material would read
        // 0.25 through both handles.
        b->SetFloat(kSkyExposure, 0.25f);
        EXPECT_NE(a->GetFloat(kSkyExposure, 1), 0.25f);
        Environment::SetSky(a);
        Frame();
        Shot(sky->bundle);
    }
}

TEST_F(SkyTest, AGalaxysSkyFollowsItsRingAndItsHolder) {
    LogIn();
    Configuration::SetServerType(1);
    NodeProxy::SetK(1);
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(1);
    // The gate is searched for in the loaded map, so the case does not depend on a fixed index.
    const Ptr<StarNode> gate =
        cloud->getAllPvpNodes().Find([&](const Ptr<StarNode>& n) { return cloud->isPvPGate(n->index()); });
    ASSERT_TRUE(gate);
    // Set before the camera is made, so that the component finds this galaxy when it starts.
    GalaxyCreator::SetcurrentStarNode(gate);
    const Ref<Camera> atGate = AddSkyCamera("<SetSkyBox/>");
    Frame();
    EXPECT_EQ(atGate->Sky()->Name(), SkyMaterial::kPvPGateNebula.name);
    // The next camera's node has the same name, so this one goes first.
    atGate->GetNode()->Destroy();

    // Neither a PvP nor an instance galaxy, which leaves the ordinary sky.
    const Ptr<StarNode> plain =
        cloud->nodes().Find([](const Ptr<StarNode>& n) { return n->pvpID == 0 && n->instanceID == 0; });
    GalaxyCreator::SetcurrentStarNode(plain);
    const Ref<Camera> sky = AddSkyCamera("<SetSkyBox/>");
    Frame();
    EXPECT_EQ(sky->Sky()->Name(), SkyMaterial::kBlueNebula.name);
    constexpr int kFightEventOwner = 8999;
    // The message names the plain galaxy's index with the event's owner. No new component is made,
    // so the camera already standing has to change its sky when the news arrives.
    Receive(CmdRspCloudMap{
        .flag = 1, .sys_list = {Share(MapSysInfo{.inst = plain->index(), .union_id = kFightEventOwner})}, .k = 1});
    Frame();
    EXPECT_EQ(sky->Sky()->Name(), SkyMaterial::kBlackHole.name) << "a fight event's galaxy darkens";
}

TEST_F(SkyTest, TheStationSkyFollowsTheKindOfServer) {
    for (const auto& [type, name] : {std::pair{1, "Skyboxspace_station"}, std::pair{2, "skybox_New_Nebula"}}) {
        // The type is set before the node is made, and the node is destroyed at the end of each
        // pass, so each type is met by a new component.
        Configuration::SetServerType(type);
        const Ref<Node> node = Template("Station", "<Node><SetSkyBoxForStationScene/></Node>").Instantiate();
        Frame();
        EXPECT_EQ(Environment::Sky()->Name(), name);
        node->Destroy();
    }
}

TEST_F(SkyTest, TheBlackHoleKeepsItsTintAndTakesItsOwnExposure) {
    Configuration::SetServerType(1);
    // The two lists run in parallel: index 0 is red with 0.7, index 1 is green with 0.9.
    const Ref<Camera> camera = AddSkyCamera(
        R"(<ChangSkyBoxColor colorList="#FF0000 | #00FF00" ExposureList="0.7 | 0.9" PulsarExposure="0.4"
            OutRadarColor="#0000FF"/>)");
    const Ref<ChangSkyBoxColor> tinter = camera->GetComponent<ChangSkyBoxColor>();

    camera->SetSky(SkyMaterial::kBlueNebula.Load());
    tinter->changeColor(camera->GetNode(), 1, false);
    EXPECT_EQ(camera->Sky()->GetColor(kSkyTint), Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(camera->Sky()->GetFloat(kSkyExposure), 0.9f);
    // The list has two entries and either may be picked, so both exposures are accepted.
    tinter->changeColor(camera->GetNode(), 7, false); // past the list: one of it
    EXPECT_TRUE(camera->Sky()->GetFloat(kSkyExposure) == 0.7f || camera->Sky()->GetFloat(kSkyExposure) == 0.9f);

    camera->SetSky(SkyMaterial::kBlackHole.Load());
    // Read from the fresh copy before either call, as the value both calls must leave alone.
    const Color tint = camera->Sky()->GetColor(kSkyTint);
    tinter->ChangeColorOutRadar(camera->GetNode());
    // The black hole gets 0.5 here, not the component's PulsarExposure of 0.4, and its tint does
    // not turn to OutRadarColor.
    EXPECT_FLOAT_EQ(camera->Sky()->GetFloat(kSkyExposure), 0.5f);
    tinter->changeColor(camera->GetNode(), 0, false);
    // Index 0 would give 0.7 on another sky, and red as its tint. Here the exposure is 3.04 and
    // the tint stays.
    EXPECT_FLOAT_EQ(camera->Sky()->GetFloat(kSkyExposure), 3.04f);
    EXPECT_EQ(camera->Sky()->GetColor(kSkyTint), tint);
}

TEST_F(SkyTest, TheGoldenShipLendsItsSkyAndGivesItBack) {
    Scene::Define("StationScene", New<Template>("StationScene", "<Scene/>"));
    Scene::Load("StationScene");
    Frame();
    Environment::SetSky(SkyMaterial::kSpaceStation.Load());
    const Ref<Node> marker = Template("Gold", "<Node><SetSkyBoxForGoldenShip/></Node>").Instantiate();
    // Long enough for the ship's sky to have replaced the station's.
    Pass(2.5);
    EXPECT_EQ(Environment::Sky()->Name(), "SkyBox_G");
    // Destroying the marker is what gives the earlier sky back, and the check comes a frame later.
    marker->Destroy();
    Frame();
    EXPECT_EQ(Environment::Sky()->Name(), "Skyboxspace_station");
}

} // namespace
} // namespace zen
