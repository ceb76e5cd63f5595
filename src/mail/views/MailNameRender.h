#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zen {

class Image;
class Label;

/// The addressee of a mail being written: a player given by id, summary or typed name, or an alliance. It looks the
/// addressee up and turns `SatisfyColor` once the server knows it.
class MailNameRender : public Component {
public:
    static void Describe(Type<MailNameRender>& type);

    int nUserID() const { return m_nUserID; }
    void SetnUserID(int nUserID);
    int nAllianceID() const { return m_nAllianceID; }
    void SetnAllianceID(int nAllianceID);
    const std::string& strUserName() const { return m_strUserName; }
    /// Asks the server whether a player has this name.
    void SetstrUserName(const std::string& strName);
    const Ptr<UserSimpleInfo>& pUserSimpleInfo() const { return m_pUserSimpleInfo; }
    void SetpUserSimpleInfo(const Ptr<UserSimpleInfo>& pInfo);
    const Ptr<UnionSimpleInfo>& pUnionSimpleInfo() const { return m_pUnionSimpleInfo; }
    void SetpUnionSimpleInfo(const Ptr<UnionSimpleInfo>& pInfo);
    /// The addressee is a known player or alliance.
    bool bIsSatisfy() const { return m_bIsSatisfy; }
    /// No addressee, and no look-up under way: a blank form.
    void Clear();

    void OnDestroy() override;

private:
    void Unknown(const std::string& strLabel);
    void Show(bool bIsSatisfy);
    void OnUserSummaries(const List<Ptr<UserSimpleInfo>>& summaries, uint32_t uTransDex);
    void OnUserSummaryFail(int nResult, uint32_t uTransDex);
    void OnUnionSummaries(const List<Ptr<UnionSimpleInfo>>& summaries);
    void OnNameChecked(const Ptr<CmdRspCheckName>& reply);
    void StopUserSummaries();
    void StopUnionSummaries();
    void StopNameCheck();

    Color SatisfyColor;
    Color NotSatisfiedColor;
    Ref<Image> m_Background;
    Ref<Label> m_NameText;
    bool m_bIsSatisfy = false;
    int m_nUserID = 0;
    int m_nAllianceID = 0;
    std::string m_strUserName;
    Ptr<UserSimpleInfo> m_pUserSimpleInfo;
    Ptr<UnionSimpleInfo> m_pUnionSimpleInfo;
    uint32_t m_uTransDex = 0;
};

} // namespace zen
