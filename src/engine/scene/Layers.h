#pragma once

#include <cstdint>
#include <string_view>

/// The 32 layers that nodes lie on, by which cameras and ray casts choose among them.
namespace zen::Layers {

constexpr int kDefault = 0;
constexpr int kInterface = 5; ///< "UI"

/// Names a layer whose number matters. At start-up.
void Define(std::string_view name, int index);
/// A number stands for itself. A name that is new takes the highest free layer.
int Index(std::string_view name);
/// One bit for each of "A|B|C"; "all" for every layer, and "-A" takes one out again.
uint32_t Mask(std::string_view names);

} // namespace zen::Layers
