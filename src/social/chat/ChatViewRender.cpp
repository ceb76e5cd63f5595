#include "social/chat/ChatViewRender.h"
#include "alliance/views/main/UnionFiveViewBG.h"

#include "core/FontColor.h"
#include "core/LanguageFilter.h"
#include "core/LocalizationConfProxy.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/anim/Tween.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "login/LoginService.h"
#include "protocol/ProtoExtensionMethods.h"
#include "social/PlayerIconConfProxy.h"
#include "social/chat/ChatClickView.h"
#include "social/chat/ChatView.h"
#include "social/model/ChatVO.h"
#include "social/model/TranslateService.h"
#include "social/profile/ChangeUserIconView.h"
#include "social/tables/PowerIconConfProxy.h"
#include "social/tables/RoleTables.h"
#include "tutorial/TutoManager.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

constexpr std::string_view kNoticeDate = "yyy/MM/dd HH:mm";

bool LoggedIn() { return LoginService::GetInstance()->IsLogined(); }

bool TutorialFinished() { return TutoManager::IsTutoFinished(); }

} // namespace

void ChatRowBase::OnEnable() {
    if (const auto fade = GetComponent<FadeGroup>()) {
        Tween::KillAll(fade);
        fade->SetAlpha(0);
        fade->SetInteractable(false);
    }
}

void ChatRowBase::FadeIn() {
    const auto fade = GetComponent<FadeGroup>();
    if (!fade) return;
    Tween::KillAll(fade);
    Tween::Fade(fade, 1, kFadeInSeconds).OnComplete({this, [fade] {
                                                         if (fade) fade->SetInteractable(true);
                                                     }});
}

Ref<Label> ChatRowBase::LabelAt(std::string_view path) const {
    const Ref<Node> node = GetNode()->Find(path);
    return node ? node->GetComponent<Label>() : nullptr;
}

void ChatRowBase::SetLabel(std::string_view path, std::string_view text) const {
    if (const Ref<Label> label = LabelAt(path)) label->SetText(text);
}

void ChatViewRender::Describe(Type<ChatViewRender>& type) {
    type.Field("m_SelfHeadBG", &ChatViewRender::m_SelfHeadBG)
        .Field("m_OtherHeadBG", &ChatViewRender::m_OtherHeadBG)
        .Field("m_SelfBG", &ChatViewRender::m_SelfBG)
        .Field("m_OtherBG", &ChatViewRender::m_OtherBG)
        .Field("m_TranslateSprite", &ChatViewRender::m_TranslateSprite)
        .Field("m_UnTranslateSprite", &ChatViewRender::m_UnTranslateSprite)
        .Handler("ShowChatClickView", &ChatViewRender::ShowChatClickView)
        .Handler("OnPosBtnClick", &ChatViewRender::OnPosBtnClick)
        .Handler("SwitchLanguage", &ChatViewRender::SwitchLanguage);
}

void ChatViewRender::OnEnable() {
    ChatRowBase::OnEnable();
    m_Destroyed = false;
}

void ChatViewRender::OnSetData() {
    ARender::OnSetData();
    m_ChatVO = m_pData.As<ChatVO>();
    m_TranslateVO = nullptr;
    m_IsTranslated = false;
    if (!LoggedIn() || !m_ChatVO) return Recycle();
    const ChatInfo& info = *m_ChatVO->ChatInfo();
    const auto login = LoginService::GetInstance();
    if (const Ref<Node> head = GetNode()->Find("Head/Icon"))
        TResources::LoadSprite(head->GetComponent<Image>(),
                               PlayerIconConfProxy::GetInstance()->GetPlayerIcon(info.user_pic), "png");
    SetSelfChat(info.user == login->UID());

    const bool elsewhere = m_ChatVO->ChatType() == ChatType::WordChannel && info.k != login->BaseK();
    if (const Ref<Label> message = LabelAt("Body/Bubble/Text_Message")) {
        message->SetColor(FontColorExtensionMethods::GetColor(elsewhere ? FontColor::RED : FontColor::WHITE));
        message->SetText(m_ChatVO->Message());
    }
    if (const Ref<Node> power = GetNode()->Find("Body/TitleRow/Power")) {
        const Ptr<PowerIconVO> level = PowerIconConfProxy::GetInstance()->GetDataVOByValue(info.user_score);
        if (level) TResources::LoadSprite(power->GetComponent<Image>(), level->Icon());
    }
    SetLabel("Body/TitleRow/Text_Union", info.union_nick_name.empty() ? "" : "(" + info.union_nick_name + ")");
    SetLabel("Body/TitleRow/Text_Name", info.uer_name);
    // A title that this client's table does not know, a newer one perhaps, is left out rather than breaking the row.
    const Ptr<TitleVO> titleRow =
        info.title_id != 0 ? TitleConfProxy::GetInstance()->FindDataVO(info.title_id) : nullptr;
    view_parts::Show(GetNode()->Find("Body/TitleRow/TitlePanel"), bool(titleRow));
    if (titleRow) SetLabel("Body/TitleRow/TitlePanel/Text", titleRow->Title);
    SetLabel("Body/TitleRow/Text_Time", TimeUtil::GetTimeStringFromNow(info.char_time));
    const Ptr<ChatPosition>& place = info.word_info->pos;
    view_parts::Show(GetNode()->Find("Body/Bubble/PosBtn"), place && place->k > 0);

    if (m_ChatVO->IsNotice() || !LocalizationConfProxy::GetInstance()->IsTranslateEnable()) {
        ShowTranslateButtons(false);
    } else {
        SetTranslateIcon(false);
        SwitchLanguage(false);
    }
    FadeIn();
}

