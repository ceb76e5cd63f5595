#pragma once

#include "core/KeyedRows.h"
#include "core/TInstance.h"
#include "missions/tables/AchieveVO.h"

namespace zen {

/// Sign-in gifts, the daily tasks and the chests of the day's and the week's activity bars. All four tables are read
/// when the proxy is made, and again when a lookup finds its own table empty, as after a configuration reset.
struct DailyAttendanceVO : Object {
    int id = 0;
    int type = 0;
    int level = 0;
    List<int> dropTypeList;
    List<int> dropIDList;
    List<int> dropCountList;

    /// The picture of the first gift, when that is a resource; the energy picture otherwise.
    std::string iconStr() const;
    /// One line per gift: the resource and its amount, or an empty line for a gift that is no resource.
    std::string nameStr() const;
};

class DailyProxy : public TInstance<DailyProxy> {
public:
    DailyProxy();

    void SetSource();
    void OnResetConf();

    Ptr<DailyAttendanceVO> getDailyAttendanceVOByID(int id);
    Ptr<AchieveVO> getDailyTasksAchieveVOByID(int id);
    /// The steps of one task, in table order, without progress records.
    List<Ptr<AchieveVO>> GetDailyTaskAchieveVOListNoAchieveInfoByType(int type);
    Ptr<ActivityVO> getDayActivityVOByID(int id);
    Ptr<ActivityVO> getWeekActivityVOByID(int id);
    /// The first week chest of the player's level at that stage.
    Ptr<ActivityVO> getWeekActivityVOByStage(int stage);
    /// The day chests of the player's level, by stage.
    List<Ptr<ActivityVO>> DayActivityVOList();
    /// The day chest of the highest stage; empty when the player's level has none.
    Ptr<ActivityVO> LastDayActivityVO();
    /// Whether the row's attached record has reached its target, claimed or not.
    static bool thisDailyTasksCanReceive(const Ptr<AchieveVO>& row);

    Ptr<KeyedRows<DailyAttendanceVO>> _daDic;
    Ptr<KeyedRows<AchieveVO>> _dtDic;
    Ptr<KeyedRows<ActivityVO>> _dayADic;
    Ptr<KeyedRows<ActivityVO>> _weekADic;

protected:
    void OnInitialize() override;

private:
    template <class Row>
    const KeyedRows<Row>& Loaded(const Ptr<KeyedRows<Row>>& rows);
};

} // namespace zen
