#include "engine/render/Picture.h"

#include "base/Error.h"
#include "base/PowerOfTwo.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/Screen.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <span>
#include <sstream>

namespace zen {
namespace {

constexpr float kLargestRendition = 4096;
/// However small the screen, renditions may be this large.
constexpr float kLargestRenditionOnAnyScreen = 1024;
constexpr float kLargestCoarseRendition = 1024;
constexpr float kSmallestRendition = 8;
constexpr float kLargestSize = 16384;
constexpr float kTileSide = 512;
constexpr float kStepsPerOctave = 4;
constexpr size_t kMostRenditions = 12;
constexpr std::string_view kSvgOpening = "<svg";
/// A picture's own cover is found on a rendition this many pixels on its longer side. A cover is found in bands this
/// many pixels high, each part of the picture's own reaching this many of them beyond what shows: a rendition as fine
/// or finer read with filtering reaches less than two pixels of it from a point of the picture.
constexpr float kCoverPixels = 256;
constexpr int kCoverBand = 4;
constexpr int kCoverMargin = 2;
/// A cover found on the very rendition it is drawn with reaches only this many pixels beyond what shows: a point read
/// with filtering reads the pixel it lies in and those next to it, no further.
constexpr int kDrawnRenditionMargin = 1;
/// How many covers found on renditions at other scales a picture keeps.
constexpr size_t kMostScaledCovers = 4;

/// The longest side of a rendition made at once to stand in, and how much smaller than the one asked for it must
/// be to be worth it: a small one costs little more than reading the SVG.
constexpr float kLargestQuickRendition = 64;
constexpr float kQuickerBy = 2;

std::atomic<uint64_t> g_RasterisedAtOnce{0};
std::atomic<uint64_t> g_StandIns{0};

constexpr std::string_view kPlaceholderSvg = R"(<svg width="64" height="64">
<rect width="64" height="64" fill="#F0F"/><path d="M0 0h32v64h32V32H0z" fill="#202"/></svg>)";

constexpr std::string_view kGlowSvg = R"svg(<svg width="100" height="100"><defs>
<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="50" cy="50" r="49">
<stop offset="0" stop-color="#FFF"/><stop offset=".1" stop-color="#FFF" stop-opacity=".9"/>
<stop offset=".25" stop-color="#FFF" stop-opacity=".52"/><stop offset=".4" stop-color="#FFF" stop-opacity=".27"/>
<stop offset=".6" stop-color="#FFF" stop-opacity=".1"/><stop offset=".8" stop-color="#FFF" stop-opacity=".025"/>
<stop offset="1" stop-color="#FFF" stop-opacity="0"/></radialGradient></defs>
<rect width="100" height="100" fill="url(#g)"/></svg>)svg";

std::vector<float> Numbers(std::string text) {
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) {
        numbers.push_back(number);
    }
    return numbers;
}

/// The rasteriser takes a gradient's bare fractions for user units.
void SpellOutGradients(pugi::xml_node parent) {
    for (pugi::xml_node node : parent.children()) {
        const std::string_view name = node.name();
        if (name == "defs") {
            SpellOutGradients(node);
        }
        if (!name.ends_with("Gradient") ||
            std::string_view(node.attribute("gradientUnits").value()) == "userSpaceOnUse") {
            continue;
        }
        for (const char* key : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
            pugi::xml_attribute attribute = node.attribute(key);
            const std::vector<float> number = Numbers(attribute.value());
            if (!number.empty() && !std::string_view(attribute.value()).ends_with('%')) {
                attribute.set_value(fmt::format("{}%", number[0] * 100).c_str());
            }
        }
    }
}

Ptr<Texture> ToTexture(RgbaPixels pixels, Texture::Wrap wrap) {
    return New<Texture>(pixels.width, pixels.height, std::move(pixels.bytes), wrap);
}

bool IsBitmap(std::string_view data) { return data.starts_with("\x89PNG") || data.starts_with("\xFF\xD8"); }

