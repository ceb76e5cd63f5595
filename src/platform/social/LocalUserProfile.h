#pragma once

#include "base/Ptr.h"

#include <string>

namespace zen {

class Picture;

enum class SocialPlatformType { Unknown = -1, GooglePlay = 0, GameCenter = 1, Facebook = 2 };

/// A player signed in to an outside service, as the account view shows one: whichever service it came from.
class LocalUserProfile : public Object {
public:
    virtual const std::string& id() const = 0;
    virtual const std::string& userName() const = 0;
    virtual bool authenticated() const = 0;
    /// The player's picture, once it has arrived; empty until then, and for good when it cannot be had. Cheap, so the
    /// view may ask every frame.
    virtual Ptr<Picture> image() = 0;
};

} // namespace zen
