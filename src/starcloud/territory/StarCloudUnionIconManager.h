#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "map/hex/Hex.h"

namespace zen {

class MeshGenerator;
class Picture;
class Sprite;
class WorldText;
struct UnionSimpleInfo;
struct ZoneVO;

/// The emblem over one alliance territory of the star cloud: the alliance's emblem and short name, or the state of
/// the territory (a fight period, a takeover, war protection), with a tip line below. Pooled as
/// "StarCloudObjectUnionIcon"; shown only in the war and resource views of the normal star cloud.
class StarCloudObjectUnionIcon : public Component {
public:
    static void Describe(Type<StarCloudObjectUnionIcon>& type);

    static constexpr Color DEFAULT_COLOR{1, 1, 1, 0.5f};

    /// Shows that zone; asks for its alliance's summary.
    void SetUnionID(const Ptr<ZoneVO>& zone);
    const Ptr<ZoneVO>& zone() const { return m_ZoneVO; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void RefreshShow();
    void RefreshView();
    void StartCountdown();
    Task ColtimetCoroutine();
    void SetColours(const Color& text, const Color& picture);

    Ref<Sprite> m_IconImage;
    Ref<WorldText> m_NameText;
    Ref<WorldText> m_TipText;
    Ptr<Picture> m_DefaultSprite;
    Ptr<Picture> m_ColTimeSprite;
    Ptr<Picture> m_ColSprite;
    Ptr<ZoneVO> m_ZoneVO;
    Ptr<UnionSimpleInfo> m_UnionSimpleInfo;
    int64_t m_EndTime = 0;
    TaskHandle m_Coroutine;
    bool m_Disabled = false;
    bool m_Show = false;
    bool m_Invalidate = false;
    bool m_Listening = false;
};

/// Places an emblem over every territory each time the territories have been drawn anew: on the hex of the
/// alliance's own galaxy nearest the territory's middle, sized by how far the territory reaches round it.
class StarCloudUnionIconManager : public Component {
public:
    static void Describe(Type<StarCloudUnionIconManager>& type);

    static constexpr char kPoolName[] = "StarCloudObjectUnionIcon";

    /// One more than the radius of the largest complete ring of zone hexes round the centre; at most 200.
    static float GetRing(const Ptr<HexVO>& centre, const List<Ptr<HexVO>>& hexes);
    const List<Ref<Node>>& objects() const { return m_ObjectList; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnGeneratorComplete();

    Ref<MeshGenerator> m_MeshGenerator;
    List<Ref<Node>> m_ObjectList;
};

} // namespace zen