void ChatViewRender::SetSelfChat(bool self) {
    if (const Ref<Node> frame = GetNode()->Find("Head/Frame"))
        frame->GetComponent<Image>()->SetPicture(self ? m_SelfHeadBG : m_OtherHeadBG);
    if (const Ref<Node> bubble = GetNode()->Find("Body/Bubble"))
        bubble->GetComponent<Image>()->SetPicture(self ? m_SelfBG : m_OtherBG);
    if (const Ref<Node> head = GetNode()->Find("Head")) {
        if (self) {
            head->SetAsLastSibling();
        } else {
            head->SetSiblingIndex(1); // after the highlight, which lies under everything
        }
    }
    view_parts::Show(GetNode()->Find("Body/TitleRow/SelfPanel"), self);
    view_parts::Show(GetNode()->Find("Body/TitleRow/OtherPanel"), !self);
    view_parts::Show(GetNode()->Find("Body/TitleRow/Text_Plus"), !self);
    if (const Ref<Node> body = GetNode()->Find("Body")) {
        if (const auto column = body->GetComponent<ColumnLayout>())
            column->SetAlign(self ? Alignment::TopRight : Alignment::TopLeft);
    }
    if (const Ref<Node> row = GetNode()->Find("Body/TitleRow")) {
        if (const auto layout = row->GetComponent<RowLayout>())
            layout->SetAlign(self ? Alignment::Right : Alignment::Left);
    }
    if (const Ref<Label> time = LabelAt("Body/TitleRow/Text_Time"))
        time->SetAlign(self ? TextAlign::Left : TextAlign::Right);
    const Color color = FontColorExtensionMethods::GetColor(self ? FontColor::YELLOW : FontColor::WHITE);
    for (const std::string_view path : {"Body/TitleRow/Text_Name", "Body/TitleRow/Text_Union"}) {
        if (const Ref<Label> label = LabelAt(path)) label->SetColor(color);
    }
    if (const Ref<Node> line = GetNode()->Find("Body/TitleRow/Text_Name/Underline"))
        line->GetComponent<Image>()->SetColor(color);
}

void ChatViewRender::ShowTranslateButtons(bool shown) {
    for (const std::string_view path :
         {"Body/TitleRow/SelfPanel/TranslateBtn", "Body/TitleRow/OtherPanel/TranslateBtn"})
        view_parts::Show(GetNode()->Find(path), shown);
}

void ChatViewRender::SetTranslateIcon(bool translated) {
    for (const std::string_view path :
         {"Body/TitleRow/SelfPanel/TranslateBtn/Icon", "Body/TitleRow/OtherPanel/TranslateBtn/Icon"}) {
        if (const Ref<Node> icon = GetNode()->Find(path))
            icon->GetComponent<Image>()->SetPicture(translated ? m_TranslateSprite : m_UnTranslateSprite);
    }
}

