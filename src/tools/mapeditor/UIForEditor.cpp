/*
 * Runs the layout editor's toolbar, its dialogs for making and choosing a layout, the random
 * placing of galaxies, and the preview camera. They share one open layout: NodeProxy holds its
 * number and nodes, and NodeEditorSession holds the path that saving writes to. Making or
 * importing a layout sets number and path and clears the proxies before the scene reloads, so the
 * toolbar reads the new state in OnStart. Preview is a flag on the toolbar plus a camera move by
 * PreviewCommand, and the commands that edit or save return early while it is on.
 */
#include "tools/mapeditor/UIForEditor.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/Toggle.h"
#include "galaxy/camera/ZoomControler.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/scene/RefreshTileManager.h"
#include "map/scene/TileManager.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/GameConfig.h"
#include "tools/mapeditor/EditorViews.h"
#include "tools/mapeditor/InfluenceServiceForEditor.h"
#include "tools/mapeditor/LayoutEditorFiles.h"
#include "tools/mapeditor/NodeEditor.h"
#include "tools/mapeditor/NodeEditorSession.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/list/SimpleVList.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace zen {
namespace {

// Counting walks all the nodes, so it runs on this interval and not in every frame.
constexpr float kCounterInterval = 0.5f;
constexpr int kAutoNodes = 150;
// Both are factors on the field of view that fits the map, not angles: a fit of 50 degrees lets
// the zoom run from 5 to 60.
constexpr float kPreviewZoomMax = 1.2f;
constexpr float kPreviewZoomMin = 0.1f;
constexpr std::string_view kNeedNumber = "editor@NeedNumber";

// Looks the layout up by the current number on each call, so a callback that runs after a question
// works on the layout open at that moment. Callers test the result for null.
Ptr<NodeProxy> CurrentLayout() { return NodeProxy::getProxyByK(NodeProxy::K()); }

Ref<Node> World() { return Scene::FindWithTag("World"); }

void ReloadScene() { Scene::Load(Scene::ActiveName()); }

// A field that is not set reads like one left blank.
std::string TextOf(const Ref<InputField>& field) { return field ? field->Text() : std::string(); }

// A toggle that is not set counts as off.
bool IsOn(const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); }

} // namespace

// The toolbar.

void UIForEditor::Describe(Type<UIForEditor>& type) {
    type.Field("bgObj", &UIForEditor::bgObj)
        .Field("SHOW_WIN_DIALOG", &UIForEditor::SHOW_WIN_DIALOG)
        .Handler("newMap", &UIForEditor::newMap)
        .Handler("onImport", &UIForEditor::onImport)
        .Handler("onSave", &UIForEditor::onSave)
        .Handler("onPreview", &UIForEditor::onPreview)
        .Handler("autoGenerateNodes", &UIForEditor::autoGenerateNodes)
        .Handler("autoChooseSys", &UIForEditor::autoChooseSys)
        .Handler("showBg", &UIForEditor::showBg)
        .Handler("onSaveAs", &UIForEditor::onSaveAs)
        .Handler("refreshAsset", &UIForEditor::refreshAsset);
}

void UIForEditor::OnStart() {
    // Kept for the counter; the commands call CurrentLayout() again when they run. If it is null
    // here, the counter is not scheduled.
    nodeProxy = CurrentLayout();
    if (const Ref<Node> name = GetNode()->Find("Panel/mapNameTxt")) {
        const std::string& path = NodeEditorSession::instance().currentFilePath;
        // Only the last part of the path is shown: a path ending in maps/12.xml reads 12.xml.
        name->GetComponentInChildren<Label>(Search::All)
            ->SetText(path.empty() ? LM::GetText("editor@NoFile") : std::filesystem::path(path).filename().string());
    }
    if (const Ref<Node> counter = GetNode()->Find("Panel/sysNumTxt"))
        _sysNumText = counter->GetComponentInChildren<Label>(Search::All);
    // The preview flag starts false, so this first call hides the background and the global
    // canvas.
    refreshView();
    if (nodeProxy) CallEvery(0, kCounterInterval, &UIForEditor::refreshCounter);
}

void UIForEditor::refreshCounter() {
    if (!_sysNumText || !nodeProxy) return;
    const List<Ptr<StarNode>>& nodes = nodeProxy->nodes();
    int withGalaxy = 0;
    for (const Ptr<StarNode>& node : nodes) withGalaxy += node->sysName.empty() ? 0 : 1;
    // The number comes first, then all nodes, then those with a galaxy name: layout 12 with 150
    // nodes, 40 of them named, reads "12 - 150/40".
    _sysNumText->SetText(fmt::format("{} - {}/{}", NodeProxy::K(), nodes.Count(), withGalaxy));
}

