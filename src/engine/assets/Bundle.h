#pragma once

#include "engine/assets/Archive.h"
#include "engine/assets/AssetLoader.h"

#include <functional>
#include <memory>
#include <span>
#include <typeindex>

namespace zen {

/// A named archive of assets. An asset is made on first use and then shared by all who ask for it.
/// Assets outlive their bundle. Main thread only, except for `ReadText`.
class Bundle {
public:
    /// Throws when the bytes are no archive. The built-in resources are the bundle with the empty name.
    Bundle(std::string name, std::string bytes);
    ~Bundle();

    const std::string& Name() const { return m_Name; }
    const Archive& Files() const { return m_Files; }

    /// Empty when the bundle has no asset of that name and kind. A damaged one gives the kind's placeholder, if any.
    template <class T>
    Ptr<T> Load(std::string_view name);

    template <class T>
    bool Has(std::string_view name) const {
        return FindFile(name, AssetLoader<T>::kExtensions).has_value();
    }

    /// A text asset's content, which is not kept. None when it is missing or damaged.
    std::optional<std::string> ReadText(std::string_view name) const;

    /// Makes every bundle forget the assets that nothing else holds.
    static void ReleaseUnusedAssets();

private:
    struct Slot {
        virtual ~Slot() = default;
        virtual bool IsUnused() const = 0;
        bool isDamaged = false; ///< Such a slot is never released, so that its fault is reported once.
    };

    template <class T>
    struct SlotOf final : Slot {
        bool IsUnused() const override { return asset.Holder().IsOnlyOwner(); }
        Ptr<T> asset;
    };

    using SlotKey = std::pair<std::string, std::type_index>;

    std::optional<std::string> FindFile(std::string_view name, std::span<const std::string_view> extensions) const;
    /// Hands the file to `parse`. Logs a failure of either and returns false.
    bool Parse(std::string_view name, const std::string& file, const std::function<void(AssetFile)>& parse) const;
    static SlotKey KeyOf(std::string_view name, std::type_index type);

    std::string m_Name;
    Archive m_Files;
    std::map<SlotKey, std::unique_ptr<Slot>> m_Slots;
};

template <class T>
Ptr<T> Bundle::Load(std::string_view name) {
    SlotKey key = KeyOf(name, typeid(T));
    if (const auto found = m_Slots.find(key); found != m_Slots.end()) {
        return static_cast<SlotOf<T>&>(*found->second).asset;
    }
    const std::optional<std::string> file = FindFile(name, AssetLoader<T>::kExtensions);
    if (!file) {
        return {};
    }
    auto slot = std::make_unique<SlotOf<T>>();
    slot->isDamaged = !Parse(name, *file, [&](const AssetFile& source) { slot->asset = AssetLoader<T>::Load(source); });
    if constexpr (requires { AssetLoader<T>::Placeholder(); }) {
        if (slot->isDamaged) {
            slot->asset = AssetLoader<T>::Placeholder();
        }
    }
    Ptr<T> asset = slot->asset;
    m_Slots[std::move(key)] = std::move(slot);
    return asset;
}

} // namespace zen
