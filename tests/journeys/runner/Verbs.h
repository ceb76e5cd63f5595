#pragma once

#include "journeys/runner/Script.h"
#include "journeys/runner/Session.h"

#include <map>

namespace zen::journey {

/// A verb does what its step says, or throws.
using Verbs = std::map<std::string, std::function<void(Session&, const Step&)>>;

void AddPlayingVerbs(Verbs& verbs);
void AddCheckingVerbs(Verbs& verbs);
void AddLifeVerbs(Verbs& verbs);
void AddSandboxVerbs(Verbs& verbs);

void Monkey(Session& session, const Step& step);
void Stay(Session& session, const Step& step);

/// Waits until the client's state equals the sandbox's. Does nothing unless a player is online.
void AwaitAgreement(Session& session);

} // namespace zen::journey
