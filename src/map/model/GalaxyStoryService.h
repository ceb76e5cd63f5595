#pragma once

#include "core/TService.h"

namespace zen {

/// The resource nodes of the player's story galaxy, which belong to the player's instance record and not to the
/// shared map. Each change from the server goes into that record and into the map cells, as a one-node map reply.
class GalaxyStoryService : public TService<GalaxyStoryService> {
public:
    static constexpr Event<> NOTICE_INSTANCE_SRC_CHANGE = "NOTICE_INSTANCE_SRC_CHANGE";

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;
    void simulateSourceNodeChange(const InstanceSrcInfo& info);

private:
    void OnSourceChange(const CmdNoticeInstanceSrcChange& notice);
};

} // namespace zen
