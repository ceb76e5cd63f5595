/*
 * Sets up buildings, opens a ring of the real station and checks which entry of the building list
 * the lesson's pointer lands on. The buildings must be placed before the scene loads, and the ring
 * must be reached before the lesson is created, since the lesson starts from the open building
 * view.
 */
#include "engine/scene/Scene.h"
#include "station/scene/StationManager.h"
#include "station/views/BuildingMainView.h"
#include "station/views/BuildingRender.h"
#include "station/views/BuildingSlot.h"
#include "support/game/StationTest.h"
#include "tutorial/scene/TutoIndicator.h"
#include "tutorial/scripts/StationTutos.h"

namespace zen {
namespace {

/// The station lessons against the real station scene and building view.
class StationTutoTest : public StationTest {
protected:
    void OpenRing(int level) {
        Scene::Load("StationScene");
        // The station manager belongs to the loaded scene, so it is given time before it is asked
        // to move. The longer wait covers the move and the opening of the list.
        Pass(0.5);
        StationManager::GetInstance()->MoveToStation(level);
        Pass(2);
    }

    /// The slot position of the list entry that carries the lesson's pointer, or 0 when none does.
    static int PointedPosition(const Ref<Node>& list) {
        for (const Ref<BuildingRender>& render : list->GetComponentsInChildren<BuildingRender>()) {
            if (!render->GetNode()->GetComponent<TutoIndicator>()) continue;
            const Ptr<BuildingSlot> slot = render->data().As<BuildingSlot>();
            // An entry with the pointer but no slot data also gives 0, so 0 is not proof that the
            // pointer is missing.
            return slot ? slot->Position : 0;
        }
        return 0;
    }
};

TEST_F(StationTutoTest, TheSecondShipyardLessonPointsAtTheFirstFreeSlotOfTheSecondRingsList) {
    // Positions 21 and 22 are taken, which leaves 23 as the first free one on the second ring.
    Put(21, 401);
    Put(22, 501);
    OpenRing(2);
    ASSERT_TRUE(BuildingMainView::HasInstance());
    const Ref<Tuto26> script = Node::Create("Tuto26")->AddComponent<Tuto26>();
    script->checkStepStart();
    EXPECT_EQ(script->currentStep(), 4);
    Frame();
    script->checkStepStart();
    const Ref<Node> list = Scene::Find(script->step4Path);
    ASSERT_TRUE(list);
    EXPECT_EQ(PointedPosition(list), 23) << "the taken slots are passed over";
}

} // namespace
} // namespace zen
