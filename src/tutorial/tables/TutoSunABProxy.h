#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// One look of the tutorial galaxy's sun, as a variant of the remote configuration picks it.
struct TutoSunABVO : TDataVO {
    int SunType = 0;
    int SunColor = 0;
    /// The sun's radius.
    int SunSacle = 0;
};

class TutoSunABProxy : public TConfProxy<TutoSunABProxy, TutoSunABVO> {
public:
    TutoSunABProxy();

    /// The look that the remote configuration picks for a new player in the tutorial galaxy, if any.
    static Ptr<TutoSunABVO> NewPlayerLook();

protected:
    Ptr<TutoSunABVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