void UIForEditor::OnUpdate() {
    // The dialog's own keys come first; N there closes it rather than open another.
    if (AlertForEditor::intance || NewStardCloudView::instance) return;
    struct Binding {
        char key;
        void (UIForEditor::*command)();
    };
    static constexpr Binding kKeys[] = {
        {'n', &UIForEditor::newMap},    {'i', &UIForEditor::onImport},          {'s', &UIForEditor::onSave},
        {'p', &UIForEditor::onPreview}, {'c', &UIForEditor::autoGenerateNodes},
    };
    for (const Binding& binding : kKeys) {
        if (!Input::WasKeyPressed(Key(binding.key))) continue;
        (this->*binding.command)();
        // One command a frame, the first in table order. A command may open a dialog, and a second
        // one run in the same frame would act behind it; with N and S pressed together only newMap
        // runs.
        return;
    }
}

// Brings buttons, background and canvas in line with _isPreview, so it has to run after each
// change of that flag.
void UIForEditor::refreshView() {
    // The button names the mode a click leads to, so it reads Edit during the preview.
    if (const Ref<Node> text = GetNode()->Find("Panel/btns/previewBtn/Text"))
        text->GetComponentInChildren<Label>(Search::All)
            ->SetText(LM::GetText(_isPreview ? "editor@Edit" : "editor@Preview"));
    if (const Ref<Node> world = World())
        if (const Ref<Node> background = world->Find("StartCloudBg")) background->SetActive(_isPreview);
    if (const Ref<GlobalCanvas> global = GlobalCanvas::GetInstance()) global->GetNode()->SetActive(_isPreview);
    const Ref<Node> buttons = GetNode()->Find("Panel/btns");
    if (!buttons) return;
    for (const Ptr<Node>& child : buttons->Children()) {
        // The preview button is spared because it is the way back to editing. Children without a
        // Button are left as they are.
        if (child->Name() == "previewBtn" || !child->GetComponent<Button>()) continue;
        const Ref<FadeGroup> fade = child->GetOrAddComponent<FadeGroup>();
        // The button is made transparent, deaf to clicks and ignored by the layout, and the same
        // three calls undo it. Its active state is not touched, as that is used below for the case
        // with no layout.
        fade->SetAlpha(_isPreview ? 0 : 1);
        fade->SetInteractable(!_isPreview);
        child->GetOrAddComponent<LayoutItem>()->SetIgnored(_isPreview);
    }
    if (const Ref<Node> none = GetNode()->Find("NoLayout")) none->SetActive(NodeProxy::K() < 0);
    // A negative number stands for no open layout; the buttons that work on one are then taken
    // away.
    if (NodeProxy::K() < 0) {
        for (const char* name : {"autoMakeNodeBtn", "previewBtn", "saveBtn", "autoSetSys"})
            if (const Ref<Node> button = buttons->Find(name)) button->SetActive(false);
    }
}

void UIForEditor::newMap() {
    if (_isPreview) return;
    // The action runs from CallOnAct, once the file is written and the new number and path are
    // set, so the reload finds the new layout.
    NewStardCloudView::show([] {
        // A node still waiting for its connect click belongs to the former layout and must not be
        // joined to a node of the new one.
        NodeEditorSession::instance().SetconnectNodeName({});
        ReloadScene();
        InfluenceServiceForEditor::instance().clear();
    });
}

void UIForEditor::onImport() {
    if (_isPreview || SHOW_WIN_DIALOG) return;
    ChooseStarCloudConfView::create([](const std::string& name) {
        const std::optional<int> k = LayoutEditorFiles::layoutNumber(name);
        if (!k) {
            Log::Warning("layout editor: {} is not a server number", name);
            return;
        }
        // Number, cleared proxies and path all have to be in place before the reload; otherwise
        // the scene could start on the old layout or save to its file.
        NodeProxy::SetK(*k);
        NodeProxy::clear();
        NodeEditorSession::instance().currentFilePath = LayoutEditorFiles::layoutFile(*k).string();
        ReloadScene();
    });
}