void ChatViewRender::SwitchLanguage(bool bUserClick) {
    if (!m_ChatVO) return;
    const auto translator = TranslateService::Existing();
    const bool ready = translator && translator->IsInit();
    const TranslateService::LoadCompleteDelegate done{this, &ChatViewRender::OnTranslated};
    if (!m_TranslateVO) {
        if (ready) translator->Translate(m_ChatVO->ChatInfo(), done, {}, bUserClick);
        return;
    }
    if (bUserClick && !m_TranslateVO->IsSuccess) {
        if (ready) translator->Translate(m_ChatVO->ChatInfo(), done, {}, true);
        return;
    }
    if (!m_TranslateVO->IsTranslated()) return ShowTranslateButtons(false);
    m_IsTranslated = !m_IsTranslated;
    SetLabel("Body/Bubble/Text_Message",
             LanguageFilter::FilterText(m_IsTranslated ? m_TranslateVO->Translation : m_TranslateVO->Text));
    SetTranslateIcon(m_IsTranslated);
}

void ChatViewRender::OnTranslated(const Ptr<TranslateVO>& result) {
    if (m_Destroyed || !m_ChatVO) return;
    m_TranslateVO = result;
    if (m_ChatVO->ChatInfo()->user != LoginService::GetInstance()->UID()) SwitchLanguage(false);
}

void ChatViewRender::ShowChatClickView() {
    const auto login = LoginService::GetInstance();
    if (!m_ChatVO || m_ChatVO->ChatInfo()->user == login->UID()) {
        ChangeUserIconView::Create();
        return;
    }
    const ChatInfo& info = *m_ChatVO->ChatInfo();
    const auto player = Share(UserSimpleInfo{.uin = info.user,
                                             .name = info.uer_name,
                                             .union_id = info.union_id,
                                             .vip = info.vip,
                                             .server = info.k,
                                             .user_pic = info.user_pic});
    const Ref<Node> highlight = GetNode()->Find("Highlight");
    view_parts::Show(highlight, true);
    const Ref<Node> window = GetNode()->Root();
    ChatClickView::Create(player,
                          {this,
                           [this, highlight] {
                               if (!m_Destroyed) view_parts::Show(highlight, false);
                           }},
                          window);
}

void ChatViewRender::OnPosBtnClick() {
    if (!LoggedIn() || !m_ChatVO) return;
    const Ptr<ChatPosition>& place = m_ChatVO->ChatInfo()->word_info->pos;
    if (!place || place->k <= 0) return;
    if (const auto window = GetNode()->Root()->GetComponent<ChatView>()) window->Destroy();
    New<HandleMoveToPosCommand>()->Excute(
        New<Position>(Position{.k = place->k, .s = place->s, .x = place->x, .y = place->y}));
}

void ChatViewNoticeRender::Describe(Type<ChatViewNoticeRender>& type) {
    type.Handler("OnGotoBtnClick", &ChatViewNoticeRender::OnGotoBtnClick);
}

void ChatViewNoticeRender::OnSetData() {
    ARender::OnSetData();
    m_ChatVO = m_pData.As<ChatVO>();
    if (!m_ChatVO) return;
    const ChatInfo& info = *m_ChatVO->ChatInfo();
    SetLabel("Head/Text_Title", m_ChatVO->Title());
    SetLabel("Head/Text_Time", TimeUtil::GetTimeStringFromStamp(info.char_time, DateTimeKind::Local, kNoticeDate));
    SetLabel("Text_Message", m_ChatVO->Message());
    const bool alliance = info.word_info->word_id == kAllianceNotice;
    view_parts::Show(GetNode()->Find("GotoBtn"), alliance || (!Invalidate(info.word_info->pos) && TutorialFinished()));
    FadeIn();
}

void ChatViewNoticeRender::OnGotoBtnClick() {
    if (!m_ChatVO) return;
    const ChatInfo& info = *m_ChatVO->ChatInfo();
    if (info.word_info->word_id == kAllianceNotice) {
        if (!LoginService::GetInstance()->HasUnion()) return;
        DestroyAllPopupViewsCommand().Excute();
        UnionFiveViewBG::Create(UnionFiveViewBG::kLegionTab);
        return;
    }
    if (Invalidate(info.word_info->pos)) return;
    New<HandleMoveToPosCommand>()->Excute(info.word_info->pos);
    DestroyAllPopupViewsCommand().Excute();
}

void ChatViewTipsRender::OnSetData() {
    ARender::OnSetData();
    m_ChatVO = m_pData.As<ChatVO>();
    if (!m_ChatVO) return;
    SetLabel("Head/Text_Title", m_ChatVO->Title());
    SetLabel("Head/Text_Time",
             TimeUtil::GetTimeStringFromStamp(m_ChatVO->ChatInfo()->char_time, DateTimeKind::Local, kNoticeDate));
    SetLabel("Text_Message", m_ChatVO->Message());
    FadeIn();
}

} // namespace zen
