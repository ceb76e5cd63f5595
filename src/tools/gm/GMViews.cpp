/*
 * Runs the developer console: a button that survives scene changes, and the panel that it opens. A
 * click asks GMService for the command list, and its answer creates the panel, where picking a row
 * fills the command line and ReqGM splits and sends it. The other tools read their input fields,
 * ask a service and show the answer if it still fits what the field holds. Control lookups may
 * give null, so reading goes through TextOf and writing mostly through Show. Closing takes the
 * listeners off and, once a command was sent, drops the connection.
 */
#include "tools/gm/GMViews.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "fleet/model/FleetManageService.h"
#include "galaxy/fight/WeaponEffectConfProxy.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "net/SocketWrapper.h"
#include "protocol/Codec.h"
#include "radar/model/RadarService.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/GameConfig.h"
#include "startup/LevelNameEnum.h"
#include "tools/bullettest/ShowBulletNum.h"
#include "tools/gm/ActivityRankView.h"
#include "tools/gm/GMService.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/KeyManager.h"
#include "ui/view/ViewManager.h"

namespace zen {

namespace {

// Both roots end in a slash because the rest of the path is appended directly.
constexpr std::string_view kCommands = "Panel/Panel_1/Panel/";
constexpr std::string_view kTools = "Panel/Panel_2/Panel/Scroll View/Viewport/Content/";
/// The alliance summary lists this many of its members.
constexpr int kMembersShown = 6;

// Finds a control of the tools page, or null if its node is missing. Group "Panel_GoTo" and
// control "InputField_k" lead to "Panel/Panel_2/Panel/Scroll
// View/Viewport/Content/Panel_GoTo/InputField_k"; the control may itself be a path, as for the
// member list.
template <class T>
Ref<T> At(const Ref<Node>& root, std::string_view group, std::string_view control) {
    const Ref<Node> node = root->Find(std::string(kTools) + std::string(group) + "/" + std::string(control));
    return node ? node->GetComponent<T>() : nullptr;
}

Ref<InputField> FieldAt(const Ref<Node>& root, std::string_view group, std::string_view control) {
    return At<InputField>(root, group, control);
}

void Show(const Ref<Label>& label, std::string_view text) {
    if (label) label->SetText(text);
}

/// One line for each field of a record, defaults too, in the schema's order.
template <class T>
std::string Lines(const T& record) {
    std::string text;
    for (const auto& [name, value] : FieldTexts(record)) text += fmt::format("{0} - {1}{2}", name, value, "\n");
    return text;
}

/// A whole number of a field; empty counts as 0; anything else is logged and gives nothing.
std::optional<int> WholeNumber(const std::string& text) {
    // Callers for which 0 is no valid value have to test for it themselves, or use IdIn, which
    // keeps empty apart from 0.
    if (text.empty()) return 0;
    const std::optional<int> value = ParseInt(text);
    if (!value) Log::Error("GMAlertView - not a whole number: {}", text);
    return value;
}

} // namespace

// The button.

void GMView::Describe(Type<GMView>& type) { type.Handler("OnClick", &GMView::OnClick); }

// One button exists at a time. The first one stays across scenes, so a further copy, such as one
// brought by a scene loaded again, removes itself before it registers anything, as does every
// button when the console is disabled.
void GMView::OnCreate() {
    if (GameConfig::diableGM || s_Instance) {
        GetNode()->Destroy();
        return;
    }
    BaseCanvas::OnCreate();
    s_Instance = Ref<GMView>(this);
    GetNode()->KeepAcrossScenes();
    GMService::GetInstance()->Initialize();
}

void GMView::OnDestroy() {
    // A copy that OnCreate turned away was never the instance; without this test its end would
    // clear the pointer to the live button and take off that one's listeners.
    if (s_Instance != this) return;
    StopListening();
    s_Instance = nullptr;
    BaseCanvas::OnDestroy();
}

// A click may still be waiting for its answer when the button goes, so both handlers are taken off
// here. A service that is gone or never became ready is left alone.
void GMView::StopListening() {
    if (!GMService::HasInstance() || !GMService::GetInstance()->IsInit()) return;
    const auto service = GMService::GetInstance();
    service->RemoveEventListener(GMService::GET_GM_INFO_SUCCESS, {this, &GMView::OnList});
    service->RemoveEventListener(GMService::GET_GM_INFO_FAIL, {this, &GMView::OnListFail});
}

void GMView::OnClick() {
    // The list request carries the player's id, so it makes sense only after signing in.
    if (!LoginService::GetInstance()->IsLogined()) {
        Alert::Show(nullptr, LM::GetText("gm@SignInFirst"));
        return;
    }
    if (!GMService::HasInstance() || !GMService::GetInstance()->IsInit()) return;
    const auto service = GMService::GetInstance();
    // The handlers go on before the request is sent. OnList and OnListFail take themselves off
    // again, so that a list asked for later does not reach an old registration.
    service->Listen(GMService::GET_GM_INFO_SUCCESS, {this, &GMView::OnList});
    service->Listen(GMService::GET_GM_INFO_FAIL, {this, &GMView::OnListFail});
    service->ReqGMList();
}

void GMView::OnList(const Ptr<CmdRspGetGmInfo>& info) {
    GMService::GetInstance()->RemoveEventListener(GMService::GET_GM_INFO_SUCCESS, {this, &GMView::OnList});
    GMAlertView::Create(info);
}

void GMView::OnListFail() {
    GMService::GetInstance()->RemoveEventListener(GMService::GET_GM_INFO_FAIL, {this, &GMView::OnListFail});
    Alert::Show(nullptr, LM::GetText("gm@ListFailed"));
}

// A command of the list.

void GMRender::RefreshView() {
    if (const Ref<Node> text = GetNode()->Find("Text")) text->GetComponent<TText>()->SetText(data().ToString());
}

// The row looks for its console among its parents, so it works only inside a GMAlertView. The text
// passed on includes the colon that OnStart appended.
void GMRender::OnClickRender(const Vec3&) {
    if (const auto panel = GetNode()->GetComponentInParent<GMAlertView>()) panel->OnChooseGM(data().ToString());
}

void GMMemberRender::RefreshView() {
    if (const Ref<Node> text = GetNode()->Find("Text")) text->GetComponent<TText>()->SetText(data().ToString());
}

// The console.

void GMAlertView::Describe(Type<GMAlertView>& type) {
    type.Field("bulletTxt", &GMAlertView::bulletTxt)
        .Field("scaleTxt", &GMAlertView::scaleTxt)
        .Field("GalaxyVOSysName", &GMAlertView::GalaxyVOSysName)
        .Field("GalaxyBianhao", &GMAlertView::GalaxyBianhao)
        .Handler("ReqGM", &GMAlertView::ReqGM)
        .Handler("OnReLoadBtnClick", &GMAlertView::OnReLoadBtnClick)
        .Handler("OnGoToPosBtnCilck", &GMAlertView::OnGoToPosBtnCilck)
        .Handler("OnGoToPosBtn2Cilck", &GMAlertView::OnGoToPosBtn2Cilck)
        .Handler("OnCheckNameBtnClick", &GMAlertView::OnCheckNameBtnClick)
        .Handler("OnPosBtnClick", &GMAlertView::OnPosBtnClick)
        .Handler("OnUserSimpleInfo", &GMAlertView::OnUserSimpleInfo)
        .Handler("OnUnionSimpleInfo", &GMAlertView::OnUnionSimpleInfo)
        .Handler("OnSearchGalaxyBysysName", &GMAlertView::OnSearchGalaxyBysysName)
        .Handler("OnShowActivityRank", &GMAlertView::OnShowActivityRank)
        .Handler("OnDelFleet", &GMAlertView::OnDelFleet)
        .Handler("onShowBulletNum", &GMAlertView::onShowBulletNum)
        .Handler("onChangeMaxBulletNum", &GMAlertView::onChangeMaxBulletNum)
        .Handler("onChangeMaxCDScale", &GMAlertView::onChangeMaxCDScale)
        .Handler("openRadar", &GMAlertView::openRadar)
        .Handler("openMapEditor", &GMAlertView::openMapEditor);
}

// Gives null when the console is disabled, so a caller that uses the result must check it. The
// command list is stored only after Instantiate returns, which is why OnStart fills the rows and
// not OnCreate.
Ref<GMAlertView> GMAlertView::Create(const Ptr<CmdRspGetGmInfo>& info) {
    if (GameConfig::diableGM) return nullptr;
    const auto view = Instantiate<GMAlertView>(kTemplate);
    view->m_pInfo = info;
    return view;
}

void GMAlertView::OnCreate() {
    BaseCanvas::OnCreate();
    FindControls();
    Listen(true);
    // These two fields are bound through Describe and not looked up by FindControls, so the
    // template has to supply them. They start with the settings now in force.
    bulletTxt->SetText(std::to_string(BulletNumSetting::maxBulletNum));
    scaleTxt->SetText(FormatShortest(BulletNumSetting::maxCDScale));
}

// Ties the members to the template by node path. A renamed node leaves its member null and its
// tool without input or output, with no message here.
void GMAlertView::FindControls() {
    const Ref<Node> root = GetNode();
    if (const Ref<Node> line = root->Find(std::string(kCommands) + "InputField"))
        m_pInputField = line->GetComponent<InputField>();
    if (const Ref<Node> list = root->Find(std::string(kCommands) + "Scroll View/Viewport/Content"))
        m_pSimpleVList = list->GetComponent<SimpleVList>();
    m_pGoTo_K_InputField = FieldAt(root, "Panel_GoTo", "InputField_k");
    m_pGoTo_S_InputField = FieldAt(root, "Panel_GoTo", "InputField_s");
    m_pGoTo_X_InputField = FieldAt(root, "Panel_GoTo", "InputField_x");
    m_pGoTo_Y_InputField = FieldAt(root, "Panel_GoTo", "InputField_y");
    m_pGoTo_2_InputField = FieldAt(root, "Panel_GoTo_2", "InputField_k");
    m_pInquiry_N_InputField = FieldAt(root, "Panel_Name", "InputField_Name");
    m_pInquiry_N_Slider = At<Slider>(root, "Panel_Name", "Slider");
    m_pInquiry_ID_InputField = FieldAt(root, "Panel_Name", "InputField_id");
    m_pInquiry_Btn = At<Button>(root, "Panel_Name", "Button");
    m_pPosition_ID_InputField = FieldAt(root, "Panel_pos", "InputField_Name");
    m_pPositionText = At<Label>(root, "Panel_pos", "Text (3)");
    m_pUserSimpleInfo_ID_InputField = FieldAt(root, "Panel_USI", "InputField_id");
    m_pUserSimpleInfoText = At<Label>(root, "Panel_USI", "Text (1)");
    m_pUnionSimpleInfo_ID_InputField = FieldAt(root, "Panel_UnionSI", "InputField_id");
    m_pUnionSimpleInfoText = At<Label>(root, "Panel_UnionSI", "Text (1)");
    UnionMenberSVList = At<SimpleVList>(root, "Panel_UnionSI", "list/Scroll View/Viewport/Content");
    m_Rank_ID_InputField = FieldAt(root, "Panel_ActivityRank", "InputFieldId");
    m_Rank_Count_InputField = FieldAt(root, "Panel_ActivityRank", "InputFieldCount");
    m_Rank_K_InputField = FieldAt(root, "Panel_ActivityRank", "InputFieldK");
}

/// The answers that the console waits for: the echo of a command, and those of the alliance service's lookups.
void GMAlertView::Listen(bool on) {
    if (GMService::HasInstance() && GMService::GetInstance()->IsInit()) {
        const auto gm = GMService::GetInstance();
        if (on)
            gm->Listen(GMService::ON_GM_SUCCESS, {this, &GMAlertView::OnSuccess});
        else
            gm->RemoveEventListener(GMService::ON_GM_SUCCESS, {this, &GMAlertView::OnSuccess});
    }
    // When listeners are taken off, an alliance service that no longer exists has none to lose.
    if (!on && !UnionCreateAndJoinService::HasInstance()) return;
    using U = UnionCreateAndJoinService;
    const auto alliance = U::GetInstance();
    // Each handler is built once and used for both adding and removing, so the two sides cannot
    // drift apart. A new event must go through both branches below.
    const EventHandler<Ptr<CmdRspCheckName>> checked{this, &GMAlertView::OnNameChecked};
    const EventHandler<List<Ptr<UnionComplexInfo>>> details{this, &GMAlertView::OnUnionDetails};
    const EventHandler<Ptr<MapCityNode>> found{this, &GMAlertView::OnStationFound};
    // Player name, alliance name and alliance short name are checked by separate events, but one
    // handler serves all three.
    for (const auto& event :
         {U::ON_CHECK_USER_NAME_RESPONSE, U::ON_CHECK_UNION_NAME_RESPONSE, U::ON_CHECK_UNION_NICK_RESPONSE}) {
        if (on)
            alliance->Listen(event, checked);
        else
            alliance->RemoveEventListener(event, checked);
    }
    if (on) {
        alliance->Listen(U::ON_GET_UNION_COMPLEX_INFO, details);
        alliance->Listen(U::ON_GET_UNION_POS, found);
    } else {
        alliance->RemoveEventListener(U::ON_GET_UNION_COMPLEX_INFO, details);
        alliance->RemoveEventListener(U::ON_GET_UNION_POS, found);
    }
}

void GMAlertView::OnStart() {
    BaseCanvas::OnStart();
    if (!m_pSimpleVList || !m_pInfo) return;
    List<std::string> rows;
    // The colon separates the name from the arguments typed after it. A listed "!Add Cash" becomes
    // "!Add Cash:", and with 500 typed behind it GetNeedStringList yields "Add Cash" and "500".
    for (const std::string& command : m_pInfo->gm_cmd) rows.Add(command + ":");
    m_pSimpleVList->SetDataProvider(rows);
}

// Covers the ways of closing that do not call Close themselves; after OnReLoadBtnClick the steps
// are already done and Close returns at once.
void GMAlertView::OnDestroy() {
    Close();
    BaseCanvas::OnDestroy();
}

/// The closing steps, once: listeners off, and after a command the connection closed, so that the client
/// reconnects and reads the player again.
void GMAlertView::Close() {
    if (std::exchange(m_bClosed, true)) return;
    Listen(false);
    // Holding Control while the console closes keeps the connection, even after a command.
    if (IsGMed && !Input::IsKeyHeld(Key::Control) && SocketWrapper::HasInstance())
        SocketWrapper::GetInstance()->Close();
}

std::string GMAlertView::TextOf(const Ref<InputField>& field) const { return field ? field->Text() : ""; }

// The id in a field, or nothing when it is empty or not a number. The answer handlers compare
// against this: with "7" in the field an answer for 7 passes, and with the field cleared none
// does, since a number never equals an empty optional.
std::optional<int> GMAlertView::IdIn(const Ref<InputField>& field) const {
    const std::string text = TextOf(field);
    if (text.empty()) return std::nullopt;
    return WholeNumber(text);
}

// Replaces the whole command line, arguments already typed included.
void GMAlertView::OnChooseGM(const std::string& command) {
    if (m_pInputField) m_pInputField->SetText(command);
}

void GMAlertView::ReqGM() {
    const std::string line = TextOf(m_pInputField);
    if (line.empty()) {
        Alert::Show(nullptr, LM::GetText("gm@EnterCommand"));
        return;
    }
    if (!GMService::HasInstance() || !GMService::GetInstance()->IsInit()) return;
    // Set on sending, not on success, so closing the console reconnects even if the server refused
    // the command.
    IsGMed = true;
    GMService::GetInstance()->ReqGMContent(GMService::GetNeedStringList(line));
}

// Closes the console and forces the reconnect, even when no command was sent. The view leaves the
// key handling before its canvas is destroyed. Close may run here or from OnDestroy, whichever
// comes first, and does its work once.
void GMAlertView::OnReLoadBtnClick() {
    IsGMed = true;
    if (const auto keys = Scene::FindWithTag("KeyManager")) keys->GetComponent<KeyManager>()->RemoveView(GetNode());
    if (const auto views = ViewManager::Existing()) views->DestroyBaseCanvas(GetNode());
    Close();
}

void GMAlertView::OnGoToPosBtnCilck() {
    // All four fields are read before the test, so every bad one is logged and not just the first.
    const std::optional<int> k = WholeNumber(TextOf(m_pGoTo_K_InputField));
    const std::optional<int> s = WholeNumber(TextOf(m_pGoTo_S_InputField));
    const std::optional<int> x = WholeNumber(TextOf(m_pGoTo_X_InputField));
    const std::optional<int> y = WholeNumber(TextOf(m_pGoTo_Y_InputField));
    // The galaxy numbers k and s must be positive, but x and y may be left empty and then count as
    // 0: "3", "5", "" and "" go to 3, 5, 0, 0.
    if (!k || !s || !x || !y || *k <= 0 || *s <= 0) return;
    New<HandleMoveToPosCommand>()->Excute(
        Value(Share(Position{.k = *k, .s = *s, .x = static_cast<float>(*x), .y = static_cast<float>(*y)})));
}

/// To the galaxy that shows a layout, on the star cloud in view.
void GMAlertView::OnGoToPosBtn2Cilck() {
    const std::string name = TextOf(m_pGoTo_2_InputField);
    if (name.empty()) return;
    Ptr<GalaxyVO> galaxy;
    // A mistyped layout name can make the parser throw; it is caught here so that the typo ends as
    // a log line.
    try {
        galaxy = GalaxyDataParser(name, true).data();
    } catch (const Error& error) {
        return Log::Error("GMAlertView - no galaxy layout {}: {}", name, error.what());
    }
    // A negative s means that no galaxy was found for the layout, so there is nowhere to go.
    if (!galaxy || galaxy->s < 0) return Log::Error("GMAlertView - no galaxy shows the layout {}", name);
    New<HandleMoveToPosCommand>()->Excute(Value(Share(Position{.k = NodeProxy::K(), .s = galaxy->s})));
}

void GMAlertView::OnCheckNameBtnClick() {
    const std::string name = TextOf(m_pInquiry_N_InputField);
    if (name.empty()) return;
    // The slider's value, cut to a whole number, is the kind of name to check; without a slider it
    // is a player name.
    const int kind =
        m_pInquiry_N_Slider ? static_cast<int>(m_pInquiry_N_Slider->GetValue()) : UnionCreateAndJoinService::UserName;
    // Locked while the request runs, because OnNameChecked compares the answer with the text in
    // the field. The field cannot be null here: TextOf would have given an empty name and ended
    // the method above.
    m_pInquiry_N_InputField->SetInteractable(false);
    const uint32_t asked = UnionCreateAndJoinService::GetInstance()->reqCheckWordEnable(name, kind);
    // A refusal brings no answer, so the field is unlocked when the request ends, whatever came back.
    const Ref<InputField> field = m_pInquiry_N_InputField;
    // The callback holds the field and not the console, which may be destroyed before the request
    // ends; the field is tested for the same reason.
    ButtonLoading::Show(asked, m_pInquiry_Btn, false, [field] {
        if (field) field->SetInteractable(true);
    });
}

// The service's event also reaches the console for checks made elsewhere, so only an answer for
// the typed name counts. Case is ignored: an answer for "Nova" fits a typed "nova".
void GMAlertView::OnNameChecked(const Ptr<CmdRspCheckName>& answer) {
    if (!answer || !m_pInquiry_N_InputField || !EqualsIgnoreCase(answer->name, TextOf(m_pInquiry_N_InputField))) return;
    m_pInquiry_N_InputField->SetInteractable(true);
    if (m_pInquiry_ID_InputField) m_pInquiry_ID_InputField->SetText(std::to_string(answer->user_id));
}

// The answer arrives through ON_GET_UNION_POS in OnStationFound, not through a callback given
// here.
void GMAlertView::OnPosBtnClick() {
    const std::optional<int> id = IdIn(m_pPosition_ID_InputField);
    if (!id || *id <= 0) return;
    UnionCreateAndJoinService::GetInstance()->ReqUnionPosByID(*id);
}

void GMAlertView::OnStationFound(const Ptr<MapCityNode>& station) {
    // The id is read from the field again, so an answer for an id that has since been replaced is
    // dropped.
    if (!station || !station->position || station->id != IdIn(m_pPosition_ID_InputField)) return;
    const Position& at = *station->position;
    // The four parts are k, s, x and y, joined by underscores. The text is shown and also put into
    // the second go-to field.
    const std::string place = fmt::format("{}_{}_{}_{}", at.k, at.s, FormatShortest(at.x), FormatShortest(at.y));
    Show(m_pPositionText, place);
    if (m_pGoTo_2_InputField) m_pGoTo_2_InputField->SetText(place);
}

void GMAlertView::OnUserSimpleInfo() {
    const std::optional<int> id = IdIn(m_pUserSimpleInfo_ID_InputField);
    if (!id || *id < 1) return;
    SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(*id, {this, &GMAlertView::OnUserSummary});
}

void GMAlertView::OnUserSummary(const Ptr<UserSimpleInfo>& summary) {
    // If 7 was asked and the field now says 8, the late answer for 7 is dropped.
    if (!summary || summary->uin != IdIn(m_pUserSimpleInfo_ID_InputField)) return;
    Show(m_pUserSimpleInfoText, Lines(*summary));
}

// Sends two requests for one id. The summary comes back through the callback given here, the
// members through the ON_GET_UNION_COMPLEX_INFO event that Listen registered. They may arrive in
// either order, and each handler checks the id for itself.
void GMAlertView::OnUnionSimpleInfo() {
    const std::optional<int> id = IdIn(m_pUnionSimpleInfo_ID_InputField);
    if (!id || *id <= 0) return;
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(*id, {this, &GMAlertView::OnUnionSummary});
    UnionCreateAndJoinService::GetInstance()->ReqUnionComplexInfo({*id});
}

void GMAlertView::OnUnionSummary(const Ptr<UnionSimpleInfo>& summary) {
    if (!summary || summary->union_id != IdIn(m_pUnionSimpleInfo_ID_InputField)) return;
    Show(m_pUnionSimpleInfoText, Lines(*summary));
}

void GMAlertView::OnUnionDetails(const List<Ptr<UnionComplexInfo>>& details) {
    if (details.Empty() || !UnionMenberSVList) return;
    // OnUnionSimpleInfo asks for a single alliance, so the first entry is the one looked at; the
    // id check below drops answers meant for others.
    const Ptr<UnionComplexInfo>& first = details.First();
    if (!first || first->union_id != IdIn(m_pUnionSimpleInfo_ID_InputField)) return;
    List<int> members;
    for (const Ptr<DBUnionUser>& member : first->user_list) {
        // Null members are skipped and do not use up a place: if the second of ten is null, the
        // list shows the first and the third to seventh.
        if (members.Count() == kMembersShown) break;
        if (member) members.Add(member->user_id);
    }
    UnionMenberSVList->SetDataProvider(members);
}

/// The layout shown by the first galaxy of the star cloud in view whose display name is the one typed.
void GMAlertView::OnSearchGalaxyBysysName() {
    // Cleared first, so that an earlier result does not stay in view while the search runs.
    Show(GalaxyBianhao, "");
    const std::string wanted = TextOf(GalaxyVOSysName);
    if (const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K())) {
        for (const Ptr<StarNode>& node : cloud->nodes()) {
            // The sysName of a node is its layout, that of its galaxy the display name. Nodes
            // without a layout are passed over before their galaxy is fetched, since there would
            // be nothing to show for them.
            if (node->sysName.empty()) continue;
            const Ptr<GalaxyVO> galaxy = node->galaxyVO();
            if (galaxy && galaxy->sysName == wanted) return Show(GalaxyBianhao, node->sysName);
        }
    }
    Show(GalaxyBianhao, LM::GetText("gm@NotFound"));
}

