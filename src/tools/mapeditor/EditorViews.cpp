/*
 * Runs the layout editor's hex panel and the choosers, id entry and message box that it opens. An
 * operation on the panel edits the NodeProxy of the current K directly, or opens a chooser whose
 * clicked row calls back into that NodeProxy, often after the panel has gone. The static creators
 * fill a window's fields after Instantiate returns, and OnStart reads them, so OnStart has to run
 * later than that. A static slot per window records which one is open, and NodeControlView::create
 * reads several of these slots to decide whether it may open.
 */
#include "tools/mapeditor/EditorViews.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/territory/InfluenceManager.h"
#include "tools/mapeditor/InfluenceServiceForEditor.h"
#include "tools/mapeditor/LayoutEditorFiles.h"
#include "tools/mapeditor/NodeEditorSession.h"
#include "ui/camera/UICamera.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

// Seconds between choosing connect and the start of the panel's closing.
constexpr float kConnectCloseDelay = 0.05f;
constexpr char kGalaxyEditorScene[] = "GalaxySceneForEditor";
// The hex name whose task node onSwitchTask refuses to remove.
constexpr char kReservedPoint[] = "-1_-1";

// Looks the layout up afresh on each call and may give null. The hex panel keeps the layout it
// opened with in _nodeProxy, while the choosers and the id panel ask again here and must test the
// result.
Ptr<NodeProxy> CurrentLayout() { return NodeProxy::getProxyByK(NodeProxy::K()); }

// Takes the first label that the search finds at or below the path, so the path may name a
// container such as a button. A missing node or label is passed over in silence.
void SetText(const Ref<Node>& root, std::string_view path, const std::string& text) {
    const Ref<Node> node = root->Find(path);
    const Ref<Label> label = node ? node->GetComponentInChildren<Label>(Search::All) : Ref<Label>();
    if (label) label->SetText(text);
}

// Expects the list component somewhere under "Panel/mask", and does nothing if either is missing.
// The rows' value type must match what the list's renderer reads: a galaxy pointer for
// GalaxyConfRender, an int for PvpLayoutRender.
void FillList(const Ref<Node>& root, const List<Value>& rows) {
    const Ref<Node> mask = root->Find("Panel/mask");
    if (const Ref<SimpleVList> simple =
            mask ? mask->GetComponentInChildren<SimpleVList>(Search::All) : Ref<SimpleVList>())
        simple->SetDataProvider(Share(rows));
}

} // namespace

// The node panel.

void NodeControlView::Describe(Type<NodeControlView>& type) {
    type.Handler("toogle", &NodeControlView::toogle)
        .Handler("onConnect", &NodeControlView::onConnect)
        .Handler("findPath", &NodeControlView::findPath)
        .Handler("onToggleZone", &NodeControlView::onToggleZone)
        .Handler("onChooseSys", &NodeControlView::onChooseSys)
        .Handler("onViewSys", &NodeControlView::onViewSys)
        .Handler("onSwitchTask", &NodeControlView::onSwitchTask)
        .Handler("onPvPLayout", &NodeControlView::onPvPLayout)
        .Handler("onInstanceLayout", &NodeControlView::onInstanceLayout)
        .Handler("onSetGate", &NodeControlView::onSetGate)
        .Handler("openPvpID", &NodeControlView::openPvpID);
}

// Callers must expect null. A hex that has its own node opens even inside a zone, because the zone
// lookups matter only when getNode finds nothing. The layout found here is stored in the view and
// serves all its later operations.
Ref<NodeControlView> NodeControlView::create(const HexVO& hex) {
    if (ChooseGalaxyConfView::instace || ChoosePvPLayoutView::instance || AlertForEditor::intance || instance)
        return nullptr;
    const Ptr<NodeProxy> layout = CurrentLayout();
    if (!layout) return nullptr;
    const int index = HexNameAndIndexUtil::getIndexByName(hex.name);
    if (!layout->getNode(hex.name) && (layout->getPvPlayoutVO(index) || layout->getInstanceLayoutVO(index)))
        return nullptr;
    const auto view = Instantiate<NodeControlView>(kTemplate);
    view->_hex = hex;
    view->_nodeProxy = layout;
    // OnUpdate compares this with the current frame, so that the pointer release that opened the
    // panel is ignored.
    view->_openedFrame = Time::Frame();
    // Open at once, so that a second click in the same moment finds it.
    instance = view;
    return view;
}

