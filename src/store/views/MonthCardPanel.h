#pragma once

#include "engine/scene/Component.h"

namespace zen {

class TEvent;

/// The station's card button: shown while the month or lifetime card has a daily award waiting; a tap claims what
/// waits and shows the awards when they arrive.
class MonthCardPanel : public Component {
public:
    static void Describe(Type<MonthCardPanel>& type);

    void CheckMonthCardBtn();
    void OnBtnClick();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnGift(const List<Ptr<AwardInfo>>& awards);
};

} // namespace zen
