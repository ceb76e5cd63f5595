#pragma once

#include "core/KeyedRows.h"
#include "core/TConfProxy.h"

namespace zen {

class AwardVO;
class BuffVO;
class ItemVO;
struct SpecialMissionAwardVO;
struct SpecialMissionStageVO;

/// A stage of an emergency storyline: the debuff it lays on the station and how badly the station burns.
struct SpecialMissionStageVO : Object {
    int ID = 0;
    int NextID = 0;
    /// 0 or less for none.
    int DebuffItemID = 0;
    /// The fire's level, 1 to 4.
    int EffID = 0;
    Ptr<ItemVO> itemVO;
    Ptr<BuffVO> DeBuffVO;
};

/// What finishing a row pays, for one award group, player level and grade.
struct SpecialMissionAwardVO : Object {
    int ID = 0;
    int Type = 0;
    List<int> dropTypeList;
    List<int> dropIDList;
    List<int> dropCountList;
    /// 0 or less for none.
    int BuffItemID = 0;
    Ptr<ItemVO> itemVO;
    Ptr<BuffVO> buffVO;

    /// Premium currency given as a resource shows as premium currency; a start ship as the player's own design of it.
    List<Ptr<AwardVO>> awardVOList() const;
};

/// One row of an emergency storyline.
struct SpecialMissionVO : Object {
    /// A row of this kind is a wait: its parameter is seconds, its progress the time the wait began.
    static constexpr int kTimedRow = 39;

    int ID = 0;
    int Stage = 0;
    int SMFunc = 0;
    int SMParam0 = 0;
    int SMParam1 = 0;
    int SMDrop = 0;
    /// 0 or less: no go-to button.
    int GoToType = 0;
    std::string Title;
    /// The key of the progress line, expanded by the view.
    std::string ProgressTextID;
    std::string BtnText;
    List<std::string> BeginDescList;
    std::string EndDesc;

    Ptr<SpecialMissionStageVO> _SpecialMissionStageVO() const;
    /// For the player's level and how quickly the row is going.
    Ptr<SpecialMissionAwardVO> _SpecialMissionAwardVO() const;
};

/// The player's current row: the live record and the row it names, if any.
struct CurrentSpecialMissionVO : Object {
    explicit CurrentSpecialMissionVO(Ptr<DBBaseMission> record);

    Ptr<DBBaseMission> pDBBaseMission;
    Ptr<SpecialMissionVO> pSpecialMissionVO;

    /// False without a row.
    bool IsFinished() const;
    /// 0 without a row or stage.
    int EffID() const;
};

/// The rows, stages and rewards of emergency storylines, each table read on its first lookup.
class SpecialMissionProxy : public TInstanceLite<SpecialMissionProxy> {
public:
    SpecialMissionProxy();

    Ptr<SpecialMissionVO> GetSpecialMissionVOByID(int id);
    Ptr<SpecialMissionStageVO> GetSpecialMissionStageVOByID(int id);
    Ptr<SpecialMissionAwardVO> GetSpecialMissionAwardVOByID(int id);
    /// 1 for the quickest finish, higher the longer the current row has taken.
    int SpecialMissionAwardGrade();

    void SetSpecialMissionSource();
    void SetSpecialMissionStageSource();
    void SetSpecialMissionAwardSource();

    Ptr<KeyedRows<SpecialMissionVO>> _smDic;
    Ptr<KeyedRows<SpecialMissionStageVO>> _smsDic;
    Ptr<KeyedRows<SpecialMissionAwardVO>> _smaDic;
    /// Ascending seconds: the grade is one more for each that has passed.
    List<int> m_GradeTimeList;
};

/// A station function that an emergency can keep locked, for the help view.
struct SpecialMissionLockVO : TDataVO {
    std::string Name;
    /// 0 or less for none.
    int NeedBuildingType = 0;
    int GotoType = 0;
    /// The last stage that keeps it locked; 0 or less for none.
    int UnLockStage = 0;

    bool IsLock() const;
};

class SpecialMissionLockProxy : public TConfProxy<SpecialMissionLockProxy, SpecialMissionLockVO> {
public:
    SpecialMissionLockProxy() : TConfProxy({"specialmissionhelp_c", "SpecialMissionHelp_Tab", "SpecialMissionHelp"}) {}

    List<Ptr<SpecialMissionLockVO>> GetUnLockVO();
    List<Ptr<SpecialMissionLockVO>> GetLockVO();

private:
    Ptr<SpecialMissionLockVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
