#include "alliance/views/find/JoinUnionView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/views/find/CreateAndJoinUnionView.h"
#include "base/Log.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/chat/ChatView.h"
#include "social/model/ChatService.h"
#include "startup/ABLoader.h"
#include "ui/view/Alert.h"

namespace zen {

void JoinUnionView::Describe(Type<JoinUnionView>& type) {
    type.Field("m_pTitleText", &JoinUnionView::m_pTitleText)
        .Handler("OnJoin", &JoinUnionView::OnJoin)
        .Handler("OnLater", &JoinUnionView::OnLater);
}

Ref<JoinUnionView> JoinUnionView::Create() { return Instantiate<JoinUnionView>(kTemplate); }

void JoinUnionView::OnStart() {
    BaseCanvas::OnStart();
    const std::string reward = LM::GetFormat(ParamConfProxy::GetInstance()->GetParam<int64_t>("add_alliance_cash"));
    m_pTitleText->SetText(LM::GetText("com@JoinUnionPanelTitle",
                                      FontColorExtensionMethods::GetColorRrichText(FontColor::ORANGE, reward)));
}

void JoinUnionView::OnButtonClick(bool bResult) {
    New<DestroyAllPopupViewsCommand>()->Excute();
    if (bResult) {
        CreateAndJoinUnionView::create();
        if (const auto analytics = AnalyticsManager::Existing())
            analytics->CustomEvent("union_view_from_join_union_panel");
    }
    m_hOnCompletedHandle.CallIfSet(bResult);
    DestroyCanvas();
}

void UnionJoinSuccessView::Describe(Type<UnionJoinSuccessView>& type) {
    type.Field("m_TitleText", &UnionJoinSuccessView::m_TitleText)
        .Field("m_InputField", &UnionJoinSuccessView::m_InputField)
        .Handler("OnSendBtnClick", &UnionJoinSuccessView::OnSendBtnClick);
}

Ref<UnionJoinSuccessView> UnionJoinSuccessView::Create() { return Instantiate<UnionJoinSuccessView>(kTemplate); }

void UnionJoinSuccessView::OnStart() {
    BaseCanvas::OnStart();
    const auto login = LoginService::GetInstance();
    const Ptr<DBUnionData>& alliance = login->LoginInfo()->union_data;
    const std::string name = alliance ? LM::GetNameFormat(alliance->union_nick, alliance->union_name) : std::string();
    m_TitleText->SetText(LM::GetText("UnionJoinSuccessView@Title", name));
    m_InputField->SetText(LM::GetText("UnionJoinSuccessView@Message", login->BaseInfo()->user_name));
}

void UnionJoinSuccessView::OnSendBtnClick() {
    std::string text = m_InputField->Text();
    std::string blankless = text;
    std::erase(blankless, ' ');
    if (blankless.empty()) {
        Alert::Show(nullptr, LM::GetText("com@InputInvalid"));
        return;
    }
    const Ptr<Position> place = LoginService::GetInstance()->UserPosition();
    ChatService::GetInstance()->ReqSendMessage(ChatType::UnionChannel, text, place ? place->k : 0);
    New<DestroyAllPopupViewsCommand>()->Excute();
    ChatView::SetTabIndex(2);
    ChatView::Create();
}

void JoinUnionPanel::Describe(Type<JoinUnionPanel>& type) { type.Field("m_Image", &JoinUnionPanel::m_Image); }

void JoinUnionPanel::OnStart() {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined() || login->HasUnionBefore()) return RemoveEffect();
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ON_CREATE_UNION,
                                                     {this, &JoinUnionPanel::RemoveEffect});
    m_Image->SetEnabled(false);
    const auto effect = ABLoader::loadAsset<Template>("JoinUnionEffect", "bundle_ui");
    if (!effect) {
        Log::Error("JoinUnionPanel - JoinUnionEffect is missing!");
        return;
    }
    m_EffectObject = effect->Instantiate(m_Image->GetNode());
}

void JoinUnionPanel::RemoveEffect() {
    if (!m_Image->IsActiveAndEnabled()) m_Image->SetEnabled(true);
    if (m_EffectObject) m_EffectObject->Destroy();
    m_EffectObject = {};
}

void JoinUnionPanel::OnDestroy() {
    if (const auto service = UnionCreateAndJoinService::Existing())
        service->RemoveEventListener(UnionCreateAndJoinService::ON_CREATE_UNION, {this, &JoinUnionPanel::RemoveEffect});
}

} // namespace zen
