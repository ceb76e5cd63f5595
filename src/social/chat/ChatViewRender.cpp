/*
 * Fills the three kinds of chat row with their line and handles the clicks on them. Enabling a row
 * makes it transparent; OnSetData then takes the ChatVO from m_pData, sets labels and pictures,
 * and ends with FadeIn, so that a row comes into view only once it is filled. The player row also
 * carries a translation state: SwitchLanguage asks TranslateService for a result, OnTranslated
 * stores it and, for other players' lines, calls SwitchLanguage again to show it. That state
 * belongs to one line and is reset whenever new data is set.
 */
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

namespace zen {
namespace {

// Used by the notice and tips rows, which show a line's local date and time; player rows show its
// age relative to now.
constexpr std::string_view kNoticeDate = "yyy/MM/dd HH:mm";

bool LoggedIn() { return LoginService::GetInstance()->IsLogined(); }

bool TutorialFinished() { return TutoManager::IsTutoFinished(); }

} // namespace

// Hides the row until FadeIn. A fade still running from earlier use is killed first, as it would
// go on raising the alpha that is set to 0 here. If OnSetData then returns early, the row stays
// invisible.
void ChatRowBase::OnEnable() {
    if (const auto fade = GetComponent<FadeGroup>()) {
        Tween::KillAll(fade);
        fade->SetAlpha(0);
        fade->SetInteractable(false);
    }
}

// The row takes input again only when the fade has finished, 0.6 seconds later. Killing running
// fades first keeps two of them from driving the same alpha when data is set twice in quick
// succession. A row without a FadeGroup is left as it is.
void ChatRowBase::FadeIn() {
    const auto fade = GetComponent<FadeGroup>();
    if (!fade) return;
    Tween::KillAll(fade);
    Tween::Fade(fade, 1, kFadeInSeconds).OnComplete({this, [fade] {
                                                         if (fade) fade->SetInteractable(true);
                                                     }});
}

void ChatRowBase::Describe(Type<ChatRowBase>& type) {
    type.Field("m_Time", &ChatRowBase::m_Time).Field("m_Message", &ChatRowBase::m_Message);
}

// m_Time and m_Message are absent here because ChatRowBase::Describe names them.
void ChatViewRender::Describe(Type<ChatViewRender>& type) {
    type.Field("m_SelfHeadBG", &ChatViewRender::m_SelfHeadBG)
        .Field("m_OtherHeadBG", &ChatViewRender::m_OtherHeadBG)
        .Field("m_SelfBG", &ChatViewRender::m_SelfBG)
        .Field("m_OtherBG", &ChatViewRender::m_OtherBG)
        .Field("m_TranslateSprite", &ChatViewRender::m_TranslateSprite)
        .Field("m_UnTranslateSprite", &ChatViewRender::m_UnTranslateSprite)
        .Field("m_Head", &ChatViewRender::m_Head)
        .Field("m_HeadFrame", &ChatViewRender::m_HeadFrame)
        .Field("m_HeadIcon", &ChatViewRender::m_HeadIcon)
        .Field("m_Body", &ChatViewRender::m_Body)
        .Field("m_TitleRow", &ChatViewRender::m_TitleRow)
        .Field("m_SelfPanel", &ChatViewRender::m_SelfPanel)
        .Field("m_OtherPanel", &ChatViewRender::m_OtherPanel)
        .Field("m_Plus", &ChatViewRender::m_Plus)
        .Field("m_UnionName", &ChatViewRender::m_UnionName)
        .Field("m_Name", &ChatViewRender::m_Name)
        .Field("m_Underline", &ChatViewRender::m_Underline)
        .Field("m_TitlePanel", &ChatViewRender::m_TitlePanel)
        .Field("m_TitleText", &ChatViewRender::m_TitleText)
        .Field("m_Power", &ChatViewRender::m_Power)
        .Field("m_Bubble", &ChatViewRender::m_Bubble)
        .Field("m_PosButton", &ChatViewRender::m_PosButton)
        .Field("m_TranslateButtons", &ChatViewRender::m_TranslateButtons)
        .Field("m_TranslateIcons", &ChatViewRender::m_TranslateIcons)
        .Field("m_Highlight", &ChatViewRender::m_Highlight)
        .Handler("ShowChatClickView", &ChatViewRender::ShowChatClickView)
        .Handler("OnPosBtnClick", &ChatViewRender::OnPosBtnClick)
        .Handler("SwitchLanguage", &ChatViewRender::SwitchLanguage);
}

// OnDisable sets m_Destroyed and this clears it, so the flag means that the row is switched off,
// not that it is gone for good. Late callbacks test it.
void ChatViewRender::OnEnable() {
    ChatRowBase::OnEnable();
    m_Destroyed = false;
}

// The former line's translation must be dropped before SwitchLanguage runs at the end, or that
// call would toggle to the old text instead of asking for a new one. Without a login or a ChatVO
// the row is recycled before anything is filled in.
void ChatViewRender::OnSetData() {
    ARender::OnSetData();
    m_ChatVO = m_pData.As<ChatVO>();
    m_TranslateVO = nullptr;
    m_IsTranslated = false;
    if (!LoggedIn() || !m_ChatVO) return Recycle();
    const ChatInfo& info = *m_ChatVO->ChatInfo();
    const auto login = LoginService::GetInstance();
    TResources::LoadSprite(m_HeadIcon, PlayerIconConfProxy::GetInstance()->GetPlayerIcon(info.user_pic), "png");
    SetSelfChat(info.user == login->UID());

    // Only the world channel marks lines from another server: with BaseK 7, a line whose k is 12
    // is red there but white in any other channel.
    const bool elsewhere = m_ChatVO->ChatType() == ChatType::WordChannel && info.k != login->BaseK();
    m_Message->SetColor(FontColorExtensionMethods::GetColor(elsewhere ? FontColor::RED : FontColor::WHITE));
    m_Message->SetText(m_ChatVO->Message());
    const Ptr<PowerIconVO> level = PowerIconConfProxy::GetInstance()->GetDataVOByValue(info.user_score);
    if (level) TResources::LoadSprite(m_Power, level->Icon());
    m_UnionName->SetText(info.union_nick_name.empty() ? "" : "(" + info.union_nick_name + ")");
    m_Name->SetText(info.uer_name);
    // A title that this client's table does not know, a newer one perhaps, is left out rather than breaking the row.
    const Ptr<TitleVO> titleRow =
        info.title_id != 0 ? TitleConfProxy::GetInstance()->FindDataVO(info.title_id) : nullptr;
    m_TitlePanel->SetActive(bool(titleRow));
    if (titleRow) m_TitleText->SetText(titleRow->Title);
    m_Time->SetText(TimeUtil::GetTimeStringFromNow(info.char_time));
    // A position counts only with a k above 0, so one that is present but has k 0 hides the button
    // just as a null one does. OnPosBtnClick applies the same test.
    const Ptr<ChatPosition>& place = info.word_info->pos;
    m_PosButton->SetActive(place && place->k > 0);

    if (m_ChatVO->IsNotice() || !LocalizationConfProxy::GetInstance()->IsTranslateEnable()) {
        ShowTranslateButtons(false);
    } else {
        // The label holds the original words at this point, so the icon is put back to match
        // before the automatic request goes out.
        SetTranslateIcon(false);
        SwitchLanguage(false);
    }
    FadeIn();
}

// Mirrors the row. The portrait's place among its siblings decides its side, so it goes last for
// the player's own lines and near the front for others'. The time is aligned against the rest:
// left when name and words are on the right, and the other way round.
void ChatViewRender::SetSelfChat(bool self) {
    m_HeadFrame->SetPicture(self ? m_SelfHeadBG : m_OtherHeadBG);
    m_Bubble->SetPicture(self ? m_SelfBG : m_OtherBG);
    if (self) {
        m_Head->SetAsLastSibling();
    } else {
        m_Head->SetSiblingIndex(1); // after the highlight, which lies under everything
    }
    m_SelfPanel->SetActive(self);
    m_OtherPanel->SetActive(!self);
    m_Plus->SetActive(!self);
    m_Body->SetAlign(self ? Alignment::TopRight : Alignment::TopLeft);
    m_TitleRow->SetAlign(self ? Alignment::Right : Alignment::Left);
    m_Time->SetAlign(self ? TextAlign::Left : TextAlign::Right);
    const Color color = FontColorExtensionMethods::GetColor(self ? FontColor::YELLOW : FontColor::WHITE);
    m_Name->SetColor(color);
    m_UnionName->SetColor(color);
    m_Underline->SetColor(color);
}

void ChatViewRender::ShowTranslateButtons(bool shown) {
    for (const Ref<Node>& button : m_TranslateButtons) button->SetActive(shown);
}

void ChatViewRender::SetTranslateIcon(bool translated) {
    for (const Ref<Image>& icon : m_TranslateIcons)
        icon->SetPicture(translated ? m_TranslateSprite : m_UnTranslateSprite);
}

// Works in stages on m_TranslateVO. With no result yet it sends a request and returns, and
// OnTranslated brings the answer later. With a result it flips m_IsTranslated and shows the
// matching text, so a second call returns to the original. If the service is absent or not
// initialised, no request is sent and the row stays unchanged.
void ChatViewRender::SwitchLanguage(bool bUserClick) {
    if (!m_ChatVO) return;
    const auto translator = TranslateService::Existing();
    const bool ready = translator && translator->IsInit();
    const TranslateService::LoadCompleteDelegate done{this, &ChatViewRender::OnTranslated};
    if (!m_TranslateVO) {
        if (ready) translator->Translate(m_ChatVO->ChatInfo(), done, {}, bUserClick);
        return;
    }
    // Only a click retries a failed translation. The automatic call from OnTranslated passes false
    // and so cannot start a loop of requests.
    if (bUserClick && !m_TranslateVO->IsSuccess) {
        if (ready) translator->Translate(m_ChatVO->ChatInfo(), done, {}, true);
        return;
    }
    // There is nothing to toggle between, so the buttons go away.
    if (!m_TranslateVO->IsTranslated()) return ShowTranslateButtons(false);
    m_IsTranslated = !m_IsTranslated;
    m_Message->SetText(LanguageFilter::FilterText(m_IsTranslated ? m_TranslateVO->Translation : m_TranslateVO->Text));
    SetTranslateIcon(m_IsTranslated);
}

// For another player's line m_IsTranslated is still false when the first result comes, so this
// call turns it true and shows the translation. For the player's own line the result is only kept,
// and the next click shows it without a new request.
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
    // The handler holds its own reference to the highlight and tests it, since the row may be
    // switched off or its nodes gone by the time it is called.
    const Ref<Node> highlight = m_Highlight;
    highlight->SetActive(true);
    const Ref<Node> window = GetNode()->Root();
    ChatClickView::Create(player,
                          {this,
                           [this, highlight] {
                               if (!m_Destroyed && highlight) highlight->SetActive(false);
                           }},
                          window);
}

