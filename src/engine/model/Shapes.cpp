/*
 * Builds the solid that a statement names. MakeShape finds the builder for its word in kShapes,
 * and the builder reads the sizes from the statement's arguments and options. The builders lay out
 * rings of points and join them with Skin, or with Loft where the ends need closing; the round
 * ones first revolve a profile about y. Faces need only wind alike within a solid, as TurnOutwards
 * settles at the end which way is out.
 */
#include "engine/model/Shapes.h"

#include "base/Error.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace zen::model {

namespace {

using Ring = std::vector<Vec3>;
using Outline = std::vector<Vec2>;

constexpr int kRoundSides = 16;

void AddFace(Faces& faces, const Ring& points) {
    // Points of a ring may coincide, as at the pole of a sphere, so a face can come back with
    // fewer than three corners; it is left out.
    if (Face face = Face::Flat(points); face.corners.size() >= 3) {
        faces.push_back(std::move(face));
    }
}

/// Joins each ring to the next. All have the same number of points.
Faces Skin(const std::vector<Ring>& rings) {
    Faces faces;
    for (size_t i = 1; i < rings.size(); ++i) {
        for (size_t a = 0; a < rings[i].size(); ++a) {
            const size_t b = (a + 1) % rings[i].size();
            AddFace(faces, {rings[i - 1][a], rings[i - 1][b], rings[i][b], rings[i][a]});
        }
        CheckSize(faces);
    }
    return faces;
}

/// A skin closed at both ends, which are convex.
Faces Loft(const std::vector<Ring>& rings) {
    Faces faces = Skin(rings);
    AddFace(faces, {rings.front().rbegin(), rings.front().rend()});
    AddFace(faces, rings.back());
    return faces;
}

/// Lets points be given in either order: a solid that came out inside out has a negative volume.
void TurnOutwards(Faces& faces) {
    float volume = 0;
    for (const Face& face : faces) {
        // Each term is in proportion to the volume of the cone from the origin to the face. Over a
        // closed solid they add up to its volume, times a constant, wherever the origin lies.
        volume += glm::dot(face.Centre(), face.AreaVector());
    }
    if (volume >= 0) {
        return;
    }
    for (Face& face : faces) {
        std::ranges::reverse(face.corners);
        for (Corner& corner : face.corners) {
            corner.normal = -corner.normal;
        }
    }
}

Outline ReadOutline(const Statement& statement, size_t fewest) {
    Outline outline;
    // Running to `fewest` even when fewer points were given makes Argument fail on the first that
    // is absent.
    for (size_t i = 0; i < std::max(fewest, statement.arguments.size()); ++i) {
        const std::vector<float> point = statement.Argument(i, 2, 2);
        outline.emplace_back(point[0], point[1]);
    }
    return outline;
}

/// A rectangle across the z axis with its corners cut off.
Ring Section(Vec3 centre, Vec2 size, float cut) {
    const Vec2 outer = size / 2.f;
    // The cut stops at half the shorter side: 3 on a 4 by 2 section becomes 1. Without a cut the
    // corners coincide in pairs, so there are still eight points and Skin can join any two
    // sections.
    const Vec2 inner = outer - std::min({cut, outer.x, outer.y});
    Ring ring;
    for (const Vec2& point :
         {Vec2(outer.x, -inner.y), Vec2(outer.x, inner.y), Vec2(inner.x, outer.y), Vec2(-inner.x, outer.y),
          Vec2(-outer.x, inner.y), Vec2(-outer.x, -inner.y), Vec2(-inner.x, -outer.y), Vec2(inner.x, -outer.y)}) {
        ring.push_back(centre + Vec3(point, 0));
    }
    return ring;
}

Vec2 ReadTaper(const Statement& statement, const std::string& option) {
    const std::vector<float> factors = statement.Has(option) ? statement.Numbers(option, 1, 2) : std::vector{1.f};
    return {factors.front(), factors.back()};
}

Faces Box(const Statement& statement, Dice&) {
    const std::vector<float> numbers = statement.Argument(0, 3, 3);
    // The taper below divides by the size, so no side may be zero.
    const Vec3 size = glm::max(Vec3(numbers[0], numbers[1], numbers[2]), 1e-4f);
    const float bevel = std::min(statement.Number("bevel", 0), std::min({size.x, size.y, size.z}) / 2);
    const float end = size.z / 2;
    const Vec2 cap = Vec2(size) - 2 * bevel;
    std::vector<Ring> rings{Section({0, 0, -end}, cap, 0), Section({0, 0, bevel - end}, size, bevel),
                            Section({0, 0, end - bevel}, size, bevel), Section({0, 0, end}, cap, 0)};

    const Vec2 front = ReadTaper(statement, "front");
    const Vec2 top = ReadTaper(statement, "top");
    for (Ring& ring : rings) {
        for (Vec3& point : ring) {
            // The factor runs from 1 at the back to the full taper at the front: with front=0.5
            // the middle is scaled by 0.75. The second number of `front` scales the height, that
            // of `top` the depth.
            const Vec2 byLength = glm::mix(Vec2(1), front, point.z / size.z + 0.5f);
            const Vec2 byHeight = glm::mix(Vec2(1), top, point.y / size.y + 0.5f);
            point *= Vec3(byLength.x * byHeight.x, byLength.y, byHeight.y);
        }
    }
    return Loft(rings);
}

Faces Hull(const Statement& statement, Dice&) {
    const float bevel = statement.Number("bevel", 0.3f);
    std::vector<Ring> rings;
    for (size_t i = 0; i < std::max<size_t>(2, statement.arguments.size()); ++i) {
        std::vector<float> numbers = statement.Argument(i, 3, 5);
        // The numbers are z, width, height, then the centre's y and x, which are 0 if left out.
        // The bevel is a share of the shorter side: by default "2,4,1" is cut by 0.3.
        numbers.resize(5);
        const Vec2 size(numbers[1], numbers[2]);
        rings.push_back(Section({numbers[4], numbers[3], numbers[0]}, size, bevel * std::min(size.x, size.y)));
    }
    return Loft(rings);
}

/// The point at radius x and height y, turned about the y axis.
Vec3 Turned(Vec2 point, float angle) { return {point.x * std::sin(angle), point.y, point.x * std::cos(angle)}; }

/// One ring for each point of the profile. A side, not a corner, faces forward.
std::vector<Ring> Revolve(const Outline& profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            ring.push_back(Turned(point, glm::two_pi<float>() * (side + 0.5f) / sides));
        }
    }
    return rings;
}

