#pragma once

#include "engine/scene/Component.h"

namespace zen {

class InputField;
class Label;

/// Fires bursts of one kind of projectile from one point at another, so that its flight and hit can be looked at
/// without a battle. Space starts a burst, cutting off the one that runs. Sits on the node "TestBullet" of a scene
/// with an object pool, to which it lends the fight's projectiles.
class TestBullet : public Component {
public:
    static void Describe(Type<TestBullet>& type);
    static constexpr int kFirstKind = 1;

    /// The kind fired by the next burst.
    int nameID = kFirstKind;
    /// The pool name of the projectile, set from `nameID` when a burst starts.
    std::string bulletName = "Bullet_0";
    /// Shots a burst, at least 1.
    int bulletNum = 1;
    /// Seconds before each shot.
    float bulletCD = 0.05f;
    Ref<Node> ownTrans;
    Ref<Node> targetTrans;

    /// What Space does.
    void StartBurst();

private:
    void OnStart() override;
    void OnUpdate() override;
    Task Burst();

    TaskHandle _cor;
};

/// The controls of the projectile test: plus and minus for the kind, a field for the kind and one for the shots of a
/// burst, and a label with the kind that the next burst fires.
class TestBulletBtn : public Component {
public:
    static void Describe(Type<TestBulletBtn>& type);
    /// The last kind that plus reaches.
    static constexpr int kLastKind = 48;

    int intID = TestBullet::kFirstKind;

    void JiaBtn();
    void JianBtn();
    void EndInput();
    void EndInputBulletNum();
    void currentN();

private:
    void OnStart() override;
    void SetKind(int kind);

    Ref<InputField> _kindField;
    Ref<InputField> _shotsField;
    Ref<Label> _label;
    Ref<TestBullet> _testBullet;
};

} // namespace zen
