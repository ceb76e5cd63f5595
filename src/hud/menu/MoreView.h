#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

/// The more menu: the list of secondary functions behind the main menu's more button. Each entry opens its screen
/// and closes the menu; rows of functions that are still locked are taken out.
class MoreView : public BaseCanvas {
public:
    static void Describe(Type<MoreView>& type);

    static Ref<MoreView> Create();

    void OnNoticeBtnClick();
    void OnGoToDrawCardView();
    void OnGoToShipDesign();
    void OnGoToPrison();
    void OnAchieveBtnClick();
    void OnRankingListBtnClick();
    void OnAccountBtnClick();
    void OnFeedbackBtnClick();
    void OnSettingsBtnClick();
    void OnPokedexBtnClick();
    void OnInviteCode();
    void OnBlackListBtnClick();
    void OnMapMark();
    void OnSocialPageBtnClick();

private:
    void OnCreate() override;
    void OnStart() override;
    Ref<Node> Row(std::string_view name) const;
};

/// Keeps the more menu from staying invisible once a fade has left it at nothing.
class MoreViewSetAlpha : public Component {
private:
    void OnUpdate() override;
};

} // namespace zen
