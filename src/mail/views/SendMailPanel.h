#pragma once

#include "core/Callback.h"
#include "engine/scene/Component.h"

namespace zen {

class Button;
class InputField;
class Label;
class MailNameRender;
class MailVO;
class MapMarkVO;
class SimpleVList;
class TEvent;

/// The form of a mail being written: addressee, title, text and places, with its checks before sending.
class SendMailPanel : public Component {
public:
    static void Describe(Type<SendMailPanel>& type);

    static constexpr int kNameLimit = 20;
    static constexpr int kTitleLimit = 20;
    static constexpr int kMessageLimit = 500;
    /// Taps on the addressee that show its ids.
    static constexpr int kIdTaps = 10;

    void Init(const Callback<>& hSuccess);
    void InitViewWithUserID(int nUserID, const Callback<>& hSuccess);
    void InitViewWithUserSimpleInfo(const Ptr<UserSimpleInfo>& pInfo, const Callback<>& hSuccess);
    void InitViewWithAllianceID(int nAllianceID, const Callback<>& hSuccess);
    void InitViewWithUnionSimpleInfo(const Ptr<UnionSimpleInfo>& pInfo, const Callback<>& hSuccess);
    /// A reply: the addressee is the sender, the title is fixed and the mail is quoted.
    void InitViewWithMessage(const Ptr<MailVO>& pMailVO, const Callback<>& hSuccess);

    void OnNameInputEnd(const std::string& strText);
    void OnTitleInputEnd(const std::string& strText);
    void OnMessageInputEnd(const std::string& strText);
    void OnEditNameBtnClick();
    void OnSendBtnClick();
    void SendMail();
    void OnShowBtnClick();
    /// Attaches the bookmark that the share relay hands over.
    void addAPos(const Ptr<MapMarkVO>& mark);
    /// The bookmarks attached, in the order they were picked.
    List<Ptr<MapMarkVO>> Positions() const;

    const Ref<MailNameRender>& NameRender() const { return m_NameRender; }

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    struct Mode {
        bool nameInput, replyPanel, showName, editName, nameEditable, titleEditable;
    };
    void Begin(const Callback<>& hSuccess, const Mode& mode);
    void OnSendMailSuccess();
    void OnSendMailFail();
    void StopSendEvents();

    Callback<> m_hSendSuccessCallBack;
    Ref<InputField> m_NameInput;
    Ref<InputField> m_TitleInput;
    Ref<InputField> m_MessageInput;
    Ref<Node> m_ReplyPanel;
    Ref<Label> m_ReplyText;
    Ref<Node> m_NameInputPanel;
    Ref<Node> m_ShowNamePanel;
    Ref<Node> m_EditNameBtn;
    Ref<MailNameRender> m_NameRender;
    Ref<SimpleVList> PosSVList;
    Ref<Node> AddPosBtn;
    Ref<Node> NoPosAddPosBtn;
    Ref<Button> SendButton;
    bool m_bNameEditable = true;
    bool m_bTitleEditable = true;
    int m_ClickCount = 0;
    bool m_bInvalidate = false;
};

} // namespace zen
