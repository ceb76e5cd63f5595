/*
 * Cuts faces into plates of about a given size and decorates them. Plate picks a grain for each
 * face, and Plater halves the face along that grain until each cell is small enough, then turns it
 * into a plain strip or a raised plate with windows or a greeble. All variety comes from the
 * caller's dice, so the order and number of rolls are part of the result: changing either changes
 * every model with plates.
 */
#include "engine/model/Plating.h"

#include <algorithm>

namespace zen::model {

namespace {

// Lengths are in plate sizes.
constexpr float kSeamWidth = 0.018f;
constexpr float kPlateHeight = 0.008f;
// Cells thinner than this become plain strips, as seams would eat up too much of them.
constexpr float kNarrowestPlate = 0.16f;
const Vec2 kWindowSize{0.1f, 0.05f};
const Vec2 kWindowPitch{0.16f, 0.2f};
constexpr float kSeamShade = 0.45f;
constexpr float kLitShare = 0.8f;

/// Two directions in a face's plane, and the rectangle along them that holds the face.
struct Frame {
    // `along` must be a unit vector in the face's plane; `v` then completes a right angle. The
    // bounds start inside out, so the first corner sets both.
    Frame(const Face& face, const Vec3& along) : normal(face.Normal()), u(along), v(glm::cross(normal, along)) {
        for (const Corner& corner : face.corners) {
            const Vec2 point(glm::dot(corner.position, u), glm::dot(corner.position, v));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }

    Vec2 Extent() const { return high - low; }

    Vec3 normal;
    Vec3 u;
    Vec3 v;
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
};

/// The direction along which a face's seams run: fore and aft on a deck, level on a wall.
Vec3 GrainOf(const Face& face) {
    const Vec3 normal = face.Normal();
    const bool isDeck = std::abs(normal.y) > 0.85f;
    const Vec3 wanted = isDeck ? Vec3(0, 0, 1) : glm::cross(normal, Vec3(0, 1, 0));
    // Laid into the plane of the face. The deck test keeps the wanted direction clear of the
    // normal, so the length here is not 0.
    const Vec3 grain = glm::normalize(wanted - normal * glm::dot(wanted, normal));

    // A facet of a ring keeps to its own edges, or its plates would not follow the curve.
    Vec3 best = grain;
    // An edge has to save more than a fifth of the area to win. A unit square turned by 45 degrees
    // fills a box of 2, so the bar is 1.6, and its own edge, with a box of 1, is taken.
    float narrowest = Frame(face, grain).Extent().x * Frame(face, grain).Extent().y * 0.8f;
    for (size_t i = 0; i < face.corners.size(); ++i) {
        const Vec3 edge =
            glm::normalize(face.corners[(i + 1) % face.corners.size()].position - face.corners[i].position);
        if (const Vec2 extent = Frame(face, edge).Extent(); extent.x * extent.y < narrowest) {
            narrowest = extent.x * extent.y;
            best = edge;
        }
    }
    return best;
}

/// The part of the face where dot(position, direction) is at most `limit`.
Face Clip(const Face& face, const Vec3& direction, float limit) {
    // Walks the edges, keeps the corners within the limit and adds one wherever an edge crosses
    // it. The result stays convex and in order.
    Face kept{{}, face.paint};
    for (size_t i = 0; i < face.corners.size(); ++i) {
        const Corner& from = face.corners[i];
        const Corner& to = face.corners[(i + 1) % face.corners.size()];
        const float fromOver = glm::dot(from.position, direction) - limit;
        const float toOver = glm::dot(to.position, direction) - limit;
        if (fromOver <= 0) {
            kept.corners.push_back(from);
        }
        // A corner exactly on the limit gives 0 here, so it is not added twice.
        if (fromOver * toOver < 0) {
            // How far along the edge the crossing lies: from 1 over to 3 under gives 1 / 4.
            const float share = fromOver / (fromOver - toOver);
            kept.corners.push_back(
                {glm::mix(from.position, to.position, share), glm::normalize(glm::mix(from.normal, to.normal, share))});
        }
    }
    return kept;
}

bool Contains(const Face& face, const Vec3& normal, const Vec3& point) {
    for (size_t i = 0; i < face.corners.size(); ++i) {
        const Vec3 from = face.corners[i].position;
        const Vec3 to = face.corners[(i + 1) % face.corners.size()].position;
        // The point must be on the inner side of every edge, which works for convex faces only;
        // points on an edge count as inside.
        if (glm::dot(glm::cross(to - from, point - from), normal) < 0) {
            return false;
        }
    }
    return true;
}

/// The face scaled about its centre along the frame, and lifted.
Face Shrunk(Face face, const Frame& frame, Vec2 scale, float lift) {
    const Vec3 centre = face.Centre();
    for (Corner& corner : face.corners) {
        // Adding offset * (scale - 1) leaves offset * scale: a scale of 0.5 moves a corner halfway
        // to the centre.
        const Vec3 offset = corner.position - centre;
        corner.position += frame.u * glm::dot(offset, frame.u) * (scale.x - 1) +
                           frame.v * glm::dot(offset, frame.v) * (scale.y - 1) + frame.normal * lift;
    }
    return face;
}

class Plater {
public:
    // Holds references to both, so they must outlive the plater.
    Plater(const Plating& plating, Dice& dice) : m_Plating(plating), m_Dice(dice) {}

