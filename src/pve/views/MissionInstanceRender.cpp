/*
 * Fills a list row from an instance's record and sends its button to InstanceGoTo. OnSetData keeps
 * the typed data, RefreshView picks the mission whose chapter is shown, and the button passes on
 * the instance's ID. InstanceGoTo holds no state and checks the server first, then the
 * introduction.
 */
#include "pve/views/MissionInstanceRender.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "pve/model/AdvancedInstanceVO.h"
#include "pve/model/InstanceMissionStepUtil.h"
#include "pve/scene/CheckInstanceMissionUtil.h"
#include "pve/scene/InstanceMission.h"
#include "pve/tables/InstanceConfProxy.h"
#include "pve/tables/InstanceMissionConfProxy.h"
#include "ui/view/Alert.h"

namespace zen {

void InstanceGoTo::Go(int nInstanceID) {
    const auto login = LoginService::GetInstance();
    if (login->BaseK() != login->UserPosition()->k) {
        Alert::Show(nullptr, LM::GetText("com@CantGotoInstanceMission"), {}, "", -1);
        return;
    }
    // The introduction is started without nInstanceID, so the requested instance is not remembered
    // for afterwards.
    if (InstanceMissionStepUtil::HasStep(CheckInstanceMissionUtil::Mission_ID))
        return InstanceMission::LoadScene(nInstanceID);
    CheckInstanceMissionUtil::OnBeginTuto({});
}

void MissionInstanceRender::Describe(Type<MissionInstanceRender>& type) {
    type.Field("m_IconImage", &MissionInstanceRender::m_IconImage)
        .Field("m_TitleText", &MissionInstanceRender::m_TitleText)
        .Field("m_DescText", &MissionInstanceRender::m_DescText)
        .Handler("OnGoToBtnClick", &MissionInstanceRender::OnGoToBtnClick);
}

void MissionInstanceRender::OnSetData() {
    m_AdvancedInstanceVO = m_pData.As<AdvancedInstanceVO>();
    // Data of another type, or none, gives the row back before the base class handles it.
    if (!m_AdvancedInstanceVO) return Recycle();
    ARender::OnSetData();
}

void MissionInstanceRender::RefreshView() {
    if (!m_AdvancedInstanceVO) return;
    TResources::LoadSprite(m_IconImage, m_AdvancedInstanceVO->InstanceVO->Icon(), {}, false);
    Ptr<InstanceMissionVO> shown;
    if (const Ptr<PveInstance>& record = m_AdvancedInstanceVO->PveInstance) {
        for (const Ptr<PveMission>& mission : record->pve_current_mission) {
            const Ptr<InstanceMissionVO> row =
                InstanceMissionConfProxy::GetInstance()->GetDataVOByID(mission->mission_id);
            // The first mission is the fallback, and the first one of Type 1 replaces it. Types 3,
            // 1, 1 show the second mission; types 2, 3 show the first.
            if (!shown) shown = row;
            if (row->Type == 1) {
                shown = row;
                break;
            }
        }
    }
    // No record, or a record without current missions, reads as completed.
    m_TitleText->SetText(shown ? shown->ChapterTittle : LM::GetText("com@CompletedTitle"));
    m_DescText->SetText(shown ? shown->ChapterContent : LM::GetText("com@CompletedContent"));
}

void MissionInstanceRender::OnGoToBtnClick() {
    if (m_AdvancedInstanceVO) InstanceGoTo::Go(m_AdvancedInstanceVO->InstanceVO->ID);
}

} // namespace zen
