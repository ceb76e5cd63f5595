/*
 * Keeps one table of 32 layer names, in which an empty name marks a free layer. Index looks names
 * up and claims layers for new ones, and Mask builds its bits through Index.
 */
#include "engine/scene/Layers.h"

#include "base/Strings.h"

namespace zen::Layers {
namespace {

constexpr int kCount = 32;

List<std::string>& Names() {
    static List<std::string> names = [] {
        List<std::string> initial;
        initial.Resize(kCount);
        initial[kDefault] = "Default";
        initial[kInterface] = "UI";
        return initial;
    }();
    return names;
}

} // namespace

void Define(std::string_view name, int index) { Names()[index] = name; }

int Index(std::string_view name) {
    if (const auto number = ParseInt(name)) {
        if (!Names().HasIndex(*number)) Fail("there is no layer {}", name);
        return *number;
    }
    if (const int known = Names().IndexOf(std::string(name)); known >= 0) return known;
    // New names take 31, then 30 and so on, away from the low numbers. Even a mistyped name claims
    // a layer.
    for (int index = kCount - 1; index >= 0; --index) {
        if (!Names()[index].empty()) continue;
        Define(name, index);
        return index;
    }
    Fail("no layer is free for \"{}\"", name);
}

uint32_t Mask(std::string_view names) {
    uint32_t mask = 0;
    // Works from left to right: "all|-UI" sets every bit and clears bit 5, while "-UI|all" ends
    // with every bit set.
    for (const std::string& name : Split(names, '|').Map(Trim)) {
        if (name == "all") {
            mask = ~0u;
        } else if (name.starts_with('-')) {
            mask &= ~(1u << Index(name.substr(1)));
        } else if (!name.empty()) {
            mask |= 1u << Index(name);
        }
    }
    return mask;
}

} // namespace zen::Layers