    void Cover(const Face& face, const Vec3& grain) {
        // A cut can leave a sliver with too few corners to be a face.
        if (face.corners.size() < 3) {
            return;
        }
        // Checked on each level, so that tiny plates on a large face fail instead of filling the
        // memory.
        CheckSize(m_Faces);
        const Frame frame(face, grain);
        const Vec2 extent = frame.Extent() / m_Plating.size;
        const bool cutAcross = extent.x > extent.y * 1.5f;
        // Plates may be 1.5 times as long along the grain as across it. A cell of 1.2 by 0.5 plate
        // sizes counts as 0.8 and is cut again if the roll is 0.8 or less.
        if (std::max(extent.x / 1.5f, extent.y) < m_Dice.Between(0.55f, 1)) {
            return std::min(extent.x, extent.y) < kNarrowestPlate ? AddStrip(face) : AddPlate(face, frame);
        }
        const int axis = cutAcross ? 0 : 1;
        const Vec3 direction = cutAcross ? frame.u : frame.v;
        const float cut = glm::mix(frame.low[axis], frame.high[axis], m_Dice.Between(0.35f, 0.65f));
        Cover(Clip(face, direction, cut), grain);
        // Negating both direction and limit keeps the other side of the same cut.
        Cover(Clip(face, -direction, -cut), grain);
    }

    Faces TakeFaces() { return std::move(m_Faces); }

private:
    bool Chance(float share) { return m_Dice.Next() < share; }

    void AddStrip(Face face) {
        face.paint = face.paint.Shaded(m_Dice.Between(0.85f, 1));
        m_Faces.push_back(std::move(face));
    }

    void AddPlate(const Face& cell, const Frame& frame) {
        const float size = m_Plating.size;
        // Takes one seam width off each side, whatever the cell's size: with plates of 1, a cell
        // 0.5 wide shrinks by 0.036 to 0.464.
        Face plate = Shrunk(cell, frame, 1.f - 2 * kSeamWidth * size / frame.Extent(), kPlateHeight * size);
        plate.paint = Chance(m_Plating.accents) ? m_Plating.accent : cell.paint;
        plate.paint = plate.paint.Shaded(m_Dice.Between(0.82f, 1.1f));
        if (m_Plating.seams) {
            // Sloping sides join the cell's edge to the raised plate, in the darkened paint of the
            // face, even round an accent plate.
            for (size_t a = 0; a < cell.corners.size(); ++a) {
                const size_t b = (a + 1) % cell.corners.size();
                m_Faces.push_back({{cell.corners[a], cell.corners[b], plate.corners[b], plate.corners[a]},
                                   cell.paint.Shaded(kSeamShade)});
            }
            m_Faces.push_back(plate);
        } else {
            // Without seams the cell itself is painted like the plate, so neighbours meet without
            // a gap.
            m_Faces.push_back({cell.corners, plate.paint});
        }
        // What the plate carries is placed on the raised plate either way, so that both meshes roll the same dice.

        const bool isUpright = std::abs(frame.normal.y) < 0.5f;
        if (isUpright && Chance(m_Plating.windows)) {
            AddWindows(plate);
        } else if (Chance(m_Plating.greebles)) {
            AddGreeble(plate, frame);
        }
    }

