#pragma once

#include "core/TEvent.h"
#include "engine/scene/Component.h"
#include "protocol/Records.h"

namespace zen {

class BuildingVO;

/// A place in the station scene that the camera can fly to: a building position, a ring's special position, or a
/// ring. It knows where the camera stands to look at it and what a tap on it does.
class BaseBuildingUtil : public Component {
public:
    static void Describe(Type<BaseBuildingUtil>& type);

    virtual bool IsSpecial() const { return false; }
    virtual Vec3 CameraPosition() const { return m_CameraPosition; }
    virtual void SetCameraPosition(const Vec3& position) { m_CameraPosition = position; }
    virtual Quat CameraRotation() const { return FromEuler(m_CameraRotation); }
    virtual void SetCameraRotation(const Quat& rotation) { m_CameraRotation = ToEuler(rotation); }
    virtual void OnClick() {}

    int PositionID() const { return m_PositionID; }
    /// The player's building here, if there is one.
    Ptr<zen::BuildingBaseInfo> BuildingBaseInfo() const;

protected:
    int m_PositionID = 0;
    Vec3 m_CameraPosition;
    /// Euler angles in degrees.
    Vec3 m_CameraRotation;
    /// How far the camera may turn away before the label hides: the cosine of that angle, seen from the centre.
    float m_DotValue = 0.75f;
};

/// The special position of a ring, where a module of the row `m_BuildingID` may stand. It shows no model of its own.
class SpecialBuildingUtil : public BaseBuildingUtil {
public:
    static void Describe(Type<SpecialBuildingUtil>& type);

    bool IsSpecial() const override { return true; }
    void OnClick() override;
    bool HasBuilding() const { return bool(BuildingBaseInfo()); }

private:
    void OnStart() override;

    int m_BuildingID = 0;
    Ptr<zen::BuildingVO> m_BuildingVO;
};

} // namespace zen
