#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace zen {

class FadeGroup;
class Image;
class TEvent;
class TText;
class ZoomControlerDis;
struct UnionSimpleInfo;

/// The owner banner of a galaxy point: the emblem and short name of the alliance that holds the galaxy, on a line
/// above it, blue for the player's own alliance (or, in a country battle, the own server) and red for the rest.
/// It fades with the zoom like the galaxy's other summaries.
class PvpGalaxyPointView : public Component {
public:
    static void Describe(Type<PvpGalaxyPointView>& type);

    static constexpr Color blueColor = Color::FromBytes(82, 201, 231);
    static constexpr Color redColor{1, 0, 0, 1};

    /// The holder of a gate (ring 0) or of an outer ring galaxy (ring 1); any other ring hides the banner.
    void Init(int nUnionID, int nRing);
    /// The alliance occupying a galaxy that another one built; `bIsCountry` for the occupier of a country battle.
    void Init(int nUnionID, bool bIsCountry);
    void RootActive(bool active);
    void UpdateUIByUnionCreat();
    void UpdateUIForCountryBattle(bool ownServer);

    int unionID() const { return m_UnionID; }
    bool IsCountry() const { return m_IsCountry; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Request();
    void OnGetUnion(const Ptr<UnionSimpleInfo>& info);
    void Paint(const Color& color);
    void FadeTo(float alpha);

    Ref<Node> root;
    Ref<Image> H_Line, UnionIcon, V_Line;
    Ref<TText> UnionName;
    Ref<FadeGroup> m_pCanvasGroup;
    Ref<ZoomControlerDis> _zoomControler;
    int m_UnionID = 0;
    int starRing = -1;
    bool m_IsCountry = false;
    bool CanvasGroupAlphaCanBeChange = true;
    float duTime = 0.2f;
    Tween m_Fade;
};

} // namespace zen
