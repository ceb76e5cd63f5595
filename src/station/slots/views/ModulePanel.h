#pragma once

#include "ui/list/ARender.h"

namespace zen {

class AdvancedModuleVO;
class Image;
class SimpleTab;
class SimpleVList;
class TProgressBar;
class TText;

/// The modules the player owns, a tab for each module type, with the upgrade materials and black coins held.
class ModulePanel : public Component {
public:
    /// The entry of the help table that its help button opens.
    static constexpr int kHelpID = 30;

    static void Describe(Type<ModulePanel>& type);

    void GetAllModules();
    void RefreshList();
    void RefreshMatirals();
    void ShowSelect();
    /// Whether a comes before b: by grade, then class, then instance id, the larger first.
    static bool ServerModelSort(const DBCoreModel& a, const DBCoreModel& b);
    void OnHelpBtnClick();
    void OnExchangeAlert() {}

    void OnCreate() override;
    void OnStart() override;

private:
    void OnTabChange(int index);
    void OnModulesChanged();

    Ref<SimpleTab> moduleTab;
    Ref<SimpleVList> moduleList;
    Ref<Node> matiralRoot;
    Ref<TText> m_BlackCoinText;
    Ref<Node> m_EmptyNote;
    OrderedMap<int, List<Ptr<AdvancedModuleVO>>> resultModulList;
    int32_t currentTabIndex = 0;
};

/// One module: its grade colours, level, where it is fitted, and the countdown while it is being upgraded. Touching it
/// opens the upgrade, or the speed-up of the upgrade that runs.
class ModuleRender : public ARender {
public:
    static void Describe(Type<ModuleRender>& type);

    void OnProgressChange();
    void OnUpdateSuccess(const Ptr<DBCoreModel>& record);
    void OnRenderClick();

    void OnStart() override;

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override { OnRenderClick(); }

private:
    void FillCommon();
    void Countdown();

    Ptr<AdvancedModuleVO> modelVO;
    Ptr<ProgressInfo> proInfo;
    TimedCall timer;
    Ref<Image> icon;
    Ref<Image> rareBG;
    Ref<TText> lvLb;
    Ref<TText> nameLb;
    Ref<TText> corenamelb;
    Ref<Node> equipFlagObj;
    Ref<Node> proPanel;
    Ref<TProgressBar> proSlider;
    Ref<TText> timerLb;
    Ref<Node> maskObj;
};

} // namespace zen
