#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Lays the background scenery of the shown server's layout behind the galaxies, once each time the scene opens.
class SetStarCloudBg : public Component {
public:
    static void Describe(Type<SetStarCloudBg>& type);

    static constexpr char kBundle[] = "starcloud/bundle_starcloud";

    /// The background of the shown server's layout file.
    static std::string bgName();

private:
    void OnStart() override;
};

} // namespace zen
