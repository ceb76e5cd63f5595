#pragma once

#include "engine/scene/Component.h"

namespace zen {

class FadeGroup;
class Image;
class Picture;
class TText;
class WorldLabel;

/// The floating label of a building position: the building's name and icon. It hides while its position faces away
/// from the camera, and its body turns to whichever side of the anchor the camera sees the position from.
class StationIndicator : public Component {
public:
    static void Describe(Type<StationIndicator>& type);

    void SetData(std::string_view name, bool hasBuilding);

    /// The whole label, which the position shows and hides.
    const Ref<FadeGroup>& CanvasGroup() const { return m_CanvasGroup; }
    const Vec3& CameraPosition() const { return m_CameraPosition; }
    void SetCameraPosition(const Vec3& position) { m_CameraPosition = position; }
    const Quat& CameraRotation() const { return m_CameraRotation; }
    void SetCameraRotation(const Quat& rotation) { m_CameraRotation = rotation; }
    float DotValue() const { return m_DotValue; }
    void SetDotValue(float dot) { m_DotValue = dot; }

    /// Whether the camera at that place sees the position, by the threshold: both directions are from the centre.
    static bool Faces(const Vec3& camera, const Vec3& position, float threshold);
    /// Where the label canvas's camera is; only while there is a label canvas.
    static Vec3 LabelCameraPosition();

private:
    void OnEnable() override { m_Cross = -1; }
    void OnLateUpdate() override;

    Ptr<Picture> m_EmptyBG;
    Ptr<Picture> m_NormalBG;
    Ref<FadeGroup> m_CanvasGroup;
    Ref<FadeGroup> m_SubCanvasGroup;
    Ref<Image> m_BuildingImage;
    Ref<TText> m_BuildingText;
    Ref<Node> m_Image;
    Ref<Node> m_Layout;
    Ref<WorldLabel> m_Label;
    int m_Cross = -1;
    Vec3 m_CameraPosition;
    Quat m_CameraRotation;
    float m_DotValue = 0.75f;
};

} // namespace zen
