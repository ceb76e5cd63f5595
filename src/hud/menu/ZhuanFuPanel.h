#pragma once

#include "engine/scene/Component.h"

namespace zen {

struct ArmyInfo;

/// Offers a new player the move of the station to the server on screen, and a way back to the server map or the
/// home star cloud. Fleets out in instance galaxies are recalled first, and fleets still outside are warned of.
class ZhuanFuPanel : public Component {
public:
    static void Describe(Type<ZhuanFuPanel>& type);

    /// The fleets, gathering ones too, that set out from an instance galaxy.
    static List<Ptr<ArmyInfo>> FleetsToRecall();

    void OnChangeServerBtn();
    void BackToServerMap();

private:
    void OnCreate() override;
    void OnEnable() override { RefreshButton(); }
    void RefreshButton();
    void ConfirmMove();
    void WarnOfFleetsOutside();
    void RequestMove();

    Ref<Node> m_Button;
};

} // namespace zen
