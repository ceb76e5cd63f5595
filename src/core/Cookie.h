#pragma once

#include "base/Strings.h"
#include "protocol/Codec.h"
#include "protocol/Records.h"

namespace zen {

/// The records that are kept on the device, as Base64 text in the preferences. The account's password, and the device
/// id where that is the account's name, stay with the profile's secrets instead. Main thread only.
class Cookie {
public:
    static constexpr std::string_view USER_DATA = "USER_DATA";
    static constexpr std::string_view VERSION_DATA = "VERSION_DATA";

    template <Record T>
    static void SetData(std::string_view strKey, const Ptr<T>& pValue) {
        SetData(strKey, *pValue);
    }
    template <Record T>
    static void SetData(std::string_view strKey, const T& pValue) {
        Store(strKey, ObjectToBase64String(pValue));
    }
    static void SetData(std::string_view strKey, const UserData& pValue);

    /// A fresh copy; empty if the key was never written. Throws if what is stored is damaged.
    template <Record T>
    static Ptr<T> GetData(std::string_view strKey) {
        const std::optional<std::string> text = Fetch(strKey);
        if (!text) return nullptr;
        const Ptr<T> record = Base64StringToObject<T>(*text);
        if constexpr (std::same_as<T, UserData>) AddSecrets(strKey, *record);
        return record;
    }

    /// For code that has no use for the password itself.
    static bool HasPassword();
    /// Of the remembered account; 0 if there is none.
    static int StoredLoginType();

private:
    template <Record T>
    static std::string ObjectToBase64String(const T& pObject) {
        return ToBase64(Encode(pObject));
    }
    template <Record T>
    static Ptr<T> Base64StringToObject(std::string_view strText) {
        const std::optional<std::string> bytes = FromBase64(strText);
        if (!bytes) Fail("the stored {} is not Base64", T::kType.name);
        return Decode<T>(*bytes);
    }

    static void Store(std::string_view strKey, const std::string& text);
    static std::optional<std::string> Fetch(std::string_view strKey);
    static void AddSecrets(std::string_view strKey, UserData& account);
};

} // namespace zen