void UIForEditor::onSave() {
    if (_isPreview) return;
    const std::string& path = NodeEditorSession::instance().currentFilePath;
    const Ptr<NodeProxy> layout = CurrentLayout();
    // The path says where to write and the proxy's data what to write, so saving needs both.
    if (path.empty() || !layout) return;
    if (!LayoutEditorFiles::writeLayout(path, StartCloudVO::toXML(*layout->data()))) {
        AlertForEditor::Show(false, LM::GetText("editor@SaveFailed"));
        return;
    }
    Log::Info("xml saved {}", path);
    AlertForEditor::Show(false, LM::GetText("editor@Saved"));
}

void UIForEditor::onPreview() {
    const Ref<TileManager> grid = TileManager::OfWorld();
    const Ref<Camera> camera = grid ? grid->cam : Ref<Camera>();
    // Leaving before the flag is flipped keeps the flag and the camera in step when there is no
    // camera to move.
    if (!camera) return;
    _isPreview = !_isPreview;
    if (_isPreview) {
        // Stored before enter() shifts the camera; exit() needs it to bring the editing view back
        // to the same spot.
        camPos = camera->GetNode()->Position();
        PreviewCommand::enter();
    } else {
        PreviewCommand::exit(camPos);
    }
    refreshView();
}

void UIForEditor::autoGenerateNodes() {
    if (_isPreview || !CurrentLayout()) return;
    // Only asks here. The answer runs a static method that fetches layout and grid again, so the
    // callback holds no toolbar.
    AlertForEditor::Show(true, LM::GetText("editor@AutoGenerateAsk"), [] { confirmAutoGenerate(); });
}

void UIForEditor::confirmAutoGenerate() {
    const Ptr<NodeProxy> layout = CurrentLayout();
    const Ref<TileManager> grid = TileManager::OfWorld();
    if (!layout || !grid) return;
    InfluenceServiceForEditor::instance().clear();
    // Taking the first node until none is left avoids stepping through a list that shrinks under
    // the loop. It ends only because removeNode takes the node out of nodes().
    while (!layout->nodes().Empty()) {
        const Ptr<StarNode> first = layout->nodes()[0];
        layout->removeNode(first);
    }
    List<Ptr<HexVO>> free = grid->hexVOs;
    // Stops at 150 nodes or when the hexes run out, whichever comes first: a grid of 100 hexes
    // gets 100 nodes.
    for (int i = 0; i < kAutoNodes && !free.Empty(); ++i) {
        const int at = Random::Range(0, free.Count());
        const Ptr<HexVO> hex = free[at];
        // The ground is the x/z plane, so the hex's x and z give the node's place and its y is
        // left out.
        layout->addNode(
            New<StarNode>(hex->offsetCoord.col, hex->offsetCoord.row, hex->position.x, hex->position.z, std::string()));
        // Taking the drawn hex out of the pool is what keeps two nodes off the same hex.
        free.RemoveAt(at);
    }
}

void UIForEditor::autoChooseSys() {
    if (!_isPreview && CurrentLayout()) AutoChooseSysView::create();
}

void UIForEditor::showBg() {
    if (bgObj) bgObj->SetActive(!bgObj->IsActive());
}

// The new-layout dialog.

void NewStardCloudView::Describe(Type<NewStardCloudView>& type) {
    type.Field("kTxt", &NewStardCloudView::kTxt)
        .Field("qTxt", &NewStardCloudView::qTxt)
        .Field("rTxt", &NewStardCloudView::rTxt)
        .Field("bTxt", &NewStardCloudView::bTxt)
        .Field("pvpTxt", &NewStardCloudView::pvpTxt)
        .Field("taskTxt", &NewStardCloudView::taskTxt)
        .Field("pvpToggle", &NewStardCloudView::pvpToggle)
        .Field("taskToggle", &NewStardCloudView::taskToggle)
        .Handler("onOk", &NewStardCloudView::onOk)
        .Handler("close", &NewStardCloudView::close);
}

Ref<NewStardCloudView> NewStardCloudView::show(Action okAct) {
    const auto view = Instantiate<NewStardCloudView>(kTemplate);
    view->okAct = std::move(okAct);
    // Set here as well as in OnStart, so that the toolbar's key check sees the dialog even before
    // it has started.
    instance = view;
    return view;
}

