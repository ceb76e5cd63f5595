/*
 * Gives interface tests an engine, a canvas built from markup, lookups by path and a simulated
 * finger. Show stores the root that the lookups start from, so it comes first; the touch helpers
 * feed input and step the engine themselves.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/HitTest.h"

#include <gtest/gtest.h>

namespace zen {

/// An engine with no window, one canvas at a time, and a finger.
class InterfaceTest : public testing::Test {
protected:
    /// Puts the nodes on a new canvas that fills the screen.
    Ref<Node> Show(const std::string& nodes, const std::string& canvasFields = "") {
        // The step after instantiation lets layouts run, so sizes and rectangles can be read at
        // once.
        m_Root = Template("Test", "<Node><Canvas " + canvasFields + "/>" + nodes + "</Node>").Instantiate();
        m_Engine.Step();
        return m_Root;
    }

    Ref<Node> At(std::string_view path) const { return m_Root->Find(path); }
    template <class T>
    Ref<T> At(std::string_view path) const {
        // The path must exist, since the node found is used unchecked.
        return At(path)->GetComponent<T>();
    }
    Rect ScreenRect(std::string_view path) const { return HitTest::ScreenRect(*At(path)).value(); }
    Vec2 Middle(std::string_view path) const { return ScreenRect(path).Center(); }

    void Finger(TouchPhase phase, Vec2 point, int finger = 0) {
        // Each phase gets a frame of its own, so a tap takes two.
        Input::FeedTouch(finger, phase, point);
        m_Engine.Step();
    }
    void Tap(Vec2 point) {
        Finger(TouchPhase::Began, point);
        Finger(TouchPhase::Ended, point);
    }
    void Tap(const char* path) { Tap(Middle(path)); }
    /// Leaves the finger down.
    void Pull(Vec2 from, Vec2 by, int frames = 10) {
        Finger(TouchPhase::Began, from);
        // Counting from 1 to frames makes the last move land exactly on from + by. Fewer frames
        // mean a faster pull, which matters for flings.
        for (int i = 1; i <= frames; ++i) Finger(TouchPhase::Moved, from + by * i / frames);
    }
    // Releases at the last pointer position, so lifting adds no movement.
    void Lift() { Finger(TouchPhase::Ended, Input::PointerPosition()); }
    void Wait(double seconds) { m_Engine.GetStage().Run(seconds); }

    Engine m_Engine;
    // Declared after the engine and so released before it.
    Ref<Node> m_Root;
};

// Lets a failed comparison print the four numbers; the test library finds it through the namespace
// of Rect.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ' ' << rect.y << ' ' << rect.width << ' ' << rect.height;
}

} // namespace zen
