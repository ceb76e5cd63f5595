#pragma once

#include "sandbox/Player.h"

// Mail that the game itself sends.
namespace zen::sandbox {

/// Files a report (a battle, a scouting) in the player's report box, newest, with its contents, and tells the player.
void SendReport(const Player& player, MailInfo mail, const Ptr<MailDesc>& desc);

} // namespace zen::sandbox
