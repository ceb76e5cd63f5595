#pragma once

#include "base/Multicast.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

struct CmdRspSysValue;

class GalaxyDistanceHelper;
class Image;
class Label;
class Picture;
class SimpleVList;
class UnionIcon;
struct GalaxyPointData;
struct StarVO;

/// The information window of a galaxy's sun: what its kind of sun gives, who holds the galaxy, and the alliances
/// with the most influence there.
class GalaxyStarInfoView : public BaseCanvas {
public:
    static void Describe(Type<GalaxyStarInfoView>& type);
    static constexpr char kTemplate[] = "ui/galaxy/GalaxyStarInfoView";
    /// How many alliances the influence page lists.
    static constexpr int kListedAlliances = 3;

    static Ref<GalaxyStarInfoView> Create(const Ptr<StarVO>& pStarVO, const Ptr<zen::GalaxyPointData>& point = {});
    static const Ref<GalaxyStarInfoView>& View() { return g_View; }

    const Ptr<zen::GalaxyPointData>& GalaxyPointData() const { return m_GalaxyPointData; }
    const Ptr<MapSysInfo>& MapSysInfoData() const { return m_MapSysInfo; }
    Ref<GalaxyDistanceHelper> gdh();
    void OnInfluenceBtnClick();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void ShowOwner();

    Ptr<StarVO> m_StarVO;
    Ptr<zen::GalaxyPointData> m_GalaxyPointData;
    Ptr<MapSysInfo> m_MapSysInfo;
    Ref<Image> m_StarImage;
    Ref<Label> m_StarNameText;
    Ref<Label> m_StarStatusText;
    Ref<Label> m_InfoDescText;
    Ref<SimpleVList> m_InfoSimpleVList;
    Ref<Node> m_InfoNoDataPanel;
    Ref<SimpleVList> m_InfluenceSimpleVList;
    Ref<Node> m_InfluenceNoDataPanel;
    Ref<Node> m_InfluencePanel;
    bool m_Destroyed = false;

    static inline Ref<GalaxyStarInfoView> g_View;
};

/// One sentence on the race for first place, from the alliances' daily influence gain.
class GalaxyStarInfluencePanel : public Component {
public:
    static void Describe(Type<GalaxyStarInfluencePanel>& type);
    using SysValueLoad = Multicast<void(const List<Ptr<SysValueInfo>>&)>;

    /// Every open influence row hears every reply.
    static SysValueLoad& OnSysValueLoad() { return g_OnSysValueLoad; }
    void SetData(const List<Ptr<SysIfuInfo>>& list, int owner);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void Refresh();
    void OnSysValue(const Ptr<CmdRspSysValue>& reply);
    void Race();
    /// Shows a sentence with the alliance's name filled in once its summary is there.
    void SayWithName(int unionID, const std::function<std::string(const std::string&)>& sentence);

    Ref<Label> m_Text;
    List<Ptr<SysIfuInfo>> m_SysIfuInfoList;
    bool m_HasList = false;
    Ptr<List<Ptr<SysValueInfo>>> m_SysValueInfoList;
    bool m_Invalidate = false;
    bool m_Destroyed = false;
    /// The server and galaxy whose values this panel asked for; a reply about any other is not for it.
    int m_AskedK = -1;
    int m_AskedS = -1;

    static inline SysValueLoad g_OnSysValueLoad;
};

/// A bonus of the sun's kind.
class GalaxyStarInfoRender : public ARender {
public:
    static void Describe(Type<GalaxyStarInfoRender>& type);

    void RefreshView() override;

private:
    Ref<Image> m_Image;
    Ref<Label> m_NameText;
    Ref<Label> m_DescText;
};

/// An alliance's influence on the galaxy, its daily gain and, folded away, the buildings that bring it.
class GalaxyStarInfoInfluencRender : public ARender {
public:
    static void Describe(Type<GalaxyStarInfoInfluencRender>& type);

    void OnGoToUnionData();
    void OnSelect() override {}
    void OnDisSelect() override {}

    Ptr<Picture> m_SelfSprite;
    Ptr<Picture> m_EnemySprite;
    Ptr<Picture> m_OtherSprite;
    Ref<Node> InfoIconBtn;
    Ref<SimpleVList> InfoSVList;
    Ref<Node> m_Buildings;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override { OnSVListClick(); }
    void OnSVListClick();
    void OnSysValueLoad(const List<Ptr<SysValueInfo>>& values);

    Ref<UnionIcon> m_UnionIcon;
    Ref<Label> m_NameText;
    Ref<Label> m_Value1Text;
    Ref<Label> m_Value2Text;
    Ref<Image> m_BGImage;
    Ptr<SysIfuInfo> m_SysIfuInfo;
    bool m_Destroyed = false;
};

/// A building that adds to an alliance's influence, with its share at this galaxy's distance.
class GalaxyStarInfoInfluencInfoRender : public ARender {
public:
    static void Describe(Type<GalaxyStarInfoInfluencInfoRender>& type);

    Ref<Label> Text_1;
    Ref<Label> Text_2;
    Ref<Label> Text_3;
    Ref<Label> Text_4;

    void RefreshView() override;
};

} // namespace zen
