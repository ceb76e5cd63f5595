#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// The card's award ship beside the home station: it shows while the day's award of its card waits, and a touch
/// claims it. It moves out as the station grows.
class CardAwardShip : public Component {
public:
    static void Describe(Type<CardAwardShip>& type);

    void OnClickCardAwardShip();
    void checkAndShowAwardShip();
    /// Where it stands beside a station of that level; levels past either end take the nearest one.
    Vec3 PositionFor(int level) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    /// 1 follows the month card, anything else the lifetime card.
    int cardType = 1;
    List<Vec3> type1posList = {{-11, 0, 0}, {-24, 0, 0}, {-30, 0, 0}, {-31, 0, -32}, {-85, 0, 0}, {-96, 0, -50}};
    List<Vec3> type2posList = {{-16, 0, 0}, {-29, 0, 0}, {-36, 0, 0}, {-38, 0, -32}, {-96, 0, 0}, {-110, 0, -50}};
    Ref<Node> obj;
    bool checkFlag = false;
    TimedCall m_Check;
};

} // namespace zen
