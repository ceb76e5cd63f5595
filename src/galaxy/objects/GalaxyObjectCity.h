#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Task.h"
#include "galaxy/scene/GalaxyObjectBase.h"

namespace zen {

class Image;
class Label;
class Picture;
class Slider;
class Template;
class TEvent;
struct MapCityNode;
struct UserSimpleInfo;

/// A player's station in the galaxy: its model by level and damage, its protection shield and spy mark, and a label
/// with its relation, fleet power, name and bars. Hit points and shield grow between server updates. A tap on the own
/// station zooms in and then enters it; on another it opens the station menu.
class GalaxyObjectCity : public GalaxyObjectBase {
public:
    static void Describe(Type<GalaxyObjectCity>& type);

    /// The scale of the shield flash and of the spy mark, by station level.
    static float shieldScaleFor(int level);
    /// "SB_" and the level from 1 to 6, then "_" and the damage suffix when there is one.
    static std::string modelName(int level, const std::string& damage);

    /// The colour and the relation icon of a station: own, enemy or friendly server in a server fight, or else by
    /// owner and alliance.
    struct IconLook {
        Color color;
        int sprite = 0;
    };
    static IconLook iconLook(const MapCityNode& city);

    const Ptr<MapCityNode>& cityInfo() const;
    float shieldScale() const;

    void refreshView() override;
    void onClick() override;
    void onHit();
    float realMoveSpd() const { return 0; }
    void refreshGraphic();
    bool visible() const;
    void Setvisible(bool value);
    void onBeginDrag() { _draging = true; }
    void onMouseDown() { _draging = false; }

    /// Hit points and shield as they have grown since the cell's time; only outside a fight.
    void recover();

    /// Small relation icons by relation code.
    List<Ptr<Picture>> m_StationSprites;
    Ptr<Template> m_SpyEffect;
    const std::string& damageString() const { return m_strDamageString; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    friend class GalaxyObjectCityMini;

    /// The first lessons are still ahead: the station's icon waits for the lesson that reveals it.
    static bool InFirstLesson();
    void tutoChange();
    void onLessonFlag();
    void onCityUpgrade();
    void onMapChange(const List<std::string>& keys);
    void onUnionChange();
    void getSimpleInfoSuccess(const Ptr<UserSimpleInfo>& info);
    void showBars(uint64_t hp, int64_t shield);
    bool isProtected() const;
    void showShield();
    void checkShield();
    void checkSpy();
    void restartTasks();
    /// Keeps the model hidden while a teleport brings the station in.
    Task checkIsTelportingAppear();

    Ref<Node> m_pGraphicTrans;
    Ref<Node> m_pView;
    Ref<Image> m_pSmallIconImage;
    Ref<Slider> m_pMSlider;
    Ref<Image> m_pMSliderImage;
    Ref<Slider> m_pNSlider;
    Ref<Image> m_pNSliderImage;
    Ref<Label> m_pNText;
    Ref<Slider> m_sheildBar;
    Ref<Slider> n_sheildBar;
    Ref<Image> FleetPowerImage;
    std::string m_strDamageString;
    Ref<Node> _currentSBGraphic;
    Ref<Node> _currentShieldGraphic;
    Ref<Node> _currentSpyGraphic;
    bool _draging = false;
    /// A city at rest keeps its place among the listeners of the map, the buildings and the alliances, and of the
    /// lessons if it listened to them, and lets what it hears pass while it is off: it shows its cell afresh as it
    /// wakes. Leaving those long lists and joining them again was most of its going to rest and waking.
    bool m_Listening = false;
    bool m_HearsLessons = false;
    double _lastHitTime = -100;
    TaskHandle checkIsTelportingAppearCor;
};

} // namespace zen