void NewStardCloudView::OnStart() {
    BaseCanvas::OnStart();
    instance = this;
    // Only blank fields are filled; text already in the template stays.
    for (const Ref<InputField>& size : {qTxt, rTxt})
        if (size && size->Text().empty()) size->SetText(std::to_string(GameConfig::startCloudQ));
    // Shows the boundary now in force; onConfirmOK writes the entered one back to the same static.
    if (bTxt->Text().empty()) bTxt->SetText(std::to_string(TileForEditor::BUNDARY));
}

void NewStardCloudView::OnUpdate() {
    // Each special number can be typed only while its toggle is on.
    pvpTxt->SetInteractable(IsOn(pvpToggle));
    taskTxt->SetInteractable(IsOn(taskToggle));
    // An alert on top has the keys to itself; without this, the Y that answers it could also press
    // OK here.
    if (AlertForEditor::intance) return;
    if (Input::WasKeyPressed(Key('y'))) {
        // Consumed before acting, so that an alert opened by onOk does not take the same press for
        // its answer.
        Input::ConsumeKey(Key('y'));
        onOk();
    } else if (Input::WasKeyPressed(Key('n'))) {
        Input::ConsumeKey(Key('n'));
        close();
    }
}

void NewStardCloudView::OnDestroy() {
    okAct = {};
    // A newer dialog may already have taken the static over, so only the one it points to clears
    // it.
    if (instance == this) instance = nullptr;
    BaseCanvas::OnDestroy();
}

// The last toggle wins: with both on, the task field gives the number. A chosen field that does
// not parse gives nothing; there is no falling back to kTxt.
std::optional<int> NewStardCloudView::fileNumber() const {
    std::optional<int> number = ParseInt(TextOf(kTxt));
    if (IsOn(pvpToggle)) number = ParseInt(TextOf(pvpTxt));
    if (IsOn(taskToggle)) number = ParseInt(TextOf(taskTxt));
    return number;
}

void NewStardCloudView::onOk() {
    // Text that does not parse is tested as 0. The comparison means at least kFirstPvP: if that
    // were 1000, 999 would be refused and 1000 accepted.
    if (IsOn(pvpToggle) && !(ParseInt(TextOf(pvpTxt)).value_or(0) > NodeProxy::kFirstPvP - 1)) {
        AlertForEditor::Show(false, LM::GetText("editor@PvPFrom", NodeProxy::kFirstPvP));
        return;
    }
    if (IsOn(taskToggle) && !(ParseInt(TextOf(taskTxt)).value_or(0) > NodeProxy::kFirstInstance - 1)) {
        AlertForEditor::Show(false, LM::GetText("editor@InstanceFrom", NodeProxy::kFirstInstance));
        return;
    }
    const std::optional<int> number = fileNumber();
    // kTxt must hold a number even when a toggle supplies the one in use.
    if (!number || *number < 0 || !ParseInt(TextOf(kTxt))) {
        AlertForEditor::Show(false, LM::GetText(kNeedNumber));
        return;
    }
    std::error_code error;
    // With an error code this call does not throw; a failed lookup gives false and goes on as if
    // the file were new.
    if (std::filesystem::exists(LayoutEditorFiles::layoutFile(*number), error)) {
        // The old file stays until the new one replaces it whole.
        AlertForEditor::Show(true, LM::GetText("editor@OverwriteAsk", *number), {this, [this] { onConfirmOK(); }});
        return;
    }
    onConfirmOK();
}

Ptr<StartCloudVO> NewStardCloudView::newLayout(int k, int q, int r, bool pvp, bool instance) {
    const auto layout = New<StartCloudVO>();
    layout->K = k;
    layout->Q = q;
    layout->R = r;
    layout->isPvPLayout = pvp ? 1 : 0;
    layout->isInstanceLayout = instance ? 1 : 0;
    // A PvP or instance layout starts with one star node at the origin, any other with no star
    // node and a single task node at -1, -1.
    if (pvp || instance) {
        layout->nodes.Add(New<StarNode>(0, 0, 0.f, 0.f, std::string()));
    } else {
        layout->taskNodes.Add(New<StarNode>(-1, -1));
    }
    return layout;
}

