/*
 * Finds building images by id in a configuration table and picks the icon path for the player's
 * level.
 */
#include "tutorial/help/BuildingImageConfigProxy.h"

#include "core/ConfRow.h"
#include "login/LoginService.h"
#include "startup/Configuration.h"

#include <algorithm>

namespace zen {

std::string BuildingImageVO::GetPath() const {
    if (iconPath.Empty()) return {};
    int index = 0;
    if (LoginService::HasInstance()) {
        const Ptr<LoginService> login = LoginService::GetInstance();
        if (login->BaseInfo()) index = login->BaseInfo()->level - 1;
    }
    // Level 1 takes the first path. With three paths, level 5 gives index 4, held to 2; without
    // login data the index stays 0.
    return iconPath[std::clamp(index, 0, iconPath.Count() - 1)];
}

void BuildingImageConfigProxy::OnInitialize() {
    TInstance::OnInitialize();
    Configuration::AddResetHandler({this, &BuildingImageConfigProxy::OnResetConf});
    m_IsInit = true;
}

void BuildingImageConfigProxy::OnDispose() {
    m_DataVODictionary.Clear();
    TInstance::OnDispose();
}

Ptr<BuildingImageVO> BuildingImageConfigProxy::GetDataVOByID(std::string_view nID) {
    RequireInit();
    // Empty means not loaded, so the table is read on the first lookup and again after the
    // dictionary is cleared.
    if (m_DataVODictionary.Empty()) SetSource();
    return m_DataVODictionary.GetOr(std::string(nID));
}

void BuildingImageConfigProxy::SetSource() {
    for (const ConfRow& row : ConfRow::Load({"aires_c", "AIRes_Tab", "AIRes"})) {
        const auto image = New<BuildingImageVO>();
        image->id = row.String("aires_id");
        image->iconPath = row.Split<std::string>("aires_res");
        m_DataVODictionary.Set(image->id, image);
    }
}

} // namespace zen
