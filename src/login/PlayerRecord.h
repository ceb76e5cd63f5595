#pragma once

#include "login/LoginService.h"

namespace zen {

/// A part of the player's state, to read or change in place: `FindPlayerRecord(&CUserData::buff_info)`.
/// Empty when nobody is logged in or the server sent none.
template <class T>
Ptr<T> FindPlayerRecord(Ptr<T> CUserData::*part) {
    const auto login = LoginService::Existing();
    const Ptr<CUserData> player = login && login->IsLogined() ? login->LoginInfo()->home_user_data : nullptr;
    return player ? *player.*part : nullptr;
}

/// The same, but never empty. A part that the server left out is added; before the login each call gives a blank one.
template <class T>
Ptr<T> PlayerRecord(Ptr<T> CUserData::*part) {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined()) return New<T>();
    Ptr<T>& record = login->LoginInfo()->home_user_data.Ensure().*part;
    record.Ensure();
    return record;
}

} // namespace zen
