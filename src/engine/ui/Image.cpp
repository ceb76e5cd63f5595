/*
 * Draws a picture, or a plain colour, into the node's rectangle through the painter. Draw settles
 * the area, widens it to at least one pixel, has Hold report the scales for which the result stays
 * good, and then takes one of three paths: nine slices, a round sector or a single rectangle. The
 * setters compare old and new values and ask for a redraw only on a real change. The two that
 * change a picture also empty m_Held, which remembers pictures by bare address.
 */
#include "engine/ui/Image.h"

#include "engine/math/Steps.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/WidgetPainter.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numbers>

namespace zen {
namespace {

/// The part of `area` that `part` gives as fractions of it.
Rect PartOf(const Rect& area, const Rect& part) {
    // The rectangle starts at its lower left corner, so a part of {0.75, 0, 0.25, 1} is the right
    // quarter.
    return {area.x + area.width * part.x, area.y + area.height * part.y, area.width * part.width,
            area.height * part.height};
}

/// The four edges that slice a span. Borders that do not fit shrink.
std::array<float, 4> SliceEdges(float start, float length, float first, float last) {
    // Borders of 8 and 12 on a length of 10 shrink by half, which gives the edges 0, 4, 4 and 10
    // with an empty middle. Two zero borders never reach the division.
    const float shrink = first + last > length ? length / (first + last) : 1;
    return {start, start + first * shrink, start + length - last * shrink, start + length};
}

/// Where a ray from the middle of the unit square leaves it, `turns` clockwise from the top.
Vec2 SquareRim(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by the larger component pushes the unit direction out to the square: an eighth of a
    // turn gives (1, 1), the upper right corner. Negative turns run anticlockwise.
    return Vec2{0.5f, 0.5f} + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

} // namespace

void Image::Describe(Type<Image>& type) {
    type.Field("picture", &Image::m_Picture)
        .Field("icon", &Image::m_Icon)
        .Field("opaque", &Image::m_Opaque)
        .Field("fill", &Image::m_Fill)
        .Field("amount", &Image::m_FillAmount);
}

void Image::SetPicture(const Ptr<Picture>& picture) {
    if (std::exchange(m_Picture, picture) == picture) return;
    // The emptied record has its lowest scale above its highest, so no scale fits it and the next
    // drawing searches anew, even if a new picture has the address of an old one.
    m_Held = {};
    Layout::ContentChanged(*GetNode());
    Redraw();
}

void Image::SetOverridePicture(const Ptr<Picture>& picture) {
    if (std::exchange(m_Override, picture) == picture) return;
    // No layout change here, unlike in SetPicture: PreferredSize goes by the picture alone,
    // whatever is shown over it.
    m_Held = {};
    Redraw();
}

void Image::SetIcon(bool icon) {
    if (std::exchange(m_Icon, icon) != icon) Redraw();
}

void Image::SetFill(Fill fill) {
    if (std::exchange(m_Fill, fill) != fill) Redraw();
}

void Image::SetFillAmount(float amount) {
    // Written so that a NaN fails the comparison and becomes 0.
    amount = amount > 0 ? std::min(amount, 1.f) : 0;
    if (std::exchange(m_FillAmount, amount) != amount) Redraw();
}

void Image::SizeToPicture() {
    if (Shown()) GetNode()->SetSize(Shown()->Size());
}

float Image::PreferredSize(Axis axis) { return m_Picture ? Along(m_Picture->Size(), axis) : 0; }

bool Image::IsOpaque() const {
    // Whatever could let the background through rules it out: an icon may leave margins, a fill
    // may leave a part bare, and blending or a material may do anything to the pixels.
    return m_Opaque && !m_Icon && m_Fill == Fill::None && Alpha() * Tint().a >= 1 && !Additive() && !GetMaterial();
}

Rect Image::Area() const {
    const Rect rect = GetNode()->LocalRect();
    if (!m_Icon) return rect;
    // The empty area makes Draw stop before it draws anything.
    if (!Shown()) return {};
    const Vec2 natural = Shown()->Size();
    // The smaller ratio fits both sides: a 20 by 20 picture in 100 by 50 is scaled by 2.5 to 50 by
    // 50, with 25 left free on either side.
    const Vec2 size = natural * std::min(rect.width / natural.x, rect.height / natural.y);
    return {rect.x + (rect.width - size.x) / 2, rect.y + (rect.height - size.y) / 2, size.x, size.y};
}

Rect Image::FilledPart() const {
    switch (m_Fill) {
    case Fill::Right: return {0, 0, m_FillAmount, 1};
    case Fill::Left: return {1 - m_FillAmount, 0, m_FillAmount, 1};
    case Fill::Up: return {0, 0, 1, m_FillAmount};
    case Fill::Down: return {0, 1 - m_FillAmount, 1, m_FillAmount};
    // The round fills also get the whole area; DrawSector does their cutting.
    default: return {0, 0, 1, 1};
    }
}

void Image::Draw(WidgetPainter& painter) {
    Rect area = Area();
    // Put as a negation so that NaN sizes stop here too. Nothing is drawn at any scale, so the
    // answer holds for all of them.
    if (!(area.width > 0 && area.height > 0) || Alpha() <= 0) return painter.HoldsBetween(0, kUnbounded);
    // A thin line must not fall between two pixels on a small screen.
    const Rect given = area;
    area = Rect::FromCorners(area.Min(), glm::max(area.Max(), area.Min() + 1 / painter.PixelsPerUnit()));
    const Ptr<Picture>& picture = Shown();
    const bool round = m_Fill == Fill::Clockwise || m_Fill == Fill::Anticlockwise;
    const Rect part = FilledPart();
    const bool sliced = picture && !picture->Border().IsEmpty() && !m_Icon && !round;
    // The lesser stretch decides, so that a gradient pulled along one axis stays a small texture.
    const float stretch =
        picture && !sliced ? std::min(area.width / picture->Size().x, area.height / picture->Size().y) : 1;
    Hold(painter, given, picture.Get(), stretch);
    // A sliced picture is laid out afresh in the filled part and keeps its borders whole; a plain
    // one is cropped below.
    if (sliced) return DrawSliced(painter, PartOf(area, part));

    PictureRegion region;
    if (picture) region = picture->RegionOrStandIn(painter.PixelsPerUnit() * stretch);
    const Paint paint{.texture = region.texture};
    if (round) return DrawSector(painter, paint, area, region.uv);
    // The same fractions cut the rectangle and the texture, so a growing fill uncovers the picture
    // instead of stretching it.
    painter.AddRect(paint, PartOf(area, part), region.uv.Part(part.x, part.y, part.Max().x, part.Max().y), GetColor());
}

void Image::Hold(WidgetPainter& painter, const Rect& area, const Picture* picture, float stretch) {
    const float scale = painter.PixelsPerUnit();
    const auto widened = [&](float at) {
        const Vec2 least = area.Min() + 1 / at;
        return least.x > area.Max().x || least.y > area.Max().y;
    };
    // Widened, the line follows the scale itself.
    if (widened(scale)) return painter.HoldsBetween(scale, scale);
    const HeldScales asked{picture, stretch, area};
    // The remembered range serves as long as picture, stretch and area are unchanged and the scale
    // is still inside it.
    if (m_Held.asked != asked || !(m_Held.lowest <= scale && scale <= m_Held.highest)) {
        // Images that cross a step together, such as the bars on the map's plates as the camera drifts, mostly ask
        // alike: the last few answers of the frame are kept, with what else the steps depend on.
        struct Answer {
            HeldScales asked;
            float scale = 0;
            Vec2 size, screen;
            int64_t frame = -1;
            float lowest = 1, highest = 0;
        };
        thread_local std::array<Answer, 8> answers;
        thread_local size_t next = 0;
        const Vec2 size = picture ? picture->Size() : Vec2{};
        const int64_t frame = Time::Frame();
        const auto kept = std::ranges::find_if(answers, [&](const Answer& answer) {
            return answer.frame == frame && answer.scale == scale && answer.asked == asked && answer.size == size &&
                   answer.screen == Screen::Size();
        });
        if (kept != answers.end()) {
            m_Held = {asked, kept->lowest, kept->highest};
        } else {
            // The pair is what changes in steps with the scale: whether the line needs widening,
            // and which rendition the picture would give. The range found is where both stay as
            // they are now.
            const auto [lowest, highest] = SameStepAbout(scale, [&](float at) {
                return std::pair(!widened(at), picture ? picture->RenditionScale(at * stretch) : 0.0f);
            });
            m_Held = {asked, lowest, highest};
            // The slots are filled in a ring, so a ninth answer replaces the first.
            answers[next++ % answers.size()] = {asked, scale, size, Screen::Size(), frame, lowest, highest};
        }
    }
    painter.HoldsBetween(m_Held.lowest, m_Held.highest);
}

void Image::DrawSliced(WidgetPainter& painter, const Rect& area) const {
    // Draw comes here only with a picture that has a border, so there is one to dereference.
    Picture& picture = *Shown();
    const PictureRegion region = picture.RegionOrStandIn(painter.PixelsPerUnit());
    const PictureBorder& border = picture.Border();
    const Vec2 size = picture.Size();
    const auto x = SliceEdges(area.x, area.width, border.left, border.right);
    const auto y = SliceEdges(area.y, area.height, border.bottom, border.top);
    // The same cuts as fractions of the texture. A picture 40 wide with borders of 10, drawn 100
    // wide, has x edges 0, 10, 90, 100 and u edges 0, 0.25, 0.75, 1: the corners keep their size
    // and the middle stretches.
    const auto u = SliceEdges(0, 1, border.left / size.x, border.right / size.x);
    const auto v = SliceEdges(0, 1, border.bottom / size.y, border.top / size.y);
    std::array<std::pair<Rect, UvRect>, 9> parts;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            parts[size_t(3 * row + column)] = {{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]},
                                               region.uv.Part(u[column], v[row], u[column + 1], v[row + 1])};
        }
    }
    painter.AddRects({.texture = region.texture}, parts, GetColor());
}

