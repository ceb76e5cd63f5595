/*
 * Turns the words with which a script names something on the screen into scene nodes, and those
 * into points where a finger can touch them. A target is either a fixed point or a chain of
 * segments: Find starts at the top of the scene and lets Narrow apply one segment after another,
 * then Touchable and Middle derive a point from the nodes left. Interface nodes are hit-tested,
 * world objects projected through a camera. A target that cannot be understood throws, while an
 * object out of reach comes back as a Spot with its problem.
 */
#include "journeys/runner/Target.h"

#include "base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Roster.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/text/Markup.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

#include "ui/camera/GlobalCanvas.h"
#include "ui/camera/NewGlobalCanvas.h"

#include <re2/re2.h>

namespace zen::journey {
namespace {

// Scripts give coordinates in this size, and listings print them in it, whatever the real screen:
// at 2560x1440 one script unit is two pixels.
constexpr Vec2 kScriptScreen{1280, 720};
constexpr std::string_view kClone = "(Clone)";

/// Where a finger tries to touch a rectangle, as fractions of it.
constexpr Vec2 kTouchPlaces[] = {{0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}};

// Parents come before their children, in child order, which is what gives an index in a path its
// meaning. The root itself is not visited, and an inactive child hides everything below it.
template <class Visit>
void ForEachActiveBelow(const Node& node, Visit&& visit) {
    for (const Ptr<Node>& child : node.Children()) {
        if (!child->IsActive()) continue;
        visit(*child);
        ForEachActiveBelow(*child, visit);
    }
}

// Markup is stripped from a label, so scripts compare with the characters a player reads. An
// enabled label wins over a world text; with neither the result is empty.
std::string ShownText(const Node& node) {
    if (const Ref<Label> label = node.GetComponent<Label>(); label && label->Enabled()) {
        return ToUtf8(ParseMarkup(label->Text()).characters);
    }
    // A name in the world, such as a planet's, tells its object apart too.
    const Ref<WorldText> text = node.GetComponent<WorldText>();
    return text && text->Enabled() ? text->Text() : "";
}

bool IsInterface(const Node& node) { return bool(node.GetComponentInParent<Canvas>()); }

// A world object passes wherever it is, even off the screen; that is left to the touch functions.
// An interface node that fails its own check still passes through an active descendant, as a mere
// container does.
bool IsVisible(Node& node) {
    if (!IsInterface(node) || HitTest::IsVisible(node)) return true;
    return node.Children().Any([](const Ptr<Node>& child) { return child->IsActive() && IsVisible(*child); });
}

/// Whether the node or an active one below it shows the text: exactly, or else as a part of its own.
bool Shows(const Node& node, const std::string& text, bool exactly = false) {
    // Only the shown side is lowered here, so callers must pass text in lower case already, as the
    // segments hold it.
    const std::string shown = ToLower(ShownText(node));
    if (exactly ? shown == text : Contains(shown, text)) return true;
    return node.Children().Any(
        [&](const Ptr<Node>& child) { return child->IsActive() && Shows(*child, text, exactly); });
}

// Suffixes come off one at a time and only until the name fits, so "Ship(Clone)(Clone)" answers to
// "Ship" and to "Ship(Clone)" alike.
bool HasName(const Node& node, std::string_view name) {
    std::string_view own = node.Name();
    while (own != name && own.ends_with(kClone)) own.remove_suffix(kClone.size());
    return own == name || name == "*";
}

bool OnScreen(Vec2 point) { return Rect::FromCorners({}, Screen::Size()).Contains(point); }

/// The camera that draws a world object: the main one, unless the object's layer is another's, then the frontmost of
/// those.
Ref<Camera> CameraOf(const Node& node) {
    const Ref<Camera> main = Camera::Main();
    if (main && main->SeesLayer(node.Layer())) return main;
    Ref<Camera> front;
    for (const Ptr<Camera>& camera : Roster<Camera>::All()) {
        if (camera->SeesLayer(node.Layer()) && (!front || camera->Depth() > front->Depth())) front = camera;
    }
    // When no camera sees the layer, the main one stands in; the result is null if there is none
    // either.
    return front ? front : main;
}

Spot WorldSpot(const Node& node) {
    const Ref<Camera> camera = CameraOf(node);
    // Without a camera the point stays zero, so the depth test below reports it as off the screen.
    const Vec3 point = camera ? camera->WorldToScreenPoint(node.Position()) : Vec3();
    if (point.z <= 0 || !OnScreen(Vec2(point))) return {{}, "is off the screen"};
    return {Vec2(point)};
}

/// Whether a touch that lands on `hit` counts as one on `node`: a button's label is as good as the button.
bool Reaches(const Node& hit, const Node& node) {
    // Works in both directions: the touch may land on a part inside the node, or the node may be a
    // part, such as a label, of the control that was hit.
    const Ref<Control> control = hit.GetComponentInParent<Control>();
    return hit.IsWithin(node) || node.IsWithin(control ? *control->GetNode() : hit);
}

/// Where the box appears on the screen, or none when a corner of it is behind the camera.
std::optional<Rect> ScreenRect(const Camera& camera, const Bounds& box) {
    std::optional<Rect> rect;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose min or max for x, y and z: corner 5 is binary 101
        // and takes max x, min y, max z.
        const Vec3 world{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec3 point = camera.WorldToScreenPoint(world);
        if (point.z <= 0) return std::nullopt;
        rect = rect ? Rect::FromCorners(glm::min(rect->Min(), Vec2(point)), glm::max(rect->Max(), Vec2(point)))
                    : Rect::FromCorners(Vec2(point), Vec2(point));
    }
    return rect;
}

/// A place on one of the object's colliders that nothing on the interface covers and where a ray from the camera
/// meets that object first: what a player taps when a label or a floating button sits over the object's middle.
std::optional<Vec2> UncoveredColliderPlace(Node& node) {
    const Ref<Camera> camera = CameraOf(node);
    if (!camera) return std::nullopt;
    for (const Ref<Collider>& collider : node.GetComponentsInChildren<Collider>()) {
        if (!collider->Enabled()) continue;
        const std::optional<Rect> rect = ScreenRect(*camera, collider->WorldBounds());
        if (!rect) continue;
        // The places are fractions of the projected box, which can be larger than the collider
        // looks, so each one is confirmed by a ray.
        for (const Vec2& place : kTouchPlaces) {
            const Vec2 point = rect->Min() + rect->Size() * place;
            // Anything of the interface at this place rules it out, even the object's own label;
            // Follows deals with that case later.
            if (!OnScreen(point) || HitTest::Top(point)) continue;
            const std::optional<RayHit> hit = Collider::RayCast(camera->ScreenPointToRay(point));
            if (hit && hit->node && hit->node->IsWithin(node)) return point;
        }
    }
    return std::nullopt;
}

/// Whether an interface object is part of a world object, kept over it on the screen: its label or its map menu. A
/// touch there is one on the object, as the player sees it.
bool Follows(const Node& cover, Node& node) {
    // Two links are tried: a delegate on the cover or above it that points into the node, then a
    // delegate below the node whose view contains the cover. The cast only lets the walk use Ref;
    // nothing is changed.
    for (Ref<Node> at = const_cast<Node*>(&cover); at; at = at->Parent()) {
        const Ref<NewUIDelegate> anchor = at->GetComponent<NewUIDelegate>();
        if (anchor && anchor->targetTrans && anchor->targetTrans->IsWithin(node)) return true;
    }
    return node.GetComponentsInChildren<GlobalCanvasDelegate>(Search::All)
        .Any([&](const Ref<GlobalCanvasDelegate>& label) {
            const Ref<Node> view = label->view();
            return view && cover.IsWithin(*view);
        });
}

// For a world object the order matters: its uncovered middle, then a free place on a collider,
// then the middle again if the cover belongs to the object, and only then the problem. Colliders
// are also tried when the middle is off the screen, since a large object may still reach into it.
Spot TouchSpot(Node& node) {
    if (!IsInterface(node)) {
        const Spot spot = WorldSpot(node);
        const Ref<Node> cover = spot.problem.empty() ? HitTest::Top(spot.point) : nullptr;
        if (spot.problem.empty() && (!cover || cover->IsWithin(node))) return spot;
        if (const std::optional<Vec2> place = UncoveredColliderPlace(node)) return {*place};
        if (cover && Follows(*cover, node)) return spot;
        return cover ? Spot{{}, "is covered by " + cover->Path()} : spot;
    }
    const std::optional<Rect> rect = HitTest::VisibleRect(node);
    if (!rect) return {{}, "has no area"};
    for (const Vec2& place : kTouchPlaces) {
        const Vec2 point = rect->Min() + rect->Size() * place;
        const Ref<Node> hit = HitTest::Top(point);
        if (!hit || !Reaches(*hit, node)) continue;
        const Ref<Control> control = hit->GetComponentInParent<Control>();
        // The first place that reaches the node decides, so a control that cannot interact is
        // reported at once instead of trying the other places.
        return {point, control && control->Enabled() && !control->CanInteract() ? "is disabled" : ""};
    }
    const Ref<Node> cover = HitTest::Top(rect->Center());
    return {{}, cover ? "is covered by " + cover->Path() : "takes no touches"};
}

// Prints the rectangle in script units with y counted down from the top, hence the use of its
// upper edge: on a 1280x720 screen, y 600 with height 40 is printed as 720 - 640 = 80. Line breaks
// in the text are escaped to keep one line per node.
std::string DescribeNode(const Node& node, const std::string& text, const Rect& rect) {
    const Vec2 scale = kScriptScreen / Screen::Size();
    const Ref<Control> control = node.GetComponent<Control>();
    return fmt::format("  {}{}{}  ({:.0f},{:.0f} {:.0f}x{:.0f})\n", Replace(node.Path(), kClone, ""),
                       text.empty() ? "" : " \"" + Replace(text, "\n", "\\n") + '"',
                       !control                 ? ""
                       : control->CanInteract() ? " [control]"
                                                : " [disabled]",
                       rect.x * scale.x, kScriptScreen.y - rect.Max().y * scale.y, rect.width * scale.x,
                       rect.height * scale.y);
}

} // namespace

// A quoted word becomes a label segment, a pair of numbers a point, and the rest a path. The
// offset is tried before the path, so "40,20" is never taken for a name.
Target::Target(const List<Word>& words) {
    if (words.Empty()) Fail("A target is missing");
    m_Name = Join(words.Map([](const Word& word) { return word.quoted ? '"' + word.text + '"' : word.text; }), " ");
    for (const Word& word : words) {
        if (word.quoted) {
            m_Segments.Add({.name = "*", .shows = ToLower(word.text), .isLabel = true});
        } else if (const std::optional<Vec2> offset = ParseOffset(word.text)) {
            // Script points count from the top left, screen pixels from the bottom left.
            // ParseOffset has already turned y around, so on a 1280x720 screen "40,20" becomes
            // (40, 700).
            m_Point = Vec2(0, Screen::Height()) + *offset;
        } else {
            AddPath(word.text);
        }
    }
}

void Target::AddPath(std::string_view path) {
    // A segment is a name, then optionally a text in braces and an index in brackets:
    // "Panel/Row{Nova}[2]" gives Panel, then Row showing "nova" with index 2. The name needs at
    // least one character, so each match moves forward and the loop ends.
    static const RE2 segment(R"(([^/{\[]+)(?:\{([^}]*)\})?(?:\[(\d+)\])?(?:/|$))");
    re2::StringPiece rest(path.data(), path.size());
    std::string name, shows, index;
    while (RE2::Consume(&rest, segment, &name, &shows, &index)) m_Segments.Add({name, ToLower(shows), ParseInt(index)});
    // Whatever the pattern could not consume is an error: "Row[x]" stops at once, as its index is
    // no number.
    if (!rest.empty()) Fail("\"{}\" is no path", path);
}

// Applies one segment to all nodes found so far and returns the matches below them. Without an
// index, nodes that show exactly the wanted text displace those that merely contain it: with
// "Attack" and "Attack all" present, "attack" keeps the first alone.
List<Ref<Node>> Target::Narrow(const List<Ref<Node>>& scope, const Segment& segment) {
    List<Ref<Node>> found;
    const auto consider = [&](Node& node) {
        const bool matches = segment.isLabel
                                 ? Contains(ToLower(ShownText(node)), segment.shows) && HitTest::IsVisible(node)
                                 : HasName(node, segment.name) && (segment.shows.empty() || Shows(node, segment.shows));
        // One node of the scope may lie below another, and their common descendants would
        // otherwise be listed twice and shift the index.
        if (matches && !found.Contains(&node)) found.Add(&node);
    };
    for (const Ref<Node>& root : scope) {
        // A quoted text may sit on the very object that the segment before it found, so that
        // object is looked at too. The top of the scene is only the starting point and is left
        // out.
        if (segment.isLabel && root.Get() != &Scene::Top()) consider(*root);
        ForEachActiveBelow(*root, consider);
    }
    // The index counts from zero over the matches of all roots together, before exact ones are
    // preferred.
    if (segment.index) return found.Slice(*segment.index, 1);
    const auto isExact = [&](const Ref<Node>& node) {
        return segment.isLabel ? ToLower(ShownText(*node)) == segment.shows : Shows(*node, segment.shows, true);
    };
    return !segment.shows.empty() && found.Any(isExact) ? found.Where(isExact) : found;
}

List<Ref<Node>> Target::Find() const {
    if (m_Point) Fail("A point is no object");
    List<Ref<Node>> found{const_cast<Node*>(&Scene::Top())};
    for (const Segment& segment : m_Segments) found = Narrow(found, segment);
    // Visibility is tested last, so the index of a named segment also counts active matches that
    // are not visible.
    return found.Where([](const Ref<Node>& node) { return IsVisible(*node); });
}

// Tries the matches in scene order and takes the first without a problem. If all fail, the problem
// of the last one is returned, with its path in front.
Spot Target::Touchable() const {
    if (m_Point) return {*m_Point};
    Spot spot{{}, m_Name + " is not on the screen"};
    for (const Ref<Node>& node : Find()) {
        spot = TouchSpot(*node);
        if (spot.problem.empty()) break;
        spot.problem = node->Path() + " " + spot.problem;
    }
    return spot;
}

Spot Target::Middle() const {
    if (m_Point) return {*m_Point};
    for (const Ref<Node>& node : Find()) {
        if (const std::optional<Rect> rect = HitTest::VisibleRect(*node)) return {rect->Center()};
        // An interface node without a visible rectangle is passed over, since projecting it
        // through a camera would give a meaningless point.
        if (const Spot spot = WorldSpot(*node); !IsInterface(*node) && spot.problem.empty()) return spot;
    }
    return {{}, m_Name + " is not on the screen"};
}

// Script y grows downwards and screen y upwards, so y changes its sign: at 2560x1440 "40,-20"
// becomes (80, 40). Anything but two numbers gives none, which lets the constructor read the word
// as a path.
std::optional<Vec2> ParseOffset(std::string_view text) {
    const List<std::optional<float>> parts =
        Split(text, ',').Map([](const std::string& part) { return ParseFloat(part); });
    if (parts.Count() != 2 || !parts[0] || !parts[1]) return std::nullopt;
    return Vec2(*parts[0], -*parts[1]) * Screen::Size() / kScriptScreen;
}

std::string DescribeScreen(const Node& root) {
    std::string lines;
    const List<Ref<Node>> touchable = HitTest::Targets();
    ForEachActiveBelow(root, [&](Node& node) {
        const std::string text = ShownText(node);
        if (text.empty() && !touchable.Contains(&node)) return;
        if (const std::optional<Rect> rect = HitTest::VisibleRect(node)) lines += DescribeNode(node, text, *rect);
    });
    return lines;
}

void CheckForRawKeys() {
    // "group@key" that is no mail address, or a table's "table.column.id".
    static const RE2 key(R"((?:^|[^\w.@])([A-Za-z]\w*@\w+|[a-z]\w*\.[a-z]\w*\.\d+)(?:$|[^\w.@]|\.(?:\s|$)))");
    for (const Ref<Label>& label : Scene::FindComponents<Label>()) {
        Node& node = *label->GetNode();
        std::string found;
        // What a player typed into an input field may look like a key without being one, so labels
        // inside such a field are exempt.
        if (RE2::PartialMatch(ShownText(node), key, &found) && HitTest::IsVisible(node) &&
            !node.GetComponentInParent<InputField>()) {
            Fail("{} shows the raw text key {}", node.Path(), found);
        }
    }
}

} // namespace zen::journey
