/*
 * Fills a popup with a list of awards and closes it on a background touch. Creat must come before
 * InitView, which sets the title and the rows. While open, the view keeps the help button hidden
 * if it was showing.
 */
#include "items/awards/AwardInfoView.h"

#include "core/LM.h"
#include "engine/ui/Label.h"
#include "items/awards/AwardVO.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/list/SimpleVList.h"

namespace zen {

void AwardInfoView::Describe(Type<AwardInfoView>& type) {
    type.Field("awardList", &AwardInfoView::awardList)
        .Field("tittleLb", &AwardInfoView::tittleLb)
        .Handler("OnBGClick", &AwardInfoView::OnBGClick);
}

Ref<AwardInfoView> AwardInfoView::Creat() { return Instantiate<AwardInfoView>(kTemplate); }

void AwardInfoView::OnCreate() {
    BaseCanvas::OnCreate();
    if (HelpSystemManager::HasInstance() && HelpSystemManager::GetInstance()->IsBtnShow) {
        // Remembers that this view hid the button, so that OnBGClick does not bring up one that
        // was already hidden.
        isHideHelp = true;
        HelpSystemManager::GetInstance()->OnJustHideBtn();
    }
}

void AwardInfoView::InitView(const List<Ptr<AwardVO>>& awardVOList, bool isAall) {
    if (awardVOList.Empty()) return DestroyCanvas();
    tittle = LM::GetText(isAall ? "com@RankEventInfo" : "com@ChestInfo");
    tittleLb->SetText(tittle);
    awardList->SetDataProvider(awardVOList);
}

void AwardInfoView::OnBGClick() {
    if (isHideHelp && HelpSystemManager::HasInstance()) HelpSystemManager::GetInstance()->ShowSpecialHelpBtn();
    Destroy();
}

} // namespace zen
