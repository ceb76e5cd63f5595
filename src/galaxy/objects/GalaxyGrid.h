#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Template;

/// The ground under the whole galaxy: a disc sized to its outer radius with its degree marks, or on a desktop and in
/// the 2D scene a line round its edge. Built 0.1 s after the scene starts.
class GalaxyGrid : public Component {
public:
    static void Describe(Type<GalaxyGrid>& type);

    void onZoonChange();

    bool isPc = false;
    /// A 3D text that shows a number of degrees.
    Ptr<Template> degreeLabel;

private:
    void OnStart() override;
    void OnDestroy() override;
    Task Building();

    Ref<Node> model;
    Ref<Node> _lineCircle;
};

} // namespace zen
