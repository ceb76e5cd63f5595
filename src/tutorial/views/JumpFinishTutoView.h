#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class GalaxyManager;
class StarCloudCamControl;
class TutoIndicator;
class UISlideUtil;
class ZoomControlerDis;

/// The star cloud's welcome after the station has left the tutorial galaxy: a first card, then, with the camera on
/// the player's galaxy, a second that lights up the galaxies around it. The tap after that opens the player's galaxy.
class JumpFinishTutoView : public BaseCanvas {
public:
    static void Describe(Type<JumpFinishTutoView>& type);

    static constexpr char kTemplate[] = "ui/tuto/JumpFinishTutoView";
    static constexpr float kReadGalaxies = 0.5f;
    static constexpr float kSecondCard = 0.8f;
    /// The camera is sent to the player's galaxy once more when it has zoomed in this far.
    static constexpr float kRecentreProgress = 0.5f;

    static Ref<JumpFinishTutoView> create();

    void OnBtnClick();
    /// An ownerless pointer on the target, unless it has one.
    virtual void highLightObj(const Ref<Node>& target, Vec3 offset, float rotation, bool anniIsVertical);
    /// A pointer of the plain template under the player's galaxy point.
    void highLightSlfObj();

    List<Ref<UISlideUtil>> StepObjList;
    int index = 0;
    Ref<Node> worldObj;
    Ref<GalaxyManager> _GalaxyManager;
    Ref<StarCloudCamControl> _StarCloudCamControl;
    List<Ref<Node>> naberList;
    Ref<Node> SelfGalaxyPoingObj;
    std::string worldStr = "World";
    Ref<ZoomControlerDis> zcd;
    bool setCamAgain = true;
    bool FleshPoint = false;
    bool canPassStep2 = false;
    bool haveMoveToNear = false;
    Ref<Node> _indicator;

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void ReadGalaxies();
    void StepTwo();
    void ShowPanel(int at);
    void HidePanel(int at);
};

/// The galaxy's welcome after the move out of the tutorial galaxy, counted as lesson 24: cards one tap at a time,
/// with a pointer on the alliance badge, and the pointer moved to the station button once the last card is gone.
/// While it is up no other lesson points.
class JumpFinishTutoGalaxyView : public Component {
public:
    static void Describe(Type<JumpFinishTutoGalaxyView>& type);

    static constexpr char kTemplate[] = "ui/tuto/JumpFinishTutoGalaxyView";
    static constexpr float kNextCard = 0.8f;
    static constexpr char kBadgePath[] = "GalaxyPanel/Row/Panel";
    static constexpr char kStationButtonPath[] = "MainMenuView/BottomPanel/Button_Station";

    static Ref<JumpFinishTutoGalaxyView> create();
    static Ref<JumpFinishTutoGalaxyView> View() { return _view; }

    void OnBtnClick();

    List<Ref<UISlideUtil>> StepObjList;
    int index = 0;
    int TutoID = 24;
    Ref<Node> target;
    Ref<Node> target1;
    Ref<TutoIndicator> tutoIndicator;
    bool isRender = false;

private:
    void OnStart() override;
    void OnDestroy() override;
    void NextPanel();

    static inline Ref<JumpFinishTutoGalaxyView> _view;
};

} // namespace zen
