#pragma once

#include "base/List.h"
#include "protocol/Records.h"

#include <initializer_list>
#include <typeinfo>

namespace zen {

/// The commands of the game server that a kind of service reads, said once beside its OnSeverMsg:
///
///     const HeardBy<MailService> kMailServiceHears{CmdID::RspGetMailSimpleInfo, CmdID::RspGetMailDesc, ...};
///
/// The connection then hands a service of exactly that kind those messages alone, in its turn among the listeners
/// that hear them; a fight notice passes some fifty services, and most never read one. A kind that says nothing, a
/// kind derived from one that said (it may read more) and a plain handler hear every message. The list must name
/// every command that OnSeverMsg acts on: a message left out never reaches it, nor its check that the service is
/// initialised.
class HeardCommands {
public:
    /// The commands that a link of exactly this type hears, or null when it hears every message.
    static const List<CmdID>* Of(const std::type_info& link);

    /// Said once for a type, before any of its links listens.
    static void Say(const std::type_info& link, std::initializer_list<CmdID> commands);
};

template <class Link>
struct HeardBy {
    /// No command: the service only ever sends.
    HeardBy(std::initializer_list<CmdID> commands = {}) { HeardCommands::Say(typeid(Link), commands); }
};

} // namespace zen
