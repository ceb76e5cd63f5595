#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// One hint of the idle guide, or a plain text tip that the hint view adds after the hints.
struct IdletutoVO : TDataVO {
    // ID, the hint's kind, picks its condition and its go-to action.

    int Order = 0;
    /// The lowest and highest player level, both included.
    List<int> LvLimit;
    /// A base text key for each player level; the last one serves all levels above.
    List<std::string> TipsDescId;
    /// A forced hint is never counted as shown.
    int IsForce = 0;
    /// How often it may be counted as shown; 0 for no limit, and then no count is kept.
    int TipsCount = 0;
    /// The least seconds between two showings, for each player level.
    List<int> IntervalTime;
    /// Empty or "0" for a hint without a picture.
    std::string ImageId;
    /// For the build hint: caps on the own buildings of classes 2, 3 and 4; -1 for none.
    List<int> buildLimit;

    bool isTips = false;
    std::string DescribeStr;
    /// Server seconds; kept in memory only.
    int64_t lastTime = 0;

    /// Whether its level range, count and interval let it show now.
    bool IsTips() const;
    int TipsNum() const;
    void TipsNum(int count) const;
    void AddTipsNum(int num) const;
    void SetLastTime(int64_t time) { lastTime = time; }
    int GetIntervalTime() const;
    /// The text key for the player's level, with "_" and each parameter appended.
    std::string GetDescribleId(const List<int>& params) const;
    std::string GetDescrible(const List<int>& params) const;
    /// The picture's path below "icon/aitips/", or empty.
    std::string GetShowImagePath(const List<int>& params) const;
    int GetBuildLimitByType(int type) const;

private:
    std::string CountKey() const;
};

/// The idle guide's hints, "aihint_c".
class IdletutoConfigProxy : public TConfProxy<IdletutoConfigProxy, IdletutoVO> {
public:
    IdletutoConfigProxy() : TConfProxy({"aihint_c", "AIHint_Tab", "AIHint"}) {}

private:
    Ptr<IdletutoVO> OnParserNode(const ConfRow& row) override;
};

/// The logged-in player's level, 0 without a login.
int IdlePlayerLevel();

} // namespace zen
