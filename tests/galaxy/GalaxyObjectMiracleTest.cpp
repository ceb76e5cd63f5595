/*
 * Checks the centre of a galaxy on the map: the calculation of its hull and shield bars, and what
 * its label panel and model show while no alliance holds it. The calculation is tested on plain
 * values without a scene. The display test builds the object from its template, gives it a map
 * cell, lets two frames run and then reads the panel.
 */
#include "galaxy/objects/GalaxyObjectMiracle.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "startup/ABLoader.h"
#include "support/game/GameTest.h"
#include "ui/camera/GlobalCanvas.h"

namespace zen {
namespace {

class GalaxyObjectMiracleTest : public GameTest {
protected:
    GalaxyObjectMiracleTest() { LogIn(); }

    Ref<GalaxyObjectMiracle> Centre(const Ptr<MapCenterNode>& node) {
        const auto model =
            ABLoader::loadAsset<Template>("GalaxyObjectMiracle", "galaxy/bundle_galaxy_others_galaxyobjectmiracle");
        const auto centre = model->Instantiate()->GetComponent<GalaxyObjectMiracle>();
        auto cell = New<GalaxyMapInfoVO>();
        cell->SetmiracleNode(node);
        centre->Setdata(cell);
        Frame();
        Frame();
        return centre;
    }
    // The panel is reached through the canvas delegate's view and not by searching below the
    // centre's own node.
    static Ref<Node> Part(const GalaxyObjectMiracle& centre, std::string_view path) {
        return centre.GetNode()->GetComponent<GlobalCanvasDelegate>()->view()->Find(path);
    }
};

TEST_F(GalaxyObjectMiracleTest, HullAndShieldRegrowOutsideCombatAndStopAtFull) {
    SpaceBuildingVO row;
    row.HP = 2000;
    row.HPRecoverySpeed = 3600;
    row.ShieldPoint = 1000;
    row.ShieldRegain = 7200;
    // Recovery is given per hour. After 100 seconds the hull has 1000 + 100 * 3600 / 3600 = 1100
    // of 2000, or 0.55, and the shield 100 + 200 = 300 of 1000, or 0.3.
    MapCenterNode node{.hp = 1000, .shiled = 100};
    struct Case {
        int fight;
        float elapsed, hp, shield;
    };
    // Fight status 4 keeps the stored 0.5 and 0.1. After 5000 seconds both sums pass their maximum
    // and stop at 1. A negative time, as when clocks disagree, takes nothing away.
    for (const Case& c :
         {Case{0, 100, 0.55f, 0.3f}, Case{4, 100, 0.5f, 0.1f}, Case{0, 5000, 1, 1}, Case{0, -50, 0.5f, 0.1f}}) {
        node.fight_status = c.fight;
        const auto bars = GalaxyObjectMiracle::BarsAt(node, row, c.elapsed);
        EXPECT_NEAR(bars.hp, c.hp, 1e-4) << c.elapsed << " " << c.fight;
        EXPECT_NEAR(bars.shield, c.shield, 1e-4) << c.elapsed << " " << c.fight;
    }
    // A row without hull points gives an empty bar instead of a division by zero.
    row.HP = 0;
    EXPECT_EQ(GalaxyObjectMiracle::BarsAt(node, row, 10).hp, 0);
}

TEST_F(GalaxyObjectMiracleTest, AnUnheldCentreSaysSoAndHidesItsBarsInCombat) {
    auto node = Share(MapCenterNode{.position = Share(Position{.k = 1, .s = 0, .x = 20, .y = 40}),
                                    .union_id = 0,
                                    .hp = 25000,
                                    .charge_time = Login()->ServerTimeUInt32(),
                                    .build_id = 901});
    const auto centre = Centre(node);
    EXPECT_EQ(centre->GetNode()->Position(), Vec3(20, -110, 40));
    EXPECT_EQ(Part(*centre, "Panel_N/Text")->GetComponent<Label>()->Text(), "Neutral");
    EXPECT_FALSE(Part(*centre, "Panel_N/UnionIcon")->ActiveSelf());
    EXPECT_FALSE(Part(*centre, "Panel_N/Slider_Building")->ActiveSelf());
    Pass(0.6);
    EXPECT_NEAR(Part(*centre, "Panel_N/Slider")->GetComponent<Slider>()->Fraction(), 0.5, 1e-4);
    EXPECT_TRUE(Part(*centre, "Panel_N/Slider")->ActiveSelf());
    EXPECT_EQ(centre->GetNode()->Find("graphic")->ChildCount(), 1);

    // The centre holds the same record, so a refresh is enough to pick up the change without
    // setting the data again.
    node->fight_status = 4;
    centre->refreshView();
    EXPECT_FALSE(Part(*centre, "Panel_N/Slider")->ActiveSelf());
    EXPECT_FALSE(Part(*centre, "Panel_M/sheildBar")->ActiveSelf());
    // The model is made once.
    EXPECT_EQ(centre->GetNode()->Find("graphic")->ChildCount(), 1);
}

} // namespace
} // namespace zen
