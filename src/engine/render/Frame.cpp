#include "engine/render/Frame.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Environment.h"
#include "engine/render/Gathering.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/Roster.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstddef>
#include <limits>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zen {
namespace {

constexpr int kNoHost = Gathering::kNoHost;
constexpr int kSolidLayer = INT_MIN + 1;
constexpr int kBeforeAllGuests = INT_MIN;
/// How many drawables ahead a walk asks the memory for: the walk in the sorted order draws each, the one that collects
/// them passes over most at a glance, so it asks further ahead.
constexpr size_t kAhead = 4;
constexpr size_t kCollectAhead = 8;
/// The bytes at the front of a node that working out its children's world matrices reads.
constexpr size_t kNodeFront = 256;
/// The bytes at the front of a drawable that hold what asking and drawing most of them read: a mesh's own fields
/// follow those of every drawable, in the third line.
constexpr size_t kDrawableFront = 192;
/// Room for rounding in the cones of sights, about a thousandth of a radian each time.
constexpr float kLeeway = 1e-3f;
/// How far behind a triangle's plane the eye of a place on its own must be, as a share of its greatest distance from
/// the triangle, for the triangle to be left out: a hundredth of a radian, far more than the driver's rounding.
constexpr float kBehind = 1e-2f;
/// The most sights that one command's places are split into, and the triangles that each call more must leave out.
constexpr int kMostSights = 6;
/// The parts of a turn that the sights are made of.
constexpr int kFinest = 12;
constexpr float kTrianglesACallCosts = 4000;
/// Fewer triangles in all go to the driver whole: leaving some out would cost about as much as it saves.
constexpr float kTrianglesWorthASight = 2000;

/// Where the eye is in the space of a mesh at `place`, or with w at 0 the way to it; none where the place squashes the
/// mesh flat.
Vec4 EyeFrom(const Viewpoint& view, const Mat4& place) {
    // The rows of the inverse of the place's axes are the cross products of their pairs, over the determinant.
    const Vec3 x(place[0]), y(place[1]), z(place[2]);
    const Vec3 yz = glm::cross(y, z), zx = glm::cross(z, x), xy = glm::cross(x, y);
    const float determinant = glm::dot(x, yz);
    const Vec3 toEye = view.orthographic ? -view.forward : view.position - Vec3(place[3]);
    const Vec3 local = Vec3(glm::dot(yz, toEye), glm::dot(zx, toEye), glm::dot(xy, toEye)) * (1 / determinant);
    const float length = glm::length(local);
    if (!(length > 0 && length < std::numeric_limits<float>::max())) {
        return {};
    }
    return view.orthographic ? Vec4(local / length, 0) : Vec4(local, 1);
}

/// The way from the middle of a sphere to the eye, and the sine of the half angle of the cone of ways to the eye from
/// all points of the sphere, leeway included. False where the eye may lie within the sphere.
bool SeenFrom(const Vec4& eye, const Vec3& center, float radius, Vec3& way, float& sine) {
    const Vec3 local = eye.w > 0 ? Vec3(eye) - center : Vec3(eye);
    const float distance = glm::length(local);
    if (!(distance > 0)) {
        return false;
    }
    const float nearness = 1 / distance;
    way = local * nearness;
    sine = (eye.w > 0 ? radius * nearness : 0) + kLeeway;
    return sine < 1;
}

/// The sum of unit ways as one of unit length; none where they cancel out, which no way then lies within a quarter turn
/// of.
Vec3 MeanWay(const Vec3& sum) {
    const float length = glm::length(sum);
    return length > 0 ? sum / length : Vec3{};
}

/// The cosine of the half angle of a cone about a way that holds one of the cosine and sine given about another way,
/// whose dot with the first is `along`.
float Holding(float along, float cos, float sin) {
    along = std::clamp(along, -1.0f, 1.0f);
    return along * cos - std::sqrt(1 - along * along) * sin;
}

/// A triangle's front with a dot below this with the axis of a cone of the cosine given faces away from all its ways.
float LeastDot(float cos) { return cos > 0 ? -std::sqrt(1 - cos * cos) - kLeeway : -1; }

Frame::Pass PassOf(const Camera& camera) {
    Frame::Pass pass{.view = camera.View(), .pixels = camera.PixelRect()};
    const Camera::Clear clear = camera.Clearing();
    pass.clearsDepth = clear != Camera::Clear::Nothing;
    if (clear == Camera::Clear::Sky) {
        pass.sky = camera.Sky() ? camera.Sky().Get() : Environment::Sky().Get();
    }
    if (clear == Camera::Clear::Color || clear == Camera::Clear::Sky) {
        pass.background = camera.Background();
    }
    return pass;
}

/// Unsigned numbers in the order of the signed ones.
uint64_t Ordered(int value) { return uint32_t(value) ^ 0x80000000u; }

/// The same for a float that is not NaN; both zeros compare equal, as they do as floats.
uint64_t Ordered(float value) {
    const auto bits = std::bit_cast<uint32_t>(value == 0 ? 0.0f : value);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

} // namespace

void Frame::Record() {
    m_Passes.clear();
    m_Commands.clear();
    m_StreamsUsed = 0;
    m_PlaceListsUsed = 0;
    m_Sights.clear();
    EndSolidRun();
    Gathering::Refresh();

    const auto cameras = Roster<Camera>::All();
    m_CameraOrder.clear();
    for (int i = 0; i < int(cameras.size()); ++i) {
        m_CameraOrder.emplace_back(std::isnan(cameras[i]->Depth()) ? 0 : cameras[i]->Depth(), i);
    }
    std::sort(m_CameraOrder.begin(), m_CameraOrder.end());
    for (const auto& [depth, index] : m_CameraOrder) {
        RecordPass(PassOf(*cameras[index]));
    }
    RecordPass({.view = Viewpoint::Overlay(), .pixels = {0, 0, Screen::Size().x, Screen::Size().y}});
    // Streams left over from a busier frame would hold on to their textures, such as retired atlas pages: they are
    // emptied. The room they made is kept while the frames lately needed it, as a used stream's is, so that a frame
    // that needs one again does not copy it all as it grows anew; a galaxy's trails take megabytes.
    for (size_t i = 0; i < m_Streams.size(); ++i) {
        if (i >= m_StreamsUsed) m_Streams[i].Clear();
        m_Streams[i].FitRoom();
    }
}

void Frame::BeginScene() {
    for (DrawList& stream : m_Streams) {
        stream.ForgetPeaks();
    }
}

size_t Frame::StreamBytes() const {
    size_t bytes = 0;
    for (const DrawList& stream : m_Streams) {
        bytes += stream.RoomBytes();
    }
    return bytes;
}

Frame::Place Frame::PlaceOf(Drawable& drawable, int serial, const Viewpoint& view) const {
    const Material& material = *drawable.SharedMaterial();
    const Gathering::Entry& gathered = Gathering::Entries()[serial];
    const float depth = gathered.isHost ? 0 : glm::dot(gathered.node->Position() - view.position, view.forward);
    const float nearness = std::isnan(depth) ? 0 : -depth;
    if (material.Blending() == Blend::Opaque) {
        return {kSolidLayer, 0, material.Queue(), nearness, serial};
    }
    return {drawable.m_SortingLayer, drawable.m_SortingOrder, material.Queue(), nearness, serial};
}

bool Frame::IsSeen(int drawable, const Camera* camera) const {
    const Gathering::Entry& gathered = Gathering::Entries()[drawable];
    if (gathered.ownSight) {
        return Gathering::Drawables()[drawable]->SeenByOwnRule(camera);
    }
    return camera && camera->SeesLayer(gathered.layer);
}

void Frame::Collect(const Viewpoint& view) {
    const auto drawables = Gathering::Drawables();
    const auto gatheredAll = Gathering::Entries();
    const auto hosts = Gathering::Hosts();
    m_Entries.clear();
    m_Order.clear();
    m_HostedEntries = 0;
    if (++m_Stamp == 0) {
        m_EntryOf.clear();
        m_Stamp = 1;
    }
    m_EntryOf.resize(drawables.size());
    // Each entry's sort key is made as it is entered, while its place is at hand.
    const auto enter = [&](const Entry& entry) {
        const Place& place = entry.place;
        const auto index = uint32_t(m_Entries.size());
        m_Order.push_back({Ordered(place.layer) << 32 | Ordered(place.order),
                           Ordered(place.queue) << 32 | Ordered(place.nearness), uint32_t(Ordered(place.serial)),
                           index});
        m_EntryOf[size_t(entry.serial)] = {m_Stamp, index};
        m_Entries.push_back(entry);
    };
    m_HostSeen.resize(hosts.size());
    // A drawable disabled while the frame draws, which it must not be, is passed over rather than followed.
    for (size_t host = 0; host < hosts.size(); ++host) {
        m_HostSeen[host] = drawables[hosts[host]] && IsSeen(hosts[host], view.camera);
    }
    // Most drawables lie on a layer that the camera does not see, or stand apart from all hosts; those are told by
    // their gathered layer alone.
    const uint32_t layers = view.camera ? view.camera->LayerMask() : 0;
    const auto consider = [&](int i) {
        if (!drawables[i]) {
            return;
        }
        const Gathering::Entry& gathered = gatheredAll[i];
        if (gathered.host == kNoHost || gathered.isHost) {
            if ((gathered.ownSight ? IsSeen(i, view.camera) : (layers >> (gathered.layer & 31) & 1) != 0) &&
                drawables[i]->MayShowIn(view, *gathered.node)) {
                enter({PlaceOf(*drawables[i], i, view), {kBeforeAllGuests}, drawables[i].Get(), i, false});
            }
            return;
        }

        if (!m_HostSeen[gathered.host]) {
            return;
        }
        Drawable& drawable = *drawables[i];
        const int hostIndex = hosts[gathered.host];
        Drawable& host = *drawables[hostIndex];
        const int layer = gathered.layer;
        const bool onHostsLayer = layer == 0 || layer == gatheredAll[hostIndex].layer;
        if (!(onHostsLayer || IsSeen(i, view.camera)) || !drawable.MayShowIn(view, *gathered.node)) {
            return;
        }
        Entry entry{PlaceOf(host, hostIndex, view), PlaceOf(drawable, i, view), &drawable, i, true};
        const Place own{drawable.m_SortingLayer, drawable.m_SortingOrder, entry.place.queue, 0, entry.place.serial};
        if (own.layer != 0 || own.order != 0) {
            entry.place = own;
            entry.place.layer = own.layer != 0 ? own.layer : host.m_SortingLayer;
        }
        enter(entry);
        ++m_HostedEntries;
    };
    // A camera that sees none of the layers that drawables lie on need only ask those that decide for themselves and
    // those below hosts.
    if ((layers & Gathering::Layers()) != 0) {
        // The drawables and their nodes lie all over memory; those some steps ahead are asked for while these are
        // read: the front of the nodes, as a drawable's place and sight are worked out from its node's world matrix,
        // and the front of their parents, which that matrix is checked against. Their addresses lie side by side in
        // the lists, so asking waits on nothing. Asking for more than is read only fills the queue of lines on their
        // way, and the asking waits. The drawables are handed their nodes from the lists, so the handles through which
        // they reach them are not read at all.
        const auto askFor = [&](size_t i) {
            const auto* drawable = reinterpret_cast<const char*>(drawables[i].Get());
            const auto* node = reinterpret_cast<const char*>(gatheredAll[i].node);
            const auto* parent = reinterpret_cast<const char*>(gatheredAll[i].parent);
            for (size_t line = 0; drawable && line < kDrawableFront; line += 64) {
                __builtin_prefetch(drawable + line);
            }
            for (size_t line = 0; line < kNodeFront; line += 64) {
                __builtin_prefetch(node + line);
            }
            for (size_t line = 0; parent && line < kNodeFront; line += 64) {
                __builtin_prefetch(parent + line);
            }
        };
        for (size_t i = 0; i < drawables.size(); ++i) {
            if (i + kCollectAhead < drawables.size()) {
                askFor(i + kCollectAhead);
            }
            consider(int(i));
        }
    } else {
        for (const int i : Gathering::Special()) {
            consider(i);
        }
    }

    if (m_LastOrders.size() < m_Passes.size()) {
        m_LastOrders.resize(m_Passes.size());
    }
    Sort(m_LastOrders[m_Passes.size() - 1]);
}

void Frame::Sort(LastOrder& lastOrder) {
    if (m_Order.size() >= 2 && !FollowLastOrder(lastOrder)) {
        SortByBytes();
    }

    // Only the guests of one host share a place; their own places settle it.
    if (m_HostedEntries != 0) {
        const auto samePlace = [](const SortKey& a, const SortKey& b) {
            return a.layerAndOrder == b.layerAndOrder && a.queueAndNearness == b.queueAndNearness &&
                   a.serial == b.serial;
        };
        for (auto first = m_Order.begin(); first != m_Order.end();) {
            const auto last =
                std::find_if_not(first + 1, m_Order.end(), [&](const SortKey& key) { return samePlace(key, *first); });
            if (last - first > 1) {
                std::sort(first, last, [&](const SortKey& a, const SortKey& b) {
                    return m_Entries[a.entry].amongGuests < m_Entries[b.entry].amongGuests;
                });
            }
            first = last;
        }
    }

    lastOrder.serials.resize(m_Order.size());
    for (size_t i = 0; i < m_Order.size(); ++i) {
        lastOrder.serials[i] = m_Entries[m_Order[i].entry].serial;
    }
    lastOrder.renumberings = Gathering::Renumberings();
}

bool Frame::FollowLastOrder(const LastOrder& lastOrder) {
    // Most of a pass's order holds from one frame to the next: the camera drifts and only some things move. Laid out
    // in last frame's order, the keys that are out of place are taken aside, sorted, and merged back into the rest,
    // which are in order; when too many are out of place, sorting them all by their bytes costs less.
    const size_t count = m_Order.size();
    const size_t mostMoved = count / 4;
    // Closing the gaps that drawables left moves those after them to other serials, which the lists tell for the last
    // time they did so.
    const uint64_t renumberings = Gathering::Renumberings();
    const bool renumbered = lastOrder.renumberings != renumberings;
    if (lastOrder.serials.size() < count / 2 || (renumbered && (lastOrder.renumberings + 1 != renumberings ||
                                                                Gathering::Renumbered(0) == Gathering::kUnknown))) {
        return false;
    }
    m_Sorted.resize(count);
    const std::span<EntryOf> entryOf = m_EntryOf;
    const uint32_t stamp = m_Stamp;
    SortKey* const sorted = m_Sorted.data();
    const SortKey* const keys = m_Order.data();
    size_t laid = 0;
    for (const int lastSerial : lastOrder.serials) {
        const int serial = renumbered ? Gathering::Renumbered(lastSerial) : lastSerial;
        if (serial < 0 || size_t(serial) >= entryOf.size()) {
            continue;
        }
        // Each entry is laid out once: its stamp goes.
        EntryOf& found = entryOf[serial];
        if (found.stamp == stamp) {
            found.stamp = 0;
            sorted[laid++] = keys[found.entry];
        }
    }
    // What the pass did not draw last frame is out of place as likely as not. Those are mostly the drawables enabled
    // last, whose entries come at the end.
    m_Moved.clear();
    if (count - laid > mostMoved) {
        return false;
    }
    for (size_t entry = count; entry-- > 0 && laid + m_Moved.size() < count;) {
        if (entryOf[m_Entries[entry].serial].stamp == stamp) {
            m_Moved.push_back(keys[entry]);
        }
    }

    const auto before = [](const SortKey& a, const SortKey& b) {
        return std::tie(a.layerAndOrder, a.queueAndNearness, a.serial) <
               std::tie(b.layerAndOrder, b.queueAndNearness, b.serial);
    };
    // The keys that stay form a rising run. One that comes before the last that stayed goes aside with it, as either
    // may be the one that moved, and the run goes on from the one before them.
    size_t kept = 0;
    for (size_t i = 0; i < laid; ++i) {
        if (kept == 0 || !before(sorted[i], sorted[kept - 1])) {
            sorted[kept++] = sorted[i];
        } else if (m_Moved.size() + 2 > mostMoved) {
            return false;
        } else {
            m_Moved.push_back(sorted[--kept]);
            m_Moved.push_back(sorted[i]);
        }
    }
    // Few keys go back in among many, so each finds its place by halving and the stretches between them are copied.
    std::sort(m_Moved.begin(), m_Moved.end(), before);
    auto from = m_Sorted.begin();
    const auto keptEnd = m_Sorted.begin() + ptrdiff_t(kept);
    auto to = m_Order.begin();
    for (const SortKey& key : m_Moved) {
        const auto until = std::upper_bound(from, keptEnd, key, before);
        to = std::copy(from, until, to);
        *to++ = key;
        from = until;
    }
    std::copy(from, keptEnd, to);
    return true;
}

void Frame::SortByBytes() {
    // A stable sort by one byte of the key at a time, from the least telling to the most, in time linear in the
    // entries: things that move reorder each frame, and comparing them would cost several times as much. Bytes in
    // which all keys agree, such as the layers of a scene that has only one, are skipped, and the bytes that are not
    // are all counted in one walk over the keys.
    static_assert(std::endian::native == std::endian::little && sizeof(SortKey) == 24);
    constexpr int kBytes = 20;
    // Where each byte of the key lies in a `SortKey`, from the least telling.
    constexpr auto kOffsets = [] {
        std::array<uint8_t, kBytes> offsets{};
        for (int byte = 0; byte < kBytes; ++byte) {
            offsets[byte] = uint8_t(byte < 4    ? offsetof(SortKey, serial) + byte
                                    : byte < 12 ? offsetof(SortKey, queueAndNearness) + byte - 4
                                                : offsetof(SortKey, layerAndOrder) + byte - 12);
        }
        return offsets;
    }();
    const auto byteAt = [](const SortKey& key, size_t offset) {
        return reinterpret_cast<const uint8_t*>(&key)[offset];
    };
    SortKey setInAny{}, setInAll{~0ull, ~0ull, ~0u, 0};
    // The entries come in the order of their drawables, so the serials are most often in order already.
    bool bySerial = true;
    uint32_t lastSerial = 0;
    for (const SortKey& key : m_Order) {
        setInAny = {setInAny.layerAndOrder | key.layerAndOrder, setInAny.queueAndNearness | key.queueAndNearness,
                    setInAny.serial | key.serial, 0};
        setInAll = {setInAll.layerAndOrder & key.layerAndOrder, setInAll.queueAndNearness & key.queueAndNearness,
                    setInAll.serial & key.serial, 0};
        bySerial = bySerial && key.serial >= lastSerial;
        lastSerial = key.serial;
    }
    std::array<uint8_t, kBytes> varying;
    int varyingCount = 0;
    for (int byte = bySerial ? 4 : 0; byte < kBytes; ++byte) {
        if (byteAt(setInAny, kOffsets[byte]) != byteAt(setInAll, kOffsets[byte])) {
            varying[varyingCount++] = kOffsets[byte];
        }
    }
    m_ByteCounts.resize(varyingCount);
    for (auto& counts : m_ByteCounts) {
        counts.fill(0);
    }
    for (const SortKey& key : m_Order) {
        for (int i = 0; i < varyingCount; ++i) {
            ++m_ByteCounts[i][byteAt(key, varying[i])];
        }
    }
    m_Sorted.resize(m_Order.size());
    for (int i = 0; i < varyingCount; ++i) {
        std::array<uint32_t, 256>& starts = m_ByteCounts[i];
        uint32_t start = 0;
        for (uint32_t& count : starts) {
            start += std::exchange(count, start);
        }
        const size_t offset = varying[i];
        for (const SortKey& key : m_Order) {
            m_Sorted[starts[byteAt(key, offset)]++] = key;
        }
        m_Order.swap(m_Sorted);
    }
}

void Frame::RecordPass(Pass pass) {
    if (!(pass.pixels.width >= 1 && pass.pixels.height >= 1)) {
        return;
    }
    pass.firstCommand = m_Commands.size();
    m_Passes.push_back(pass);
    m_OpenStream = nullptr;
    EndSolidRun();
    m_SunsOnly = std::none_of(Roster<Light>::All().begin(), Roster<Light>::All().end(),
                              [](const Ptr<Light>& light) { return light->Range() > 0; });
    m_SunLitLayers = 0;
    // Asked with the view that the drawables are drawn in, which a mesh that may show tells by its place.
    Collect(m_Passes.back().view);
    // The sorted order visits the drawables all over memory; asking for those a few steps ahead hides the wait:
    // the drawables' first lines, where their own fields lie, their nodes' front and world matrix and, once the
    // drawable has come, the lifeline through which it reaches its node. Their entries lie all over too, so those are
    // asked for further ahead still.
    const auto gathered = Gathering::Entries();
    for (size_t i = 0; i < m_Order.size(); ++i) {
        if (i + 2 * kAhead < m_Order.size()) {
            __builtin_prefetch(&m_Entries[m_Order[i + 2 * kAhead].entry]);
        }
        if (i + kAhead < m_Order.size()) {
            const Entry& ahead = m_Entries[m_Order[i + kAhead].entry];
            const auto* drawable = reinterpret_cast<const char*>(ahead.drawable);
            for (size_t line = 0; line < kDrawableFront; line += 64) {
                __builtin_prefetch(drawable + line);
            }
            const auto* node = reinterpret_cast<const char*>(gathered[size_t(ahead.serial)].node);
            for (size_t line = 0; line < kNodeFront; line += 64) {
                __builtin_prefetch(node + line);
            }
        }
        if (i + kAhead / 2 < m_Order.size()) {
            __builtin_prefetch(m_Entries[m_Order[i + kAhead / 2].entry].drawable->GetNode().Identity());
        }
        const Entry& entry = m_Entries[m_Order[i].entry];
        m_Drawing = &entry;
        Guard("Draw", [&] { entry.drawable->Draw(*this); });
    }
    m_Passes.back().commandCount = m_Commands.size() - m_Passes.back().firstCommand;
    FindSights(m_Passes.back().view, m_Passes.back().firstCommand);
}

void Frame::FindSights(const Viewpoint& view, size_t firstCommand) {
    // The driver culls a triangle seen from behind; through a mirrored camera it would cull the others.
    if (!(glm::dot(glm::cross(view.right, view.up), view.forward) > 0)) {
        return;
    }
    for (size_t i = firstCommand; i < m_Commands.size(); ++i) {
        Command& command = m_Commands[i];
        if (command.mesh && !command.material->GetShader()->twoSided) {
            FindSights(view, command);
        }
    }
}

void Frame::FindSights(const Viewpoint& view, Command& command) {
    const Bounds& bounds = command.mesh->LocalBounds();
    const Vec3 center = bounds.Center();
    const float radius = glm::length(bounds.Extents());
    std::span<Mat4> places = command.places ? std::span<Mat4>(*command.places) : std::span(&command.localToWorld, 1);
    const float triangles = float(command.mesh->Indices().size() / 3);
    if (triangles * float(places.size()) < kTrianglesWorthASight) {
        return;
    }
    // Each place's way to the eye; a place seen from within its sphere goes to a sight of its own, drawn whole.
    m_Seen.resize(places.size());
    Vec3 sum{};
    for (size_t i = 0; i < places.size(); ++i) {
        Seen& seen = m_Seen[i];
        seen = {};
        seen.eye = EyeFrom(view, places[i]);
        if (SeenFrom(seen.eye, center, radius, seen.way, seen.sin)) {
            seen.cos = std::sqrt(1 - seen.sin * seen.sin);
            seen.sector = 0;
            sum += seen.way;
        } else {
            seen.sector = kMostSights;
        }
    }
    const Vec3 axis = MeanWay(sum);

    // Split by their turn about the way that they share, into as many sights as leave out the most triangles in all,
    // each call more counting as a few thousand triangles. The triangles left out are guessed at as if they faced
    // every way alike: the share beyond a quarter turn and the cone's half angle from its axis.
    const auto keptOf = [&](uint32_t count, float cos) { return float(count) * triangles * (1 - LeastDot(cos)) / 2; };
    // The cosines of the narrowest cones about the ways given that hold the cones of the places of each of so many
    // parts of a turn.
    const auto conesOf = [&](int sectors, std::span<const Vec3> ways, std::span<float> cones) {
        std::fill(cones.begin(), cones.end(), 1.0f);
        for (const Seen& seen : m_Seen) {
            if (seen.sector < kMostSights) {
                const int sector = std::min(int(seen.turn * float(sectors)), sectors - 1);
                cones[size_t(sector)] = std::min(cones[size_t(sector)],
                                                 Holding(glm::dot(seen.way, ways[size_t(sector)]), seen.cos, seen.sin));
            }
        }
    };
    int sectors = 1;
    // No split can leave out more than half of the triangles.
    float whole = 1;
    conesOf(1, std::span(&axis, 1), std::span(&whole, 1));
    if (places.size() > 1 && axis != Vec3{} &&
        keptOf(uint32_t(places.size()), whole) - float(places.size()) * triangles / 2 > kTrianglesACallCosts) {
        // A turn's share is told by where the way meets the sides of a square about the shared way, which keeps the
        // order of the angles without working them out. The cones of twelfths of a turn are worked out, and those of
        // halves, thirds, quarters and sixths held to be the narrowest about their mean ways that hold the twelfths'.
        const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
        const Vec3 other = glm::cross(axis, side);
        std::array<Vec3, kFinest> sums{};
        std::array<uint32_t, kFinest> counts{};
        for (Seen& seen : m_Seen) {
            const float x = glm::dot(seen.way, side), y = glm::dot(seen.way, other);
            const float along = std::abs(x) + std::abs(y) > 0 ? y / (std::abs(x) + std::abs(y)) : 0;
            const float turn = (x >= 0 ? 1 + along : 3 - along) / 4;
            seen.turn = turn >= 1 ? turn - 1 : turn;
            if (seen.sector < kMostSights) {
                const int finest = std::min(int(seen.turn * kFinest), kFinest - 1);
                sums[finest] += seen.way;
                ++counts[finest];
            }
        }
        for (int finest = 0; finest < kFinest; ++finest) {
            sums[finest] = MeanWay(sums[finest]);
        }
        std::array<float, kFinest> cones{};
        conesOf(kFinest, sums, cones);
        float best = std::numeric_limits<float>::max();
        for (const int split : {1, 2, 3, 4, 6}) {
            float kept = 0;
            const int width = kFinest / split;
            for (int part = 0; part < split; ++part) {
                Vec3 sum{};
                uint32_t count = 0;
                for (int finest = part * width; finest < (part + 1) * width; ++finest) {
                    sum += sums[finest] * float(counts[finest]);
                    count += counts[finest];
                }
                if (count == 0) {
                    continue;
                }
                const Vec3 way = MeanWay(sum);
                float cos = 1;
                for (int finest = part * width; finest < (part + 1) * width; ++finest) {
                    if (counts[finest] > 0) {
                        const float within = cones[finest];
                        cos = within > 0 ? std::min(cos, Holding(glm::dot(way, sums[finest]), within,
                                                                 std::sqrt(1 - within * within)))
                                         : -1;
                    }
                }
                kept += keptOf(count, cos) + kTrianglesACallCosts;
            }
            if (kept < best) {
                best = kept;
                sectors = split;
            }
        }
    }

    // The places go in the order of their sights, each sight's in the order they came; those seen from within their
    // sphere go last.
    const auto sectorOf = [&](const Seen& seen) {
        return seen.sector == kMostSights ? kMostSights : std::min(int(seen.turn * float(sectors)), sectors - 1);
    };
    std::array<uint32_t, kMostSights + 1> counts{};
    std::array<Vec3, kMostSights> ways{};
    for (const Seen& seen : m_Seen) {
        const int sector = sectorOf(seen);
        ++counts[sector];
        if (sector < kMostSights) {
            ways[sector] += seen.way;
        }
    }
    std::array<float, kMostSights> cones{whole};
    if (sectors == 1) {
        ways[0] = axis;
    } else {
        for (int sector = 0; sector < sectors; ++sector) {
            ways[sector] = MeanWay(ways[sector]);
        }
        conesOf(sectors, ways, cones);
    }
    std::array<uint32_t, kMostSights + 1> starts{};
    for (int sector = 1; sector <= kMostSights; ++sector) {
        starts[sector] = starts[sector - 1] + counts[sector - 1];
    }
    command.firstSight = uint32_t(m_Sights.size());
    for (int sector = 0; sector <= kMostSights; ++sector) {
        if (counts[sector] == 0) {
            continue;
        }
        Sight sight{.firstPlace = starts[sector], .placeCount = counts[sector]};
        if (sector < kMostSights) {
            sight.axis = ways[sector];
            sight.leastDot = LeastDot(cones[sector]);
        }
        // A place on its own is told from each triangle's plane, even from within its sphere.
        if (counts[sector] == 1) {
            const Seen& alone =
                *std::find_if(m_Seen.begin(), m_Seen.end(), [&](const Seen& seen) { return sectorOf(seen) == sector; });
            const float reach = alone.eye.w > 0 ? glm::length(Vec3(alone.eye) - center) + radius : 1;
            sight.eye = alone.eye;
            sight.behind = alone.eye == Vec4{} ? 0 : kBehind * reach;
        }
        m_Sights.push_back(sight);
    }
    command.sightCount = uint32_t(m_Sights.size()) - command.firstSight;
    if (command.sightCount > 1) {
        m_PlacesInTurn.resize(places.size());
        for (size_t i = 0; i < places.size(); ++i) {
            m_PlacesInTurn[starts[sectorOf(m_Seen[i])]++] = places[i];
        }
        std::copy(m_PlacesInTurn.begin(), m_PlacesInTurn.end(), places.begin());
    }
}

DrawList& Frame::Stream(Occlusion occlusion) {
    if (!m_OpenStream || m_Commands.back().occlusion != occlusion) {
        m_OpenStream = m_StreamsUsed < m_Streams.size() ? &m_Streams[m_StreamsUsed] : &m_Streams.emplace_back();
        ++m_StreamsUsed;
        m_OpenStream->Clear();
        EndSolidRun();
        m_Commands.push_back({.list = m_OpenStream, .occlusion = occlusion});
    }
    return *m_OpenStream;
}

void Frame::Draw(DrawList& list, const Mat4& localToWorld, Occlusion occlusion) {
    if (!list.IsEmpty()) {
        m_OpenStream = nullptr;
        EndSolidRun();
        m_Commands.push_back({.list = &list, .localToWorld = localToWorld, .occlusion = occlusion});
    }
}

void Frame::Draw(Mesh& mesh, const Material& material, const Mat4& localToWorld) {
    if (mesh.Indices().empty() || mesh.IsLost()) {
        return;
    }
    const Node& node = *Gathering::Entries()[size_t(m_Drawing->serial)].node;
    m_OpenStream = nullptr;
    m_Passes.back().hasMeshes = true;
    const Lighting lighting = m_Drawing->hosted ? Lighting::Studio(View()) : LightingAt(node);
    const bool mirrored = glm::determinant(glm::mat3(localToWorld)) < 0;
    if (JoinsLikeMesh(mesh, material, localToWorld, lighting, mirrored)) {
        return;
    }
    m_Commands.push_back({.mesh = &mesh,
                          .material = &material,
                          .localToWorld = localToWorld,
                          .occlusion = material.Occluded(),
                          .lighting = lighting,
                          .mirrored = mirrored});
}

Lighting Frame::LightingAt(const Node& node) {
    if (!m_SunsOnly) {
        return Lighting::At(node, View());
    }
    const int layer = node.Layer() & 31;
    if ((m_SunLitLayers >> layer & 1) == 0) {
        m_SunLighting[size_t(layer)] = Lighting::At(node, View());
        m_SunLitLayers |= 1u << layer;
    }
    return m_SunLighting[size_t(layer)];
}

bool Frame::JoinsLikeMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld,
                          const Lighting& lighting, bool mirrored) {
    const Shader& shader = *material.GetShader();
    if (material.Blending() != Blend::Opaque || material.Occluded() != Occlusion::ByMeshes || shader.bake ||
        shader.extra) {
        EndSolidRun();
        return false;
    }
    // Mirrored copies wind their triangles the other way round, so they go apart.
    const auto sameLight = [&](const Lighting& other) {
#if defined(__SSE2__)
        // Its twenty numbers compared as numbers four at a time, as one by one.
        static_assert(sizeof(Lighting) == 20 * sizeof(float) && offsetof(Lighting, color) == 8 * sizeof(float) &&
                      offsetof(Lighting, ambient) == 16 * sizeof(float) && sizeof(Color) == 4 * sizeof(float));
        const auto* mine = reinterpret_cast<const float*>(&lighting);
        const auto* theirs = reinterpret_cast<const float*>(&other);
        __m128 equal = _mm_cmpeq_ps(_mm_loadu_ps(mine), _mm_loadu_ps(theirs));
        for (int four = 4; four < 20; four += 4) {
            equal = _mm_and_ps(equal, _mm_cmpeq_ps(_mm_loadu_ps(mine + four), _mm_loadu_ps(theirs + four)));
        }
        return _mm_movemask_ps(equal) == 0xF;
#else
        return other.place == lighting.place && other.color == lighting.color && other.ambient == lighting.ambient;
#endif
    };
    const auto first = std::lower_bound(m_SolidRun.begin(), m_SolidRun.end(), std::pair(&mesh, size_t(0)));
    for (auto found = first; found != m_SolidRun.end() && found->first == &mesh; ++found) {
        Command& command = m_Commands[found->second];
        if (command.material != &material || command.mirrored != mirrored || !sameLight(command.lighting)) {
            continue;
        }
        // A copy at the very place of the one before it, as ships flying in one another's wake from the same start
        // are, draws the same pixels again.
        if ((command.places ? command.places->back() : command.localToWorld) == localToWorld) {
            return true;
        }
        if (!command.places) {
            std::vector<Mat4>& places =
                m_PlaceListsUsed < m_PlaceLists.size() ? m_PlaceLists[m_PlaceListsUsed] : m_PlaceLists.emplace_back();
            ++m_PlaceListsUsed;
            places.assign(1, command.localToWorld);
            command.places = &places;
        }
        command.places->push_back(localToWorld);
        return true;
    }
    m_SolidRun.insert(std::upper_bound(m_SolidRun.begin(), m_SolidRun.end(), std::pair(&mesh, m_Commands.size())),
                      {&mesh, m_Commands.size()});
    return false;
}

void Frame::Cover() {
    const Pass pass{.view = View(), .pixels = m_Passes.back().pixels};
    if (pass.pixels != Rect::FromCorners({}, Screen::Size())) {
        return;
    }
    m_Passes.assign(1, pass);
    m_Commands.clear();
    m_OpenStream = nullptr;
    EndSolidRun();
}

std::span<const Frame::Command> Frame::Commands(const Pass& pass) const {
    return std::span(m_Commands).subspan(pass.firstCommand, pass.commandCount);
}

int Frame::DrawCalls() const {
    int calls = 0;
    for (const Command& command : m_Commands) {
        calls += command.list ? int(command.list->Batches().size()) : std::max(1, int(command.sightCount));
    }
    return calls;
}

} // namespace zen
