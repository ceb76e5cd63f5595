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
    // Just beyond the outermost ring, clear of the buildings on it, far enough apart for their badges not to meet;
    // round the front of the larger stations, where the side panels of the interface do not hide them.
    List<Vec3> type1posList = {{-20, 0, 0}, {-30, 0, 0}, {-39, 0, 0}, {-31, 0, -32}, {-40, 0, -42}, {-42, 0, -42}};
    List<Vec3> type2posList = {{-28, 0, 0}, {-38, 0, 0}, {-47, 0, 0}, {-38, 0, -32}, {-48, 0, -42}, {-50, 0, -42}};
    Ref<Node> obj;
    bool checkFlag = false;
    TimedCall m_Check;
};

} // namespace zen