/// A picture drawn larger than the screen shows only part of itself, so no rendition needs to be wider or taller than
/// the screen is on its longer side. A label or a button that comes close to the camera would otherwise be made at the
/// largest size, 64 MB at 4096 by 4096 and as much again in the driver, to show a corner of it.
float LargestRendition() {
    const float screen = float(std::max(Screen::Width(), Screen::Height()));
    return std::clamp(screen, kLargestRenditionOnAnyScreen, kLargestRendition);
}

/// A float's bits: the least positive normal, its exponent's, and 2^127, from which on the log may round up out of
/// range.
constexpr uint32_t kLeastNormal = 0x00800000;
constexpr uint32_t kExponentBits = 0x7F800000;
constexpr uint32_t kLargestOctave = 0x7F000000;

/// Rounds up to 1, 1.25, 1.5 or 1.75 times a power of two, which the scales of the usual screens hit exactly.
float RoundScale(float scale) {
    constexpr float kTolerance = 0.02f;
    // The power of two at or below a positive normal scale is its exponent's bits alone. Just under a power of two,
    // where the log rounds up to it, that is an octave lower than the floor of the log, but the steps twice as many
    // round up to the same: compared over every float, each comes out the same as with the log.
    const auto bits = std::bit_cast<uint32_t>(scale);
    const float octave = bits - kLeastNormal < kLargestOctave - kLeastNormal
                             ? std::bit_cast<float>(bits & kExponentBits)
                             : std::exp2(std::floor(std::log2(scale)));
    const float step = octave / kStepsPerOctave;
    return std::ceil(scale / step - kTolerance) * step;
}

PictureCover WholeCover() { return {{{0, 0, 1, 1}}, 1, 0}; }

