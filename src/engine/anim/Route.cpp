/*
 * Turns points into samples, each stored with the length travelled up to it, so that equal steps
 * in fraction cover equal distances. The constructor lays them down in order through Extend; At
 * finds the two around a distance and blends them.
 */
#include "engine/anim/Route.h"

#include "engine/math/Math.h"

namespace zen {

Route::Route(const List<Vec3>& points, bool curved) {
    constexpr int kSamplesPerCurve = 24;

    if (points.Count() <= 1) Extend(points.First(), {});
    for (int i = 0; i + 1 < points.Count(); ++i) {
        const Vec3 from = points[i];
        const Vec3 to = points[i + 1];
        // A missing neighbour is mirrored: from 0 to 4 it is taken as -4, so the tangent is (4 -
        // -4) / 2 = 4, the same as to - from.
        const Vec3 leaving = curved ? (to - points.GetOr(i - 1, from * 2 - to)) / 2 : to - from;
        const Vec3 arriving = curved ? (points.GetOr(i + 2, to * 2 - from) - from) / 2 : to - from;
        const Vec3 square = (to - from) * 3 - leaving * 2 - arriving;
        const Vec3 cube = (from - to) * 2 + leaving + arriving;

        const int samples = curved ? kSamplesPerCurve : 1;
        for (int sample = 0; sample < samples; ++sample) {
            const float t = static_cast<float>(sample) / samples;
            Extend(from + (leaving + (square + cube * t) * t) * t, leaving + (square * 2 + cube * 3 * t) * t);
        }
        Extend(to, arriving);
    }
}

void Route::Extend(const Vec3& position, const Vec3& tangent) {
    // Comes before the sample is added, while Last() is still the previous one.
    m_Distances.Add(m_Samples.Empty() ? 0 : Length() + glm::distance(m_Samples.Last().position, position));
    m_Samples.Add({position, Normalized(tangent)});
}

Route::Place Route::At(float fraction) const {
    const float distance = Clamp01(fraction) * Length();
    const float* distances = m_Distances.Data();
    const int next =
        static_cast<int>(std::upper_bound(distances, distances + m_Distances.Count(), distance) - distances);
    // The first distance is 0, so next is at least 1. At full length no distance is greater, and
    // the last sample answers.
    if (next >= m_Samples.Count()) return m_Samples.Last();

    const Place& a = m_Samples[next - 1];
    const Place& b = m_Samples[next];
    const float t = InverseLerp(distances[next - 1], distances[next], distance);
    return {Lerp(a.position, b.position, t), Normalized(Lerp(a.heading, b.heading, t))};
}

} // namespace zen