void NewStardCloudView::onConfirmOK() {
    const std::optional<int> q = ParseInt(TextOf(qTxt));
    const std::optional<int> r = ParseInt(TextOf(rTxt));
    // An empty optional differs from any number, so unreadable text is refused here too. That is
    // why q and r can be dereferenced further down.
    if (q != GameConfig::startCloudQ || r != GameConfig::startCloudR) {
        Log::Error("Q/R不等于GameConfig的值");
        AlertForEditor::Show(false, LM::GetText("editor@QRMust", GameConfig::startCloudQ));
        return;
    }
    const bool pvp = IsOn(pvpToggle);
    const bool instance = IsOn(taskToggle);
    // Copying the chosen number into kTxt leaves one field to parse. With both toggles on the task
    // number lands last, the same choice fileNumber makes.
    if (pvp) kTxt->SetText(TextOf(pvpTxt));
    if (instance) kTxt->SetText(TextOf(taskTxt));
    // Parsed again, not passed on from onOk, because this may run later, as the answer to the
    // overwrite question.
    const std::optional<int> k = ParseInt(TextOf(kTxt));
    const std::optional<int> boundary = ParseInt(TextOf(bTxt));
    if (!k || *k < 0 || !boundary) {
        AlertForEditor::Show(false, LM::GetText(kNeedNumber));
        return;
    }
    const Ptr<StartCloudVO> layout = newLayout(*k, *q, *r, pvp, instance);
    TileForEditor::BUNDARY = *boundary;
    const std::filesystem::path path = LayoutEditorFiles::layoutFile(*k);
    if (!LayoutEditorFiles::writeLayout(path, StartCloudVO::toXML(*layout))) {
        AlertForEditor::Show(false, LM::GetText("editor@SaveFailed"));
        return;
    }
    // Path and number change only after the write has succeeded, so a failed write leaves the
    // former layout open and the dialog up for another try.
    NodeEditorSession::instance().currentFilePath = path.string();
    NodeProxy::SetK(*k);
    NodeProxy::clear();
    CallOnAct();
}

void NewStardCloudView::CallOnAct() {
    // The action is moved into a local first because OnDestroy empties okAct. It also runs after
    // close(), since it may reload the scene this dialog stands in.
    const Action act = std::exchange(okAct, {});
    close();
    if (act) act();
}

void NewStardCloudView::close() {
    if (GetNode()) GetNode()->Destroy();
}

// The layout chooser.

void ChooseStarCloudConfView::Describe(Type<ChooseStarCloudConfView>& type) {
    type.Handler("Close", &ChooseStarCloudConfView::Close);
}

Ref<ChooseStarCloudConfView> ChooseStarCloudConfView::create(Delegate<void(const std::string&)> okAct) {
    const auto view = Instantiate<ChooseStarCloudConfView>(kTemplate);
    view->okAct = std::move(okAct);
    instance = view;
    return view;
}

void ChooseStarCloudConfView::OnStart() {
    BaseCanvas::OnStart();
    instance = this;
    List<Value> rows;
    for (const std::string& name : LayoutEditorFiles::xmlNames(LayoutEditorFiles::starCloudFolder())) rows.Add(name);
    // The notice for an empty folder shows only when there is no file to list.
    if (const Ref<Node> empty = GetNode()->Find("Panel/Empty")) empty->SetActive(rows.Empty());
    const Ref<Node> mask = GetNode()->Find("Panel/mask");
    if (const Ref<SimpleVList> simple =
            mask ? mask->GetComponentInChildren<SimpleVList>(Search::All) : Ref<SimpleVList>())
        simple->SetDataProvider(Share(rows));
}

void ChooseStarCloudConfView::onChoose(const std::string& name) {
    // The chooser does not close itself: a valid pick reloads the scene, while a name without a
    // number leaves the list up for another choice.
    if (okAct) okAct(name);
}

void ChooseStarCloudConfView::Close() {
    if (GetNode()) GetNode()->Destroy();
}

void ChooseStarCloudConfView::OnDestroy() {
    okAct = {};
    if (instance == this) instance = nullptr;
    BaseCanvas::OnDestroy();
}

void StarCloudConfRender::RefreshView() {
    if (const Ref<Node> text = GetNode()->Find("Text"))
        text->GetComponentInChildren<Label>(Search::All)->SetText(data().ToString());
}

void StarCloudConfRender::OnClickRender(const Vec3&) {
    // The row finds its dialog through its parents and so needs no reference to it; outside a
    // chooser a tap does nothing.
    if (const auto view = GetNode()->GetComponentInParent<ChooseStarCloudConfView>()) view->onChoose(data().ToString());
}

// Galaxies at random.

void AutoChooseSysView::Describe(Type<AutoChooseSysView>& type) { type.Field("txt", &AutoChooseSysView::txt); }

