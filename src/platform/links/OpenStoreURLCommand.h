#pragma once

#include "core/ACommand.h"

namespace zen {

/// Opens this application's page in the platform's store.
class OpenStoreURLCommand : public ACommand {
public:
    void Excute(const Value& pParam = {}) override;
};

} // namespace zen
