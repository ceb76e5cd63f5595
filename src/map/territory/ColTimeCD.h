#pragma once

#include "engine/scene/Component.h"

namespace zen {

class MeshGenerator;

/// Asks the star cloud's territory for a redraw when a look that depends on time alone is out of date: a takeover's
/// fight period has ended, or an alliance's war protection began or ended. Checks every 120 frames; a redraw that
/// finds the territory busy is owed until the next check that finds it idle. One lives in the star-cloud scene.
class ColTimeCD : public Component {
public:
    static void Describe(Type<ColTimeCD>& type);

    static constexpr int kCheckFrames = 120;

    static inline Ref<ColTimeCD> instance;
    /// Makes the checker, unless one lives.
    static void create();

    /// The territory of the star-cloud scene, or nothing elsewhere.
    Ref<MeshGenerator> M();
    /// Clears the fight periods that have ended; true when there were any.
    bool checkColTimeChanged() const;
    /// True when some zone should show its war protection and does not, or the other way round.
    bool checkUnionAvoidTimeChange();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    int _frame = -200;
    bool _forceRefresh = false;
    Ref<MeshGenerator> _m;
};

} // namespace zen
