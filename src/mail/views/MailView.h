#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Label;
class NumPanel;
class SimpleTab;
class SimpleVList;
class TEvent;
class Toggle;

/// The mailbox: a tab for each box with its unread count, the list of the chosen box page by page, and the content
/// area where the opened mail is shown. The mails themselves live in the mail session, which this window starts and
/// ends; tab i shows box i + 1.
class MailView : public BaseCanvas {
public:
    static void Describe(Type<MailView>& type);
    static constexpr char kTemplate[] = "ui/mail/MailView";

    static Ref<MailView> Create();

    int SimpleTabSelectIndex() const;
    /// Where the content panels go; its child "bg" stays.
    const Ref<Node>& contentParent() const { return m_ContentParent; }
    const List<int>& NumLimitList() const { return m_NumLimitList; }

    void OnLoadMoreBtnClick();
    void OnToggleChange(bool bIsOn);
    void delAllMailBtn();
    void ComfirmToDelAllMail();
    void writeANewMailBtn();
    void newDelMailBtn();
    void OnCloseBtnClick();
    void OnDeleteBtnClick() {}
    void OnReadBtnClick() {}

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void OnTabChange(int nIndex);
    void OnSessionChange();
    void OnPage(const Ptr<CmdRspGetMailSimpleInfo>& page);
    void OnDeleted(const Ptr<CmdRspDelMail>& deleted);
    void OnBoxCountChange(int nBox);
    void Invalidate() { m_bInvalidate = true; }
    void RefreshBadges();
    void RemoveContent();

    Ref<SimpleTab> m_SimpleTab;
    Ref<NumPanel> m_InBoxNum;
    Ref<NumPanel> m_ReportNum;
    Ref<NumPanel> m_NoticeNum;
    Ref<SimpleVList> m_MailList;
    Ref<Button> m_LoadMoreBtn;
    Ref<Node> m_LoadingPanel;
    Ref<Node> m_NoMessageLabel;
    Ref<Label> m_LimitLabel;
    Ref<Label> m_TitleLabel;
    Ref<Toggle> m_SelectAllToggle;
    Ref<Node> m_MainPanelButton;
    Ref<Node> m_ContentParent;
    List<int> m_NumLimitList;
    bool m_bInvalidate = false;
};

} // namespace zen