    void AddGreeble(const Face& plate, const Frame& frame) {
        // Braces fix the order of the two rolls from left to right; parentheses would leave it to
        // the compiler.
        const Vec2 footprint{m_Dice.Between(0.35f, 0.75f), m_Dice.Between(0.35f, 0.75f)};
        const float height = std::min(frame.Extent().x, frame.Extent().y) * m_Dice.Between(0.08f, 0.22f);
        const Face base = Shrunk(plate, frame, footprint, 0);
        Face top = Shrunk(base, frame, Vec2(0.85f), height);
        top.paint = plate.paint.Shaded(Chance(0.6f) ? 0.55f : 1.15f);
        // Only the sides and the top are made, as the base lies on the plate.
        for (size_t a = 0; a < base.corners.size(); ++a) {
            const size_t b = (a + 1) % base.corners.size();
            m_Faces.push_back(Face::Flat(
                {base.corners[a].position, base.corners[b].position, top.corners[b].position, top.corners[a].position},
                top.paint.Shaded(0.8f)));
        }
        m_Faces.push_back(std::move(top));
    }

    void AddWindows(const Face& plate) {
        // Needs an upright plate: on a level one the cross product would vanish.
        const Frame frame(plate, glm::normalize(glm::cross(plate.Normal(), Vec3(0, 1, 0))));
        const Vec2 pitch = kWindowPitch * m_Plating.size;
        // At least one each way. With plates of 1, an extent of 1 by 0.5 gives 5.95 and 2.2, so 5
        // by 2 windows.
        const glm::ivec2 count = glm::max(glm::ivec2(frame.Extent() / pitch - 0.3f), 1);
        const Vec3 centre = plate.Centre() + frame.normal * (kPlateHeight * m_Plating.size);
        const Vec3 right = frame.u * (kWindowSize.x * m_Plating.size / 2);
        const Vec3 up = frame.v * (kWindowSize.y * m_Plating.size / 2);
        for (int index = 0; index < count.x * count.y; ++index) {
            const Vec2 offset = (Vec2(index % count.x, index / count.x) - Vec2(count - 1) / 2.f) * pitch;
            const Vec3 at = centre + frame.u * offset.x + frame.v * offset.y;
            // Runs from u towards v, so that the pane faces the same way as the plate.
            const std::vector<Vec3> pane{at - right - up, at + right - up, at + right + up, at - right + up};
            const auto fits = [&](const Vec3& point) { return Contains(plate, frame.normal, point); };
            // The lit roll comes first and is made for every window, whether or not it fits.
            if (Chance(kLitShare) && std::ranges::all_of(pane, fits)) {
                m_Faces.push_back(Face::Flat(pane, m_Plating.window.Shaded(m_Dice.Between(0.75f, 1))));
            }
        }
    }

    const Plating& m_Plating;
    Dice& m_Dice;
    Faces m_Faces;
};

} // namespace

// The margin on one side of a plate, in the unit of `plateSize`: 0.009 for a plate of 0.5.
float SeamWidth(float plateSize) { return kSeamWidth * plateSize; }

Faces Plate(const Faces& faces, const Plating& plating, Dice& dice) {
    Plater plater(plating, dice);
    for (const Face& face : faces) {
        plater.Cover(face, GrainOf(face));
    }
    return plater.TakeFaces();
}

} // namespace zen::model