Ref<AutoChooseSysView> AutoChooseSysView::create() { return Instantiate<AutoChooseSysView>(kTemplate); }

void AutoChooseSysView::OnStart() {
    BaseCanvas::OnStart();
    StartTask(assign());
}

Task AutoChooseSysView::assign() {
    // Fetched once, so each step of the task writes to the layout that was open when it began,
    // even though other code runs during the waits.
    const Ptr<NodeProxy> layout = CurrentLayout();
    const int k = NodeProxy::K();
    const List<std::pair<std::string, Ptr<GalaxyVO>>> galaxies = LayoutEditorFiles::readGalaxies(k);
    if (layout) {
        const List<Ptr<StarNode>> nodes = layout->nodes();
        // Pairs by position and stops at the shorter list: 150 nodes and 40 galaxies leave the
        // last 110 nodes unchanged.
        for (int i = 0; i < nodes.Count() && i < galaxies.Count(); ++i) {
            const Ptr<GalaxyVO>& galaxy = galaxies[i].second;
            layout->setNodeSys(nodes[i]->name(), galaxy->systemID, galaxy->sysName);
            txt->SetText(fmt::format("{}/{}", i, nodes.Count()));
            // Waiting hands the frame back to the engine, which lets the progress text be drawn
            // between two nodes.
            co_await Wait::Seconds(kStep);
        }
    }
    // Also reached when there is no layout or no galaxy, so the view does not stay behind.
    GetNode()->Destroy();
}

// The preview camera.

std::optional<Vec3> PreviewCommand::viewPortToPos(const Vec2&, const Camera& camera) {
    return ViewportGroundPoint(camera, {0.5f, 0.5f});
}

// Shifts the camera without turning it, so that the ground point at the centre of its view becomes
// the origin. A camera at (10, 50, 0) looking at (10, 0, 30) moves to (0, 50, -30). The shift runs
// along the ground, so the returned distance still holds afterwards.
std::optional<float> PreviewCommand::recentre(Camera& camera) {
    const Ray ray = camera.ViewportPointToRay({0.5f, 0.5f});
    const std::optional<float> distance = ray.HitPlane(Vec3(0), kUp);
    if (!distance) return std::nullopt;
    const Vec3 point = ray.At(*distance);
    camera.GetNode()->SetPosition(camera.GetNode()->Position() - point);
    return *distance;
}

void PreviewCommand::enter() {
    const Ref<Node> world = World();
    const Ref<TileManager> grid = world ? world->GetComponent<TileManager>() : Ref<TileManager>();
    if (!grid || !grid->cam) return;
    if (const auto tiles = world->GetComponent<RefreshTileManager>()) tiles->needShowTilesGraphic = false;
    // With the node editor off, input during the preview does not reach its editing; exit() turns
    // it on again.
    if (const auto editor = world->GetComponent<NodeEditor>()) editor->SetEnabled(false);
    const std::optional<float> distance = recentre(*grid->cam);
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // distances, which give no usable angle.
    if (!distance || !(*distance > 0)) return;
    // Half the map's height over the distance is the tangent of half the view angle. A map 200
    // high seen from 100 away gives 2 * atan(1), which is 90 degrees.
    const float fov = 2 * glm::degrees(std::atan(grid->mapH() / 2 / *distance));
    grid->cam->SetFieldOfView(fov);
    if (const auto zoom = world->GetComponent<ZoomControler>()) {
        zoom->max = kPreviewZoomMax * fov;
        zoom->min = kPreviewZoomMin * fov;
    }
}

void PreviewCommand::exit(const Vec3& position) {
    const Ref<Node> world = World();
    const Ref<TileManager> grid = world ? world->GetComponent<TileManager>() : Ref<TileManager>();
    if (!grid || !grid->cam) return;
    if (const auto tiles = world->GetComponent<RefreshTileManager>()) tiles->needShowTilesGraphic = true;
    if (const auto editor = world->GetComponent<NodeEditor>()) editor->SetEnabled(true);
    recentre(*grid->cam);
    // The editing view has fixed values, so nothing but the position had to be remembered by the
    // caller.
    grid->cam->SetFieldOfView(kEditFov);
    if (const auto zoom = world->GetComponent<ZoomControler>()) {
        zoom->max = kEditZoomMax;
        zoom->min = kEditZoomMin;
    }
    // Must come last, because recentre moves the camera too and would shift it off the saved
    // position.
    grid->cam->GetNode()->SetPosition(position);
}

} // namespace zen
