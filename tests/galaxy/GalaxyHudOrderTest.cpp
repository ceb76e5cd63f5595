/*
 * Checks that an alert covers galaxy buttons whose canvas is not managed as a view. For each
 * listed template it compares the places of the two canvases in the draw order, then asks the hit
 * test who gets a touch at the button's centre.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "support/game/ViewTest.h"
#include "ui/view/Alert.h"

#include <algorithm>

namespace zen {
namespace {

using GalaxyHudOrderTest = ViewTest;

/// The place of a node's canvas among those drawn, back to front; -1 when it is not drawn.
int DrawPlace(const Node& node) {
    const Ref<Canvas> canvas = Canvas::RootOf(node);
    const auto order = Canvas::InDrawOrder();
    const auto found = std::ranges::find(order, canvas.Get());
    return found == order.end() ? -1 : int(found - order.begin());
}

TEST_F(GalaxyHudOrderTest, AlertsCoverTheGalaxyButtonsThatAreNoViews) {
    struct Case {
        const char* hud;
        const char* part;
    };
    for (const Case& c : {Case{"ui/galaxy/SwitchZoomUI", "Panel/Button_ZoomOut"}}) {
        const Ref<Node> hud = Instantiate(c.hud);
        Frame();
        const Ref<Node> part = hud->Find(c.part);
        ASSERT_TRUE(part) << c.hud;
        // An inactive ancestor would keep the button from being drawn, so the whole chain up to
        // the template's root is switched on.
        for (Ref<Node> up = part; up && up != hud; up = up->Parent()) up->SetActive(true);
        const Ref<Alert> alert = Alert::Show(nullptr, "Over everything else");
        Settle();
        const int behind = DrawPlace(*part);
        ASSERT_GE(behind, 0) << c.hud;
        EXPECT_LT(behind, DrawPlace(*alert->GetNode())) << c.hud;
        // Being drawn later is not enough: the alert must also take the touch.
        const Ref<Node> top = HitTest::Top(HitTest::ScreenRect(*part).value().Center());
        EXPECT_TRUE(top && top->IsWithin(*alert->GetNode())) << c.hud << " takes the touch meant for the alert";
        alert->GetNode()->Destroy();
        hud->Destroy();
        Settle();
    }
}

} // namespace
} // namespace zen
