#include "tools/gm/GMViews.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/InputField.h"
#include "fleet/model/FleetManageService.h"
#include "galaxy/fight/WeaponEffectConfProxy.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "net/SocketWrapper.h"
#include "radar/model/RadarService.h"
#include "startup/GameConfig.h"
#include "tools/bullettest/ShowBulletNum.h"
#include "tools/gm/GMService.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/KeyManager.h"
#include "ui/view/ViewManager.h"

namespace zen {

namespace {

constexpr std::string_view kTools = "Panel/Panel_2/Panel/Scroll View/Viewport/Content/";

Ref<InputField> FieldAt(const Ref<Node>& root, std::string_view path) {
    const Ref<Node> node = root->Find(path);
    return node ? node->GetComponent<InputField>() : nullptr;
}

/// A whole number of a field; empty counts as 0; anything else is logged and gives nothing.
std::optional<int> WholeNumber(const std::string& text) {
    if (text.empty()) return 0;
    const std::optional<int> value = ParseInt(text);
    if (!value) Log::Error("GMAlertView - not a whole number: {}", text);
    return value;
}

} // namespace

// The button.

void GMView::Describe(Type<GMView>& type) { type.Handler("OnClick", &GMView::OnClick); }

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
    if (s_Instance.Get() != this) return;
    StopListening();
    s_Instance = nullptr;
    BaseCanvas::OnDestroy();
}

void GMView::StopListening() {
    if (!GMService::HasInstance() || !GMService::GetInstance()->IsInit()) return;
    const auto service = GMService::GetInstance();
    service->RemoveEventListener(GMService::GET_GM_INFO_SUCCESS, {this, &GMView::OnList});
    service->RemoveEventListener(GMService::GET_GM_INFO_FAIL, {this, &GMView::OnListFail});
}

void GMView::OnClick() {
    if (!LoginService::GetInstance()->IsLogined()) {
        Alert::Show(nullptr, "账号都没有点什么点啊");
        return;
    }
    if (!GMService::HasInstance() || !GMService::GetInstance()->IsInit()) return;
    const auto service = GMService::GetInstance();
    service->Listen(GMService::GET_GM_INFO_SUCCESS, {this, &GMView::OnList});
    service->Listen(GMService::GET_GM_INFO_FAIL, {this, &GMView::OnListFail});
    service->ReqGMList();
}

void GMView::OnList(const TEvent& event) {
    GMService::GetInstance()->RemoveEventListener(GMService::GET_GM_INFO_SUCCESS, {this, &GMView::OnList});
    GMAlertView::Create(event.Data().As<CmdRspGetGmInfo>());
}

void GMView::OnListFail() {
    GMService::GetInstance()->RemoveEventListener(GMService::GET_GM_INFO_FAIL, {this, &GMView::OnListFail});
    Alert::Show(nullptr, "获取GM列表失败");
}

// A command of the list.

void GMRender::RefreshView() {
    if (const Ref<Node> text = GetNode()->Find("Text")) text->GetComponent<TText>()->SetText(data().ToString());
}

void GMRender::OnClickRender(const Vec3&) {
    if (const auto panel = GetNode()->GetComponentInParent<GMAlertView>()) panel->OnChooseGM(data().ToString());
}

// The console.

void GMAlertView::Describe(Type<GMAlertView>& type) {
    type.Field("bulletTxt", &GMAlertView::bulletTxt)
        .Field("scaleTxt", &GMAlertView::scaleTxt)
        .Handler("ReqGM", &GMAlertView::ReqGM)
        .Handler("OnReLoadBtnClick", &GMAlertView::OnReLoadBtnClick)
        .Handler("OnGoToPosBtnCilck", &GMAlertView::OnGoToPosBtnCilck)
        .Handler("OnDelFleet", &GMAlertView::OnDelFleet)
        .Handler("onShowBulletNum", &GMAlertView::onShowBulletNum)
        .Handler("onChangeMaxBulletNum", &GMAlertView::onChangeMaxBulletNum)
        .Handler("onChangeMaxCDScale", &GMAlertView::onChangeMaxCDScale)
        .Handler("openRadar", &GMAlertView::openRadar);
}

Ref<GMAlertView> GMAlertView::Create(const Ptr<CmdRspGetGmInfo>& info) {
    if (GameConfig::diableGM) return nullptr;
    const auto view = Instantiate<GMAlertView>(kTemplate);
    view->m_pInfo = info;
    return view;
}

