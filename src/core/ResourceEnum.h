#pragma once

#include <initializer_list>

namespace zen {

/// One kind of resource, or a set of them.
enum class ResourceEnum {
    None = 0,
    Energy = 1,
    Mineral = 2,
    Crystal = 4,
    Alloy = 8,
    Cash = 16,  ///< The premium currency.
    Power = 32, ///< Jump power.
    UnionEnergy = 64,
    UnionMineral = 128,
    UnionCrystal = 256,
    UnionAlloy = 512,
    UserUnionScore = 1024, ///< The player's contribution to the alliance.
    Other = 2048,
    BlackCoin = 4096,
};

constexpr ResourceEnum operator|(ResourceEnum a, ResourceEnum b) {
    return static_cast<ResourceEnum>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr ResourceEnum& operator|=(ResourceEnum& a, ResourceEnum b) { return a = a | b; }

class ResourceExtension {
public:
    /// Whether the two sets have a resource in common.
    static constexpr bool ContentValue(ResourceEnum container, ResourceEnum value) {
        return (static_cast<int>(container) & static_cast<int>(value)) != 0;
    }
    static constexpr bool ContentValue(ResourceEnum container, std::initializer_list<ResourceEnum> values) {
        for (const ResourceEnum value : values) {
            if (ContentValue(container, value)) return true;
        }
        return false;
    }
};

} // namespace zen
