/*
 * Tests the projectile bench through its real scene, by key presses, typed fields and direct calls
 * to the button handlers. The fixture looks up the shooter and its controls once after loading;
 * the tests then set the kind and number of shots and read the results from the shooter, the pool
 * and the labels.
 */
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "support/game/GameTest.h"
#include "tools/bullettest/ShowBulletNum.h"
#include "tools/bullettest/TestBullet.h"
#include "ui/pools/ObjectPool.h"

namespace zen {
namespace {

/// The projectile bench as it ships: its scene, pool and controls.
class BulletTestTest : public GameTest {
protected:
    BulletTestTest() {
        Scene::Load("TestBulletScene");
        Frame();
        Frame();
        shooter = Scene::Find("TestBullet")->GetComponent<TestBullet>();
        controls = Scene::Find("Canvas/Controls")->GetComponent<TestBulletBtn>();
    }

    // Press and release each get a frame, so a second call counts as a new press.
    void Space() {
        for (const bool down : {true, false}) {
            Input::FeedKey(Key::Space, down);
            Frame();
        }
    }
    // Sets the text alone; the tests call EndInput or EndInputBulletNum afterwards to make it take
    // effect.
    void Type(const char* field, const char* text) {
        Scene::Find(fmt::format("Canvas/Controls/{}", field))->GetComponent<InputField>()->SetText(text);
    }
    std::string Shown() const { return Scene::Find("Canvas/Controls/Button (2)/Text")->GetComponent<Label>()->Text(); }

    Ref<TestBullet> shooter;
    Ref<TestBulletBtn> controls;
};

TEST_F(BulletTestTest, PlusAndMinusStayWithinTheKindsAndTheLabelFollows) {
    EXPECT_EQ(Shown(), "1");
    controls->JianBtn();
    EXPECT_EQ(shooter->nameID, 1);
    // From 47 the first press reaches 48 and the other two must change nothing.
    controls->intID = 47;
    for (int press = 0; press < 3; ++press) controls->JiaBtn();
    EXPECT_EQ(controls->intID, 48);
    EXPECT_EQ(shooter->nameID, 48);
    EXPECT_EQ(Shown(), "48");
}

TEST_F(BulletTestTest, TypedKindsAndShotsAreTakenAsTheyStandButNeverBelowOne) {
    Type("InputField", "60");
    controls->EndInput();
    EXPECT_EQ(shooter->nameID, 60) << "the plus button's limit is not the field's";
    shooter->StartBurst();
    EXPECT_EQ(shooter->bulletName, "Bullet_60");
    struct Case {
        const char* kindText;
        int kind;
        const char* shotsText;
        int shots;
    };
    // The cases build on each other: "x" and the empty text are not numbers, so the 12 and 7 of
    // the case before must remain.
    for (const Case& c : {Case{"0", 1, "0", 1}, Case{"-4", 1, "-2", 1}, Case{"12", 12, "7", 7}, Case{"x", 12, "", 7}}) {
        Type("InputField", c.kindText);
        controls->EndInput();
        Type("InputField_2", c.shotsText);
        controls->EndInputBulletNum();
        EXPECT_EQ(shooter->nameID, c.kind) << c.kindText;
        EXPECT_EQ(shooter->bulletNum, c.shots) << c.shotsText;
    }
}

TEST_F(BulletTestTest, ABurstSpacesItsShotsAndSpaceCutsItOff) {
    const Ref<ObjectPool> pool = ObjectPool::GetInstance();
    shooter->bulletNum = 10;
    Space();
    // Stops in mid-burst: at least seven shots are out, but not the tenth. The further 0.2 seconds
    // below pass the half-second mark.
    Pass(0.4);
    const int early = pool->bulletNum;
    EXPECT_GE(early, 7);
    EXPECT_LT(early, 10) << "the last shot leaves half a second after the key";
    Pass(0.2);
    EXPECT_EQ(pool->bulletNum, 10);
    EXPECT_EQ(shooter->bulletName, "Bullet_1");

    shooter->bulletNum = 3;
    Space();
    // Long enough for the first shot and too short for the second, so the next key press cuts off
    // two shots.
    Pass(0.06);
    Space();
    Pass(0.5);
    EXPECT_EQ(pool->bulletNum, 10 + 1 + 3) << "one shot of the first burst, then a whole new one";
}

TEST_F(BulletTestTest, TheCounterShowsTheLiveProjectilesOverEveryScene) {
    ShowBulletNum::GetInstance()->Show();
    Frame();
    // Looks the label up on each call, so it also works after the scene has been loaded anew.
    const auto counter = [] { return ShowBulletNum::GetInstance()->GetComponentInChildren<Label>()->Text(); };
    EXPECT_EQ(counter(), "0");
    shooter->bulletNum = 2;
    Space();
    Pass(0.2);
    EXPECT_EQ(counter(), "2");
    // The counter has to survive this load, while the two live projectiles must no longer count.
    Scene::Load("TestBulletScene");
    Frame();
    Frame();
    EXPECT_EQ(counter(), "0") << "a new scene's pool has nothing out";
}

} // namespace
} // namespace zen
