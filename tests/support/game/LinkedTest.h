#pragma once

#include "support/game/GameTest.h"
#include "support/game/SandboxLink.h"

namespace zen {

/// The client's services joined to the sandbox. At the end of the test, balance and bag must be the sandbox's.
class LinkedTest : public GameTest {
protected:
    void TearDown() override;

    /// Lets the sandbox answer, and gives whether a request has gone out.
    bool Answer(uint32_t transaction) {
        m_Link.Exchange();
        return transaction != 0;
    }
    /// Moves both clocks on.
    void Skip(int64_t seconds);

    static int64_t Cash() { return Login()->GetResource(ResourceEnum::Cash); }
    static int Held(int itemId);

    SandboxLink m_Link;
};

} // namespace zen
