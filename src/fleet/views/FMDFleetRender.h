#pragma once

#include "ui/list/ARender.h"

namespace zen {

class TText;
struct ArmyInfo;

/// One tab of the dock screen: the dock, a fleet, the tab that adds a fleet, or a locked place. Its data is an
/// ArmyInfo; the tabs that are no fleet carry their view code in `hero_inst_id`.
class FMDFleetRender : public ARender {
public:
    static void Describe(Type<FMDFleetRender>& type);

    static constexpr float kSelectedFontSize = 22;
    static constexpr float kFontSize = 18;

    void OnSelect() override;
    void OnDisSelect() override;
    void SetSellectedBG();
    void OnFleetEdit(const Ptr<CmdRspCreateFleet>& reply);
    void rspHurtBack(const Ptr<CmdRspHurtBack>& reply);

protected:
    void OnCreate() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    Ptr<ArmyInfo> Fleet() const { return m_pData.As<ArmyInfo>(); }
    void Follow(int inst, int id);

    Ref<TText> Nametext;
    Ref<Node> NormalObj;
    Ref<Node> PressObj;
    Ref<Node> UnLockObj;
    Ref<Node> LockObj;
};

} // namespace zen
