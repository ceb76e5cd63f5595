#pragma once

// Commands and envelopes as scripts write them: a command's name, then words such as "pos=3" for its body's fields.

#include "journeys/runner/Script.h"
#include "journeys/runner/Session.h"

namespace zen::journey {

/// Of either connection. Throws for an unknown name.
int CommandNamed(std::string_view name);

sandbox::Outgoing MakeMessage(const Step& step, int uin);
bool Matches(const Request& request, const Step& step);
std::string Describe(const Request& request);

} // namespace zen::journey
