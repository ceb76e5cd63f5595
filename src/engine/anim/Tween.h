#pragma once

#include "engine/anim/Ease.h"
#include "engine/scene/Component.h"

namespace zen {

namespace detail {
struct TweenState;
}

/// A change over time, and a handle to it:
///
///     Tween::Fade(m_Group, 0, 0.3f).SetDelay(1).OnComplete({this, &Toast::Close});
///
/// It plays by itself, in game time, from the next animation phase on; dropping the handle does not stop it. It reads
/// its starting value when its delay is over, goes on while its target is inactive, and ends silently when the target
/// is destroyed. The default ease is OutQuad. Every method does nothing on an empty or ended tween.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int kForever = -1;

    Tween() = default;

    /// `step` gets the eased progress, from 0 to 1. Closures may capture `this` if `target` is `this`.
    static Tween Progress(const Ref<Entity>& target, float seconds, const Delegate<void(float)>& step);

    /// Any value that can be blended: `Tween::To(this, 0.0f, 5.0f, 1, [this](float x) { ... })`.
    template <class T, class Set>
    static Tween To(const Ref<Entity>& target, T from, std::type_identity_t<T> to, float seconds, Set set) {
        return Progress(target, seconds, [=](float t) { set(Blend(from, to, t)); });
    }

    /// From wherever a getter says: `Tween::Property(camera, &Camera::FieldOfView, &Camera::SetFieldOfView, 30, 1)`.
    template <class C, class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get, C&>>>
    static Tween Property(const Ref<C>& target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
        return Progress(target, seconds, [=, from = std::optional<T>()](float t) mutable {
            if (!from) from = std::invoke(get, *target);
            std::invoke(set, *target, Blend(*from, to, t));
        });
    }

    /// For anything with Alpha and SetAlpha.
    template <class C>
    static Tween Fade(const Ref<C>& target, float alpha, float seconds) {
        return Property(target, &C::Alpha, &C::SetAlpha, alpha, seconds);
    }
    /// For anything with GetColor and SetColor.
    template <class C>
    static Tween Recolor(const Ref<C>& target, const Color& color, float seconds) {
        return Property(target, &C::GetColor, &C::SetColor, color, seconds);
    }

    static Tween Move(const Ref<Node>& node, const Vec3& position, float seconds);
    static Tween MoveLocal(const Ref<Node>& node, const Vec3& position, float seconds);
    static Tween MoveAnchored(const Ref<Node>& node, Vec2 position, float seconds);
    static Tween Resize(const Ref<Node>& node, Vec2 sizeDelta, float seconds);
    static Tween Scale(const Ref<Node>& node, const Vec3& scale, float seconds);
    static Tween Scale(const Ref<Node>& node, float scale, float seconds) { return Scale(node, Vec3(scale), seconds); }
    /// Both turn the short way.
    static Tween Rotate(const Ref<Node>& node, const Quat& rotation, float seconds);
    static Tween RotateLocal(const Ref<Node>& node, const Quat& rotation, float seconds);

    struct PathOptions {
        bool curved = true; ///< Catmull-Rom; else straight lines.
        bool faceAhead = false;
        bool local = false;
    };
    /// From where the node is, through the points, at an even speed apart from the ease.
    static Tween Path(const Ref<Node>& node, const List<Vec3>& points, float seconds, PathOptions options);

    struct Typing {
        std::string scramble{}; ///< Random ones of these characters stand in for what is not typed yet.
        bool markup = true;     ///< Tags are never cut.
    };
    static std::string PartlyTyped(std::string_view text, float progress, const Typing& typing);
    /// Types a text into anything with SetText, at an even pace.
    template <class C>
    static Tween TypeText(const Ref<C>& target, const std::string& text, float seconds) {
        const auto step = [=](float t) { target->SetText(PartlyTyped(text, t, {})); };
        return Progress(target, seconds, step).SetEase(Ease::Linear);
    }

    /// An empty timeline. Tweens that are added to it no longer play by themselves; set them up first.
    static Tween Sequence(const Ref<Entity>& target);
    Tween Append(const Tween& tween) const;
    /// Alongside the one appended last.
    Tween Join(const Tween& tween) const;
    Tween Insert(float at, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(const Action& callback) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Makes it ignore the time scale.
    Tween SetRealTime() const;
    /// After each step.
    Tween OnUpdate(const Action& callback) const;
    Tween OnComplete(const Action& callback) const;

    /// Plays a move to `position` that holds its node where it stands again, for `seconds` from now, with its ease
    /// and callbacks, as the same move made anew now would play. Every step of it leaves the node as it stands, so it
    /// may keep its place among the tweens. False, with nothing changed, for any other tween or while tweens step.
    bool ReplayStill(const Vec3& position, float seconds) const;

    /// Until it completes or is killed.
    bool IsActive() const;
    void SetPaused(bool paused) const;
    /// Stops where it is, with no callback.
    void Kill() const;
    /// Jumps to the end and calls back. An endless one is only killed.
    void Complete() const;
    static void KillAll(const Ref<Entity>& target);
    static void CompleteAll(const Ref<Entity>& target);

private:
    explicit Tween(Ptr<detail::TweenState> state) : m_State(std::move(state)) {}

    template <class T>
    static T Blend(const T& from, const T& to, float t) {
        if (t == 1) return to;
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(ToLong(std::nearbyint(from + (static_cast<double>(to) - from) * t)));
        } else if constexpr (std::is_same_v<T, Quat>) {
            return glm::slerp(from, to, t);
        } else {
            return LerpUnclamped(from, to, t);
        }
    }

    Ptr<detail::TweenState> m_State;
};

} // namespace zen
