#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// One kind of reward that a configured drop event brings: its icon, and the title and explanation of its detail.
struct ConfEventAwardVO : Object {
    int IDType = 0;
    int ResID = 0;
    bool CanClick = false;
    std::string TitleStr;
    std::string DescStr;

    std::string IconStr() const { return "icon/event/eventaward/" + std::to_string(ResID); }
};

/// How one configured drop event, by its instance id, presents itself: its kinds of reward and the items that can
/// drop. The reward lists run in step, and so do the two item lists.
struct ConfEventVO : TDataVO {
    int EventType = 0;
    List<int> EventAwardTypeList;
    List<int> EventAwardIconList;
    List<int> EventAwardCanClickList;
    List<std::string> DetailTitle;
    List<std::string> DetailDesc;
    List<int> SubAwardTypeList;
    List<int> SubAwardIDList;

    /// New each time, in table order.
    List<Ptr<ConfEventAwardVO>> confEventAwardVOList() const;
    /// The droppable items, without counts.
    List<Ptr<AwardInfo>> SubAwardInfoList() const;
};

class ConfEventProxy : public TConfProxy<ConfEventProxy, ConfEventVO> {
public:
    ConfEventProxy() : TConfProxy({"configactivity_c", "ConfigActivity_Tab", "ConfigActivity", ConfBundle::kCommon}) {}

private:
    Ptr<ConfEventVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
