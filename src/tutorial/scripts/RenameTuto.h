#pragma once

#include "tutorial/scene/ATuto.h"

namespace zen {

/// Renames the commander with the name change card: the items button, the item list, the card's row of the purchase
/// view, the name field and the confirm button. The confirm of a valid name records it.
class Tuto20 : public ATuto {
public:
    static void Describe(Type<Tuto20>& type);

    static constexpr int kNameChangeItem = 33;

    Tuto20();

    bool checkCanStart() override { return true; }
    void checkStepStart() override;
    void checkTutoFinish() override { FinishOnBoundMission(); }
    void closeThisTuto() { onTutoFinish(); }

    std::string step1Path = "MainMenuView/TopPanel/TopBtnPanel/Button_2";
    std::string step2Path = "ItemMainView(Clone)/Panel/Panel/Panel/Panel/Panel_Item";
    std::string step3Path = "BuyItemView(Clone)/Panel/Panel/Scroll View/Viewport/Content";
    std::string step3BtnPath = "Button";
    std::string step4Path = "ChangeUserNameView(Clone)/Panel/Panel/InputField";
    std::string step5Path = "ChangeUserNameView(Clone)/Panel/Panel/Button";

private:
    bool checkStep1();
    bool checkStep2();
    bool checkStep3();
    bool checkStep4();
    bool checkStep5();
};

} // namespace zen
