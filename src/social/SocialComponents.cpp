/*
 * Registers the components of chat, notices, profiles, the blacklist and rankings.
 */
#include "social/blacklist/BlackListView.h"
#include "social/chat/ChatBanPanel.h"
#include "social/chat/ChatClickView.h"
#include "social/chat/ChatPanel.h"
#include "social/chat/ChatView.h"
#include "social/chat/ChatViewRender.h"
#include "social/chat/NoticePanel.h"
#include "social/chat/NoticeView.h"
#include "social/chat/RollNoticeBarScript.h"
#include "social/chat/TipsPanel.h"
#include "social/chat/TranslateSettingView.h"
#include "social/profile/ChangeUserIconView.h"
#include "social/profile/ChangeUserNameView.h"
#include "social/profile/RoleView.h"
#include "social/ranking/RankingListView.h"

namespace zen {

// The calls group the classes by topic, and list rows stand beside the window they belong to. Some
// classes, such as ChatConnectLoading and RankValue, have no header of their own name among the
// includes and come in with another, so the include list alone does not show what is registered.
void RegisterSocialComponents() {
    RegisterComponents<ChatPanel, ChatPanelText, NoticePanel, TipsPanel, NoticeView, NoticeAlertView,
                       RollNoticeBarScript>();
    RegisterComponents<ChatView, ChatViewVList, ChatRowBase, ChatViewRender, ChatViewNoticeRender,
                       ChatViewTipsRender>();
    RegisterComponents<ChatBanPanel, ChatConnectLoading, ChatClickView, TranslateSettingView, TranslateSettingRender>();
    RegisterComponents<RoleView, RoleViewRender, UserSimpleInfoRender, BlackListView, BlackListRender>();
    RegisterComponents<RankingListView, RankingListRender, RankValue>();
    RegisterComponents<ChangeUserIconView, ChangeUserIconRender, ChangeUserNameView>();
}

} // namespace zen
