#pragma once

#include "sandbox/SavedState.h"

namespace zen::sandbox {

/// Who may log in as which player. Passwords are kept hashed, and so are names, since a quick-start account's name
/// is its whole credential.
class Accounts {
public:
    explicit Accounts(SavedState& state) : m_State(state) {}

    bool Exists(std::string_view name) const;

    /// The account's player. Refuses the request with WrongPassword when either name or password is wrong.
    int Authenticate(std::string_view name, std::string_view password) const;

    /// Refuses the request with NameTaken when the account exists. A player may have several accounts.
    void Add(std::string_view name, std::string_view password, int uin);
    void SetPassword(std::string_view name, std::string_view password);
    void Remove(std::string_view name);

private:
    SavedState& m_State;
};

} // namespace zen::sandbox
