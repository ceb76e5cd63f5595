#pragma once

#include "core/TService.h"
#include "station/slots/model/AdvancedBuildingCoreVO.h"
#include "station/slots/model/AdvancedModuleVO.h"

namespace zen {

class BuildingCorePosVO;
class ModuleVO;

/// The slot buildings: the player's cores, modules and module materials, which live in the login state
/// (db_new_build_core, db_user_core_models and db_model_material of the player's record) and which the replies patch
/// in place. The views check costs and cool-downs; the requests check nothing.
///
/// Core types are 1 to 4. A module's status 1 or 3 means installed, 0 or 2 not. Lists are new at every call.
class SlotBuildingService : public TService<SlotBuildingService> {
public:
    static constexpr Event<> OnDismantleSuccess = "ON_DISMANTLE_SUCCESS";
    static constexpr Event<Ptr<DBCoreModel>> OnUpgradeSusccess = "ON_UPGRADE_SUCCESS";
    /// A timed upgrade has begun.
    static constexpr Event<Ptr<DBCoreModel>> OnShowUpgradeSuccess = "ON_SHOW_UPGRADE_SUCCESS";
    static constexpr Event<> OnUpgradeFail = "ON_UPGRADE_FAIL";
    /// The module's new row.
    static constexpr Event<int> OnUpgradeCompelte = "ON_UPGRADE_COMPELTE";
    static constexpr Event<> OnNoticeMatiralsChange = "ON_NOTICE_MATIRALS_CHANGE";
    static constexpr Event<> OnNoticeModuleChange = "ON_NOTICE_MODULE_Change";
    static constexpr Event<> RSP_CORE_CHANGE = "RSP_CORE_CHANGE";
    static constexpr Event<> ON_CORE_BUFF_CHANGE = "ON_CORE_BUFF_CHANGE";
    /// The core.
    static constexpr Event<int> ON_USE_CORE_BUFF_SUCCESS = "ON_USE_CORE_BUFF_SUCCESS";

    static constexpr int kSlotTutorial = 27;
    /// The buff that the solar core's skill puts on a galaxy.
    static constexpr int kGalaxyBuff = 1101;

    /// buildID is the slot building's build_c row.
    uint32_t ReqInstallCore(int buildID, int coreID);
    /// One entry for each slot of the core: the module for the slot that changes, 0 for the others.
    uint32_t ReqInstallModel(int coreID, const List<int>& mlist);
    /// Timed, or at once for premium currency.
    uint32_t ReqUpdateModule(int moduleInstID, bool updateFlag);
    uint32_t ReqDismantleModule(int moduleInstID);
    /// k and s name a galaxy for a skill aimed at one; 0 and 0 otherwise.
    uint32_t ReqAddCoreBuff(int coreID, int k, int s);
    /// Marks the slot building step of the tutorial done, once.
    void FinishTuto27();

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

    /// The running module upgrade; only one runs at a time.
    Ptr<ProgressInfo> ModelProgressInfo() const;
    Ptr<DBCoreModel> GetModelInfoByInsID(int instID) const;
    Ptr<ModuleVO> GetModuleVOByInstID(int instID) const;
    List<Ptr<AdvancedModuleVO>> GetAllAdvancedModuleVOList() const;
    List<Ptr<AdvancedModuleVO>> GetOwnAdvancedModuleVOListByType(int ty) const;
    /// What the module chooser offers for a slot of that type: free modules of a class that the current core does not
    /// hold yet, or of the class of the module in the slot, and that module itself.
    List<Ptr<AdvancedModuleVO>> GetOwnCanUseAdvancedModuleVOListByType(int ty) const;
    /// The modules in the core's slots, in order, if it is installed.
    List<Ptr<AdvancedModuleVO>> GetAdvancedModuleVOListByDBBuildCore(const Ptr<DBBuildCore>& dbc) const;
    List<Ptr<AdvancedBuildingCoreVO>> GetOwnAdvancedBuildingCoreVOList() const;
    /// The player's cores of the types that the building takes, installed elsewhere or not.
    List<Ptr<AdvancedBuildingCoreVO>>
    GetCanUseAdvancedBuildingCoreVOListByBuildingCorePosVO(const Ptr<BuildingCorePosVO>& bcp) const;
    Ptr<AdvancedBuildingCoreVO> GetAdvancedBuildingCoreVOByType(int ct) const;
    Ptr<DBBuildCore> GetDBBuildCoreByCoreType(int ct) const;
    bool HaveCoreBuffByCoreType(int ct) const;
    /// Installed, full, and cooled down. Type 0 is logged and false.
    bool HaveCoreSkillAndCanUseByCoreType(int ct) const;
    /// Installed and full. Throws for type 0.
    bool HaveCoreSkillAndCanUseByCoreTypeWithOutCD(int ct) const;
    /// Never empty: a blank record is stored if the server sent none.
    Ptr<DBNewBuildCore> NewBuildCore() const;
    Ptr<DBUserCoreModels> UserCoreModels() const;

    /// What a new material store gains over the old one, as the toast says it; empty if nothing.
    static std::string MaterialGainText(const Ptr<DBModelMaterial>& pOld, const Ptr<DBModelMaterial>& pNew);

private:
    void OnCoreInstalled(const CmdRspActiveKernelCore& reply);
    void OnModulesSet(const CmdRspEquipmentModel& reply);
    void OnUpgraded(const CmdRspUpdateModel& reply);
    void OnDismantled(const CmdRspDecomposeModel& reply);
    void OnModulesChanged(const CmdRspChangeMode& reply);
    void OnMaterials(const CmdRspMaterialChange& reply);
    void OnSkillUsed(const CmdRspAddCoreBuff& reply);
    void OnCoreBuffs(const CmdNoticeCoreBuffChange& notice);
    void OnStationHP(const CmdNoticeStationHPShield& notice);

    void ReplaceMaterials(const Ptr<DBModelMaterial>& pNew);
    bool SkillReady(int ct, bool checkCoolDown) const;
};

/// What the slot views share: the building, core and module they work on. It is never reset by the service.
class SlotBuildingSession : public TEventDispatcher<SlotBuildingSession> {
public:
    static constexpr Event<> ON_REGET_CORE_BUFF = "ON_REGET_CORE_BUFF";

    Ptr<AdvancedBuildingCoreVO> SelectedAdvancedBuildingCoreVO;
    bool FirstInChangeCoreSlotAlert = true;
    bool FirstInChangeSlotBuldingModAlert = true;
    /// The module in the slot being changed; empty for an empty slot.
    Ptr<AdvancedModuleVO> SelectedAdvancedModuleVO;
    /// The core of the building shown; empty if it has none.
    Ptr<DBBuildCore> CurrentDBBuildCore;
    Ptr<BuildingBaseInfo> CurrentBuildingBaseInfo;

    /// Raises ON_REGET_CORE_BUFF; the value is not kept.
    void SetReGetCoreBuffForQuickHint(bool value);
};

} // namespace zen
