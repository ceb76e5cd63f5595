#pragma once

#include "engine/scene/Template.h"

namespace zen {

/// Fills a 3D grid with children made from a template, as soon as it has one.
class ArraySpawner : public Component {
public:
    static void Describe(Type<ArraySpawner>& type);

    Ptr<Template> original;
    int xCount = 0;
    int yCount = 0;
    int zCount = 0;
    Vec3 spacing{1, 1, 1};
    bool centered = true;
    /// Otherwise one a frame.
    bool spawnAtOnce = false;

private:
    void OnStart() override { StartTask(Spawn()); }
    Task Spawn();
};

} // namespace zen
