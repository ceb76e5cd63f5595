#pragma once

#include "engine/math/Color.h"
#include "protocol/Records.h"

namespace zen {

class AwardVO;

/// One achievement or one daily task, as its table has it, joined with the player's progress record. Achievements of
/// one type form a chain of levels; daily tasks of one type are the steps of one task.
class AchieveVO : public Object {
public:
    AchieveVO() = default;

    /// The row that the record names, copied, with the record attached. Empty when no row has that id.
    static Ptr<AchieveVO> FromRecord(const Ptr<AchieveInfo>& record);

    int ID = 0;
    int ResID = 0;
    int TypeID = 0;
    /// The place in its chain; 0 for a daily task.
    int Level = 0;
    int MaxLevel = 0;
    int FuncID = 0;
    /// The progress at which it can be claimed.
    int param0 = 0;
    int param1 = 0;
    std::string title;
    std::string content;
    /// Daily tasks only: where the go-to button leads (0 or less: none), the points it gives, its list order and the
    /// lowest player level that sees it.
    int gotoType = 0;
    int scorc = 0;
    int showID = 0;
    int ShowLevel = 0;
    /// Empty when the platform's games service does not know it.
    std::string GoogleAchievementID;
    List<int> dropTypeList;
    List<int> dropIDList;
    List<int> dropCountList;
    /// The progress record: an empty one of its own until a record is attached.
    Ptr<AchieveInfo> achInfo = New<AchieveInfo>();

    std::string IconStr() const;
    std::string TypeIconStr() const;
    /// One reward per listed type; premium currency given as a resource is shown as premium currency.
    List<Ptr<AwardVO>> awardVOList() const;
    /// Throws for a row whose record is empty.
    bool isDailyTask() const;
    /// A daily task by its flag; an achievement by the player's list of completed ones.
    bool isReceived() const;

    /// The table part of another row.
    void CopyRow(const AchieveVO& row);
};

/// A row of the achievement function table: what a counter counts.
struct AchieveFuncVO : Object {
    int ID = 0;
    int param0 = 0;
    int param1 = 0;
    std::string content;
};

/// A chest of the day's or the week's activity bar.
struct ActivityVO : Object {
    static constexpr int kDay = 0;
    static constexpr int kWeek = 1;

    int ID = 0;
    int Type = kDay;
    /// The item whose icon shows the chest.
    int ResID = 0;
    int stage = 0;
    int level = 0;
    /// The activity points that open it.
    int Score = 0;
    std::string ColorStr;
    List<int> dropTypeList;
    List<int> dropIDList;
    List<int> dropCountList;

    std::string IconStr() const;
    /// Clear when the text is no colour.
    Color color() const;
    bool CanGet() const;
    /// Claimed itself, or a claimed chest of its bar has its stage.
    bool Collected() const;
};

} // namespace zen