void NodeControlView::OnCreate() {
    BaseCanvas::OnCreate();
    m_DelayShow = false;
    if (const Ref<UICamera> ui = UICamera::GetInstance(); ui && m_Canvas) m_Canvas->SetCamera(ui->camera());
}

// Settles which buttons apply to the hex. This is more than display: onConnect, onChooseSys,
// onViewSys and onSwitchTask test isShown first, so hiding their buttons also turns off their
// keys.
void NodeControlView::OnStart() {
    BaseCanvas::OnStart();
    instance = this;
    const Ptr<StarNode> here = node();
    if (here) {
        hide("Panel/taskBtn");
    } else {
        // Without a node there is nothing to connect, route from or assign, so of the buttons
        // handled here only the toggle and the task switch can remain.
        for (const char* button :
             {"Panel/connectBtn", "Panel/findPathBtn", "Panel/zoneBtn", "Panel/sysBtn", "Panel/previewBtn",
              "Panel/pvpBtn", "Panel/instanceBtn", "Panel/pvpGateBtn", "Panel/pvpIdBtn"})
            hide(button);
    }
    if (_nodeProxy->isTaskNode(HexNameAndIndexUtil::getIndexByName(_hex.name))) hide("Panel/toggleBtn");
    // A non-zero pvpID means that the node already stands for a zone, so it is offered neither a
    // connection nor a galaxy.
    if (here && here->pvpID != 0) {
        hide("Panel/connectBtn");
        hide("Panel/sysBtn");
    }
    // A layout that is itself a zone does not offer to place further zones inside it.
    const Ptr<StartCloudVO>& data = _nodeProxy->data();
    if (data->isPvPLayout == 1 || data->isInstanceLayout == 1) {
        hide("Panel/pvpBtn");
        hide("Panel/instanceBtn");
    }
    SetText(GetNode(), "Panel/Title", _hex.name);
    // Placed once its buttons are settled, so that it is measured at its real height.
    _started = true;
    place();
}

// Handles at most one event a frame. A release is looked at before the keys, so a key pressed in
// the same frame as a closing release has no effect.
void NodeControlView::OnUpdate() {
    if (_closing) return;
    // The release that opened it is not one that closes it. A button under the pointer has acted by now.
    if (Input::WasPointerReleased() && Time::Frame() != _openedFrame) {
        close();
        return;
    }
    struct Binding {
        char key;
        void (NodeControlView::*operation)();
    };
    static constexpr Binding kKeys[] = {
        {'q', &NodeControlView::toogle},       {'w', &NodeControlView::onConnect},   {'e', &NodeControlView::findPath},
        {'r', &NodeControlView::onToggleZone}, {'t', &NodeControlView::onChooseSys}, {'y', &NodeControlView::onViewSys},
        {'f', &NodeControlView::onSwitchTask},
    };
    // The first pressed key in table order wins: with Q and W down in one frame, only toogle runs.
    // The key is consumed before the operation is called, and the loop ends there because the
    // operation may have begun closing the panel.
    for (const Binding& binding : kKeys) {
        if (!Input::WasKeyPressed(Key(binding.key))) continue;
        Input::ConsumeKey(Key(binding.key));
        (this->*binding.operation)();
        return;
    }
}

void NodeControlView::OnDestroy() {
    // Clears the slot only if it still points here, so that the late end of an old window does not
    // unregister a newer one. The other windows below do the same.
    if (instance == this) instance = nullptr;
    BaseCanvas::OnDestroy();
}

// May be called before OnStart. The point is then only remembered, and OnStart places the panel
// once its buttons are settled.
void NodeControlView::placeAt(const Vec3& point) {
    _anchor = point;
    if (_started) place();
}

