#pragma once

#include "engine/scene/Component.h"
#include "starcloud/scene/GalaxyPointData.h"

namespace zen {

class Picture;
struct StarNode;
class Sprite;
class TEvent;
class TText;
class Template;

/// One galaxy of the star cloud: its system picture on the galaxy's hex, and a label on the screen over it with
/// the name, the selection frame and the home mark. The first tap picks the galaxy, a second one goes there.
class GalaxyPoint : public Component {
public:
    static void Describe(Type<GalaxyPoint>& type);

    static constexpr std::string_view kUnknownName = "Unknow Galaxy";

    const Ptr<GalaxyPointData>& data() const { return m_pData; }
    /// Redraws on the next frame.
    void SetData(const Ptr<GalaxyPointData>& value);
    /// The label is built once the point has been there this many times three frames.
    int dex = 0;

    bool visible() const { return _visible; }
    void Setvisible(bool value);
    bool viewInited() const { return _viewInited; }
    /// The label on the screen, once built.
    const Ref<Node>& View() const { return m_pView; }

    void OnStarCloudChange(TEvent& event);
    void OnScout(TEvent& event);
    void onPvPStatusChange(TEvent&) { refreshByIsPvpView(); }
    void onClick();
    void onMouseDown() { _draging = false; }
    void onBeginDrag() { _draging = true; }
    /// The text that the label shows for this galaxy.
    std::string DisplayName() const;

    void initView();
    /// Enters the galaxy, coming back to the star cloud afterwards.
    static void GoToGalaxy(const Ptr<StarNode>& node);
    /// Set by the tutorial: choosing this galaxy opens no panel.
    bool clickByTuto = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void refreshView();
    void refreshSysImg();
    void refreshByIsPvpView();
    void refreshWhenEnable();
    void listenSelectSysChangeEvent();
    void onSlectedSysChange();
    void onConfirmGoGalaxy();

    Ptr<Picture> defaultSprite;
    List<Ptr<Picture>> m_SystemSprites;
    List<Ptr<Picture>> m_PvpSystemSprites;
    Ptr<Template> m_ViewTemplate;

    Ptr<GalaxyPointData> m_pData;
    int _startFrame = 0;
    bool _viewInited = false;
    bool _started = false;
    bool _needRefreshView = false;
    bool _draging = false;
    bool _visible = true;
    bool _listening = false;
    int starRing = -1;

    Ref<Sprite> m_pSystemImage;
    Ref<Node> m_pView;
    Ref<TText> m_pNameText;
    Ref<Node> m_pSelectedImage;
    Ref<Node> m_pHomeImage;
};

} // namespace zen
