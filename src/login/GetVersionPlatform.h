#pragma once

namespace zen {

class GetVersionPlatform {
public:
    /// The number by which the server tells this build's line of versions from those of other stores.
    static constexpr int GetPlatform() { return 1; }
};

} // namespace zen