/// Smooths a solid that was turned about y, and lays it along its own axis.
Faces Rounded(const Statement& statement, Faces faces) {
    Smooth(faces);
    const std::string axis = statement.Text("axis", "y");
    if (axis == "x") {
        // Both turns take +y to the positive end of the new axis, so the top of a profile points
        // that way.
        Transform(faces, glm::rotate(Mat4(1), -glm::half_pi<float>(), {0, 0, 1}));
    } else if (axis == "z") {
        Transform(faces, glm::rotate(Mat4(1), glm::half_pi<float>(), {1, 0, 0}));
    } else if (axis != "y") {
        Fail("\"{}\" is no axis", axis);
    }
    return faces;
}

Faces Turn(const Statement& statement, const Outline& profile) {
    return Rounded(statement, Loft(Revolve(profile, statement.Count("sides", kRoundSides, 3))));
}

Faces Lathe(const Statement& statement, Dice&) { return Turn(statement, ReadOutline(statement, 2)); }

Faces Cylinder(const Statement& statement, Dice&) {
    const std::vector<float> numbers = statement.Argument(0, 2, 2);
    const float bottom = numbers[0];
    const float top = bottom * statement.Number("top", 1);
    const float end = numbers[1] / 2;
    // Limited by both radii, so that none falls below zero: a cone with top=0 gets no bevel.
    const float bevel = std::min({statement.Number("bevel", 0), end, bottom, top});
    return Turn(statement, {{bottom - bevel, -end}, {bottom, bevel - end}, {top, end - bevel}, {top - bevel, end}});
}

Outline Meridian(float radius, int steps, float from) {
    Outline profile;
    for (int step = 0; step < steps; ++step) {
        const float angle = glm::mix(from, glm::half_pi<float>(), static_cast<float>(step) / steps);
        // Rounding can make the cosine at the lower pole slightly negative; clamped to 0, the ring
        // there shrinks to one point. The top is added exactly, below, for the same reason.
        profile.emplace_back(std::max(0.f, radius * std::cos(angle)), radius * std::sin(angle));
    }
    profile.emplace_back(0, radius);
    return profile;
}

