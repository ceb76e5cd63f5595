/*
 * Lays circles out as line points and adapts the look of those lines to the camera. Both
 * components get their points from CirclePoints::Draw: the star's orbit in OnStart, the galaxy's
 * edge when its owner calls draw after setting the radius. Their OnUpdate does nothing until a
 * camera and a line have been found there.
 */
#include "galaxy/objects/GalaxyCircle.h"

#include "engine/render/Camera.h"
#include "engine/render/Line.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "galaxy/scene/GalaxySession.h"

#include <algorithm>

namespace zen {
namespace {

constexpr float kFirstAngle = 20;
constexpr int kFewestSegments = 100;
constexpr int kMostSegments = 1000;
/// World units of orbit width per degree of field of view.
constexpr float kWidthPerDegree = 2.0f / 20;

Ref<Camera> MainCamera() {
    const Ref<Node> node = Scene::FindWithTag("MainCamera");
    return node ? node->GetComponent<Camera>() : Ref<Camera>();
}

} // namespace

// Radius 5 asks for 50 and gets 100, radius 30 gets 300, radius 200 asks for 2000 and gets 1000.
// The lower bound also keeps the divisor in CreatePoints above zero.
int CirclePoints::segmentsFor(float radius) { return std::clamp(int(radius * 10), kFewestSegments, kMostSegments); }

List<Vec3> CirclePoints::CreatePoints(float radius, int segments) {
    List<Vec3> points;
    float angle = kFirstAngle;
    // Runs one past the count so that the closing point meets the first: 100 segments give 101
    // points, 3.6 degrees apart.
    for (int i = 0; i <= segments; ++i) {
        const float radians = angle * kDegToRad;
        points.Add({std::sin(radians) * radius, 0, std::cos(radians) * radius});
        angle += 360.0f / float(segments);
    }
    return points;
}

Ref<Line> CirclePoints::Draw(const Node& node, float radius, int& segments) {
    const Ref<Line> line = node.GetComponent<Line>();
    segments = segmentsFor(radius);
    if (!line) return line;
    line->SetLocal(true);
    line->SetPoints(CreatePoints(radius, segments));
    return line;
}

void GalaxyCircle::OnStart() {
    cam = MainCamera();
    line = CirclePoints::Draw(*GetNode(), radius, segments);
}

void GalaxyCircle::OnUpdate() {
    // _lastFOV starts at 0, so the first update with a camera sets the width. 20 degrees give 2
    // world units, 60 give 6.
    if (!cam || !line || cam->FieldOfView() == _lastFOV) return;
    _lastFOV = cam->FieldOfView();
    line->SetWidth(_lastFOV * kWidthPerDegree);
}

void GalaxyCircleForEdge::Describe(Type<GalaxyCircleForEdge>& type) {
    type.Field("sizeRatio", &GalaxyCircleForEdge::sizeRatio);
}

void GalaxyCircleForEdge::draw() {
    cam = MainCamera();
    line = CirclePoints::Draw(*GetNode(), radius, segments);
    if (line) lineRenderMat = line->OwnMaterial();
}

void GalaxyCircleForEdge::OnUpdate() {
    constexpr float kNearWidth = 1;
    constexpr float kFarWidth = 1.5f;
    constexpr float kNearRepeats = 250;
    constexpr float kFarRepeats = 120;
    if (!cam || !line) return;
    const auto session = GalaxySession::GetInstance();
    // Without a session the edge takes its far look.
    const bool near = session && session->isNear();
    line->SetWidth((near ? kNearWidth : kFarWidth) * sizeRatio);
    if (lineRenderMat) lineRenderMat->SetPictureTiling({near ? kNearRepeats : kFarRepeats, 1});
}

} // namespace zen
