/*
 * Connects the star cloud to general modules such as login, notifications and text by handing them
 * callbacks. Those modules can then ask about servers, galaxies and protected zones without
 * including the star cloud's headers. The callbacks capture nothing and look up their service or
 * table when they are called, so they answer from the state of that moment.
 */
#include "core/LM.h"
#include "core/MessageConfProxy.h"
#include "core/NoticeRegistManager.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "net/ReconnectingView.h"
#include "platform/notifications/NotificationManager.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/Configuration.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/InitConfigScene.h"
#include "ui/sky/SkyMaterials.h"

namespace zen {

void RegisterStarcloudWiring() {
    NoticeRegistManager::AddService<InfluenceService>(180);
    NoticeRegistManager::AddServiceReset<InfluenceService>(90);
    Configuration::SetServerTypeLookup([](int k) -> std::optional<int> {
        const Ptr<ServerVO> server = ServerConfProxy::GetInstance()->FindDataVO(k);
        // An unknown server gives nullopt, which keeps it apart from a server whose type is 0.
        return server ? std::optional(server->Type) : std::nullopt;
    });
    NotificationManager::AddSource(90, "server end", [](List<LocalNotificationVO>& notifications) {
        constexpr int kServerEnd = 986;
        constexpr int kMinutesBeforeEndWindow = 5;
        // A result of zero or less adds no notification.
        if (const int32_t left =
                ServerConfProxy::GetInstance()->GetHowManyTimeToBeginServerTerminated(kMinutesBeforeEndWindow);
            left > 0)
            notifications.Add(LocalNotificationVO(kServerEnd, left));
    });
    LM::SetProtectZoneCheck([](int s) {
        // Existing does not create the service just to answer; while there is none, no zone counts
        // as protected.
        const auto influence = InfluenceService::Existing();
        return influence && influence->isInProtectZone(s);
    });
    MessageVO::SetGalaxyNameLookup([](int k, int s) -> std::optional<std::string> {
        // Layout, node and galaxy are looked up in turn, and the first one missing ends in
        // nullopt.
        const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(k);
        const Ptr<StarNode> node = cloud ? cloud->getNodeOrPVPNode(s) : nullptr;
        const Ptr<GalaxyVO> galaxy = node ? node->galaxyVO() : nullptr;
        return galaxy ? std::optional(galaxy->sysName) : std::nullopt;
    });
    // A reconnection that goes back anywhere but the star cloud reads the star cloud afresh, unless it is loaded.
    ReconnectingView::SetBeforeReturn([](const std::string& scene) {
        const Ptr<InfluenceService> influence = InfluenceService::Existing();
        if (scene != LevelNameEnum::StarCloudScene && influence && !influence->LoadStarCloudInfo())
            influence->ReqStarCloud(NodeProxy::K(), 1);
    });
    SetHomeServerBoomCheck([] { return ServerConfProxy::GetInstance()->IsGoingToBoom(); });
    InitConfigScene::SetServerClosedCheck([](int k) { return ServerConfProxy::GetInstance()->IsServerTerminated(k); });
    // Sets the shown server to the one the player's position is on. The fleet managers compare
    // positions with this K, so the user position must be known when the step runs.
    LoginService::AddLoginStep(20, "NodeProxy",
                               [] { NodeProxy::SetK(LoginService::GetInstance()->UserPosition()->k); });
}

} // namespace zen
