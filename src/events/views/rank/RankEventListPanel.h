#pragma once

#include "ui/list/ARender.h"

namespace zen {

class CountryBattleAwardInfo;
class Image;
class Label;
class Picture;
class SimpleVList;
class TText;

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
    Ref<Label> m_Server;
    Ref<TText> m_Rank;
    Ref<Label> m_Points;
    Ref<Node> m_NoAward;
    Ref<Image> m_Back;
    Ref<Label> m_Name;
    Ref<Node> m_More;
    Ref<Node> m_Badges;
};

/// The ranking page of the rank event view: the top of the ranking and, pinned under it, the player's own row.
class RankEventListPanel : public Component {
public:
    static void Describe(Type<RankEventListPanel>& type);

protected:
    void OnEnable() override;

private:
    Task FillWhenLoaded();

    Ref<SimpleVList> rankList;
    Ref<ARender> myItemRender;
};

} // namespace zen
