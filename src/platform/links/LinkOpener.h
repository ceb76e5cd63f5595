#pragma once

#include "platform/OutsideService.h"

#include "base/List.h"
#include "base/Object.h"

namespace zen {

class DesktopLinkOpener;

/// Hands a web or mail address to the desktop's own program for it. Only https and mailto addresses are opened,
/// whatever table or message they came from, and never through a shell.
class LinkOpener : public OutsideService<LinkOpener, DesktopLinkOpener> {
public:
    /// Whether the address was handed on. Anything else than a well-formed https or mailto address is refused and
    /// logged.
    static bool Open(const std::string& url);
    static bool IsOpenable(std::string_view url);

protected:
    virtual bool Launch(const std::string& url) = 0;
};

/// The desktop's: it starts the desktop's opener for the address, once the program allows it; until then, and in
/// tests, it only notes what it was given.
class DesktopLinkOpener : public LinkOpener {
public:
    static DesktopLinkOpener& Shared();

    /// Off until the game's own program turns it on.
    bool LaunchPrograms = false;
    /// What was handed on, oldest first.
    List<std::string> Opened;

protected:
    bool Launch(const std::string& url) override;
};

} // namespace zen
