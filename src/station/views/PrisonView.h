#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class HeroVO;

class AdvancedBuildingVO;
class Image;
class SimpleVList;
class Slider;
class TText;
struct DBPrisonInfo;

/// The enemy heroes held in the player's prison, against its capacity. It follows the prison notices while open.
class PrisonView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/prison/PrisonView";

    static void Describe(Type<PrisonView>& type);

    static Ref<PrisonView> create();
    /// The building is not needed; from the more menu there is none.
    void initView(const Ptr<AdvancedBuildingVO>& pBuilding, const Ref<Node>& pPreView);
    void initView(const Ref<Node>& pPreView);
    void refreshView();
    void rspPrisonChange() { refreshView(); }

    /// How many captives the player's first prison holds; 0 without one.
    static int Capacity();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<TText> numText;
    Ref<SimpleVList> SVList;
    Ref<Node> m_EmptyTips;
    Ref<TText> m_TitleText;
};

/// One captive, with its owner and ransom, and the buttons to see its skills and to let it go.
class PrisonRender : public ARender {
public:
    static void Describe(Type<PrisonRender>& type);

    /// The owner's summary has come: shown only if the row still holds a captive of that owner.
    void OnOwnerName(int nUin, const Ptr<DBPrisonInfo>& pAskedFor, const std::string& strName);

    void heroSkillBtn();
    void releaseBtn();

    void RefreshView() override;

protected:
    void OnSetData() override;

private:
    std::string ClickPath(std::string_view tail) const;

    Ptr<DBPrisonInfo> m_Captive;
    /// The captive as a captain of the player's, held prisoner.
    Ptr<HeroVO> hvo;
    Ref<TText> nameText;
    Ref<TText> PlayerText;
    Ref<TText> m_LevelText;
    Ref<TText> m_StateText;
    Ref<Image> m_Portrait;
    Ref<Slider> m_ExpBar;
    Ref<TText> m_ShipsText;
    Ref<SimpleVList> m_Skills;
    Ref<Image> m_RansomIcon;
    Ref<TText> m_RansomText;
};

} // namespace zen
