#pragma once

#include "items/bag/ItemVO.h"
#include "rules/model/HandleProgressAccCommand.h"

namespace zen {

/// An item that is about to be used, and what on.
class UseItemData : public ProgressAccData {
public:
    UseItemData(Ptr<zen::ItemVO> item, bool buyFirst, Ref<Node> preView = {})
        : ItemVO(std::move(item)), BuyFirst(buyFirst) {
        PreView = std::move(preView);
    }
    UseItemData(Ptr<zen::ProgressInfo> job, Ptr<zen::ItemVO> item, bool buyFirst, Ref<Node> preView = {})
        : UseItemData(std::move(item), buyFirst, std::move(preView)) {
        ProgressInfo = std::move(job);
    }
    UseItemData(Ptr<zen::ArmyInfo> fleet, Ptr<zen::ItemVO> item, bool buyFirst, Ref<Node> preView = {})
        : UseItemData(std::move(item), buyFirst, std::move(preView)) {
        ArmyInfo = std::move(fleet);
    }
    UseItemData(Ptr<zen::HeroVO> hero, Ptr<zen::ItemVO> item, bool buyFirst, Ref<Node> preView = {})
        : UseItemData(std::move(item), buyFirst, std::move(preView)) {
        HeroVO = std::move(hero);
    }

    Ptr<zen::ItemVO> ItemVO;
    /// The server is to buy it with premium currency first.
    bool BuyFirst = false;
};

} // namespace zen