void GMAlertView::OnCreate() {
    BaseCanvas::OnCreate();
    const Ref<Node> root = GetNode();
    m_pInputField = FieldAt(root, "Panel/Panel_1/Panel/InputField");
    if (const Ref<Node> list = root->Find("Panel/Panel_1/Panel/Scroll View/Viewport/Content"))
        m_pSimpleVList = list->GetComponent<SimpleVList>();
    const std::string goTo = std::string(kTools) + "Panel_GoTo/";
    m_pGoTo_K_InputField = FieldAt(root, goTo + "InputField_k");
    m_pGoTo_S_InputField = FieldAt(root, goTo + "InputField_s");
    m_pGoTo_X_InputField = FieldAt(root, goTo + "InputField_x");
    m_pGoTo_Y_InputField = FieldAt(root, goTo + "InputField_y");
    if (GMService::HasInstance() && GMService::GetInstance()->IsInit())
        GMService::GetInstance()->Listen(GMService::ON_GM_SUCCESS, {this, &GMAlertView::OnSuccess});
    if (bulletTxt) bulletTxt->SetText(std::to_string(BulletNumSetting::maxBulletNum));
    if (scaleTxt) scaleTxt->SetText(FormatShortest(BulletNumSetting::maxCDScale));
}

void GMAlertView::OnStart() {
    BaseCanvas::OnStart();
    if (!m_pSimpleVList || !m_pInfo) return;
    List<std::string> rows;
    for (const std::string& command : m_pInfo->gm_cmd) rows.Add(command + ":");
    m_pSimpleVList->SetDataProvider(rows);
}

void GMAlertView::OnDestroy() {
    Close();
    BaseCanvas::OnDestroy();
}

/// The closing steps, once: listeners off, and after a command the connection closed, so that the client
/// reconnects and reads the player again.
void GMAlertView::Close() {
    if (std::exchange(m_bClosed, true)) return;
    if (GMService::HasInstance() && GMService::GetInstance()->IsInit())
        GMService::GetInstance()->RemoveEventListener(GMService::ON_GM_SUCCESS, {this, &GMAlertView::OnSuccess});
    if (IsGMed && !Input::IsKeyHeld(Key::Control) && SocketWrapper::HasInstance())
        SocketWrapper::GetInstance()->Close();
}

std::string GMAlertView::TextOf(const Ref<InputField>& field) const { return field ? field->Text() : ""; }

void GMAlertView::OnChooseGM(const std::string& command) {
    if (m_pInputField) m_pInputField->SetText(command);
}

void GMAlertView::ReqGM() {
    const std::string line = TextOf(m_pInputField);
    if (line.empty()) {
        Alert::Show(nullptr, "请选择GM命令并输入参数,多个参数' ',(空格)分隔.");
        return;
    }
    if (!GMService::HasInstance() || !GMService::GetInstance()->IsInit()) return;
    IsGMed = true;
    GMService::GetInstance()->ReqGMContent(GMService::GetNeedStringList(line));
}

void GMAlertView::OnReLoadBtnClick() {
    IsGMed = true;
    if (const auto keys = Scene::FindWithTag("KeyManager")) keys->GetComponent<KeyManager>()->RemoveView(GetNode());
    if (const auto views = ViewManager::Existing()) views->DestroyBaseCanvas(GetNode());
    Close();
}

void GMAlertView::OnGoToPosBtnCilck() {
    const std::optional<int> k = WholeNumber(TextOf(m_pGoTo_K_InputField));
    const std::optional<int> s = WholeNumber(TextOf(m_pGoTo_S_InputField));
    const std::optional<int> x = WholeNumber(TextOf(m_pGoTo_X_InputField));
    const std::optional<int> y = WholeNumber(TextOf(m_pGoTo_Y_InputField));
    if (!k || !s || !x || !y || *k <= 0 || *s <= 0) return;
    New<HandleMoveToPosCommand>()->Excute(
        Value(Share(Position{.k = *k, .s = *s, .x = static_cast<float>(*x), .y = static_cast<float>(*y)})));
}

void GMAlertView::OnDelFleet() {
    const Ptr<DBArmyDesc>& armies = LoginService::GetInstance()->Home()->army_info;
    if (!armies) return;
    for (const Ptr<ArmyInfo>& fleet : armies->out_army_list) {
        if (fleet && fleet->army_desc.Empty() && fleet->show_info)
            FleetManageService::GetInstance()->ReqDelFleet(fleet->show_info->inst_id);
    }
}

void GMAlertView::onShowBulletNum() { ShowBulletNum::GetInstance()->Show(); }

void GMAlertView::onChangeMaxBulletNum() {
    if (const std::optional<int> value = WholeNumber(TextOf(bulletTxt))) BulletNumSetting::maxBulletNum = *value;
}

void GMAlertView::onChangeMaxCDScale() {
    const std::optional<float> value = ParseFloat(TextOf(scaleTxt));
    if (!value) return Log::Error("GMAlertView - not a number: {}", TextOf(scaleTxt));
    BulletNumSetting::SetmaxCDScale(*value);
    if (*value < 1 && scaleTxt) scaleTxt->SetText("1");
}

void GMAlertView::openRadar() { RadarService::forceHaveRadar = true; }

void GMAlertView::OnSuccess() { GameHint::Show("GMAlertView - Success!"); }

} // namespace zen