/// Gives the cover a quad turned to each stroke of the picture, where its strokes lie apart and the quads are fewer
/// than its parts and cover no more: each holds the pixels of its stroke that are not clear, as squares, with the
/// margin that the parts have around them, so that the picture reads clear outside them as it does outside the parts.
void TurnParts(const RgbaPixels& rasterised, int margin, PictureCover& cover) {
    // Several strokes and a few at most, each a quad. Fewer quads than parts, covering no more, leave fewer blocks of
    // pixels that the rasteriser shades partly covered, along their edges.
    constexpr size_t kFewestStrokes = 4;
    constexpr size_t kMostStrokes = 48;
    const int width = rasterised.width;
    const int height = rasterised.height;
    if (width <= 0 || height <= 0) {
        return;
    }
    const auto at = [&](int x, int y) { return size_t(y) * size_t(width) + size_t(x); };
    // What shows, widened by the margin in both ways.
    std::vector<uint8_t> shows(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            shows[at(x, y)] = rasterised.bytes[at(x, y) * 4 + 3] != 0;
        }
    }
    // Widened across, then up and down.
    const auto widen = [&](const std::vector<uint8_t>& from, int dx, int dy) {
        std::vector<uint8_t> to(from.size());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                uint8_t any = 0;
                for (int i = -margin; i <= margin; ++i) {
                    const int nx = x + i * dx;
                    const int ny = y + i * dy;
                    any |= nx >= 0 && ny >= 0 && nx < width && ny < height ? from[at(nx, ny)] : 0;
                }
                to[at(x, y)] = any;
            }
        }
        return to;
    };
    const std::vector<uint8_t> near = widen(widen(shows, 1, 0), 0, 1);
    // Each stroke, as the pixels that touch one another, and the ends of each of its rows.
    std::vector<int> stroke(shows.size(), -1);
    std::vector<std::array<Vec2, 4>> turned;
    std::vector<std::pair<int, int>> pending;
    std::vector<Vec2> corners;
    std::vector<Vec2> hull;
    float turnedArea = 0;
    for (int y0 = 0; y0 < height; ++y0) {
        for (int x0 = 0; x0 < width; ++x0) {
            if (!near[at(x0, y0)] || stroke[at(x0, y0)] >= 0) {
                continue;
            }
            if (turned.size() == kMostStrokes) {
                return;
            }
            const int number = int(turned.size());
            std::vector<std::pair<int, int>> rows(size_t(height), {width, -1});
            stroke[at(x0, y0)] = number;
            pending.assign(1, {x0, y0});
            while (!pending.empty()) {
                const auto [x, y] = pending.back();
                pending.pop_back();
                rows[size_t(y)] = {std::min(rows[size_t(y)].first, x), std::max(rows[size_t(y)].second, x)};
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < width && ny < height && near[at(nx, ny)] &&
                            stroke[at(nx, ny)] < 0) {
                            stroke[at(nx, ny)] = number;
                            pending.emplace_back(nx, ny);
                        }
                    }
                }
            }
            // The corners of the pixels at each row's ends, and their hull.
            corners.clear();
            for (int y = 0; y < height; ++y) {
                if (rows[size_t(y)].second >= 0) {
                    for (const float x : {float(rows[size_t(y)].first), float(rows[size_t(y)].second + 1)}) {
                        corners.push_back({x, float(y)});
                        corners.push_back({x, float(y + 1)});
                    }
                }
            }
            std::sort(corners.begin(), corners.end(),
                      [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
            corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
            const auto turn = [](const Vec2& o, const Vec2& a, const Vec2& b) {
                return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
            };
            hull.assign(corners.size() * 2, {});
            size_t k = 0;
            for (size_t i = 0; i < corners.size(); ++i) {
                while (k >= 2 && turn(hull[k - 2], hull[k - 1], corners[i]) <= 0) --k;
                hull[k++] = corners[i];
            }
            for (size_t i = corners.size() - 1, lower = k + 1; i-- > 0;) {
                while (k >= lower && turn(hull[k - 2], hull[k - 1], corners[i]) <= 0) --k;
                hull[k++] = corners[i];
            }
            hull.resize(k - 1);
            // The least rectangle around the hull has a side along one of the hull's sides.
            float least = std::numeric_limits<float>::max();
            std::array<Vec2, 4> best{};
            for (size_t i = 0; i < hull.size(); ++i) {
                const Vec2 side = hull[(i + 1) % hull.size()] - hull[i];
                const float length = glm::length(side);
                if (!(length > 0)) {
                    continue;
                }
                const Vec2 along = side / length;
                const Vec2 out{-along.y, along.x};
                float a0 = std::numeric_limits<float>::max(), a1 = -a0, b0 = a0, b1 = -a0;
                for (const Vec2& point : hull) {
                    const float a = glm::dot(point - hull[i], along);
                    const float b = glm::dot(point - hull[i], out);
                    a0 = std::min(a0, a);
                    a1 = std::max(a1, a);
                    b0 = std::min(b0, b);
                    b1 = std::max(b1, b);
                }
                if ((a1 - a0) * (b1 - b0) < least) {
                    least = (a1 - a0) * (b1 - b0);
                    best = {hull[i] + along * a0 + out * b0, hull[i] + along * a0 + out * b1,
                            hull[i] + along * a1 + out * b1, hull[i] + along * a1 + out * b0};
                }
            }
            // In the picture's shares, from the bottom up; a quad must lie within the picture, whose pixels beyond
            // would be another's.
            std::array<Vec2, 4> quad{};
            for (size_t i = 0; i < 4; ++i) {
                quad[i] = {best[i].x / float(width), 1 - best[i].y / float(height)};
                if (!(quad[i].x >= -1e-4f && quad[i].x <= 1 + 1e-4f && quad[i].y >= -1e-4f && quad[i].y <= 1 + 1e-4f)) {
                    return;
                }
                quad[i] = glm::clamp(quad[i], Vec2{0, 0}, Vec2{1, 1});
            }
            turnedArea += least / (float(width) * float(height));
            turned.push_back(quad);
        }
    }
    if (turned.size() < kFewestStrokes || turned.size() >= cover.parts.size() || !(turnedArea <= cover.share)) {
        return;
    }
    cover.turnedBoxes.clear();
    for (const std::array<Vec2, 4>& quad : turned) {
        Vec2 low = quad[0];
        Vec2 high = quad[0];
        for (const Vec2& point : quad) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        cover.turnedBoxes.push_back(Rect::FromCorners(low, high));
    }
    cover.turned = std::move(turned);
}

