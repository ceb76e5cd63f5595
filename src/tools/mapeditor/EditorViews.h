#pragma once

#include "base/Delegate.h"
#include "map/hex/Hex.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class InputField;
class Label;
class NodeProxy;
class SimpleVList;
struct GalaxyVO;
struct StarNode;

/// The layout editor's panel for one hex: add or remove its node, connect, test a route, place a territory source,
/// choose its galaxy or zone, look at the galaxy, make it a gate or a task node. Every operation has a key. Any
/// release of the mouse closes it, after the button under it has acted.
class NodeControlView : public BaseCanvas {
public:
    static void Describe(Type<NodeControlView>& type);
    static constexpr char kTemplate[] = "tools/mapeditor/NodeControlView";

    static inline Ref<NodeControlView> instance;

    /// Nothing while a chooser, an editor message or another panel is open, or on an empty hex inside a zone.
    static Ref<NodeControlView> create(const HexVO& hex);
    /// Puts the window at that point of the interface's world.
    void placeAt(const Vec3& point);
    void checkHexInZone(const HexVO&) {}

    void toogle();
    void onConnect();
    void findPath();
    void onToggleZone();
    void onChooseSys();
    void onViewSys();
    void onSwitchTask();
    void onPvPLayout();
    void onInstanceLayout();
    void onSetGate();
    void openPvpID();

    /// The influence of a new territory source: 3000, 30 or 300, with chances 0.7, 0.21 and 0.09.
    static float drawInfluence();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool isShown(std::string_view button) const;
    void hide(std::string_view button);
    Ptr<StarNode> node() const;
    void close();
    void place();

    HexVO _hex;
    std::optional<Vec3> _anchor;
    bool _started = false;
    Ptr<NodeProxy> _nodeProxy;
    int64_t _openedFrame = -1;
    bool _closing = false;
};

/// The galaxy layouts of the server's folder that no node shows yet; a tap picks one.
class ChooseGalaxyConfView : public BaseCanvas {
public:
    static void Describe(Type<ChooseGalaxyConfView>& type);
    static constexpr char kTemplate[] = "tools/mapeditor/ChooseGalaxyConfView";

    static inline Ref<ChooseGalaxyConfView> instace;

    static Ref<ChooseGalaxyConfView> create(Delegate<void(const Ptr<GalaxyVO>&)> action);
    void onChooseGalaxy(const Ptr<GalaxyVO>& galaxy);
    void close();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Delegate<void(const Ptr<GalaxyVO>&)> _action;
};

/// A row of the galaxy chooser: the layout's id.
class GalaxyConfRender : public ARender {
public:
    static void Describe(Type<GalaxyConfRender>& type) {}
    void RefreshView() override;

protected:
    void OnClickRender(const Vec3& position) override;
};

/// The zone layouts of the star-cloud folder that no node uses yet: PvP zones or instance zones.
class ChoosePvPLayoutView : public BaseCanvas {
public:
    static void Describe(Type<ChoosePvPLayoutView>& type);
    static constexpr char kTemplate[] = "tools/mapeditor/ChoosePvPLayoutView";
    static constexpr int TYPE_PVP = 1;
    static constexpr int TYPE_INSTANCE = 2;

    static inline Ref<ChoosePvPLayoutView> instance;

    static Ref<ChoosePvPLayoutView> create(Delegate<void(int)> action, int kind = TYPE_PVP);
    /// The zone numbers the chooser offers, from the folder's names.
    static List<int> choices(const List<std::string>& names, int kind, const NodeProxy* layout);
    void onChoosePvpLayout(int pvpLayoutID);
    void close();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Delegate<void(int)> _action;
    int _kind = TYPE_PVP;
};

/// A row of the zone chooser: the zone's number.
class PvpLayoutRender : public ARender {
public:
    static void Describe(Type<PvpLayoutRender>& type) {}
    void RefreshView() override;

    int pvpLayoutID = -1;

protected:
    void OnClickRender(const Vec3& position) override;
};

/// Types the PvP id of a node by hand.
class SetPvpIDView : public BaseCanvas {
public:
    static void Describe(Type<SetPvpIDView>& type);
    static constexpr char kTemplate[] = "tools/mapeditor/SetPvpIDView";

    static inline Ref<SetPvpIDView> instance;

    /// Nothing while one is open.
    static Ref<SetPvpIDView> create(const HexVO& hex);
    void onOk();
    void close();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    HexVO _hex;
    Ref<InputField> _input;
};

/// The editor's own message box: a text, OK and, when asked for, cancel. Y is OK and N is cancel.
class AlertForEditor : public BaseCanvas {
public:
    static void Describe(Type<AlertForEditor>& type);
    static constexpr char kTemplate[] = "tools/mapeditor/AlertForEditor";

    static inline Ref<AlertForEditor> intance;

    static Ref<AlertForEditor> Show(bool withCancel, std::string text, Action ok = {}, Action cancel = {});
    void onOk();
    void onCancel();
    void close();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool _withCancel = false;
    std::string _text;
    Action _ok;
    Action _cancel;
};

} // namespace zen
