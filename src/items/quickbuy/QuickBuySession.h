#pragma once

#include "core/TInstance.h"
#include "items/quickbuy/QuickBuyData.h"

namespace zen {

/// The one quick purchase that every purchase window and row reads: whoever set the data last decides. It keeps the
/// caller's record and follows the job, fleet or hero in it.
///
/// Windows that own the session call Join when they open and Leave when they go; the session is disposed when the
/// last of them has left, so that one window never pulls it away from another that is still open.
class QuickBuySession : public TInstance<QuickBuySession> {
public:
    /// Keeps the record and works out its kind. A record that names nothing is logged and keeps the last kind.
    void SetData(const Ptr<QuickBuyData>& data);
    const Ptr<QuickBuyData>& Data() const { return m_Data; }

    // These change the record only for a request of the matching kind; UpdatePreView for any.

    void UpdateProgress(const Ptr<zen::ProgressInfo>& job);
    void UpdateArmy(const Ptr<zen::ArmyInfo>& fleet);
    void UpdateHero(const Ptr<zen::HeroVO>& hero);
    void UpdatePreView(const Ref<Node>& view);

    zen::QuickBuyType QuickBuyType() const { return m_QuickBuyType; }
    Ptr<zen::ProgressInfo> ProgressInfo() const { return m_Data ? m_Data->ProgressInfo() : nullptr; }
    Ptr<zen::ArmyInfo> ArmyInfo() const { return m_Data ? m_Data->ArmyInfo() : nullptr; }
    Ptr<DBItemInfo> ItemInfo() const { return m_Data ? m_Data->ItemInfo() : nullptr; }
    bool ShowRenderItemCount() const { return m_Data && m_Data->ShowRenderItemCount(); }
    zen::ResourceEnum ResourceEnum() const { return m_Data ? m_Data->ResourceEnum() : zen::ResourceEnum::None; }
    Ptr<zen::AdvancedBuildingVO> AdvancedBuildingVO() const { return m_Data ? m_Data->AdvancedBuildingVO() : nullptr; }
    Ptr<zen::HeroVO> HeroVO() const { return m_Data ? m_Data->HeroVO() : nullptr; }
    Ref<Node> PreView() const { return m_Data ? m_Data->PreView() : Ref<Node>(); }

    /// A window that will dispose of the session begins to use it: the instance, initialised.
    static Ptr<QuickBuySession> Join();
    /// That window is gone. The last to go disposes of the session.
    static void Leave();

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    Ptr<QuickBuyData> m_Data;
    zen::QuickBuyType m_QuickBuyType = zen::QuickBuyType::Progress;
    int m_Users = 0;
};

} // namespace zen