/// The parts of pixels rasterised at `finest` that are not clear, each reaching `margin` pixels beyond.
PictureCover CoverOf(const RgbaPixels& rasterised, float finest, int margin) {
    const int width = rasterised.width;
    const int height = rasterised.height;
    const std::span<const uint8_t> pixels = rasterised.bytes;

    // Each band's runs of columns that show within the margin of it, the margin added. A run carries on the part
    // above it when that part meets no other run of the band, the run meets no other part, and widening the part to
    // take the run in costs at most half the run's own area in clear pixels, nor lays it over any other part: a ring's
    // sides then take a few tall parts rather than one for each band, each part a quad's corners to set up.
    std::vector<Rect> parts;
    std::vector<uint8_t> shows(static_cast<size_t>(width));
    std::vector<uint8_t> near(static_cast<size_t>(width));
    std::vector<std::pair<int, int>> runs;
    std::vector<size_t> open, stillOpen;
    const auto overlaps = [](float from, float to, float otherFrom, float otherTo) {
        return from < otherTo && otherFrom < to;
    };
    for (int top = 0; top < height; top += kCoverBand) {
        const int bottom = std::min(top + kCoverBand, height);
        std::fill(shows.begin(), shows.end(), 0);
        for (int y = std::max(top - margin, 0); y < std::min(bottom + margin, height); ++y) {
            for (int x = 0; x < width; ++x) {
                shows[size_t(x)] |= pixels[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3] != 0;
            }
        }
        for (int x = 0; x < width; ++x) {
            uint8_t any = 0;
            for (int i = std::max(x - margin, 0); i <= std::min(x + margin, width - 1); ++i) {
                any |= shows[size_t(i)];
            }
            near[size_t(x)] = any;
        }
        runs.clear();
        for (int x = 0; x < width;) {
            if (!near[size_t(x)]) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < width && near[size_t(x)]) ++x;
            runs.emplace_back(first, x);
        }
        stillOpen.clear();
        const float y0 = 1 - float(bottom) / float(height);
        const float y1 = 1 - float(top) / float(height);
        for (const auto& [first, last] : runs) {
            const Rect run{float(first) / float(width), y0, float(last - first) / float(width), y1 - y0};
            const auto meets = [&](const Rect& part) {
                return overlaps(part.x, part.x + part.width, run.x, run.x + run.width);
            };
            const auto above = std::find_if(open.begin(), open.end(), [&](size_t i) { return meets(parts[i]); });
            bool carried = false;
            if (above != open.end() && std::none_of(above + 1, open.end(), [&](size_t i) { return meets(parts[i]); })) {
                const Rect& part = parts[*above];
                const auto meetsOther = [&](const std::pair<int, int>& other) {
                    return other.first != first &&
                           overlaps(part.x, part.x + part.width, float(other.first) / float(width),
                                    float(other.second) / float(width));
                };
                const float left = std::min(part.x, run.x);
                const float right = std::max(part.x + part.width, run.x + run.width);
                const float high = part.y + part.height;
                const Rect grown{left, y0, right - left, high - y0};
                const float clear = grown.width * grown.height - part.width * part.height - run.width * run.height;
                const bool laysOver = std::any_of(parts.begin(), parts.end(), [&](const Rect& other) {
                    return &other != &part &&
                           overlaps(grown.x, grown.x + grown.width, other.x, other.x + other.width) &&
                           overlaps(grown.y, grown.y + grown.height, other.y, other.y + other.height);
                });
                if (std::none_of(runs.begin(), runs.end(), meetsOther) && clear <= 0.5f * run.width * run.height &&
                    !laysOver) {
                    parts[*above] = grown;
                    stillOpen.push_back(*above);
                    carried = true;
                }
            }
            if (!carried) {
                stillOpen.push_back(parts.size());
                parts.push_back(run);
            }
        }
        open.swap(stillOpen);
    }
    float covered = 0;
    float left = 1, bottom = 1, right = 0, top = 0;
    for (const Rect& part : parts) {
        covered += part.width * part.height;
        left = std::min(left, part.x);
        bottom = std::min(bottom, part.y);
        right = std::max(right, part.x + part.width);
        top = std::max(top, part.y + part.height);
    }
    const Rect box = parts.empty() ? Rect{} : Rect{left, bottom, right - left, top - bottom};
    PictureCover cover{.parts = std::move(parts), .share = covered, .finest = finest, .box = box};
    TurnParts(rasterised, margin, cover);
    return cover;
}

} // namespace

