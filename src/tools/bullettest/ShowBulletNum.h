#pragma once

#include "core/TMonoInstance.h"

namespace zen {

class Label;

/// An on-screen count of the projectiles out of the object pool, near the top right, over every scene until the
/// process ends. Asking for the instance is what puts it up.
class ShowBulletNum : public TMonoInstanceLite<ShowBulletNum> {
public:
    static void Describe(Type<ShowBulletNum>& type);

    /// Does nothing; `GetInstance` has brought the counter up already.
    void Show() {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Label> _label;
};

} // namespace zen