// Does nothing until placeAt has given a point. The world position is set first and then read back
// as a local one, which turns the anchor into canvas coordinates that can be clamped.
void NodeControlView::place() {
    const Ref<Node> panel = GetNode()->Find("Panel");
    if (!panel || !_anchor) return;
    panel->SetPosition(*_anchor);
    // In the canvas's plane, and whole on the screen however near an edge the hex lies.
    Layout::Flush();
    const Vec2 half = GetNode()->Size() * 0.5f;
    const Vec2 size = panel->Size();
    const Vec3 at = panel->LocalPosition();
    // The bounds treat the position as the panel's top left corner in a canvas centred on zero.
    // For a canvas of 1000 by 600 and a panel of 200 by 300, x stays within -500 to 300 and y
    // within 0 to 300, so a panel at x 450 moves to 300. The panel must be no larger than the
    // canvas, since std::clamp requires the lower bound not to exceed the upper.
    panel->SetLocalPosition({std::clamp(at.x, -half.x, half.x - size.x), std::clamp(at.y, size.y - half.y, half.y), 0});
}

bool NodeControlView::isShown(std::string_view button) const {
    const Ref<Node> node = GetNode()->Find(button);
    return node && node->IsActive();
}

void NodeControlView::hide(std::string_view button) {
    if (const Ref<Node> node = GetNode()->Find(button)) node->SetActive(false);
}

Ptr<StarNode> NodeControlView::node() const { return _nodeProxy->getNode(_hex.name); }

void NodeControlView::close() {
    // Gone at the end of the frame's updates: the click that closed it must not fall through to the map.
    _closing = true;
    // Captures the node and not the view, and tests it, since the node may already have been
    // destroyed by the time the call runs. Until then _closing keeps OnUpdate from acting on
    // further input.
    CallLater(0, [node = GetNode()] {
        if (node) node->Destroy();
    });
}

// The second draw is made only when the first is 0.3 or less, and is independent of it. Draws of
// 0.2 and 0.5 give 30, and draws of 0.2 and 0.1 give 300; the chance of 30 is thus 0.3 times 0.7.
float NodeControlView::drawInfluence() {
    if (Random::Unit() > 0.3f) return 3000;
    return Random::Unit() > 0.3f ? 30 : 300;
}

// Removing a node also removes the territory source stored under the same hex name, so that no
// source outlives its node. Adding a node creates no source; onToggleZone does that.
void NodeControlView::toogle() {
    if (const Ptr<StarNode> here = node()) {
        _nodeProxy->removeNode(here);
        InfluenceServiceForEditor::instance().removePoint(_hex.name);
    } else {
        const auto added =
            New<StarNode>(_hex.offsetCoord.col, _hex.offsetCoord.row, _hex.position.x, _hex.position.z, std::string());
        _nodeProxy->addNode(added);
    }
    close();
}

void NodeControlView::onConnect() {
    if (!isShown("Panel/connectBtn") || !node()) return;
    NodeEditorSession::instance().SetconnectNodeName(_hex.name);
    // Set now, although the panel lives on for the delay, so that neither a release nor another
    // key is handled in between.
    _closing = true;
    CallLater(kConnectCloseDelay, &NodeControlView::close);
}

void NodeControlView::findPath() {
    if (!node()) return;
    NodeEditorSession::instance().SetfindPathNodeName(_hex.name);
    close();
}

// Adds or removes the source without closing the panel itself. When it is reached by its key, the
// panel stays open and a second press undoes the first.
void NodeControlView::onToggleZone() {
    InfluenceServiceForEditor& sources = InfluenceServiceForEditor::instance();
    if (sources.haveInfluenceSource(_hex.name)) {
        sources.removePoint(_hex.name);
        return;
    }
    const auto source = New<InfluenceVO>();
    source->nodeName = _hex.name;
    source->influence = drawInfluence();
    // Gives union 1 to even columns and 2 to odd ones. The abs is needed because a C++ remainder
    // takes the sign of the dividend: column -3 gives -1, then 1, then union 2, where without it
    // the result would be 0.
    source->unionID = std::abs(_hex.offsetCoord.col % 2) + 1;
    sources.addPoint(source);
}

void NodeControlView::onChooseSys() {
    if (!isShown("Panel/sysBtn")) return;
    // The callback holds copies of the layout and the name instead of the view, because the panel
    // can be destroyed while the chooser is still open.
    const Ptr<NodeProxy> layout = _nodeProxy;
    const std::string name = _hex.name;
    ChooseGalaxyConfView::create([layout, name](const Ptr<GalaxyVO>& galaxy) {
        if (galaxy) layout->setNodeSys(name, galaxy->systemID, galaxy->sysName);
    });
}

