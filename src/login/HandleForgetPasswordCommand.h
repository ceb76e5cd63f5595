#pragma once

#include "core/ACommand.h"

namespace zen {

/// Opens the web page on which a player gets a forgotten password, or a lost account, back. Its parameter is a bool:
/// true when the whole account is lost.
class HandleForgetPasswordCommand : public ACommand {
public:
    void Excute(const Value& pParam = {}) override;

    /// The page, with the language and the two public ids of this device. The quick-start credential never goes there.
    static std::string PageAddress(bool isAccountLost);
};

} // namespace zen
