#pragma once

#include "items/awards/AwardRender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AwardVO;
class Label;
class SimpleVList;

/// The end of an instance mission: a failure panel, or the awards of a success and, when it has any, its unlock texts
/// after a tap. OK goes back to the instance's stage.
class InstanceSettlementView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/missioninstance/InstanceSettlementView";
    static constexpr float kPanelDelay = 0.6f;
    static constexpr float kFailContentDelay = 0.3f;
    static constexpr float kSuccessContentDelay = 0.5f;
    /// Each row lights up and fades in twice this.
    static constexpr float kFlashHalf = 0.06f;

    static void Describe(Type<InstanceSettlementView>& type);
    /// Closes every pop-up first.
    static Ref<InstanceSettlementView> Creat();

    /// The failure form.
    void InitView();
    /// The success form.
    void InitView(const List<Ptr<AwardVO>>& awards, const Ptr<List<std::string>>& unlocks);

    void OnMaskClick();
    void OnOkBtnClick();
    void ShowFaileContent();
    void ShowSuccessContent();

    void OnCreate() override;

    bool isShowSuccess = false;
    bool isShowUnlock = false;
    List<Ptr<AwardVO>> awardData;
    Ptr<List<std::string>> unLockData;

private:
    Task DelayShowFail();
    Task DelayShowAward();
    void ShowFailePanel();
    void ShowSuccessPanel();
    Task DelayShowAwardEffct();
    bool HasUnlocks() const { return unLockData && !unLockData->Empty(); }

    Ref<Node> failePanel;
    Ref<Node> failTips;
    Ref<Node> successPanel;
    Ref<Node> awardPanel;
    Ref<SimpleVList> awardList;
    Ref<Node> goonTips;
    Ref<Node> unlockPanel;
    Ref<SimpleVList> unlocklist;
    Ref<Node> okBtn;
    Ref<Node> mask;
    Ref<Node> failEffect;
    Ref<Node> successEffect;
};

/// An award of the settlement, on a ground of its quality's colour; a touch shows the item.
class InstanceSettlementAwardRender : public AwardRender {
protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;
};

/// A line of the settlement's unlock list; the lines fade in one after another.
class InstanceSettlementUnlockRender : public ARender {
public:
    static constexpr float kFade = 0.2f;

    static void Describe(Type<InstanceSettlementUnlockRender>& type);
    void OnCreate() override;
    void RefreshView() override;

private:
    Ref<Label> m_Text;
};

} // namespace zen
