/*
 * Runs the menu that opens on a player met in chat. Create sets the player, the close callback and
 * the window after instantiating the view, so the work that depends on the player waits for
 * OnStart. Blocking and unblocking go through BlackListService, whose change event closes the
 * menu. The profile and mail buttons close it themselves and then open the other view.
 */
#include "social/chat/ChatClickView.h"

#include "core/LM.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "mail/views/MailWriteView.h"
#include "social/blacklist/BlackListView.h"
#include "social/model/BlackListService.h"
#include "social/profile/RoleView.h"
#include "ui/block/ButtonLoading.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/chat/ChatClickView";

} // namespace

void ChatClickView::Describe(Type<ChatClickView>& type) {
    type.Handler("OnBlackListBtnClick", &ChatClickView::OnBlackListBtnClick)
        .Handler("OnViewBtnClick", &ChatClickView::OnViewBtnClick)
        .Handler("OnMailBtnClick", &ChatClickView::OnMailBtnClick);
}

Ref<ChatClickView> ChatClickView::Create(const Ptr<UserSimpleInfo>& player, const Callback<>& onClosed,
                                         const Ref<Node>& window) {
    const auto view = Instantiate<ChatClickView>(kTemplate);
    view->m_UserSimpleInfo = player;
    view->m_CallBack = onClosed;
    view->m_OverridePreView = window;
    return view;
}

void ChatClickView::OnCreate() {
    BaseCanvas::OnCreate();
    if (const Ref<Node> button = GetNode()->Find("Panel/SimpleTab/Button1"))
        m_BlackListBtn = button->GetComponent<Button>();
    if (const Ref<Node> text = GetNode()->Find("Panel/SimpleTab/Button1/Text"))
        m_BlackListText = text->GetComponent<Label>();
    // The button's text is set once, in OnStart. Closing the menu on a change means that it never
    // has to be redrawn for the new state.
    BlackListService::Started()->Listen(BlackListService::ON_BLACK_LIST_CHANGE,
                                        {this, &ChatClickView::OnBlackListChange});
}

void ChatClickView::OnStart() {
    BaseCanvas::OnStart();
    if (!m_UserSimpleInfo) return;
    if (const Ref<Node> title = GetNode()->Find("Panel/Text_Title"))
        title->GetComponent<Label>()->SetText(m_UserSimpleInfo->name);
    if (m_BlackListText) {
        const bool listed = BlackListService::Started()->IsInBlackList(m_UserSimpleInfo->uin);
        m_BlackListText->SetText(LM::GetText(listed ? "com@RemoveBlackList" : "com@AddBlackList"));
    }
}

void ChatClickView::OnDestroy() {
    // The member is emptied before the call, so the callback cannot run a second time even if it
    // leads back here.
    if (m_CallBack) std::exchange(m_CallBack, nullptr)();
    BaseCanvas::OnDestroy();
}

void ChatClickView::OnBlackListBtnClick() {
    if (!m_UserSimpleInfo) return;
    const auto service = BlackListService::Started();
    uint32_t transaction = 0;
    // Unblocking is tested first, so it still works when the list is full. With a limit of 50 and
    // 50 players listed, a listed player is removed, while a new one gets the alert below and no
    // request is sent.
    if (service->IsInBlackList(m_UserSimpleInfo->uin)) {
        transaction = service->RemoveFromBlackList(m_UserSimpleInfo->uin);
    } else if (service->BlackList().Count() >= service->BlackListMaxCount()) {
        Alert::Show(LM::GetText("com@BlackListFull"),
                    {this,
                     [this](const Value&) {
                         // The menu makes way for the blocked list, where the player can make
                         // room.
                         Destroy();
                         BlackListView::Create();
                     }},
                    nullptr);
        return;
    } else {
        transaction = service->AddToBlackList(m_UserSimpleInfo->uin);
    }
    // Reached only after a request was made; the full-list case has returned without a transaction
    // to wait for.
    if (m_BlackListBtn) ButtonLoading::Show(transaction, m_BlackListBtn);
}

void ChatClickView::OnViewBtnClick() {
    if (!m_UserSimpleInfo) return;
    // Local copies keep the player and the window readable whatever Destroy does to this view's
    // members.
    const Ptr<UserSimpleInfo> player = m_UserSimpleInfo;
    const Ref<Node> back = m_OverridePreView;
    Destroy();
    const Ref<RoleView> profile = RoleView::create();
    profile->initView(player->uin, player->union_id, true, nullptr);
    if (back) profile->SetPreView(back, true);
}

void ChatClickView::OnMailBtnClick() {
    if (!m_UserSimpleInfo) return;
    Destroy();
    const Ref<MailWriteView> mail = MailWriteView::create()->InitViewWithUserID(m_UserSimpleInfo->uin);
    if (m_OverridePreView) mail->SetPreView(m_OverridePreView, true);
}

} // namespace zen
