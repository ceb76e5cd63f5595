#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedModuleVO;
class Button;
class CashButton;
class Image;
class TText;

/// One module in detail, with its actions: upgrade on a timer, finish at once for premium currency, or dismantle.
/// The cost shows in red whatever the player lacks. It closes when the reply to its request arrives.
class ModuleUpgradeView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/slotbuilding/ModuleUpgradeView";
    /// Dismantling is offered once the slot building's tutorial step is done.
    static constexpr int kDismantleStep = 27;

    static void Describe(Type<ModuleUpgradeView>& type);

    static Ref<ModuleUpgradeView> Creat();
    /// Goes at once for a module without a row.
    void InitView(const Ptr<AdvancedModuleVO>& module);

    void OnUpdateBtnClick();
    void OnInstantlyBtnClick();
    void OnDismantleBtnClick();

    /// The premium currency that finishes the upgrade at once: materials the player lacks, at their whole amount,
    /// the resources and the base time.
    int64_t GetCash() const;
    /// Whether the player holds every material and resource of the cost.
    bool isCanUpdate() const;

    void OnCreate() override;

private:
    void InitButton();
    void InitCost();
    void SendUpgrade(bool bAtOnce, const Ref<Node>& button);
    void OnDismantleConfirmed();

    Ptr<AdvancedModuleVO> aModuleVO;
    Ref<Image> icon;
    Ref<Image> rareBg;
    Ref<TText> lvLb;
    Ref<TText> nameLb;
    Ref<TText> costTimeLb;
    Ref<TText> statuLb;
    Ref<Node> equipFlagObj;
    Ref<TText> coreNameLb;
    Ref<TText> desLb;
    Ref<TText> getAwayLb;
    Ref<Node> expendPanel;
    Ref<Node> costContentRoot;
    Ref<Node> maxlevelPanel;
    Ref<Node> btnRoot;
    Ref<Button> upgradeBtn;
    Ref<Button> dismantleBtn;
    Ref<CashButton> instanlyBtn;
};

} // namespace zen