Ptr<Picture> Picture::Decode(std::string name, std::string_view data) {
    Ptr<Picture> picture = New<Picture>();
    picture->m_Name = std::move(name);
    IsBitmap(data) ? picture->ReadBitmap(data) : picture->ReadSvg(data);
    return picture;
}

Ptr<Picture> Picture::FromTexture(std::string name, Ptr<Texture> texture) {
    Ptr<Picture> picture = New<Picture>();
    picture->m_Name = std::move(name);
    picture->m_Size = {float(texture->Width()), float(texture->Height())};
    picture->m_Bitmap = std::move(texture);
    return picture;
}

Ptr<Picture> Picture::Placeholder() { return Decode("Placeholder", kPlaceholderSvg); }

const Ptr<Picture>& Picture::Glow() {
    static const Ptr<Picture> glow = Decode("Glow", kGlowSvg);
    return glow;
}

void Picture::ReadBitmap(std::string_view data) {
    m_Bitmap = ToTexture(PictureRasteriser::Load(data), Texture::Wrap::Clamp);
    m_Bitmap->EnableMipmaps();
    m_Size = {float(m_Bitmap->Width()), float(m_Bitmap->Height())};
}

void Picture::ReadSvg(std::string_view text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        Fail("{}", parsed.description());
    }
    pugi::xml_node svg = document.child("svg");
    const std::vector<float> box = Numbers(svg.attribute("viewBox").value());
    const bool hasBox = box.size() == 4;
    m_Size = {svg.attribute("width").as_float(hasBox ? box[2] : 0),
              svg.attribute("height").as_float(hasBox ? box[3] : 0)};
    if (!(m_Size.x >= 1 && m_Size.y >= 1 && m_Size.x <= kLargestSize && m_Size.y <= kLargestSize)) {
        Fail("it is no SVG of a usable size");
    }

    const std::vector<float> border = Numbers(svg.attribute("data-border").value());
    if (const size_t count = border.size(); count > 0) {
        m_Border = {border[0], border[1 % count], border[2 % count], border[3 % count]};
    }
    if (const std::vector<float> pivot = Numbers(svg.attribute("data-pivot").value()); pivot.size() == 2) {
        m_Pivot = {pivot[0], pivot[1]};
    }
    if (const float density = svg.attribute("data-pixels-per-unit").as_float(); density > 0) {
        m_PixelsPerUnit = density;
    }

    // What is kept is the text after the opening "<svg", without a size: each rendition supplies its own.
    svg.remove_attribute("width");
    svg.remove_attribute("height");
    if (!hasBox) {
        svg.remove_attribute("viewBox");
        svg.append_attribute("viewBox").set_value(fmt::format("0 0 {} {}", m_Size.x, m_Size.y).c_str());
    }
    m_Cover.scale = kCoverPixels / std::max(m_Size.x, m_Size.y);
    SpellOutGradients(svg);
    std::ostringstream out;
    svg.print(out, "", pugi::format_raw);
    m_Svg = out.str().substr(kSvgOpening.size());
}

Picture::~Picture() {
    for (const Waiting& waiting : m_Waiting) {
        if (waiting.job) waiting.job->Drop();
    }
    if (m_TileJob) m_TileJob->Drop();
    if (m_Cover.job) m_Cover.job->Drop();
    for (const ScaledCover& scaled : m_ScaledCovers) {
        if (scaled.job) scaled.job->Drop();
    }
}

