#pragma once

#include "engine/assets/Bundle.h"

namespace zen {

/// Assets by path, such as "ui/mail/MailView" or "icon/item/5": no extension, any case. See docs/content.md.
///
/// A path into a bundle ("bundle_ui/DailyEffect") is read from that bundle. Main thread only; `BuiltIn().ReadText`
/// may be called from any thread.
class Resources {
public:
    /// Empty, with no message, when there is no such asset. T is any type with an `AssetLoader`.
    template <class T>
    static Ptr<T> Load(std::string_view path) {
        const Location at = Locate(path);
        return at.bundle ? at.bundle->Load<T>(at.name) : Ptr<T>();
    }

    template <class T>
    static bool Has(std::string_view path) {
        const Location at = Locate(path);
        return at.bundle && at.bundle->Has<T>(at.name);
    }

    /// The content of an .xml or .txt asset; none when it is missing.
    static std::optional<std::string> ReadText(std::string_view path);

    /// Forgets every loaded asset that nothing else holds, and gives the memory that was freed back to the system.
    static void ReleaseUnused();
    /// Hands the heap's pages that hold nothing back to the system, wherever they lie in it.
    static void GiveBackFreedMemory();

    /// The resources that ship with the program. Throws when they cannot be opened.
    static Bundle& BuiltIn();

    /// Gives the bundle of a name, or none.
    using BundleSource = std::function<Ptr<Bundle>(const std::string& name)>;

    /// Says where bundles come from. Without a source they are opened straight from the build's output.
    static void SetBundleSource(BundleSource source);

private:
    struct Location {
        Ptr<Bundle> bundle;
        std::string_view name;
    };

    static Location Locate(std::string_view path);
};

} // namespace zen
