/*
 * Checks an address and, if it passes, hands it to the opener in use. The desktop's opener notes
 * each address it gets and starts a program only when LaunchPrograms is on.
 */
#include "platform/links/LinkOpener.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/Singletons.h"
#include "engine/device/Device.h"
#include "platform/OutsideService.h"

namespace zen {
namespace {

constexpr std::string_view kWeb = "https://";
constexpr std::string_view kMail = "mailto:";

bool HasPrefix(std::string_view text, std::string_view prefix) {
    // The text must be longer than the prefix, so a bare "mailto:" fails. Only the text is
    // lowered; the prefix must be lower case already.
    return text.size() > prefix.size() && ToLower(text.substr(0, prefix.size())) == prefix;
}

} // namespace

bool LinkOpener::IsOpenable(std::string_view url) {
    const bool isPlain = std::ranges::none_of(url, [](char c) {
        // As a signed char, a byte above 0x7F would be negative and pass for a control character.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F || c == '"' || c == '\\' || c == '<' || c == '>';
    });
    if (!isPlain) return false;
    if (HasPrefix(url, kMail)) return true;
    if (!HasPrefix(url, kWeb)) return false;
    // A slash at position 12 gives a host of 12 - 8 = 4 characters. Without a delimiter the length
    // is huge and substr cuts it to the rest.
    const std::string_view host = url.substr(kWeb.size(), url.find_first_of("/?#", kWeb.size()) - kWeb.size());
    return !host.empty() && !host.starts_with('@') && !host.starts_with(':');
}

bool LinkOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("LinkOpener - refused to open an address that is not https or mailto");
        return false;
    }
    return Current().Launch(url);
}

DesktopLinkOpener& DesktopLinkOpener::Shared() { return ServiceSlot<LinkOpener, DesktopLinkOpener>::StandIn(); }

bool DesktopLinkOpener::Launch(const std::string& url) {
    Opened.Add(url);
    if (!LaunchPrograms) return true;
    if (Device::OpenAddress(url)) return true;
    Log::Warning("LinkOpener - the desktop could not open the address");
    return false;
}

} // namespace zen
