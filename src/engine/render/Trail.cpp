/*
 * Records where a node has been as a row of ageing marks and draws a ribbon through them, from the
 * node back to the oldest. OnLateUpdate ages, drops and adds marks; Draw only reads them and works
 * out the two ends afresh each time.
 */
#include "engine/render/Trail.h"

namespace zen {
namespace {

// Sets the least time between marks: with a lifetime of 1 second, 1 / 32 = 0.03125 seconds.
constexpr float kMostMarks = 32;

} // namespace

Trail::Trail() {
    ++s_Made;
    SetEndWidth(0);
    SetEndColor({1, 1, 1, 0});
    SetSoftness(1);
}

void Trail::Describe(Type<Trail>& type) {
    type.Field("lifetime", &Trail::m_Lifetime).Field("emitting", &Trail::m_Emitting);
}

void Trail::SetEmitting(bool emitting) {
    if (emitting && !m_Emitting) {
        Clear();
    }
    m_Emitting = emitting;
}

void Trail::OnLateUpdate() {
    if (m_Lifetime <= 0) {
        return Clear();
    }
    for (Mark& mark : m_Marks) {
        mark.age += Time::Delta();
    }
    // One mark past its time stays, for the tail to slide towards its neighbour.
    while (!m_Marks.empty() && m_Marks[m_Marks.size() > 1].age >= m_Lifetime) {
        // With two or more marks, the test looks at the second oldest, so the oldest goes only
        // when its neighbour has expired too. A lone mark is tested itself.
        m_Marks.erase(m_Marks.begin());
    }
    const Vec3 position = GetNode()->Position();
    const bool due =
        m_Marks.empty() || (m_Marks.back().age >= m_Lifetime / kMostMarks && m_Marks.back().position != position);
    // A node at rest adds no marks, so its trail shrinks away behind it.
    if (m_Emitting && due) {
        m_Marks.push_back({position});
    }
}

void Trail::OnDisable() {
    Ribbon::OnDisable();
    Clear();
}

Bounds Trail::WorldBounds() const {
    Bounds bounds = Ribbon::WorldBounds();
    for (const Mark& mark : m_Marks) {
        bounds.Include(mark.position);
    }
    return bounds;
}

void Trail::Draw(Painter& painter) {
    if (m_Marks.empty() || m_Lifetime <= 0) {
        return;
    }
    // One for each thread that draws, which may draw trails at the same time as another.
    thread_local std::vector<Point> points;
    points.clear();
    // The node has usually moved since the last mark, so the band starts at its present position
    // with no age.
    if (const Vec3 head = GetNode()->Position(); m_Emitting && head != m_Marks.back().position) {
        points.push_back({head, 0});
    }
    for (auto mark = m_Marks.rbegin(); mark != m_Marks.rend(); ++mark) {
        const float along = mark->age / m_Lifetime;
        if (along < 1) {
            points.push_back({mark->position, along});
        } else if (!points.empty() && points.back().along < 1) {
            // The tail is cut exactly where the age reaches the lifetime. Between points at 0.9
            // and 1.1 that is (1 - 0.9) / (1.1 - 0.9) = 0.5, halfway.
            const Point previous = points.back();
            points.push_back(
                {Lerp(previous.position, mark->position, (1 - previous.along) / (along - previous.along)), 1});
        }
    }
    // Each frame ages the marks.
    DrawAlong(painter, points, false, false);
}

Ptr<Material> Trail::DefaultMaterial() const {
    static const Ptr<Material> additive = New<Material>("Additive");
    return additive;
}

} // namespace zen
