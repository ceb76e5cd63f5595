/*
 * Keeps an on-screen label in step with the object pool's bullet count: OnCreate loads the
 * template and finds its label, and OnUpdate rewrites the text.
 */
#include "tools/bullettest/ShowBulletNum.h"

#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "ui/pools/ObjectPool.h"

namespace zen {

void ShowBulletNum::Describe(Type<ShowBulletNum>& type) { type.Handler("Show", &ShowBulletNum::Show); }

void ShowBulletNum::OnCreate() {
    TMonoInstanceLite::OnCreate();
    _label = Template::Load("tools/ShowBulletNum")->Instantiate(GetNode())->GetComponentInChildren<Label>();
}

void ShowBulletNum::OnUpdate() {
    if (_label) _label->SetText(std::to_string(ObjectPool::BulletCount()));
}

} // namespace zen
