#pragma once

#include "base/Delegate.h"
#include "engine/scene/Task.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Camera;
class InputField;
class Label;
class NodeProxy;
struct StartCloudVO;
class Toggle;

/// The layout editor's toolbar: the open file, the node counter, and the commands to make, open and save a layout,
/// to place nodes and galaxies at random and to preview the star cloud as a player sees it. Every command has a key.
class UIForEditor : public Component {
public:
    static void Describe(Type<UIForEditor>& type);

    void refreshView();
    void newMap();
    void onImport();
    void onSave();
    void onPreview();
    void autoGenerateNodes();
    void autoChooseSys();
    void showBg();
    void onSaveAs() {}
    void refreshAsset() {}

    /// Empties the layout of its star nodes and draws 150 new ones on distinct hexes of the grid.
    static void confirmAutoGenerate();

    bool isPreview() const { return _isPreview; }
    Ref<Node> bgObj;
    bool SHOW_WIN_DIALOG = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void refreshCounter();

    Ptr<NodeProxy> nodeProxy;
    bool _isPreview = false;
    Vec3 camPos{0};
    Ref<Label> _sysNumText;
};

/// The dialog that starts a new layout file: a server's, or a PvP or instance zone's.
class NewStardCloudView : public BaseCanvas {
public:
    static void Describe(Type<NewStardCloudView>& type);
    static constexpr char kTemplate[] = "tools/mapeditor/NewStardCloudView";

    static inline Ref<NewStardCloudView> instance;

    static Ref<NewStardCloudView> show(Action okAct);
    void onOk();
    void onConfirmOK();
    void CallOnAct();
    void close();

    Ref<InputField> kTxt;
    Ref<InputField> qTxt;
    Ref<InputField> rTxt;
    Ref<InputField> bTxt;
    Ref<InputField> pvpTxt;
    Ref<InputField> taskTxt;
    Ref<Toggle> pvpToggle;
    Ref<Toggle> taskToggle;

    /// The record a new layout starts with.
    static Ptr<StartCloudVO> newLayout(int k, int q, int r, bool pvp, bool instance);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// The number the file is named after, or nothing when a field is not a number.
    std::optional<int> fileNumber() const;

    Action okAct;
};

/// Lists the layout files of the star-cloud folder; a tap opens one.
class ChooseStarCloudConfView : public BaseCanvas {
public:
    static void Describe(Type<ChooseStarCloudConfView>& type);
    static constexpr char kTemplate[] = "tools/mapeditor/ChooseStarCloudConfView";

    static inline Ref<ChooseStarCloudConfView> instance;

    static Ref<ChooseStarCloudConfView> create(Delegate<void(const std::string&)> okAct);
    void onChoose(const std::string& name);
    void Close();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Delegate<void(const std::string&)> okAct;
};

/// A row of the layout chooser: one file's name.
class StarCloudConfRender : public ARender {
public:
    static void Describe(Type<StarCloudConfRender>& type) {}
    void RefreshView() override;

protected:
    void OnClickRender(const Vec3& position) override;
};

/// Gives the star nodes, in order, the galaxy layouts of the server's folder, one every tenth of a second, and goes.
class AutoChooseSysView : public BaseCanvas {
public:
    static void Describe(Type<AutoChooseSysView>& type);
    static constexpr char kTemplate[] = "tools/mapeditor/AutoChooseSysView";
    static constexpr float kStep = 0.1f;

    static Ref<AutoChooseSysView> create();

    Ref<Label> txt;

protected:
    void OnStart() override;

private:
    Task assign();
};

/// Switches the editor's camera between editing, close over the hexes, and a view of the whole star cloud.
class PreviewCommand {
public:
    static void enter();
    static void exit(const Vec3& position);
    /// Where the camera's ray through the centre of its view meets the ground; the point argument is not read.
    static std::optional<Vec3> viewPortToPos(const Vec2& viewport, const Camera& camera);

    static constexpr float kEditFov = 10;
    static constexpr float kEditZoomMax = 70;
    static constexpr float kEditZoomMin = 5;

private:
    /// Looks at the origin from where it looks now; the distance to the ground, or nothing.
    static std::optional<float> recentre(Camera& camera);
};

} // namespace zen