uint64_t Picture::RasterisedAtOnce() { return g_RasterisedAtOnce.load(std::memory_order_relaxed); }

uint64_t Picture::StandIns() { return g_StandIns.load(std::memory_order_relaxed); }

std::string Picture::SizedSvg(float scale) const {
    const long width = std::max(std::lround(m_Size.x * scale), 1L);
    const long height = std::max(std::lround(m_Size.y * scale), 1L);
    return fmt::format("{} width=\"{}\" height=\"{}\"{}", kSvgOpening, width, height, m_Svg);
}

Ptr<Texture> Picture::Rasterise(float scale, Texture::Wrap wrap) const {
    if (m_Bitmap) {
        Ptr<Texture> copy = New<Texture>(m_Bitmap->Width(), m_Bitmap->Height(), Texture::Format::Rgba, wrap);
        copy->Write(0, 0, m_Bitmap->Width(), m_Bitmap->Height(), m_Bitmap->Pixels().data());
        return copy;
    }
    return ToTexture(PictureRasteriser::Load(SizedSvg(scale)), wrap);
}

float Picture::RenditionScale(float scale) const {
    if (m_Bitmap) {
        return 1;
    }
    const float longest = std::max(m_Size.x, m_Size.y);
    const float smallest = std::min(kSmallestRendition / longest, 1.0f);
    const float largest = LargestRendition() / longest;
    return std::min(RoundScale(scale > smallest ? std::min(scale, largest) : smallest), largest);
}

PictureRegion Picture::Region(float scale) { return RegionAt(RenditionScale(scale), false); }

PictureRegion Picture::RegionOrStandIn(float scale) { return RegionAt(RenditionScale(scale), true); }

PictureRegion Picture::RegionAt(float scale, bool standsIn) {
    if (m_Bitmap) {
        return {m_Bitmap, {}};
    }
    if (!m_Waiting.empty()) {
        TakeFinished();
    }
    if (std::optional<PictureRegion> found = Find(scale)) {
        return *std::move(found);
    }
    if (!standsIn || PictureRasteriser::Shared().IsAtOnce()) {
        return MakeAtOnce(scale);
    }
    std::optional<PictureRegion> standIn = Nearest(scale);
    if (!standIn) {
        // Rasterising takes about as long as the pixels are many, above the time it takes to read the SVG.
        const float small = RenditionScale(kLargestQuickRendition / std::max(m_Size.x, m_Size.y));
        if (small >= scale / kQuickerBy) {
            return MakeAtOnce(scale);
        }
        standIn = MakeAtOnce(small);
    }
    g_StandIns.fetch_add(1, std::memory_order_relaxed);
    AskFor(scale);
    standIn->standsIn = true;
    return *std::move(standIn);
}

PictureRegion Picture::CoarseRegion(float scale) {
    return RegionOrStandIn(
        std::min(PowerOfTwoAbove(scale * 0.99f), kLargestCoarseRendition / std::max(m_Size.x, m_Size.y)));
}

PictureRegion Picture::MakeAtOnce(float scale) {
    g_RasterisedAtOnce.fetch_add(1, std::memory_order_relaxed);
    return Keep(scale, Rasterise(scale));
}

std::optional<PictureRegion> Picture::Find(float scale) {
    PictureAtlas& atlas = PictureAtlas::Shared();
    for (Rendition& rendition : m_Renditions) {
        if (rendition.scale != scale) continue;
        if (Ptr<Texture> alone = rendition.alone >= 0 ? atlas.Alone(rendition.alone) : nullptr) {
            return PictureRegion{std::move(alone), rendition.uv, scale};
        }
        if (Ptr<Texture> page = atlas.Find(rendition.page, rendition.uv)) {
            return PictureRegion{std::move(page), rendition.uv, scale};
        }
    }
    return std::nullopt;
}

