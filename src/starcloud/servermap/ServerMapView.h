#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zen {

class Image;
class Picture;
class TText;
class UIEffect;
struct ServerCluster;
struct ServerVO;

/// What the server map tells of its chosen server: name and number, how crowded, how old, whether it is at war, and
/// the way into its star cloud. An ended server shows its name and the end alone.
class ServerInfoPanel : public Component {
public:
    static void Describe(Type<ServerInfoPanel>& type);

    /// Which of the three crowd icons the panel shows for `n` players; fixed limits, unlike the list's.
    static int GetServerState(int n);
    /// The crowd level of `n` players by the thresholds of the cluster's kind: the index of the first threshold above
    /// `n`, or their count.
    static int GetCrowdLevel(const Ptr<ServerCluster>& cluster, int n);
    static std::string GetNumText(const Ptr<ServerCluster>& cluster, int n);
    static Color GetNumTextColor(const Ptr<ServerCluster>& cluster, int n);
    /// How long a server opened at `openTime` (server seconds) has been open, in months.
    static std::string GetTimeText(int64_t openTime);

    void OnInit(const Ptr<ServerVO>& server);
    void OnEnterBtnClick();
    void OnBackBtnClick();
    const Ptr<ServerVO>& ServerData() const { return serverData; }

protected:
    void OnCreate() override;

private:
    void OnEvent();
    void OnSetEnemy();

    Ref<TText> nameLb;
    Ref<TText> idLb;
    Ref<TText> stateLb;
    Ref<TText> openTimelb;
    Ref<Image> stateIcon;
    Ref<Image> selfIcon;
    Ref<TText> popularLb;
    Ref<Node> recommendPanel;
    Ref<Node> tips;
    Ref<Node> enterBtn;
    Ptr<Picture> selfImage;
    Ptr<Picture> enemyImage;
    List<Ptr<Picture>> stateIconArray;
    Ptr<ServerVO> serverData;
};

/// The server map's overlay: the shown cluster's name and numbers, the arrows to the clusters beside it, and the info
/// of the chosen server in place of the way back.
class ServerMapView : public Component {
public:
    static void Describe(Type<ServerMapView>& type);

    void OnSwitchBtnClick(bool isNext);
    /// The cluster's name and numbers, and the arrows there are clusters for.
    void InitNameLb();
    /// Opens the info of the server, or with none closes it.
    void OnShowInfo(const Ptr<ServerVO>& server);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Node> nextBtn;
    Ref<Node> lastBtn;
    Ref<Node> backSceneBtn;
    Ref<TText> cloudNameLb;
    Ref<TText> couldAreaLb;
    Ref<ServerInfoPanel> infoPanel;
    Ref<UIEffect> effct;
};

} // namespace zen
