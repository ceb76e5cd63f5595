#pragma once

#include "core/TService.h"

#include <map>

namespace zen {

/// Which game servers are open, how long they have been and how many players each holds, as the servers named by the
/// parameter "map_servers" tell it. The server map creates it on its first opening and asks again at each one; what
/// it learns is kept for the life of the process, so a server once open stays open here.
class ServerMapService : public TService<ServerMapService> {
public:
    static constexpr Event<> ON_GET_SERVER_MAP_SUCCESS = "ON_GET_SERVER_MAP_SUCCESS";
    static constexpr Event<> ON_GET_SERVER_MAP_FAIL = "ON_GET_SERVER_MAP_FAIL";

    /// One request to each server of "map_servers", addressed to it; each answers on its own.
    void ReqBigMap();

    bool HasServerMapInfo() const { return m_HasServerMapInfo; }
    /// The last answer; an empty one, kept, before any has come.
    const Ptr<CmdRspBigMap>& ServerMapInfo();
    bool IsServerEnable(int k) const;
    /// None for a server that is not open.
    Ptr<BigMapInfo> GetBigMapInfo(int k) const;

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;

private:
    void OnBigMap(const Ptr<CsInfo>& pCsInfo);

    bool m_HasServerMapInfo = false;
    Ptr<CmdRspBigMap> m_ServerMapInfo;
    std::map<int32_t, Ptr<BigMapInfo>> m_EnableServerDictionary;
};

} // namespace zen
