/*
 * Fills a building label and, late in the frame, compares the direction of the label camera with
 * that of its slot, both from the centre. The result first hides or shows the inner group; only a
 * visible label then picks its side, and the layout is touched only when that side changes.
 */
#include "station/scene/StationIndicator.h"

#include "core/CanvasGroupExtensionMethods.h"
#include "engine/ui/Image.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/camera/WorldLabel.h"
#include "ui/text/TText.h"

namespace zen {

void StationIndicator::Describe(Type<StationIndicator>& type) {
    type.Field("m_EmptyBG", &StationIndicator::m_EmptyBG)
        .Field("m_NormalBG", &StationIndicator::m_NormalBG)
        .Field("m_CanvasGroup", &StationIndicator::m_CanvasGroup)
        .Field("m_SubCanvasGroup", &StationIndicator::m_SubCanvasGroup)
        .Field("m_Layout", &StationIndicator::m_Layout)
        .Field("m_Label", &StationIndicator::m_Label)
        .Field("m_Image", &StationIndicator::m_Image)
        .Field("m_BuildingImage", &StationIndicator::m_BuildingImage)
        .Field("m_BuildingText", &StationIndicator::m_BuildingText);
}

void StationIndicator::SetData(std::string_view name, bool hasBuilding) {
    m_BuildingText->SetText(name);
    m_BuildingImage->SetPicture(hasBuilding ? m_NormalBG : m_EmptyBG);
    // Where labels crowd, an empty slot's gives way to a building's.
    m_Label->SetPriority(hasBuilding ? 1 : 0);
}

bool StationIndicator::Faces(const Vec3& camera, const Vec3& position, float threshold) {
    // A threshold of 0.75 accepts directions up to about 41 degrees apart.
    return glm::dot(Normalized(camera), Normalized(position)) >= threshold;
}

Vec3 StationIndicator::LabelCameraPosition() { return GlobalCanvas::GetInstance()->cameraTransform()->Position(); }

void StationIndicator::OnLateUpdate() {
    if (!GlobalCanvas::HasInstance()) return;
    const Vec3 camera = Normalized(LabelCameraPosition());
    const Vec3 slot = Normalized(m_CameraPosition);
    const bool faces = Faces(camera, slot, m_DotValue);
    CanvasGroupExtensionMethods::SetActive(m_SubCanvasGroup, faces, true);
    if (!faces) return;
    // The sign of the cross product's y tells on which side of the camera's direction the slot
    // lies. A camera at (0, 0, -1) and a slot at (0.6, 0, -0.8) give -0.6, hence side 0.
    const int side = glm::cross(camera, slot).y > 0 ? 1 : 0;
    // OnEnable sets the stored side to -1, which matches neither side, so the first visible frame
    // lays the label out.
    if (side == m_Cross) return;
    m_Cross = side;
    if (side == 1) {
        m_Image->SetAsLastSibling();
        m_Image->SetLocalRotation({});
    } else {
        m_Image->SetAsFirstSibling();
        m_Image->SetLocalRotation(AroundAxis(kForward, 180));
    }
    m_Layout->SetPivot({float(side), m_Layout->Pivot().y});
    m_Layout->SetLocalPosition({});
}

} // namespace zen