std::optional<PictureRegion> Picture::Nearest(float scale) {
    const PictureAtlas& atlas = PictureAtlas::Shared();
    const Rendition* nearest = nullptr;
    float nearestDistance = 0;
    for (const Rendition& rendition : m_Renditions) {
        const bool kept = rendition.alone >= 0 ? atlas.KeepsAlone(rendition.alone) : atlas.Holds(rendition.page);
        const float distance = std::abs(std::log2(rendition.scale / scale));
        if (kept && (!nearest || distance < nearestDistance)) {
            nearest = &rendition;
            nearestDistance = distance;
        }
    }
    return nearest ? Find(nearest->scale) : std::nullopt;
}

PictureRegion Picture::Keep(float scale, const Ptr<Texture>& pixels) {
    PictureAtlas& atlas = PictureAtlas::Shared();
    std::erase_if(m_Renditions, [&](const Rendition& rendition) {
        return rendition.alone >= 0 ? !atlas.KeepsAlone(rendition.alone) : !atlas.Holds(rendition.page);
    });
    if (m_Renditions.size() >= kMostRenditions) {
        m_Renditions.erase(m_Renditions.begin());
    }
    const PictureRegion region = atlas.Add(pixels);
    const int page = atlas.PageOf(region);
    const int alone = atlas.AloneOf(region);
    if (alone >= 0) {
        region.texture->DropPixelsOnUpload();
    }
    m_Renditions.push_back({scale, region.uv, page, alone});
    return {region.texture, region.uv, scale};
}

void Picture::TakeFinished() {
    std::erase_if(m_Waiting, [&](Waiting& waiting) {
        switch (waiting.job ? waiting.job->GetState() : PictureRasteriser::Job::State::Queued) {
        case PictureRasteriser::Job::State::Queued: return false;
        case PictureRasteriser::Job::State::Cancelled: return true;
        case PictureRasteriser::Job::State::Done: break;
        }
        RgbaPixels pixels = waiting.job->Take();
        if (pixels.bytes.empty()) {
            waiting.job = nullptr;
            return false;
        }
        if (!Find(waiting.scale)) {
            Keep(waiting.scale, ToTexture(std::move(pixels), Texture::Wrap::Clamp));
        }
        return true;
    });
}

void Picture::AskFor(float scale) {
    if (std::any_of(m_Waiting.begin(), m_Waiting.end(),
                    [&](const Waiting& waiting) { return waiting.scale == scale; })) {
        return;
    }
    if (std::shared_ptr<PictureRasteriser::Job> job = PictureRasteriser::Shared().Ask(SizedSvg(scale))) {
        m_Waiting.push_back({scale, std::move(job)});
    }
}

const PictureCover& Picture::Cover() {
    static const PictureCover whole = WholeCover();
    if (m_Cover.cover) {
        return *m_Cover.cover;
    }
    const PictureCover* found = m_Bitmap ? &whole : Found(m_Cover);
    return found ? *found : whole;
}

const PictureCover& Picture::Cover(const PictureRegion& region) {
    static const PictureCover whole = WholeCover();
    const float scale = region.scale;
    if (!region.standsIn && scale != m_Cover.scale && !m_Bitmap) {
        ScaledCover* scaled = nullptr;
        for (ScaledCover& entry : m_ScaledCovers) {
            if (entry.scale == scale) {
                if (entry.cover) return *entry.cover;
                scaled = &entry;
            }
        }
        if (!scaled) {
            // The oldest gives way: the others stay where they are, as what was handed out of them.
            if (m_ScaledCovers.size() < kMostScaledCovers) {
                m_ScaledCovers.reserve(kMostScaledCovers);
                scaled = &m_ScaledCovers.emplace_back();
            } else {
                scaled = &m_ScaledCovers[m_OldestScaledCover];
                m_OldestScaledCover = (m_OldestScaledCover + 1) % kMostScaledCovers;
                if (scaled->job) scaled->job->Drop();
            }
            *scaled = ScaledCover{.scale = scale};
        }
        if (const PictureCover* found = Found(*scaled)) {
            return *found;
        }
    }
    // The picture's own holds for renditions as fine as the one it was found on, or finer.
    const PictureCover& own = Cover();
    return scale >= own.finest ? own : whole;
}