// Closes the chat window, if the root node carries one, and then starts the move to the place. The
// command takes a Position, so the four coordinates are copied over from the ChatPosition.
void ChatViewRender::OnPosBtnClick() {
    if (!LoggedIn() || !m_ChatVO) return;
    const Ptr<ChatPosition>& place = m_ChatVO->ChatInfo()->word_info->pos;
    if (!place || place->k <= 0) return;
    if (const auto window = GetNode()->Root()->GetComponent<ChatView>()) window->Destroy();
    New<HandleMoveToPosCommand>()->Excute(
        New<Position>(Position{.k = place->k, .s = place->s, .x = place->x, .y = place->y}));
}

void ChatViewNoticeRender::Describe(Type<ChatViewNoticeRender>& type) {
    type.Field("m_Title", &ChatViewNoticeRender::m_Title)
        .Field("m_Goto", &ChatViewNoticeRender::m_Goto)
        .Handler("OnGotoBtnClick", &ChatViewNoticeRender::OnGotoBtnClick);
}

void ChatViewNoticeRender::OnSetData() {
    ARender::OnSetData();
    m_ChatVO = m_pData.As<ChatVO>();
    if (!m_ChatVO) return;
    const ChatInfo& info = *m_ChatVO->ChatInfo();
    m_Title->SetText(m_ChatVO->Title());
    m_Time->SetText(TimeUtil::GetTimeStringFromStamp(info.char_time, DateTimeKind::Local, kNoticeDate));
    m_Message->SetText(m_ChatVO->Message());
    // An alliance notice leads to a window rather than a place, so its button shows even without a
    // position and during the tutorial. Other notices need both a valid position and a finished
    // tutorial.
    const bool alliance = info.word_info->word_id == kAllianceNotice;
    m_Goto->SetActive(alliance || (!Invalidate(info.word_info->pos) && TutorialFinished()));
    FadeIn();
}

