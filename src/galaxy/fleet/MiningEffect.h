#pragma once

#include "engine/scene/Component.h"

namespace zen {

class GalaxyObjectArmy;
class Template;

/// The beam of a worked deposit: an emitter drifts above it and draws a beam down onto it. Its creator sets
/// `radius` and `targetPos` before its first frame; removing the object stops it.
class MiningEffect : public Component {
public:
    static void Describe(Type<MiningEffect>& type);

    /// Where the beam from `start` ends: on the sphere of `radius` round the target, or else on the first surface
    /// in the way, or `mineRadius` short of the target.
    Vec3 getTargetPos(const Vec3& start) const;
    void refreshLine(const Ref<Node>& beam, const Vec3& start, const Vec3& end) const;
    const Ref<Node>& line() const { return line1; }

    Ptr<Template> linePrefab;
    Ref<Node> p1;
    float mineRadius = 4;
    float radius = 0;
    Vec3 targetPos{};
    std::string tp1String = "eff_mining_particle_01";
    std::string tp2String = "eff_mining_particle_02";
    std::string r1String = "eff_mining_line_01";
    std::string r2String = "eff_mining_line_02";
    float noise = 0;
    float randomValue = 0.01f;
    float randomScale = 20;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Node> line1;
    Vec3 initPos{};
};

/// On a fleet that explores or works at its reference point: an effect stretched from the fleet to that point. It
/// follows the fleet's record, which is looked at again only once the fleet says that it has another.
class ExploreEffect : public Component {
public:
    Vec3 getTargetPos() const;
    float getScale(const Vec3& target) const;
    float getTargetRadius() const;
    bool isShow() const { return _isShow; }
    /// The fleet's record changed: the next late update looks at it. Until then that update rests.
    void RecordChanged();

private:
    void OnStart() override;
    void OnLateUpdate() override;

    // Every fleet's late update reads whether its record changed, and nothing else unless it did, and then rests until
    // the record changes again.
    bool m_RecordChanged = true;
    bool _isShow = false;
    Ref<Node> effect;
    Ref<GalaxyObjectArmy> army;
};

} // namespace zen
