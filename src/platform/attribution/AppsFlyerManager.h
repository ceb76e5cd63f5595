#pragma once

#include "core/TMonoInstance.h"

#include <map>

namespace zen {

struct PurchasedProduct;

/// Reports installs and a few milestones to the attribution service, with the developer key of the platform
/// settings. Its events carry text values only. Until it is initialised every call is lost.
class AppsFlyerManager : public TMonoInstance<AppsFlyerManager> {
public:
    using EventValues = std::map<std::string, std::string>;

    void SetUserID(const std::string& userId);
    /// A credential of the push service: it goes to the attribution service only.
    void UpdateServerUninstallToken(const std::string& token);
    /// The service learns of uninstalls from the token; the device's own bytes are not passed on.
    void RegisterUninstall(const std::string&) {}
    void CustomEvent(const std::string& name, const EventValues& values);
    /// A verified purchase.
    void OnPurchase(const PurchasedProduct& product);

protected:
    void OnInitialize() override;
};

} // namespace zen
