#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zen {

class Camera;
class Label;
struct ServerVO;

/// One server of the server map: a glowing point with its name, coloured by whose it is, and the line that joins it to
/// the server before it. The scene holds a fixed set of these slots and fills them cluster by cluster.
class ServerMapPointNew : public Component {
public:
    /// Shows the server in the overview look. Does nothing without a server.
    void OnInit(const Ptr<ServerVO>& server);
    /// The point the camera has flown to: the selection ring and the name with its number.
    void OnFocus();
    /// Another point is focused: no name, no ring.
    void OnUnfocus();
    /// Back to the overview: the name alone, in white.
    void OnGlobalView();

    const Ptr<ServerVO>& ServerData() const { return serverData; }
    /// The line towards the server before this one; the scene moves it under the map's line root.
    const Ref<Node>& Line() const { return m_Line; }
    void SetLine(const Ref<Node>& line) { m_Line = line; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Ref<Node> NameCanvas() const;
    Ref<Node> Effect() const;
    void ShowName(const std::string& text, const Color& color);

    Ref<Node> point;
    Ref<Label> nameLb;
    Ptr<ServerVO> serverData;
    Ref<Node> m_Line;
};

/// Keeps a label or an icon of the server map turned to the scene's camera, and shrinks it as the camera zooms in.
class ServerMapLookAtCamera : public Component {
protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Ref<Camera> m_Camera;
};

} // namespace zen
