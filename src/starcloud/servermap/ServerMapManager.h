#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace zen {

class ServerListPanel;
class ServerMapPointNew;
class ServerMapView;
class Template;
struct ServerCluster;
struct ServerVO;

/// The server map scene: one cluster of open servers at a time, each a point in a slot of the scene. It picks the
/// clusters worth offering, fills the slots, and keeps the points, the server list, the overlay and the camera in step.
/// Cluster switches and server changes wait while the camera turns or zooms.
class ServerMapManager : public Component {
public:
    static void Describe(Type<ServerMapManager>& type);

    /// The live one, or none outside the server map.
    static Ref<ServerMapManager> Instance() { return instance; }
    static bool HasInstance() { return bool(instance); }

    /// The shown cluster's name; empty without clusters.
    std::string CurrentCloudName() const;
    /// The numbers of the shown cluster's servers: "4", "1-9" or empty.
    std::string CurrentCloudAreaStr() const;
    bool HaveNext() const;
    bool HaveLast() const;

    /// The next or previous cluster, with a turn of the camera.
    void SwitchCloud(bool isNext);
    /// Flies to the server, turning to its cluster first when it is not the shown one.
    void GotoServer(const Ptr<ServerVO>& server);
    /// A touch on the server's point: picks its row, which in turn flies there.
    void HitSelect(const Ptr<ServerVO>& server);
    /// The camera is on its way to the server: opens its info and focuses its point.
    void OnSelectServer(const Ptr<ServerVO>& server);
    /// Every point back in the overview look, the info closed.
    void OnDeselect();
    Ref<ServerMapPointNew> GetPointByServerID(int id) const;
    /// A new selection ring, or none when the scene names none.
    Ref<Node> GetSelectEffct() const;
    /// Whether the line from the server before it is drawn: only when that one is open too.
    bool isServerLineNeedShow(const Ptr<ServerVO>& server) const;
    /// Fills the slots with the shown cluster's open servers.
    void RefreshView();
    void JudgeIsNeedChangeSkyBox();

    const List<Ptr<ServerCluster>>& Groups() const { return groups; }
    int CurrentGloupIndex() const { return currentGloupIndex; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnGetServerMap();
    Task ScrollListWhenReady();
    Ptr<ServerCluster> CurrentCluster() const;
    /// The shown cluster's servers by ascending `Order`, open or not.
    List<Ptr<ServerVO>> SortedServers() const;
    /// Scrolls the list to the shown cluster's first server in table order, with no row chosen.
    void ScrollListToCluster() const;
    static bool IsCameraBusy();

    static inline Ref<ServerMapManager> instance;

    Ref<ServerMapView> mapView;
    List<Ref<ServerMapPointNew>> serverPoints;
    Ref<Node> lineRoot;
    Ref<Node> pointsRoot;
    Ptr<Template> selectEffct;
    Ref<ServerListPanel> listPanel;
    List<Ptr<ServerCluster>> groups;
    int currentGloupIndex = 0;
    TaskHandle m_ScrollList;
};

} // namespace zen
