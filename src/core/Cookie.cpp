#include "core/Cookie.h"

#include "core/DeviceInfo.h"
#include "core/Profile.h"
#include "core/SecretStore.h"
#include "engine/assets/Preferences.h"

namespace zen {
namespace {

/// Stored in place of a name that is the device id. No account can be called this, since it holds a blank.
constexpr std::string_view kThisDevice = "(this device)";

} // namespace

void Cookie::SetData(std::string_view strKey, const UserData& pValue) {
    UserData stored = pValue;
    if (!stored.Name.empty() && stored.Name == DeviceInfo::UniqueIdentifier()) stored.Name = kThisDevice;
    Profile::Secrets().Write(std::string(strKey), std::exchange(stored.Pwd, ""));
    Store(strKey, ObjectToBase64String(stored));
    Preferences::Save(); // the name must not lag behind its password
}

void Cookie::AddSecrets(std::string_view strKey, UserData& account) {
    if (account.Name == kThisDevice) account.Name = DeviceInfo::UniqueIdentifier();
    const bool wasStoredInTheClear = !account.Pwd.empty();
    if (wasStoredInTheClear) return SetData(strKey, account);
    account.Pwd = Profile::Secrets().Read(std::string(strKey)).value_or("");
}

bool Cookie::HasPassword() {
    const Ptr<UserData> account = GetData<UserData>(USER_DATA);
    return account && !account->Pwd.empty();
}

int Cookie::StoredLoginType() { return Base64StringToObject<UserData>(Fetch(USER_DATA).value_or(""))->LoginType; }

void Cookie::Store(std::string_view strKey, const std::string& text) { Preferences::SetString(strKey, text); }

std::optional<std::string> Cookie::Fetch(std::string_view strKey) {
    if (!Preferences::HasKey(strKey)) return std::nullopt;
    return Preferences::GetString(strKey);
}

} // namespace zen