Faces Sphere(const Statement& statement, Dice&) {
    const int steps = statement.Count("sides", kRoundSides, 3) / 2 + 1;
    return Turn(statement, Meridian(statement.Argument(0, 1, 1)[0], steps, -glm::half_pi<float>()));
}

Faces Dome(const Statement& statement, Dice&) {
    // 16 sides give 5 steps of 18 degrees. The profile starts at the full radius, so Loft closes a
    // flat bottom.
    const int steps = statement.Count("sides", kRoundSides, 3) / 4 + 1;
    return Turn(statement, Meridian(statement.Argument(0, 1, 1)[0], steps, 0));
}

/// The cross-section of a torus round (0, 0): a circle, or a bevelled rectangle if a height is given.
Outline TubeOf(const Statement& statement, const std::vector<float>& numbers) {
    Outline tube;
    if (numbers.size() == 3) {
        const float bevel = statement.Number("bevel", 0.25f) * std::min(numbers[1], numbers[2]);
        for (const Vec3& point : Section({}, {numbers[1], numbers[2]}, bevel)) {
            tube.emplace_back(point);
        }
        return tube;
    }
    const int sides = statement.Count("tube", 10, 3);
    for (int side = 0; side < sides; ++side) {
        const float angle = glm::two_pi<float>() * side / sides;
        tube.push_back(numbers[1] * Vec2(std::cos(angle), std::sin(angle)));
    }
    return tube;
}

Faces Torus(const Statement& statement, Dice&) {
    const std::vector<float> numbers = statement.Argument(0, 2, 3);
    const Outline tube = TubeOf(statement, numbers);
    const float arc = statement.Number("arc", 360);
    const bool isWhole = arc >= 360;
    const int sides = statement.Count("sides", isWhole ? 2 * kRoundSides : kRoundSides / 2, 1);
    std::vector<Ring> rings(sides + 1);
    for (int side = 0; side <= sides; ++side) {
        // An arc is centred on +z: 90 degrees run from -45 to 45. In a whole torus the last ring
        // takes the first one's angle, so the two have the very same points and rounding opens no
        // gap.
        const float angle = glm::radians(arc) * (static_cast<float>(isWhole ? side % sides : side) / sides - 0.5f);
        for (const Vec2& point : tube) {
            rings[side].push_back(Turned(point + Vec2(numbers[0], 0), angle));
        }
    }
    return Rounded(statement, isWhole ? Skin(rings) : Loft(rings));
}

/// Positive where a, b, c turn left.
float TurnOf(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Moves each edge of a left-turning outline inwards.
Outline Inset(const Outline& outline, float distance) {
    constexpr float kSharpestMitre = 0.2f;
    Outline inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        // Neighbouring points must differ, which Extrude checks, or there is no direction to
        // normalise.
        const Vec2 in = glm::normalize(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 out = glm::normalize(outline[(i + 1) % outline.size()] - outline[i]);
        // Dividing by 1 plus the cosine moves both edges in by the full distance: from an edge
        // along x to one along y, `along` is (1, 1) and the corner moves by (-distance, distance).
        // The lower limit keeps a very sharp corner from shooting off, and avoids a division by
        // zero where the outline doubles back.
        const Vec2 along = (in + out) / std::max(1 + glm::dot(in, out), kSharpestMitre);
        inset.push_back(outline[i] + distance * Vec2(-along.y, along.x));
    }
    return inset;
}

/// Cuts ears off a left-turning outline until what is left is convex.
std::vector<Outline> ConvexPieces(Outline rest) {
    const auto at = [&rest](size_t i) { return rest[i % rest.size()]; };
    // The corner tested is i + 1, the middle one of the three.
    const auto isReflex = [&](size_t i) { return TurnOf(at(i), at(i + 1), at(i + 2)) < 0; };
    const auto isEar = [&](size_t i) {
        return !isReflex(i) && std::ranges::none_of(rest, [&](Vec2 p) {
            // The ear's own corners lie on its first two edges, where they give zero and do not
            // count. Another point on the edge to be cut does count.
            return TurnOf(at(i), at(i + 1), p) > 0 && TurnOf(at(i + 1), at(i + 2), p) > 0 &&
                   TurnOf(at(i + 2), at(i), p) >= 0;
        });
    };
    const auto find = [&rest](const auto& test) {
        size_t i = 0;
        while (i < rest.size() && !test(i)) {
            ++i;
        }
        return i;
    };
    std::vector<Outline> pieces;
    while (find(isReflex) < rest.size()) {
        const size_t ear = find(isEar);
        if (ear == rest.size()) {
            Fail("the outline crosses itself, or its bevel is too wide");
        }
        pieces.push_back({at(ear), at(ear + 1), at(ear + 2)});
        // The middle corner goes and the rest closes over the cut. An L of six points loses two
        // triangles this way and leaves a convex piece of four.
        rest.erase(rest.begin() + (ear + 1) % rest.size());
    }
    pieces.push_back(rest);
    return pieces;
}

Ring Lifted(const Outline& outline, float height) {
    Ring ring;
    for (const Vec2& point : outline) {
        // Laying the outline's y along z mirrors it, so an extrusion first winds inwards all over;
        // TurnOutwards flips it.
        ring.emplace_back(point.x, height, point.y);
    }
    return ring;
}

Faces Extrude(const Statement& statement, Dice&) {
    Outline outline = ReadOutline(statement, 3);
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        if (outline[i] == next) {
            Fail("the outline repeats a point");
        }
        // Adds up to twice the signed area, negative for a right-turning outline. Inset and
        // ConvexPieces need left turns, so such an outline is reversed.
        area += TurnOf({}, outline[i], next);
    }
    if (area < 0) {
        std::ranges::reverse(outline);
    }
    const float end = statement.Number("height", 0.1f) / 2;
    const float bevel = statement.Number("bevel", 0);
    // The bevel takes at most 70% of the half height, so an upright band is left: height=0.1 with
    // bevel=0.05 puts the rim at 0.015.
    const float rim = end - std::min(bevel, end * 0.7f);
    const Outline cap = Inset(outline, bevel);
    Faces faces = Skin({Lifted(cap, -end), Lifted(outline, -rim), Lifted(outline, rim), Lifted(cap, end)});
    for (const Outline& piece : ConvexPieces(cap)) {
        AddFace(faces, Lifted({piece.rbegin(), piece.rend()}, -end));
        AddFace(faces, Lifted(piece, end));
    }
    return faces;
}