// Reads every field before it creates the ranking view, so a bad number leaves the console open.
// The servers are separated by commas, with spaces and empty pieces ignored: "1, 2,,3" asks 1, 2
// and 3. One piece that is not a number gives up the whole request. Entering 9999 alone selects
// the cross-server ranking.
void GMAlertView::OnShowActivityRank() {
    const std::optional<int> id = WholeNumber(TextOf(m_Rank_ID_InputField));
    const std::optional<int> count = WholeNumber(TextOf(m_Rank_Count_InputField));
    if (!id || !count) return;
    List<int> servers;
    for (const std::string& piece : Split(TextOf(m_Rank_K_InputField), ',')) {
        const std::string server = Trim(piece);
        if (server.empty()) continue;
        const std::optional<int> k = WholeNumber(server);
        if (!k) return;
        servers.Add(*k);
    }
    ActivityRankView::Create()->Init(*id, servers, *count);
    DestroyCanvas();
}

void GMAlertView::OnDelFleet() {
    const Ptr<DBArmyDesc>& armies = LoginService::GetInstance()->Home()->army_info;
    if (!armies) return;
    // Asks to delete the fleets that are out and whose army_desc is empty. The id needed for the
    // request sits in show_info, so a fleet without it is passed over.
    for (const Ptr<ArmyInfo>& fleet : armies->out_army_list) {
        if (fleet && fleet->army_desc.Empty() && fleet->show_info)
            FleetManageService::GetInstance()->ReqDelFleet(fleet->show_info->inst_id);
    }
}

void GMAlertView::onShowBulletNum() { ShowBulletNum::GetInstance()->Show(); }

// An empty field sets 0, as WholeNumber reads it; text that is not a number leaves the setting as
// it was.
void GMAlertView::onChangeMaxBulletNum() {
    if (const std::optional<int> value = WholeNumber(TextOf(bulletTxt))) BulletNumSetting::maxBulletNum = *value;
}

void GMAlertView::onChangeMaxCDScale() {
    const std::optional<float> value = ParseFloat(TextOf(scaleTxt));
    if (!value) return Log::Error("GMAlertView - not a number: {}", TextOf(scaleTxt));
    BulletNumSetting::SetmaxCDScale(*value);
    // The field shows 1 for smaller values: after 0.5 is entered, it reads "1".
    if (*value < 1) scaleTxt->SetText("1");
}

// Sets a static flag that outlives the console; nothing in the console clears it again.
void GMAlertView::openRadar() { RadarService::forceHaveRadar = true; }

void GMAlertView::openMapEditor() { Scene::Load(LevelNameEnum::StarCloudSceneForEditor); }

void GMAlertView::OnSuccess() { GameHint::Show("GMAlertView - Success!"); }

} // namespace zen
