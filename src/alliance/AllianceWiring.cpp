/*
 * Enters the alliance services, tables and login hooks into the registries that start, reset and
 * load them. Starting, resetting, table loading and the login step are separate registrations,
 * each with a number of its own, so a service that needs both a start and a reset is named twice.
 * The lambdas are only handed over here; their bodies run when the owner of the registry calls
 * them.
 */
#include "alliance/model/AllianceLogService.h"
#include "alliance/model/GetUserSimpleInfoProcess.h"
#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionHelpService.h"
#include "alliance/model/UnionLegionService.h"
#include "alliance/model/UnionManageService.h"
#include "alliance/model/UnionMemberService.h"
#include "alliance/model/UnionRecruitService.h"
#include "alliance/model/UnionShopService.h"
#include "alliance/model/UnionWorkShopService.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/tables/UnionMissionProxy.h"
#include "core/NoticeRegistManager.h"
#include "login/LoginService.h"
#include "startup/Configuration.h"

namespace zen {

void RegisterAllianceWiring() {
    NoticeRegistManager::AddService<UnionCreateAndJoinService>(20);
    NoticeRegistManager::AddService<UnionHelpService>(30);
    NoticeRegistManager::AddService<UnionMemberService>(40);
    NoticeRegistManager::AddService<UnionManageService>(50);
    NoticeRegistManager::AddService<UnionBanService>(60);
    NoticeRegistManager::AddService<UnionLegionService>(70);
    NoticeRegistManager::AddService<UnionShopService>(80);
    NoticeRegistManager::AddService<UnionRecruitService>(90);
    // The log is otherwise made by the first view that reads it, and a new entry announced before then would be lost
    // to the unread count.
    NoticeRegistManager::AddStart(100, "AllianceLogService", [] { AllianceLogService::Started(); });
    NoticeRegistManager::AddService<UnionWorkShopService>(440);
    // The create-and-join service, the workshop service and the log have a start above but no
    // reset in this list.
    NoticeRegistManager::AddServiceReset<UnionHelpService>(10);
    NoticeRegistManager::AddServiceReset<UnionMemberService>(20);
    NoticeRegistManager::AddServiceReset<UnionManageService>(30);
    NoticeRegistManager::AddServiceReset<UnionBanService>(40);
    NoticeRegistManager::AddServiceReset<UnionLegionService>(50);
    NoticeRegistManager::AddServiceReset<UnionShopService>(60);
    NoticeRegistManager::AddServiceReset<UnionRecruitService>(70);
    Configuration::AddParseInBackground<SpaceBuildingConfProxy>(40);
    Configuration::AddParseNow<UnionMissionProxy>(190);
    Configuration::AddDisposable<SpaceBuildingConfProxy>(50);
    // The login goes on when the bound OnGetUnionUserSimpleInfo is called. Run calls it at once
    // for a player without an alliance, so such a login does not wait for a request.
    LoginService::AddLoginStep(10, "GetUserSimpleInfoProcess", [] {
        GetUserSimpleInfoProcess::Run({LoginService::GetInstance().Get(), &LoginService::OnGetUnionUserSimpleInfo});
    });
    // The instance is looked up each time the question is asked; an answer taken at registration
    // would miss a service started later.
    LoginService::SetLeaderNewsTaken([] { return UnionManageService::HasInstance(); });
}

} // namespace zen
