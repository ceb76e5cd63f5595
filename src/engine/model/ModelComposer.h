#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <optional>

namespace zen {

/// Gives the text of another model by its path, for `use`.
using ModelSource = std::function<std::optional<std::string>(const std::string& path)>;

enum class ModelDetail {
    Full,      ///< With a coarser mesh beside it, for afar, when it has plates.
    Coarse,    ///< Leaves out the seams between plates.
    CheckOnly, ///< Finds the mistakes, quickly, and gives an empty mesh.
};

/// Builds the mesh that a model's text describes (docs/models.md); the same text always gives the same mesh.
/// Throws, naming the line, on a mistake.
Ptr<Mesh> ComposeModel(std::string_view text, const ModelSource& others = {}, ModelDetail detail = ModelDetail::Full);

template <>
struct AssetLoader<Mesh> {
    static constexpr std::string_view kExtensions[] = {".model"};
    static Ptr<Mesh> Load(const AssetFile& file);
    /// A glowing magenta cube.
    static Ptr<Mesh> Placeholder();

    static inline ModelDetail detail = ModelDetail::Full;
};

} // namespace zen
