#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Button;
class Label;
class MailVO;
class SimpleVList;
class TEvent;
class TranslateVO;

/// The open mail of a player: its text with the places attached to it, and replying, black-listing the sender,
/// deleting, and stepping to the mail before or after it in the list.
class MailMessageView : public Component {
public:
    static void Describe(Type<MailMessageView>& type);
    static constexpr char kTemplate[] = "ui/mail/MailMessageView";

    static Ref<MailMessageView> Create();

    /// `pPreView` is not used; `pCloseView` goes once this panel shows.
    void InitView(const Ptr<MailVO>& pMailVO, const Ref<Node>& pPreView, const Ref<Node>& pCloseView);
    void ChangeMailVO(const Ptr<MailVO>& pMailVO);
    const Ptr<MailVO>& MailVO() const { return m_pMailVO; }

    void OnBackBtnClick();
    void OnNextBtnClick();
    void OnBeforeBtnClick();
    void OnDeleteBtnClick();
    void OnBlackListBtnClick();
    void RefreshBlackList();
    void SwitchLanguage();
    void OnReplyBtnClick();
    void OnSaveBtnClick() {}

    void OnLateUpdate() override;
    void OnDestroy() override { m_bDestroyed = true; }

private:
    void Draw();
    void CloseReplacedView();
    Ref<Node> Window() const;

    Ref<Label> m_MessageText;
    Ref<Label> m_TitleText;
    Ref<Label> m_FromText;
    Ref<Label> m_DateText;
    Ref<Node> m_PositionPanel;
    Ref<SimpleVList> m_PositionList;
    Ref<Button> m_BlackListBtn;
    Ref<Label> m_BlackListText;
    Ptr<zen::MailVO> m_pMailVO;
    Ref<Node> m_pCloseView;
    Ptr<TranslateVO> m_pTranslateVO;
    /// The translation, not the mail's own text, is on show.
    bool m_bIsTranslated = false;
    /// A translation that comes after the panel is gone is dropped.
    bool m_bDestroyed = false;
    bool m_bInvalidate = false;
};

} // namespace zen
