/*
 * Plays a chain of story lines: Show puts up the background and starts typing the text, OnTyped
 * lets the finished text stay for a while, and OnFinished fetches the next line and hands it back
 * to Show. The held line and background index carry the chain from one step to the next.
 * Deactivating the panel brings the gate back through OnDisable.
 */
#include "pve/views/InstanceMissionInfoPanel.h"

#include "base/Strings.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "engine/ui/Label.h"
#include "pve/model/InstanceMissionStepUtil.h"
#include "pve/scene/InstanceMission.h"
#include "pve/tables/StoryDialogConfProxy.h"
#include "pve/views/StoryPortrait.h"
#include "ui/view/PartHelpers.h"

namespace zen {

void InstanceMissionInfoPanel::Describe(Type<InstanceMissionInfoPanel>& type) {
    type.Field("m_MessageText", &InstanceMissionInfoPanel::m_MessageText)
        .Field("m_BGTransform", &InstanceMissionInfoPanel::m_BGTransform);
}

void InstanceMissionInfoPanel::OnEnable() {
    m_Tweener.Kill();
    m_Tweener = {};
}

void InstanceMissionInfoPanel::OnDisable() { view_parts::Show(m_EnterObject, true); }

void InstanceMissionInfoPanel::ClearBackground() {
    if (m_BGObject) m_BGObject->Destroy();
    m_BGObject = {};
    m_MessageText->SetText("");
}

void InstanceMissionInfoPanel::Show(const Ptr<StoryDialogVO>& line, int bgIndex) {
    m_StoryDialogVO = line;
    m_BGIndex = bgIndex;
    if (!line) {
        ClearBackground();
        // The gate is shown here too, since an already inactive panel gets no OnDisable from the
        // call below.
        view_parts::Show(m_EnterObject, true);
        GetNode()->SetActive(false);
        return;
    }
    if (InstanceMissionStepUtil::HasStep(line->TutoID)) return;
    ClearBackground();
    view_parts::Show(m_EnterObject, false);
    GetNode()->SetActive(true);
    const std::string instance = std::to_string(InstanceMission::InstanceID());
    m_BGObject =
        StoryPortrait::PlaceAsset(m_BGTransform, "Tips_" + std::to_string(bgIndex), "instancestory/tipsbg_" + instance);
    const std::string message =
        LM::GetColonText(FontColorExtensionMethods::GetColorRrichText(FontColor::ORANGE, line->Tittle), line->Content);
    // The tween is created after the activation above, because OnEnable kills the one held. Its
    // duration grows with the whole message, title included: a SingleTime of 0.05 and 40 UTF-16
    // units give 2.
    m_Tweener.Kill();
    m_Tweener = Tween::TypeText(m_MessageText, message, line->SingleTime * float(Utf16Length(message)))
                    .OnComplete({this, &InstanceMissionInfoPanel::OnTyped});
}

void InstanceMissionInfoPanel::OnTyped() {
    CancelCall(&InstanceMissionInfoPanel::OnFinished);
    // The stay counts from the end of typing, so TotalTime comes on top of the typing time.
    CallLater(m_StoryDialogVO ? m_StoryDialogVO->TotalTime : 0, &InstanceMissionInfoPanel::OnFinished);
}

void InstanceMissionInfoPanel::OnFinished() {
    // A NextID of 0 ends the chain.
    if (!m_StoryDialogVO || m_StoryDialogVO->NextID == 0) return GetNode()->SetActive(false);
    if (m_StoryDialogVO->TutoID != 0) InstanceMissionStepUtil::SetStep(m_StoryDialogVO->TutoID);
    Show(StoryDialogConfProxy::GetInstance()->GetDataVOByID(m_StoryDialogVO->NextID), m_BGIndex);
}

} // namespace zen
