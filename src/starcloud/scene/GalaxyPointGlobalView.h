#pragma once

#include "engine/scene/Component.h"

namespace zen {

class GalaxyPoint;

/// The root of a galaxy point's label on the screen. It hands the label's taps and drags to the point that the label
/// is kept over, and on the very first run it points out the player's own galaxy.
class GalaxyPointGlobalView : public Component {
public:
    static void Describe(Type<GalaxyPointGlobalView>& type);
    /// Set once the hint has been shown.
    static constexpr std::string_view kHintShownPreference = "IsXinShou";

    void onClick();
    void onDrag();

private:
    void OnCreate() override;
    void OnStart() override;
    Ref<GalaxyPoint> Point() const;

    /// Under the home mark, so seen only on the home galaxy's label, which is built first.
    Ref<Node> MyLocation;
};

} // namespace zen
