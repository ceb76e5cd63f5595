#pragma once

#include "core/ResourceEnum.h"
#include "engine/scene/Node.h"
#include "protocol/Records.h"

namespace zen {

class AdvancedBuildingVO;
class HeroVO;

/// What kind of shortage a quick purchase covers.
enum class QuickBuyType { Progress = 0, Army = 1, Item = 2, Resource = 3, ShipBuild = 4, HeroExp = 5 };

/// A request to cover what the player lacks: time on a job or a march, an item, a resource or hero experience. Each
/// constructor names one need; the fields it does not set stay empty.
class QuickBuyData : public Object {
public:
    /// `item_num` of the item is the count needed.
    QuickBuyData(Ptr<DBItemInfo> item, bool showRenderItemCount, Ref<Node> preView = {})
        : m_ItemInfo(std::move(item)), m_ShowRenderItemCount(showRenderItemCount), m_PreView(std::move(preView)) {}
    explicit QuickBuyData(Ptr<zen::ProgressInfo> job, Ref<Node> preView = {})
        : m_ProgressInfo(std::move(job)), m_PreView(std::move(preView)) {}
    explicit QuickBuyData(Ptr<zen::ArmyInfo> fleet, Ref<Node> preView = {})
        : m_ArmyInfo(std::move(fleet)), m_PreView(std::move(preView)) {}
    /// A single bit, such as ResourceEnum::Alloy.
    explicit QuickBuyData(zen::ResourceEnum resource, Ref<Node> preView = {})
        : m_ResourceEnum(resource), m_PreView(std::move(preView)) {}
    QuickBuyData(Ptr<zen::AdvancedBuildingVO> shipyard, Ptr<zen::ProgressInfo> job, Ref<Node> preView = {})
        : m_ProgressInfo(std::move(job)), m_AdvancedBuildingVO(std::move(shipyard)), m_PreView(std::move(preView)) {}
    explicit QuickBuyData(Ptr<zen::HeroVO> hero, Ref<Node> preView = {})
        : m_HeroVO(std::move(hero)), m_PreView(std::move(preView)) {}

    const Ptr<zen::ProgressInfo>& ProgressInfo() const { return m_ProgressInfo; }
    void SetProgressInfo(Ptr<zen::ProgressInfo> value) { m_ProgressInfo = std::move(value); }
    const Ptr<zen::ArmyInfo>& ArmyInfo() const { return m_ArmyInfo; }
    void SetArmyInfo(Ptr<zen::ArmyInfo> value) { m_ArmyInfo = std::move(value); }
    const Ptr<DBItemInfo>& ItemInfo() const { return m_ItemInfo; }
    void SetItemInfo(Ptr<DBItemInfo> value) { m_ItemInfo = std::move(value); }
    /// Whether the rows say how many of their item the player holds.
    bool ShowRenderItemCount() const { return m_ShowRenderItemCount; }
    void SetShowRenderItemCount(bool value) { m_ShowRenderItemCount = value; }
    zen::ResourceEnum ResourceEnum() const { return m_ResourceEnum; }
    void SetResourceEnum(zen::ResourceEnum value) { m_ResourceEnum = value; }
    /// The shipyard of a training job.
    const Ptr<zen::AdvancedBuildingVO>& AdvancedBuildingVO() const { return m_AdvancedBuildingVO; }
    void SetAdvancedBuildingVO(Ptr<zen::AdvancedBuildingVO> value) { m_AdvancedBuildingVO = std::move(value); }
    const Ptr<zen::HeroVO>& HeroVO() const { return m_HeroVO; }
    void SetHeroVO(Ptr<zen::HeroVO> value) { m_HeroVO = std::move(value); }
    /// The view that the purchase window covers, and shows again when it closes. May be empty.
    const Ref<Node>& PreView() const { return m_PreView; }
    void SetPreView(Ref<Node> value) { m_PreView = std::move(value); }

private:
    Ptr<zen::ProgressInfo> m_ProgressInfo;
    Ptr<zen::ArmyInfo> m_ArmyInfo;
    Ptr<DBItemInfo> m_ItemInfo;
    bool m_ShowRenderItemCount = true;
    zen::ResourceEnum m_ResourceEnum = zen::ResourceEnum::None;
    Ptr<zen::AdvancedBuildingVO> m_AdvancedBuildingVO;
    Ptr<zen::HeroVO> m_HeroVO;
    Ref<Node> m_PreView;
};

} // namespace zen
