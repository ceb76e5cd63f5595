#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Image;
class Picture;
class TEvent;
class TText;

/// The star cloud's corner of the side panel: it steps through the three view modes (every galaxy, war, resources)
/// and names the one shown. While the player's server fights a country battle it leads into that battle, and it
/// counts the battle's server buffs while they last.
class StartCloudPanel : public Component {
public:
    static void Describe(Type<StartCloudPanel>& type);

    void ChangeViewL();
    void ChangeViewR();
    void OnClickToTotalView();
    void OnClickToWarView();
    void OnClickToResourceView();
    void OnClick();

    int CurrentView() const { return m_CurrentView; }
    bool HasFightEvent() const { return m_HasFightEvent; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ChangeTotargetView(int view);
    void ApplyStoredView();
    void OnEvent();
    void OnServerBuffChange();
    void OnGetServerFightBuff();

    Ref<TText> m_ViewText;
    Ref<Image> m_ViewImage;
    Ptr<Picture> m_DefaultSprite;
    Ptr<Picture> m_FightEventSprite;
    Ptr<Picture> m_ServerFightBuffSprite;
    Ref<TText> m_ServerFightBuffText;
    int m_CurrentView = 0;
    bool m_HasFightEvent = false;
};

} // namespace zen
