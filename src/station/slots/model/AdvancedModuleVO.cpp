/*
 * Joins a module's record with its table row and answers what views ask of the pair: whether it is
 * installed, in which core, and in which rank colours to draw it. The row comes from ModuleVO(),
 * which caches it, and the colours reach it through GradeIndex.
 */
#include "station/slots/model/AdvancedModuleVO.h"

#include "login/PlayerRecord.h"
#include "station/slots/tables/BuildingCoreProxy.h"
#include "station/slots/tables/ModuleVO.h"

namespace zen {
namespace {

constexpr Color kBGRankColor[] = {Color::FromBytes(136, 136, 136), Color::FromBytes(37, 88, 41),
                                  Color::FromBytes(45, 69, 98), Color::FromBytes(83, 45, 98),
                                  Color::FromBytes(124, 87, 46)};
constexpr Color kTextRankColor[] = {Color::FromBytes(136, 136, 136), Color::FromBytes(185, 233, 115),
                                    Color::FromBytes(94, 171, 235), Color::FromBytes(168, 102, 209),
                                    Color::FromBytes(205, 126, 66)};

bool IsInstalled(int status) { return status == 1 || status == 3; }

} // namespace

AdvancedModuleVO::AdvancedModuleVO(Ptr<DBCoreModel> pCoreModel) : coreModel(std::move(pCoreModel)) {
    if (coreModel) ModuleVO();
}

AdvancedModuleVO::AdvancedModuleVO(int nInstID) {
    const Ptr<DBUserCoreModels> modules = FindPlayerRecord(&CUserData::db_user_core_models);
    if (!modules) return;
    coreModel = modules->user_core_models.FindBy(&DBCoreModel::inst_id, nInstID);
    if (coreModel) ModuleVO();
}

// Looks the row up until one is found, then keeps it. The kept row does not follow a later change
// of model_id in the same record, so make a new object for that.
Ptr<ModuleVO> AdvancedModuleVO::ModuleVO() const {
    if (!m_ModuleVO && coreModel) {
        m_ModuleVO = SlotBuildingModuleConfProxy::GetInstance()->FindDataVO(coreModel->model_id);
    }
    return m_ModuleVO;
}

bool AdvancedModuleVO::IsModuleEquipment() const { return coreModel && IsInstalled(coreModel->model_status); }
bool AdvancedModuleVO::IsModuleUpdate() const {
    return coreModel && (coreModel->model_status == 0 || coreModel->model_status == 2);
}

Ptr<BuildingCoreVO> AdvancedModuleVO::EuipmentCoreVO() const {
    if (!coreModel || coreModel->core_id == 0) return nullptr;
    return BuildingCoreProxy::GetInstance()->FindDataVO(coreModel->core_id);
}

// Grades 1 to 5 map to indexes 0 to 4 of the colour tables. Grade 7 is held at 4, and a missing
// row takes the first colour.
int AdvancedModuleVO::GradeIndex() const {
    // Inside the class, ModuleVO names the method, so the type needs its namespace.
    const Ptr<zen::ModuleVO> row = ModuleVO();
    return row ? std::clamp(row->Grade - 1, 0, 4) : 0;
}

Color AdvancedModuleVO::TextRankColor() const { return kTextRankColor[GradeIndex()]; }
Color AdvancedModuleVO::BGRankColor() const { return kBGRankColor[GradeIndex()]; }

} // namespace zen
