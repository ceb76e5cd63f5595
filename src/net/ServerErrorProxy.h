#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// What to tell the player about a result code, which is the row's ID.
struct ServerErrorVO : TDataVO {
    std::string Message;
    int AlertType = 0;
};

class ServerErrorProxy : public TConfProxy<ServerErrorProxy, ServerErrorVO> {
public:
    ServerErrorProxy();

protected:
    Ptr<ServerErrorVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