// An alliance notice does nothing for a player without an alliance.
void ChatViewNoticeRender::OnGotoBtnClick() {
    if (!m_ChatVO) return;
    const ChatInfo& info = *m_ChatVO->ChatInfo();
    if (info.word_info->word_id == kAllianceNotice) {
        if (!LoginService::GetInstance()->HasUnion()) return;
        // The pop-ups must be closed before the alliance window is created, or it could be swept
        // away with them.
        DestroyAllPopupViewsCommand().Excute();
        UnionFiveViewBG::Create(UnionFiveViewBG::kLegionTab);
        return;
    }
    if (Invalidate(info.word_info->pos)) return;
    New<HandleMoveToPosCommand>()->Excute(info.word_info->pos);
    DestroyAllPopupViewsCommand().Excute();
}

void ChatViewTipsRender::Describe(Type<ChatViewTipsRender>& type) {
    type.Field("m_Title", &ChatViewTipsRender::m_Title);
}

// Like the notice row but without a button. With no ChatVO it returns before FadeIn, so a row that
// was just enabled stays hidden.
void ChatViewTipsRender::OnSetData() {
    ARender::OnSetData();
    m_ChatVO = m_pData.As<ChatVO>();
    if (!m_ChatVO) return;
    m_Title->SetText(m_ChatVO->Title());
    m_Time->SetText(
        TimeUtil::GetTimeStringFromStamp(m_ChatVO->ChatInfo()->char_time, DateTimeKind::Local, kNoticeDate));
    m_Message->SetText(m_ChatVO->Message());
    FadeIn();
}

} // namespace zen
