#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Image;
class SimpleVList;
class TText;
class WarShipPlanningInfo;
struct ShipPlanVO;

/// A row of the design list: one stock plan with its rarity and a default mark, opening onto its versions. Tapping
/// it chooses its first version, unless the chosen design is one of them already.
class ShipDPlanRender : public ARender {
public:
    static void Describe(Type<ShipDPlanRender>& type);

    void RefreshView() override;
    void OnSelect() override;
    void OnDisSelect() override;
    void selectFirstPaper();
    void UpdateSetDefault(int plan);

protected:
    void OnClickRender(const Vec3&) override;

private:
    void OnCreate() override;

    Ref<Node> m_BG;
    Ref<Node> m_PressBG;
    /// The plan's name and rarity, on the resting and the chosen look alike.
    List<Ref<TText>> m_Names;
    List<Ref<TText>> m_Ranks;
    Ref<Node> m_DefaultMark;
    Ref<SimpleVList> SVList;
};

/// A version of a plan in the design list: its name, how many ships are built to it, and a default mark. Tapping it
/// makes it the design of the design views. The row of the default version chooses itself when it is drawn.
class PaperRender : public ARender {
public:
    static void Describe(Type<PaperRender>& type);

    void RefreshView() override;
    void OnSelect() override;
    void OnDisSelect() override;
    void UpdateSetDefault(int plan);
    void UpdateSelectStatus(int plan);
    void delDesign();
    void okFunc(const Value& param);
    const Ptr<WarShipPlanningInfo>& Plan() const { return m_Plan; }

    void OnClickRender(const Vec3& position) override;

protected:
    void OnSetData() override;

private:
    void OnCreate() override;

    Ptr<WarShipPlanningInfo> m_Plan;
    Ref<Node> m_BG;
    Ref<Node> m_PressBG;
    Ref<TText> m_NameText;
    Ref<TText> m_CountText;
    Ref<Node> m_DefaultMark;
};

/// A hull as an icon and a name; either may be left out of the row's template.
class BaseShipTypeRender : public ARender {
public:
    static void Describe(Type<BaseShipTypeRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<Image> m_ShipIconImage;
    Ref<TText> m_ShipNameText;
};

} // namespace zen