void NodeControlView::onViewSys() {
    if (!isShown("Panel/previewBtn")) return;
    const Ptr<StarNode> shown = _nodeProxy->getNodeOrTaskNode(_hex.name);
    if (!shown) return;
    if (shown->sysName.empty()) {
        AlertForEditor::Show(false, LM::GetText("editor@NoSystem"));
        return;
    }
    // The galaxy scene finds the layout among those already read: the editor's file, not the game's.
    try {
        // Read before the current node is set and the scene is loaded, so that a layout that fails
        // to read leaves the editor where it was, with only a message.
        LayoutEditorFiles::readGalaxy(NodeProxy::K(), shown->sysName);
    } catch (const std::exception& error) {
        AlertForEditor::Show(false, LM::GetText("editor@SystemUnreadable", std::string(error.what())));
        return;
    }
    GalaxyCreator::SetcurrentStarNode(shown);
    Scene::Load(kGalaxyEditorScene);
}

// Does nothing on a hex with a node, since OnStart hides the task button there. The reserved point
// is refused only while it is a task node, so it can be made one but not unmade.
void NodeControlView::onSwitchTask() {
    if (!isShown("Panel/taskBtn")) return;
    const int index = HexNameAndIndexUtil::getIndexByName(_hex.name);
    if (_hex.name == kReservedPoint && _nodeProxy->isTaskNode(index)) {
        AlertForEditor::Show(false, LM::GetText("editor@KeepInstance"));
        return;
    }
    _nodeProxy->toogleTaskNode(
        New<StarNode>(_hex.offsetCoord.col, _hex.offsetCoord.row, _hex.position.x, _hex.position.z));
    close();
}

void NodeControlView::onPvPLayout() {
    const Ptr<NodeProxy> layout = _nodeProxy;
    const std::string name = _hex.name;
    ChoosePvPLayoutView::create([layout, name](int id) { layout->setNodePvPLayout(name, id); },
                                ChoosePvPLayoutView::TYPE_PVP);
    // The panel goes at once, before a zone is picked. The callback therefore finds its node by
    // name in the layout it captured, and needs nothing from this view.
    close();
}

void NodeControlView::onInstanceLayout() {
    const Ptr<NodeProxy> layout = _nodeProxy;
    const std::string name = _hex.name;
    ChoosePvPLayoutView::create([layout, name](int id) { layout->setNodeInstanceLayout(name, id); },
                                ChoosePvPLayoutView::TYPE_INSTANCE);
    close();
}

void NodeControlView::onSetGate() {
    if (node()) _nodeProxy->switchPVPGate(_hex.name);
}

void NodeControlView::openPvpID() {
    if (node()) SetPvpIDView::create(_hex);
}

// The galaxy chooser.

void ChooseGalaxyConfView::Describe(Type<ChooseGalaxyConfView>& type) {
    type.Handler("close", &ChooseGalaxyConfView::close);
}

Ref<ChooseGalaxyConfView> ChooseGalaxyConfView::create(Delegate<void(const Ptr<GalaxyVO>&)> action) {
    const auto view = Instantiate<ChooseGalaxyConfView>(kTemplate);
    view->_action = std::move(action);
    instace = view;
    return view;
}

// Passes on the galaxy names of the layout's nodes so that those already in use can be left out.
// Without a layout it returns early, leaving the list and the empty notice as the template has
// them.
void ChooseGalaxyConfView::OnStart() {
    BaseCanvas::OnStart();
    instace = this;
    const Ptr<NodeProxy> layout = CurrentLayout();
    if (!layout) return;
    List<std::string> shown;
    for (const Ptr<StarNode>& node : layout->nodes()) shown.Add(node->sysName);
    List<Value> rows;
    for (const auto& [name, galaxy] : LayoutEditorFiles::readGalaxies(NodeProxy::K(), shown)) rows.Add(galaxy);
    if (const Ref<Node> empty = GetNode()->Find("Panel/Empty")) empty->SetActive(rows.Empty());
    FillList(GetNode(), rows);
}

// The callback runs before close, because OnDestroy empties _action.
void ChooseGalaxyConfView::onChooseGalaxy(const Ptr<GalaxyVO>& galaxy) {
    if (_action) _action(galaxy);
    close();
}

void ChooseGalaxyConfView::close() {
    if (GetNode()) GetNode()->Destroy();
}