/// A ball chipped by random planes, with a little roughness on top.
Faces Rock(const Statement& statement, Dice& dice) {
    constexpr int kChips = 16;
    const float radius = statement.Argument(0, 1, 1)[0];
    const int sides = statement.Count("sides", 12, 4);
    std::vector<Ring> rings = Revolve(Meridian(radius, sides * 2 / 3, -glm::half_pi<float>()), sides);
    // Braces, unlike parentheses, fix the order of the three draws, so the same rolls make the
    // same rock.
    const auto anyDirection = [&dice] { return Vec3{dice.Between(-1, 1), dice.Between(-1, 1), dice.Between(-1, 1)}; };
    for (int chip = 0; chip < kChips; ++chip) {
        const Vec3 direction = glm::normalize(anyDirection());
        const Vec3 wave = anyDirection() * (6 / radius);
        const float depth = radius * dice.Between(0.6f, 0.95f);
        for (Ring& ring : rings) {
            for (Vec3& point : ring) {
                // Points beyond the plane are pulled straight back onto it, which leaves a flat
                // chip. The ripple then shifts each by up to 2.5% of its distance from the centre.
                // Copies of a pole move alike, so Skin alone still gives a closed solid.
                point -= direction * std::max(0.f, glm::dot(point, direction) - depth);
                point *= 1 + 0.025f * std::sin(glm::dot(point, wave));
            }
        }
    }
    Faces triangles;
    for (const Face& face : Skin(rings)) {
        for (size_t i = 2; i < face.corners.size(); ++i) {
            // Chipped quads need not be flat, so each is split into triangles, which are.
            AddFace(triangles, {face.corners[0].position, face.corners[i - 1].position, face.corners[i].position});
        }
    }
    return triangles;
}

const std::map<std::string, Faces (*)(const Statement&, Dice&)> kShapes = {
    {"box", Box},   {"hull", Hull},   {"lathe", Lathe},     {"cylinder", Cylinder}, {"sphere", Sphere},
    {"dome", Dome}, {"torus", Torus}, {"extrude", Extrude}, {"rock", Rock},
};

} // namespace

Faces MakeShape(const Statement& statement, Dice& dice) {
    const auto shape = kShapes.find(statement.word);
    if (shape == kShapes.end()) {
        Fail("\"{}\" is no shape", statement.word);
    }
    Faces faces = shape->second(statement, dice);
    TurnOutwards(faces);
    return faces;
}

} // namespace zen::model
