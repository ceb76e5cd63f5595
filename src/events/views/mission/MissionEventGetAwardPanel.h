#pragma once

#include "core/Callback.h"
#include "engine/math/Color.h"
#include "ui/list/ARender.h"

namespace zen {

class AwardVO;
class Image;
class Label;
class SimpleVList;
struct MissionEventGetAwardVO;

/// What a draw brought: it grows in with one cell per award, and a tap, once it has grown, shrinks it away and hands
/// back to the draw page.
class MissionEventGetAwardPanel : public Component {
public:
    static void Describe(Type<MissionEventGetAwardPanel>& type);

    void ShowAward(const Ptr<CmdRspReachMarkTakePrize>& reply);
    void HideView();
    void OnShowOver() { isCanHide = true; }
    bool IsCanHide() const { return isCanHide; }

private:
    Ref<SimpleVList> awardList;
    Ref<Node> list;
    float aniTime = 0.01f;
    bool isCanHide = false;
    Ptr<CmdRspReachMarkTakePrize> data;
};

/// One award of a draw, tinted by a rank that its count raises. With a lucky multiplier the first cell shows the base
/// amount first, then strikes and reveals the multiplied one.
class MissionEventGetAwardRender : public ARender {
public:
    static void Describe(Type<MissionEventGetAwardRender>& type);

    /// "x1,234" below 10000, the short form from there on.
    static std::string GetAwardValue(int64_t value);
    /// 1 without a grade row; else the base quality raised by each count threshold reached.
    static int GetRank(const Ptr<MissionEventGetAwardVO>& row, const AwardInfo& award);
    Color GetQuatilyColorByQua(int rank) const;
    static Color GetCriticalColorByRank(int rank);

    void OnCriticalStrikeFinish();

protected:
    void OnCreate() override;
    void OnSetData() override;

private:
    void SetRankEffct(int rank);
    static void SetGameobjectActive(const Ref<Node>& node, bool active);

    Ref<Image> icon;
    Ref<Image> bg;
    Ref<Label> numLb;
    Ref<Label> nameLb;
    Ref<Node> criticalStrikeEffct;
    Ref<Label> criticalStrikeLb;
    Ref<Image> criticalBg;
    Ref<Image> criticalLine;
    Ref<Label> numLbEffct;
    Ref<Node> rankEffct3;
    Ref<Node> rankEffct4;
    Ref<Node> rankEffct5;
    Color quaColor_1 = Color::FromBytes(204, 255, 169);
    Color quaColor_2 = Color::FromBytes(152, 221, 255);
    Color quaColor_3 = Color::FromBytes(218, 169, 255);
    Color quaColor_4 = Color::FromBytes(255, 179, 111);
    Ptr<AwardVO> vo;
    Ptr<CmdRspReachMarkTakePrize> prize;
};

/// On the critical strike effect: its clip's last event hands back to the cell.
class MissionEventCriticalStrikeAnimation : public Component {
public:
    static void Describe(Type<MissionEventCriticalStrikeAnimation>& type);

    void OnAniFinish();
    Callback<> finishBack;
};

/// On the draw animation: its clip's last event opens the result.
class MissionEventGetWardAnimation : public Component {
public:
    static void Describe(Type<MissionEventGetWardAnimation>& type);

    void OnAnimationFinish();
};

} // namespace zen
