#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Hides the listed buttons of a menu while the galaxy on show lies beyond the player's radar. It never shows one.
class GalaxyClickBtnShowWithRadar : public Component {
public:
    static void Describe(Type<GalaxyClickBtnShowWithRadar>& type);

    /// Call after the menu has switched its buttons for the object.
    void ShowBtnWithRadar();

    List<Ref<Node>> BtnObj;
};

/// The distance in hexes between two galaxies of the star cloud.
class GalaxyDistanceHelper : public Component {
public:
    /// -1 when either index names no hex.
    static int getDistance(int s1, int s2);
};

/// A layer over the whole screen that takes every touch while a galaxy overlay plays, with an optional close
/// button. The main menu bar and the side panel hide while it exists.
class GalaxyUIBlock : public Component {
public:
    static void Describe(Type<GalaxyUIBlock>& type);
    static constexpr char kTemplate[] = "ui/other/GalaxyUIBlock";

    static Ref<GalaxyUIBlock> create(bool isSetCloseBtn);
    /// Zooms the galaxy out, if it is on show, and removes the blocker.
    void OnCloseBtn();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace zen