void Image::DrawSector(WidgetPainter& painter, const Paint& paint, const Rect& area, const UvRect& uv) const {
    static constexpr float kCornerTurns[] = {0, 0.125f, 0.375f, 0.625f, 0.875f, 1};
    // Triangles that share vertex 0, the middle. All five are needed only when the fill passes the
    // last corner.
    static constexpr uint32_t kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    const auto vertexAt = [&](Vec2 at) {
        return DrawVertex{{area.x + area.width * at.x, area.y + area.height * at.y, 0}, uv.At(at.x, at.y), GetColor()};
    };

    std::array<DrawVertex, 1 + std::size(kCornerTurns)> vertices{vertexAt({0.5f, 0.5f})};
    size_t count = 1;
    for (const float turns : kCornerTurns) {
        // The rim is followed from corner to corner and ends at the fill amount. For 0.25 the
        // points lie at 0, 0.125 and 0.25 turns, which with the middle makes 4 vertices and 2
        // triangles. An amount of 0 leaves 2 vertices and no triangle.
        vertices[count++] = vertexAt(SquareRim(std::min(turns, m_FillAmount) * (m_Fill == Fill::Clockwise ? 1 : -1)));
        if (turns >= m_FillAmount) break;
    }
    painter.AddTriangles(paint, std::span(vertices).first(count), std::span(kFan).first((count - 2) * 3));
}

} // namespace zen
