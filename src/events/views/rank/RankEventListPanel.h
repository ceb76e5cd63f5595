#pragma once

#include "ui/list/ARender.h"

namespace zen {

class CountryBattleAwardInfo;
class Picture;
class SimpleVList;

/// A row of a rank event's ranking: place, name with alliance tag, server, points, and the badge and awards of the
/// rank tier that the place falls in. The same row serves the boss rank event, which sets `rankType`.
class RankItemRender : public ARender {
public:
    static void Describe(Type<RankItemRender>& type);

    void OnAwardClick();
    const Ptr<CountryBattleAwardInfo>& AwardInfo() const { return awardInfo; }

protected:
    void OnSetData() override;

private:
    void ShowBadge(int grade);

    Ptr<Picture> yellowBg;
    Ptr<Picture> grayBg;
    Ptr<Picture> selfBg;
    bool isMe = false;
    int rankType = 0;
    List<Ptr<Picture>> RankIcons;
    Ptr<CountryBattleAwardInfo> awardInfo;
};

/// The ranking page of the rank event view: the top of the ranking and, pinned under it, the player's own row.
class RankEventListPanel : public Component {
public:
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Task FillWhenLoaded();

    Ref<SimpleVList> rankList;
    Ref<ARender> myItemRender;
};

} // namespace zen
