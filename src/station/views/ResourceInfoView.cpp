/*
 * Writes the player's resources into texts, once for an information view and continuously for a
 * panel. ResourceInfoView reads the exploration limit in OnCreate and fills everything in OnStart,
 * without listening for later changes. ResourcePanel listens for resource changes from OnCreate on
 * and rewrites its four amounts when a relevant one comes. Both take the amounts in short form
 * from ResourceUtil, while the caps and full flags come from UpdateSourceManager.
 */
#include "station/views/ResourceInfoView.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "radar/model/DetectService.h"
#include "rules/model/UpdateSourceManager.h"
#include "ui/text/TText.h"

namespace zen {

void ResourceInfoView::Describe(Type<ResourceInfoView>& type) {
    type.Field("m_Resource1Consum", &ResourceInfoView::m_Resource1Consum)
        .Field("m_Resource1Capacity", &ResourceInfoView::m_Resource1Capacity)
        .Field("m_Resource2Consum", &ResourceInfoView::m_Resource2Consum)
        .Field("m_Resource2Capacity", &ResourceInfoView::m_Resource2Capacity)
        .Field("m_Resource3Capacity", &ResourceInfoView::m_Resource3Capacity)
        .Field("m_Resource4Capacity", &ResourceInfoView::m_Resource4Capacity)
        .Field("m_DetectCount", &ResourceInfoView::m_DetectCount)
        .Field("m_ResourceFull", &ResourceInfoView::m_ResourceFull);
}

Ref<ResourceInfoView> ResourceInfoView::Create() { return Instantiate<ResourceInfoView>(kTemplate); }

void ResourceInfoView::OnCreate() {
    BaseCanvas::OnCreate();
    // Must be read before OnStart, because Fill shows it as the limit beside the exploration
    // count.
    m_MaxDetectCount = ParamConfProxy::GetInstance()->GetParam<int64_t>("detect_maxtime");
}

void ResourceInfoView::OnStart() {
    BaseCanvas::OnStart();
    Fill();
}

// The caller passes isFull because the stored amount is already a formatted text and cannot be
// compared with the cap here. The cast to float rounds large caps, 16,777,217 to 16,777,216 for
// one, so the result suits only the short form.
std::string ResourceInfoView::CapacityPair(std::string_view stored, uint64_t cap, bool isFull) {
    const std::string pair = LM::GetSlashText(stored, ResourceUtil::GetShortFormated(static_cast<float>(cap)));
    return isFull ? FontColorExtensionMethods::GetColorRrichText(FontColor::RED, pair) : pair;
}

void ResourceInfoView::Fill() {
    // Without a login there is no home to read: the texts stay as the template has them, and no
    // analytics event is sent.
    if (!LoginService::HasInstance() || !LoginService::GetInstance()->IsLogined()) return;
    const auto& city = LoginService::GetInstance()->Home()->city_count;
    // A home without city counts shows an upkeep of 0.
    const uint64_t upkeep = city ? city->upkeep : 0;
    const uint64_t mineralUpkeep = city ? city->m_upkeep : 0;
    m_Resource1Consum->SetText(LM::GetText("com@MaintenanceConsum", LM::GetFormat(upkeep)));
    m_Resource2Consum->SetText(LM::GetText("com@MaintenanceConsum", LM::GetFormat(mineralUpkeep)));

    const auto stores = UpdateSourceManager::GetInstance();
    struct Store {
        ResourceEnum resource;
        Ref<TText> text;
        uint64_t cap;
        bool isFull;
    };
    // While there is no UpdateSourceManager, each store gets a cap of 0 and counts as not full, so
    // nothing turns red.
    const Store all[] = {
        {ResourceEnum::Energy, m_Resource1Capacity, stores ? stores->EnergyMax() : 0, stores && stores->EnergyFull()},
        {ResourceEnum::Mineral, m_Resource2Capacity, stores ? stores->MineralMax() : 0,
         stores && stores->MineralFull()},
        {ResourceEnum::Crystal, m_Resource3Capacity, stores ? stores->CrystalMax() : 0,
         stores && stores->CrystalFull()},
        {ResourceEnum::Alloy, m_Resource4Capacity, stores ? stores->AlloyMax() : 0, stores && stores->AlloyFull()},
    };
    bool anyFull = false;
    for (const Store& store : all) {
        const std::string pair =
            CapacityPair(ResourceUtil::GetShortFormatValue(store.resource), store.cap, store.isFull);
        store.text->SetText(LM::GetText("com@CapacityCeiling", pair));
        anyFull = anyFull || store.isFull;
    }
    // Explorations are written only if a DetectService already exists; otherwise the text is left
    // alone.
    if (const auto detect = DetectService::Existing(); detect)
        m_DetectCount->SetText(
            LM::GetText("com@DetectCountValue", LM::GetSlashText(detect->DetectCount(), m_MaxDetectCount)));
    // The event carries 0 when at least one store is full and 1 when none is, the reverse of the
    // flag that shows m_ResourceFull.
    AnalyticsManager::GetInstance()->CustomEvent("resource_click", anyFull ? 0 : 1);
    m_ResourceFull->SetActive(anyFull);
}

void ResourcePanel::Describe(Type<ResourcePanel>& type) {
    type.Field("m_Resource1Text", &ResourcePanel::m_Resource1Text)
        .Field("m_Resource2Text", &ResourcePanel::m_Resource2Text)
        .Field("m_Resource3Text", &ResourcePanel::m_Resource3Text)
        .Field("m_Resource4Text", &ResourcePanel::m_Resource4Text);
}

void ResourcePanel::OnCreate() {
    LoginService::GetInstance()->Listen(LoginService::ON_RESOURCE_CHANGE, {this, &ResourcePanel::OnResourceChange});
}

void ResourcePanel::OnStart() {
    for (const auto& text : {m_Resource1Text, m_Resource2Text, m_Resource3Text, m_Resource4Text}) {
        if (text) text->SetFontSize(kFontSize);
    }
    UpdateResource();
}

void ResourcePanel::UpdateResource() {
    const std::pair<Ref<TText>, ResourceEnum> texts[] = {{m_Resource1Text, ResourceEnum::Energy},
                                                         {m_Resource2Text, ResourceEnum::Mineral},
                                                         {m_Resource3Text, ResourceEnum::Crystal},
                                                         {m_Resource4Text, ResourceEnum::Alloy}};
    for (const auto& [text, resource] : texts) {
        if (text) text->SetText(ResourceUtil::GetShortFormatValue(resource));
    }
}

void ResourcePanel::OnResourceChange(ResourceEnum changed) {
    // Power passes the filter although none of the four texts shows it. Whichever resource
    // changed, all the texts are written again.
    if (ResourceExtension::ContentValue(changed, {ResourceEnum::Energy, ResourceEnum::Mineral, ResourceEnum::Crystal,
                                                  ResourceEnum::Alloy, ResourceEnum::Power})) {
        UpdateResource();
    }
}

} // namespace zen
