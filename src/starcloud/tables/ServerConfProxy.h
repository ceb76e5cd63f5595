#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// One game server (a kingdom, K).
struct ServerVO : TDataVO {
    /// Place within its cluster on the server map.
    int Order = 0;
    std::string Name;
    int ResID = 0;
    /// The star-cloud layout of a normal server.
    int Template = 0;
    /// Selects store offers, chests, the event schedule and pirates.
    int Group = 0;
    int Cluster = 0;
    bool Recommend = false;
    /// Server time, in seconds, at which it closes; 0 if never.
    int64_t TerminateTime = 0;
    /// 1 normal, 2 advanced: which set of configuration tables applies.
    int Type = 1;
    /// Whether newcomers may move in.
    bool CanJumpIn = false;
    /// The first value picks the alliance population column on this server.
    List<int> ABList;

    /// "<name> #<K>", as system messages name a server.
    std::string ShowName() const;
};

/// The servers that the client knows about, and the rules of a server's end: its last week before the end time is
/// its end window. Times are server times in seconds; "the player's server" is `LoginService::BaseK`.
class ServerConfProxy : public TConfProxy<ServerConfProxy, ServerVO> {
public:
    /// The length of the end window.
    static constexpr int64_t kEndWindow = 604'800;

    ServerConfProxy() : TConfProxy({"conf_kingdom_c", "Conf_Kingdom_Tab", "Conf_Kingdom", ConfBundle::kCommon}) {}

    /// The layout number of server K: its `Template`, or K itself for PvP and instance layouts (10000 on).
    int GetTemplateK(int k);
    /// Whether star cloud K has a layout: a server of the table, or a PvP or instance layout.
    bool HasLayout(int k);
    /// In table order; the list is the caller's.
    List<Ptr<ServerVO>> GetServersByCluster(int nClusterID);
    /// 0 when the server has no row or no end.
    int64_t GetServerTerminatedTime(int k);
    bool IsServerTerminated(int k);

    /// Whether the player's server is inside its end window.
    bool IsGoingToBoom();
    /// Seconds to the player's server's end; negative once it is past, a full window when it has none.
    int64_t SelfServerLeftTime();
    /// When the player's server's end window opens.
    int64_t BeginTime();
    /// Seconds until `minutes` before the end window opens; 0 if that is past or there is no end.
    int32_t GetHowManyTimeToBeginServerTerminated(int minutes);

private:
    Ptr<ServerVO> OnParserNode(const ConfRow& row) override;
    int64_t SelfEndTime();
};

/// A group of servers shown together on the server map.
struct ServerCluster : TDataVO {
    static constexpr int kAdvanced = 2;

    /// Shown as written.
    std::string Name;
    /// 2 is an advanced cluster.
    int Type = 1;
};

class ServerGroupProxy : public TConfProxy<ServerGroupProxy, ServerCluster> {
public:
    ServerGroupProxy()
        : TConfProxy({"conf_galaxycluster_c", "GalaxyCluster_Tab", "GalaxyCluster", ConfBundle::kCommon}) {}

private:
    Ptr<ServerCluster> OnParserNode(const ConfRow& row) override;
};

/// How far a server's clock runs ahead of the others for store offers and chests.
struct ServerModifyVO : TDataVO {
    int64_t ServerTime = 0;
};

class ServerModifyConfProxy : public TConfProxy<ServerModifyConfProxy, ServerModifyVO> {
public:
    ServerModifyConfProxy()
        : TConfProxy({"servermodify", "ServerModify_Tab", "ServerModify", ConfBundle::kCommon, true}) {}

private:
    Ptr<ServerModifyVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
