#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class SimpleVList;
class TText;
struct UnionSimpleInfo;

/// The fleets that one hyperspace marker of the galaxy stands for, each counting down to its arrival. It closes with
/// its last row.
class GalaxyFTLWarningView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/galaxy/GalaxyFTLWarningView";
    static void Describe(Type<GalaxyFTLWarningView>& type);

    static Ref<GalaxyFTLWarningView> create();
    /// The player's own fleets first, then the alliance's, then the rest.
    void initView(const List<Ptr<ArmyShowInfo>>& fleets) { asiList = fleets; }
    void refreshView();

    void OnStart() override;

private:
    List<Ptr<ArmyShowInfo>> asiList;
    Ref<SimpleVList> SVList;
};

/// A fleet in hyperspace: its name in the colour of its relation to the player, and the time to its arrival.
class GalaxyArmyInHyperRender : public ARender {
public:
    static void Describe(Type<GalaxyArmyInHyperRender>& type);

    void OnClickRender(const Vec3& position) override;
    void OnGetUnionSimpleInfo(const Ptr<UnionSimpleInfo>& info);
    /// The fleet has arrived: the row goes, and the view with its last row.
    void closeRender();

protected:
    void OnSetData() override;

private:
    Task tick();

    Ref<TText> nameTxt;
    Ref<TText> timeTxt;
    Ref<TText> reachTxt;
    Ref<Node> bgObj;
    Ptr<ArmyShowInfo> m_ArmyShowInfo;
    TaskHandle m_Tick;
};

} // namespace zen
