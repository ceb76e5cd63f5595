/*
 * Reads the client's source code for the names of commands and message bodies, then goes through
 * the enumerators of both command types and asks the sandbox world whether it has a rule for each
 * request that the client can send. A request counts as sent when its command or its body type
 * turns up among the names. The scan is textual, so a name in a comment or a string counts as
 * well.
 */
#include "sandbox/Features.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace zen::sandbox {
namespace {

/// The names of message bodies and commands that the client's code uses: "CmdReqBuild", "CmdID::ReqHeart". The
/// message definitions themselves do not count.
std::set<std::string> NamesInTheClient() {
    std::set<std::string> names;
    const std::filesystem::path client = CLIENT_FOLDER;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(client)) {
        const std::filesystem::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
        // The first folder below the client's root decides: the protocol folder names every
        // message it defines, which would make requests look sent that no other code uses.
        if (path.lexically_relative(client).begin()->string() == "protocol") continue;
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        const std::string code = text.str();
        // The colon belongs to a word here so that a scoped name such as CmdID::ReqHeart is kept
        // as one entry.
        const auto isWordChar = [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
        };
        for (size_t at = code.find("Cmd"); at != std::string::npos; at = code.find("Cmd", at + 1)) {
            const bool inWord =
                at > 0 && (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_');
            // A match inside a longer word is skipped unless the text before it ends in Chat.
            // ChatCmdID::ReqX is therefore stored as CmdID::ReqX, the form that IsSent looks for
            // with both command types.
            if (inWord && std::string_view(code).substr(0, at).ends_with("Chat") == false) continue;
            size_t end = at;
            while (end < code.size() && isWordChar(code[end])) ++end;
            names.insert(code.substr(at, end - at));
        }
    }
    return names;
}

/// A request is sent when the client names its command or builds its body.
template <class Command>
bool IsSent(const std::set<std::string>& names, std::string_view name, int32_t number) {
    if (!name.starts_with("Req")) return false;
    if (names.contains(fmt::format("CmdID::{}", name))) return true;
    // Code that builds only the body never names the command, so the command's envelope slot leads
    // to the name of the body type. A command without a slot counts as not sent.
    const EnvelopeSlot* slot = SlotOf(static_cast<Command>(number));
    return slot && names.contains(std::string(slot->BodyType().name));
}

/// Requests whose roads the sandbox does not stage yet; docs/sandbox.md says why. A rule for one takes it off here.
const std::set<std::string_view> kNotStagedYet = {};

TEST(SandboxCoverage, EveryRequestThatTheClientCanSendHasARule) {
    const std::set<std::string> names = NamesInTheClient();
    // With too few names hardly any request would count as sent, and the loops below would pass
    // without checking anything.
    ASSERT_GT(names.size(), 100u) << "the client's code was not found at " << CLIENT_FOLDER;
    World world([] { return int64_t{1'800'000'000}; }, AddAllFeatures);
    int checked = 0;
    const auto check = [&](const Enumerator& command, bool sent) {
        if (!sent) return;
        ++checked;
        // The list is held to both ways: a request on it must have no rule, so an entry cannot
        // outlive its reason.
        if (kNotStagedYet.contains(command.name)) {
            EXPECT_FALSE(world.Rules().Handles(command.number))
                << command.name << " has a rule now: take it off the list";
        } else {
            EXPECT_TRUE(world.Rules().Handles(command.number)) << command.name << " has no rule in the sandbox";
        }
    };
    for (const Enumerator& command : kCmdIDType.values)
        check(command, IsSent<CmdID>(names, command.name, command.number));
    for (const Enumerator& command : kChatCmdIDType.values)
        check(command, IsSent<ChatCmdID>(names, command.name, command.number));
    // Guards against a scan that finds names but matches almost none of them to commands.
    EXPECT_GT(checked, 100);
}

} // namespace
} // namespace zen::sandbox
