#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Alert;

class FadeGroup;
class UISlideUtil;

/// The server map's screen: a cover until the first answer of the map servers, a retry when they refuse, and the ways
/// out: to the station, to the star cloud, or back where the map was opened from.
class ServerMapMainView : public BaseCanvas {
public:
    static void Describe(Type<ServerMapMainView>& type);

    /// The scene to go back to when the view closes; empty to stay.
    static inline std::string preScene;
    /// The server whose star cloud was shown when the map was opened.
    static inline int preK = 0;

    /// Remembers the scene now shown and loads the server map.
    static void Open(int k);

    void OnStationBtnClick();
    void OnStarCloudBtnClick();
    /// Back to `preScene`, showing the player's own server.
    void OnHide();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnFail();
    /// Leaves for a scene at the player's station server; closing the view later goes nowhere.
    void LeaveTo(const char* scene);

    Ref<Node> m_LoadingPanel;
    Ref<Alert> m_RetryAlert;
};

/// The star cloud's way into the server map: shown in the star cloud only, where it slides in.
class ServerMapPanel : public Component {
public:
    static void Describe(Type<ServerMapPanel>& type);

    void OnClick();
    void ShowPanel();
    void HidePanel();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SlideIn();

    Ref<FadeGroup> m_Group;
    Ref<UISlideUtil> m_Slider;
};

} // namespace zen