const PictureCover* Picture::Found(ScaledCover& entry) {
    // The picture's own is drawn with finer renditions too.
    const int margin = &entry == &m_Cover ? kCoverMargin : kDrawnRenditionMargin;
    if (entry.cover) {
        return &*entry.cover;
    }
    switch (entry.job ? entry.job->GetState() : PictureRasteriser::Job::State::Queued) {
    case PictureRasteriser::Job::State::Queued:
        if (entry.job) return nullptr;
        break;
    // Asked for again.
    case PictureRasteriser::Job::State::Cancelled: break;
    // An SVG that could not be read leaves the whole picture.
    case PictureRasteriser::Job::State::Done: entry.cover = std::move(*entry.found); break;
    }
    entry.job = nullptr;
    entry.found = nullptr;
    if (entry.cover) {
        return &*entry.cover;
    }
    const float scale = entry.scale;
    if (PictureRasteriser::Shared().IsAtOnce()) {
        g_RasterisedAtOnce.fetch_add(1, std::memory_order_relaxed);
        try {
            return &entry.cover.emplace(CoverOf(PictureRasteriser::Load(SizedSvg(scale)), scale, margin));
        } catch (const std::exception&) {
            return &entry.cover.emplace(WholeCover());
        }
    }
    // What the thread leaves is kept apart from the picture, which may go before the job ends.
    auto found = std::make_shared<PictureCover>(WholeCover());
    entry.job = PictureRasteriser::Shared().Ask(SizedSvg(scale), [found, scale, margin](RgbaPixels& pixels) {
        *found = CoverOf(pixels, scale, margin);
        pixels = {};
    });
    if (entry.job) {
        entry.found = std::move(found);
    }
    return nullptr;
}

float Picture::TileScale() const {
    if (m_Bitmap) {
        return 1;
    }
    const float longest = std::max(m_Size.x, m_Size.y);
    return std::clamp(longest, kTileSide, kLargestRendition) / longest;
}

void Picture::MakeTile(float scale) {
    g_RasterisedAtOnce.fetch_add(m_Bitmap ? 0 : 1, std::memory_order_relaxed);
    KeepTile(Rasterise(scale, Texture::Wrap::Repeat), scale);
}

void Picture::KeepTile(Ptr<Texture> tile, float scale) {
    tile->EnableMipmaps();
    tile->DropPixelsOnUpload();
    m_Tile = std::move(tile);
    m_TileScale = scale;
}

void Picture::TakeTile() {
    switch (m_TileJob ? m_TileJob->GetState() : PictureRasteriser::Job::State::Queued) {
    case PictureRasteriser::Job::State::Queued: return;
    case PictureRasteriser::Job::State::Cancelled: break;
    case PictureRasteriser::Job::State::Done:
        if (RgbaPixels pixels = m_TileJob->Take(); pixels.bytes.empty()) {
            m_TileGivenUp = true;
        } else if (m_TileScale != TileScale()) {
            KeepTile(ToTexture(std::move(pixels), Texture::Wrap::Repeat), TileScale());
        }
        break;
    }
    m_TileJob = nullptr;
}

const Ptr<Texture>& Picture::Tile() {
    TakeTile();
    const float scale = TileScale();
    const bool kept = m_Tile && !m_Tile->IsLost();
    if (kept && (m_TileScale == scale || m_TileGivenUp)) {
        return m_Tile;
    }
    if (m_Bitmap || PictureRasteriser::Shared().IsAtOnce()) {
        MakeTile(scale);
        return m_Tile;
    }
    if (!kept) {
        // As for a rendition: a small tile stands in if it is much quicker to make than the one asked for.
        const float small = kLargestQuickRendition / std::max(m_Size.x, m_Size.y);
        MakeTile(small >= scale / kQuickerBy ? scale : small);
        if (m_TileScale == scale) {
            return m_Tile;
        }
    }
    g_StandIns.fetch_add(1, std::memory_order_relaxed);
    if (!m_TileJob) {
        m_TileJob = PictureRasteriser::Shared().Ask(SizedSvg(scale));
    }
    return m_Tile;
}

} // namespace zen
