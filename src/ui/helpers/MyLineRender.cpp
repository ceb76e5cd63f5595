/*
 * Turns a list of points into a flat band of triangles and fades it in. The setters only store
 * their data and raise a flag; the next late update rebuilds everything from it. A change of
 * colour therefore also rebuilds the mesh and restarts the fade.
 */
#include "ui/helpers/MyLineRender.h"

#include "engine/render/MeshDrawable.h"

namespace zen {
namespace {

constexpr float kRightReach = 0.3f;
constexpr float kLeftReach = 0.03f;
constexpr float kSamePoint = 1e-10f;
constexpr float kFadeStep = 0.03f;

// Compares squared lengths, so points less than 0.00001 units apart count as one.
bool Coincide(const Vec3& a, const Vec3& b) { return glm::dot(a - b, a - b) < kSamePoint; }

} // namespace

void MyLineRender::Describe(Type<MyLineRender>& type) { type.Field("_color", &MyLineRender::_color); }

void MyLineRender::setPositions(std::span<const Vec3> points) {
    _posArr = New<List<Vec3>>();
    for (const Vec3& point : points) _posArr->Add(point);
    _invalidate = true;
}

void MyLineRender::setPositions(const Ptr<List<Vec3>>& points) {
    // A null list becomes an empty one, because `refresh` dereferences it without a test.
    _posArr = points ? points : New<List<Vec3>>();
    _invalidate = true;
}

void MyLineRender::setColors(const Color& color, float alpha) {
    _color = color.WithAlpha(alpha);
    _invalidate = true;
}

void MyLineRender::OnLateUpdate() {
    if (_invalidate) refresh();
}

void MyLineRender::refresh() {
    _invalidate = false;
    m_Vertices.clear();
    const List<Vec3>& points = *_posArr;
    // An empty list gives -1 and a single point 0; neither makes a band, and the test for a closed
    // line must not read the first or last point of an empty list.
    const int segments = points.Count() - 1;
    // Two coinciding points would close the band onto corners that do not exist yet.
    const bool closed = segments > 0 && Coincide(points.First(), points.Last());
    if (segments > (closed ? 1 : 0)) {
        Vec3 direction{0, 0, 1};
        for (int k = 0; k < segments; ++k) {
            const Vec3 step = points[k + 1] - points[k];
            // A step of no length keeps the direction before it, as normalizing it would divide by
            // zero. At the start that is +z, whose right side is +x.
            if (glm::dot(step, step) >= kSamePoint) direction = glm::normalize(step);
            const Vec3 right{direction.z, 0, -direction.x};
            const Vec3 left = -right;
            Vec3 a = points[k] + kRightReach * right, b = points[k] + kLeftReach * left;
            Vec3 c = points[k + 1] + kRightReach * right, d = points[k + 1] + kLeftReach * left;
            if (k > 0) {
                // Starts at the previous segment's C and D so that no gap opens at the bend. For k
                // = 1 these are vertices 1 and 4.
                a = m_Vertices[6 * k - 5];
                b = m_Vertices[6 * k - 2];
            }
            if (closed && k == segments - 1) {
                // The last segment ends on A and B of the first, which closes the outline.
                c = m_Vertices[0];
                d = m_Vertices[5];
            }
            m_Vertices.insert(m_Vertices.end(), {a, c, d, a, d, b});
        }
    }

    // In the order A, C, D, A, D, B: u runs along the segment and v from its right edge to its
    // left, starting afresh at each segment.
    static constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    std::vector<MeshVertex> mesh;
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < m_Vertices.size(); ++i) {
        mesh.push_back({.position = m_Vertices[i], .normal = kUp, .uv = kCorners[i % 6]});
        indices.push_back(static_cast<uint32_t>(i));
    }
    const Ref<MeshDrawable> drawable = GetComponent<MeshDrawable>();
    if (!drawable) return;
    drawable->SetMesh(New<Mesh>(std::move(mesh), std::move(indices)));
    // The empty mesh has been set by now, so a band drawn earlier disappears.
    if (m_Vertices.empty()) return;
    drawable->OwnMaterial()->SetColor("_Tint", _color);
    // Ends a fade still running, or two would write "_Alpha" in turn.
    StopTasks();
    StartTask(FadeIn());
}

Task MyLineRender::FadeIn() {
    const Ptr<Material> material = GetComponent<MeshDrawable>()->OwnMaterial();
    for (float alpha = 0; alpha < 1; co_await Wait::NextFrame()) {
        // Stepping before writing gives 0.03 first and about 1.02 last, after 34 steps.
        alpha += kFadeStep;
        material->SetFloat("_Alpha", alpha);
    }
}

} // namespace zen
