#pragma once

#include "ui/list/ARender.h"

namespace zen {

class AdvancedBuildingCoreVO;
class Button;
class Image;
class SimpleVList;
class TText;

/// Every kind of core: the player's own first, then one greyed entry for each core type not owned yet.
class CoreHandleBookPanel : public Component {
public:
    static void Describe(Type<CoreHandleBookPanel>& type);

    /// The owned cores by row id, then the lowest row of each other type by id.
    static List<Ptr<AdvancedBuildingCoreVO>> GetShowList();
    void OnCoreChange();

    void OnCreate() override;
    void OnStart() override { OnCoreChange(); }

private:
    Ref<SimpleVList> coreList;
};

/// A core of the handbook; touching it opens the core's details.
class CoreHandBookRender : public ARender {
public:
    static void Describe(Type<CoreHandBookRender>& type);

    void OnRenderClick();

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override { OnRenderClick(); }

private:
    Ref<Image> icon;
    Ref<Image> rareBG;
    Ref<Image> rareLine;
    Ref<TText> nameLb;
    Ref<Image> infoIcon;
    Ptr<AdvancedBuildingCoreVO> coreVO;
};

/// The skill of an installed core whose slots are all filled: use it for its item cost, go to the star cloud for a
/// skill aimed at a galaxy, see that it is in use, or wait out its cool-down.
class CoreSkillRender : public ARender {
public:
    /// The core type whose skill is in use while its buff runs.
    static constexpr int kBuffCoreType = 3;
    static constexpr int kInUseBuff = 8;
    /// The core type whose skill is aimed at a galaxy.
    static constexpr int kGalaxyCoreType = 2;

    static void Describe(Type<CoreSkillRender>& type);

    void SetBtn(const Ptr<AdvancedBuildingCoreVO>& core);
    void CloseCor();
    void CheckSelf();
    void OnUseBtnClick();
    void OnGoToBtnClick();
    void OnItemChange();

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void OnSetData() override;

private:
    void SetCoreBuffProgressPercent();
    Ptr<AdvancedBuildingCoreVO> Core() const;
    bool HasEnoughItems() const;

    TimedCall m_Coroutine;
    Ptr<AdvancedBuildingCoreVO> m_Shown;
    Ref<TText> m_NameText;
    Ref<TText> m_DescText;
    Ref<TText> m_TimeText;
    Ref<Image> m_IconImage;
    Ref<TText> m_SkillCostText;
    Ref<Node> UseBtn;
    Ref<Node> UseINGBtn;
    Ref<Node> GotoBtn;
    Ref<Node> CDObj;
};

} // namespace zen