void ChooseGalaxyConfView::OnDestroy() {
    _action = {};
    if (instace == this) instace = nullptr;
    BaseCanvas::OnDestroy();
}

// A row with no galaxy is blanked, so that it keeps no text from an earlier one. Otherwise the
// second label joins the name and the number of stars, as in "Name · 12".
void GalaxyConfRender::RefreshView() {
    const Ptr<GalaxyVO> galaxy = data().As<GalaxyVO>();
    SetText(GetNode(), "nameTxt", galaxy ? galaxy->systemID : "");
    SetText(GetNode(), "descTxt", galaxy ? fmt::format("{} · {}", galaxy->sysName, galaxy->starList.Count()) : "");
}

// Finds the chooser by walking up from the row, so the row needs no link to it and a row outside a
// chooser ignores clicks.
void GalaxyConfRender::OnClickRender(const Vec3&) {
    if (const auto view = GetNode()->GetComponentInParent<ChooseGalaxyConfView>())
        view->onChooseGalaxy(data().As<GalaxyVO>());
}

// The zone chooser.

void ChoosePvPLayoutView::Describe(Type<ChoosePvPLayoutView>& type) {
    type.Handler("close", &ChoosePvPLayoutView::close);
}

Ref<ChoosePvPLayoutView> ChoosePvPLayoutView::create(Delegate<void(int)> action, int kind) {
    const auto view = Instantiate<ChoosePvPLayoutView>(kTemplate);
    view->_action = std::move(action);
    view->_kind = kind;
    instance = view;
    return view;
}

// Keeps the order of the names given. A name that is not a number counts as 0 and faces the same
// lower bound as the rest. A number held as pvpID by any node is left out whichever kind is asked
// for; with a null layout that test is skipped and nothing counts as used.
List<int> ChoosePvPLayoutView::choices(const List<std::string>& names, int kind, const NodeProxy* layout) {
    List<int> numbers;
    for (const std::string& name : names) {
        const int number = ParseInt(name).value_or(0);
        if (number < NodeProxy::kFirstPvP) continue;
        if (kind == TYPE_PVP && !NodeProxy::isPvPCapital(number)) continue;
        if (kind == TYPE_INSTANCE && !NodeProxy::isInstanceCapital(number)) continue;
        if (layout && layout->nodes().Any([&](const Ptr<StarNode>& node) { return node->pvpID == number; })) continue;
        numbers.Add(number);
    }
    return numbers;
}

void ChoosePvPLayoutView::OnStart() {
    BaseCanvas::OnStart();
    instance = this;
    const Ptr<NodeProxy> layout = CurrentLayout();
    SetText(GetNode(), "Panel/Title",
            LM::GetText(_kind == TYPE_INSTANCE ? "editor@InstanceLayout" : "editor@PvPLayout"));
    // A missing layout does not stop the list here: choices then gets null and filters by number
    // and kind alone.
    List<Value> rows;
    for (const int number :
         choices(LayoutEditorFiles::xmlNames(LayoutEditorFiles::starCloudFolder()), _kind, layout.Get()))
        rows.Add(number);
    if (const Ref<Node> empty = GetNode()->Find("Panel/Empty")) empty->SetActive(rows.Empty());
    FillList(GetNode(), rows);
}

void ChoosePvPLayoutView::onChoosePvpLayout(int pvpLayoutID) {
    if (_action) _action(pvpLayoutID);
    close();
}

void ChoosePvPLayoutView::close() {
    if (GetNode()) GetNode()->Destroy();
}

void ChoosePvPLayoutView::OnDestroy() {
    _action = {};
    if (instance == this) instance = nullptr;
    BaseCanvas::OnDestroy();
}

void PvpLayoutRender::RefreshView() {
    pvpLayoutID = data().As<int>();
    SetText(GetNode(), "Text", std::to_string(pvpLayoutID));
}

void PvpLayoutRender::OnClickRender(const Vec3&) {
    // The number is -1 until RefreshView has run, so a click on an unfilled row picks nothing.
    if (pvpLayoutID < 0) return;
    if (const auto view = GetNode()->GetComponentInParent<ChoosePvPLayoutView>()) view->onChoosePvpLayout(pvpLayoutID);
}

// The PvP-id panel.

void SetPvpIDView::Describe(Type<SetPvpIDView>& type) {
    type.Handler("onOk", &SetPvpIDView::onOk).Handler("close", &SetPvpIDView::close);
}

