#pragma once

#include "core/KeyedRows.h"
#include "core/TInstance.h"
#include "missions/tables/AchieveVO.h"

namespace zen {

/// The achievement table and its function table, read on first use and again after the configuration is reset.
class AchieveProxy : public TInstance<AchieveProxy> {
public:
    /// Throws for an id without a row.
    Ptr<AchieveVO> getAchieveVOByID(int id);
    /// Empty for an id without a row.
    Ptr<AchieveVO> FindAchieveVO(int id);
    /// Every row, in table order.
    List<Ptr<AchieveVO>> getTotalAchieveVOList();
    /// Throws for an id without a row.
    Ptr<AchieveFuncVO> getAchieveFuncVOByID(int id);

    /// Whether the row has progress enough and its reward is not taken yet.
    static bool thisAchieveVOCanReceive(const Ptr<AchieveVO>& row);

    void OnResetConf();

protected:
    void OnInitialize() override;

private:
    const KeyedRows<AchieveVO>& Rows();

    Ptr<KeyedRows<AchieveVO>> m_Rows;
    Ptr<KeyedRows<AchieveFuncVO>> m_Functions;
};

} // namespace zen
