#pragma once

#include "base/Log.h"
#include "net/SocketClient.h"
#include "protocol/Codec.h"

namespace zen {

/// A socket client whose frames carry envelopes of one type.
template <class Envelope>
class JFSocket : public SocketClient {
public:
    /// Raised on the receiving thread, with the envelope already decoded.
    ThreadEvent<const Ptr<Envelope>&, const HeadStruct&> OnSeverMsg;

    explicit JFSocket(bool isLoginSocket) : SocketClient(isLoginSocket) { Log::Info("{}", Envelope::kType.name); }

    /// The thread must have ended before this part of the object goes.
    ~JFSocket() override { Quit(); }

private:
    static Ptr<Envelope> BytesToStruct(std::string_view bytes) { return Decode<Envelope>(bytes); }

    void HandleStruct(std::string_view bytes, const HeadStruct& head) override {
        OnSeverMsg(BytesToStruct(bytes), head);
    }
};

} // namespace zen
