/*
 * Reads the table of sun looks and picks the row whose ID equals the remote configuration's
 * variant number, for a player in the tutorial galaxy.
 */
#include "tutorial/tables/TutoSunABProxy.h"

#include "login/LoginService.h"
#include "platform/firebase/FirebaseManager.h"

namespace zen {

TutoSunABProxy::TutoSunABProxy()
    : TConfProxy({.ConfName = "abstartype_c",
                  .TabName = "ABStarType_Tab",
                  .NodeName = "ABStarType",
                  .BundleName = ConfBundle::kCommon,
                  .AllowGetNullDataVO = true}) {}

Ptr<TutoSunABVO> TutoSunABProxy::OnParserNode(const ConfRow& row) {
    const auto look = New<TutoSunABVO>();
    look->ID = row.Int("abs_id");
    look->SunType = row.Int("abs_type");
    look->SunColor = row.Int("abs_color");
    look->SunSacle = row.Int("abs_circle");
    return look;
}

Ptr<TutoSunABVO> TutoSunABProxy::NewPlayerLook() {
    const int variant = FirebaseRemoteConfigManager::GetABNewPlayerSystem();
    const auto login = LoginService::Existing();
    // Zero or a negative variant means no special look. These checks come before GetInstance, so
    // the table is not asked for a player outside the tutorial galaxy.
    if (variant <= 0 || !login || !login->IsInTutoGalaxy()) return nullptr;
    return GetInstance()->FindDataVO(variant);
}

} // namespace zen
