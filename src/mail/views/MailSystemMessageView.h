#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Label;
class MailVO;
class SimpleVList;
class TEvent;

/// The open notice of the game: its text, the awards that came with it, an alliance's invitation to join, or an
/// offer that leads to the shop.
class MailSystemMessageView : public Component {
public:
    static void Describe(Type<MailSystemMessageView>& type);

    static constexpr int kRecruitTemplate = 110;
    static constexpr int kCardOfferTemplate = 113;
    static constexpr int kOtherCardOfferTemplate = 114;
    /// A notice whose awards are fetched with its details; fetching them marks it read.
    static constexpr int kAwardTemplate = 116;
    /// From details to the award list.
    static constexpr float kAwardDelay = 0.2f;

    void InitView(const Ptr<MailVO>& pMailVO);
    const Ptr<MailDesc>& mailDesc() const { return m_MailDesc; }
    void SetMailDesc(const Ptr<MailDesc>& pMailDesc);
    void ReFreshMailDescData();
    void ChangeMailVO(const Ptr<MailVO>& pMailVO);
    int UnionID() const { return m_nUnionID; }

    void OnDeleteBtnClick();
    void OnViewBtnClick();
    void OnJoinBtnClick();
    void OnGoToBuyCard();

    void OnLateUpdate() override;

private:
    void Draw();
    void OnMailDesc(const Ptr<CmdRspGetMailDesc>& reply);

    Ref<Label> m_TitleText;
    Ref<Label> m_MessageText;
    Ref<Label> m_FromText;
    Ref<Label> m_DateText;
    Ref<Node> m_RecruitPanel;
    Ref<Node> m_BuyCardPanel;
    Ref<SimpleVList> resSVList;
    Ptr<zen::MailVO> m_pMailVO;
    Ptr<MailDesc> m_MailDesc;
    int m_nUnionID = 0;
    bool needReqMarkMail = true;
    bool m_bInvalidate = false;
};

} // namespace zen