Ref<SetPvpIDView> SetPvpIDView::create(const HexVO& hex) {
    if (instance) return nullptr;
    const auto view = Instantiate<SetPvpIDView>(kTemplate);
    view->_hex = hex;
    instance = view;
    return view;
}

// Shows the node's present id, so that pressing OK without typing writes the same value back. If
// the hex has no node, the field is left as the template has it.
void SetPvpIDView::OnStart() {
    BaseCanvas::OnStart();
    instance = this;
    _input = GetNode()->GetComponentInChildren<InputField>(Search::All);
    const Ptr<NodeProxy> layout = CurrentLayout();
    const Ptr<StarNode> node = layout ? layout->getNode(_hex.name) : nullptr;
    if (_input && node) _input->SetText(std::to_string(node->pvpID));
    SetText(GetNode(), "Panel/Panel/Text_Hex", _hex.name);
}

// The layout and node are looked up again, since either may have changed while the panel was open.
// Text that is not a whole number leaves the panel open for another try, while a valid number for
// a vanished node closes it with nothing written. Entering 0 makes the hex panel treat the node as
// having no zone when it next opens.
void SetPvpIDView::onOk() {
    const Ptr<NodeProxy> layout = CurrentLayout();
    const Ptr<StarNode> node = layout ? layout->getNode(_hex.name) : nullptr;
    const std::optional<int> id = _input ? ParseInt(_input->Text()) : std::nullopt;
    if (node && id) {
        node->pvpID = *id;
        // The id is written straight into the node, past the layout's own setters, so the layout
        // has to be told of the change here.
        layout->onChangeHandler();
    } else if (!id) {
        Log::Warning("layout editor: a PvP id must be a whole number");
        return;
    }
    close();
}

void SetPvpIDView::close() {
    if (GetNode()) GetNode()->Destroy();
}

void SetPvpIDView::OnDestroy() {
    if (instance == this) instance = nullptr;
    BaseCanvas::OnDestroy();
}

// The message box.

void AlertForEditor::Describe(Type<AlertForEditor>& type) {
    type.Handler("onOk", &AlertForEditor::onOk).Handler("onCancel", &AlertForEditor::onCancel);
}

// Returns without waiting for an answer, which arrives later through one of the two actions.
// Either may be empty, and then the box just closes.
Ref<AlertForEditor> AlertForEditor::Show(bool withCancel, std::string text, Action ok, Action cancel) {
    const auto box = Instantiate<AlertForEditor>(kTemplate);
    box->_withCancel = withCancel;
    box->_text = std::move(text);
    box->_ok = std::move(ok);
    box->_cancel = std::move(cancel);
    intance = box;
    return box;
}

void AlertForEditor::OnStart() {
    BaseCanvas::OnStart();
    intance = this;
    if (const Ref<Node> cancel = GetNode()->Find("Panel/btns/cancelBtn")) cancel->SetActive(_withCancel);
    SetText(GetNode(), "Panel/Text", _text);
}

// If both keys are pressed in one frame, Y wins. N also works in a box whose cancel button is
// hidden.
void AlertForEditor::OnUpdate() {
    // Taken here, so that nothing that polls later in the frame sees them too.
    if (Input::WasKeyPressed(Key('y'))) {
        Input::ConsumeKey(Key('y'));
        onOk();
    } else if (Input::WasKeyPressed(Key('n'))) {
        Input::ConsumeKey(Key('n'));
        onCancel();
    }
}

// The action is moved out first because OnDestroy clears both, and it runs last so that it may
// open another box after this one has been told to close. With both members emptied, a second OK
// or cancel on the same box runs nothing.
void AlertForEditor::onOk() {
    const Action ok = std::exchange(_ok, {});
    _cancel = {};
    close();
    if (ok) ok();
}

void AlertForEditor::onCancel() {
    const Action cancel = std::exchange(_cancel, {});
    _ok = {};
    close();
    if (cancel) cancel();
}

void AlertForEditor::close() {
    if (GetNode()) GetNode()->Destroy();
}

void AlertForEditor::OnDestroy() {
    _ok = {};
    _cancel = {};
    if (intance == this) intance = nullptr;
    BaseCanvas::OnDestroy();
}

} // namespace zen
