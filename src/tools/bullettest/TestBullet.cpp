/*
 * Fires bursts of pooled bullets and lets a small panel set what is fired. TestBullet registers
 * the bullets at the start, and StartBurst, called by its handler or the space key, runs Burst as
 * a task. TestBulletBtn finds the shooter by its node name and writes into its fields. A new kind
 * takes effect with the next burst, while a running burst reads a new shot count on its next pass.
 */
#include "tools/bullettest/TestBullet.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "galaxy/fight/BaseBullet.h"
#include "ui/pools/ObjectPool.h"

namespace zen {
namespace {

// A missing field and text that is no whole number both give nullopt with a warning, and the
// callers then leave the old value as it was.
std::optional<int> ReadWhole(const Ref<InputField>& field) {
    const std::optional<int> value = field ? ParseInt(field->Text()) : std::nullopt;
    if (!value) Log::Warning("not a whole number: \"{}\"", field ? field->Text() : std::string());
    return value;
}

} // namespace

void TestBullet::Describe(Type<TestBullet>& type) {
    type.Field("nameID", &TestBullet::nameID)
        .Field("bulletNum", &TestBullet::bulletNum)
        .Field("bulletCD", &TestBullet::bulletCD)
        .Field("ownTrans", &TestBullet::ownTrans)
        .Field("targetTrans", &TestBullet::targetTrans)
        .Handler("StartBurst", &TestBullet::StartBurst);
}

void TestBullet::OnStart() {
    if (const Ref<ObjectPool> pool = ObjectPool::GetInstance()) SetObjectPoolPrefabs::registerBullets(*pool);
}

void TestBullet::OnUpdate() {
    if (Input::WasKeyPressed(Key::Space)) StartBurst();
}

void TestBullet::StartBurst() {
    bulletName = fmt::format("{}{}", ObjectPool::bullet_prex, nameID);
    // A new burst replaces the one still running instead of firing alongside it.
    _cor.Stop();
    _cor = StartTask(Burst());
}

Task TestBullet::Burst() {
    // At least one shot is tried, even with a bulletNum of 0. The wait comes before each shot, the
    // first included: with bulletNum 3 and bulletCD 0.5, shots come after about 0.5, 1 and 1.5
    // seconds.
    for (int shot = 0; shot < std::max(bulletNum, 1); ++shot) {
        co_await Wait::Seconds(bulletCD);
        const Ref<ObjectPool> pool = ObjectPool::GetInstance();
        const Ref<Node> bullet = pool ? pool->getObject(bulletName) : Ref<Node>();
        // Without a pool or a bullet of that name the rest of the burst is given up.
        if (!bullet) co_return;
        bullet->SetActive(true);
        if (const Ref<BaseBullet> flight = bullet->GetComponent<BaseBullet>())
            flight->fire(ownTrans, targetTrans, shot);
    }
}

void TestBulletBtn::Describe(Type<TestBulletBtn>& type) {
    type.Handler("JiaBtn", &TestBulletBtn::JiaBtn)
        .Handler("JianBtn", &TestBulletBtn::JianBtn)
        .Handler("EndInput", &TestBulletBtn::EndInput)
        .Handler("EndInputBulletNum", &TestBulletBtn::EndInputBulletNum);
}

void TestBulletBtn::OnStart() {
    if (const Ref<Node> field = GetNode()->Find("InputField")) _kindField = field->GetComponent<InputField>();
    if (const Ref<Node> field = GetNode()->Find("InputField_2")) _shotsField = field->GetComponent<InputField>();
    if (const Ref<Node> label = GetNode()->Find("Button (2)/Text")) _label = label->GetComponent<Label>();
    if (const Ref<Node> shooter = Scene::Find("TestBullet")) _testBullet = shooter->GetComponent<TestBullet>();
    currentN();
}

// A press at the last kind stays there and does not wrap round to the first.
void TestBulletBtn::JiaBtn() { SetKind(std::min(intID + 1, kLastKind)); }

void TestBulletBtn::JianBtn() { SetKind(std::max(intID - 1, TestBullet::kFirstKind)); }

void TestBulletBtn::EndInput() {
    if (const std::optional<int> kind = ReadWhole(_kindField)) SetKind(*kind);
}

void TestBulletBtn::SetKind(int kind) {
    intID = kind;
    if (_testBullet) _testBullet->nameID = std::max(kind, TestBullet::kFirstKind);
    currentN();
}

void TestBulletBtn::EndInputBulletNum() {
    if (const std::optional<int> shots = ReadWhole(_shotsField); shots && _testBullet)
        _testBullet->bulletNum = std::max(*shots, 1);
}

// The label shows the shooter's own number, not intID, so it tells what the next burst will fire.
void TestBulletBtn::currentN() {
    if (_label && _testBullet) _label->SetText(std::to_string(_testBullet->nameID));
}

} // namespace zen
