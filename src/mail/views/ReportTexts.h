#pragma once

#include <string>

namespace zen {

class MailVO;

/// The wording that battle reports share between their list row and their panel. The server names the place of the
/// fight by numbers joined with "_" in the first parameter and the opponent by the second.
namespace ReportTexts {

/// "k_s": a PvP galaxy of this server, else nothing; "a_b_c_d": the layout "b_c_d"; anything else: that layout.
std::string GalaxyName(const std::string& strParam);
/// The second parameter: an interface key for report kind 2, a table key for kind 3, else the text itself.
std::string OpponentText(const MailVO& pMailVO);

} // namespace ReportTexts
} // namespace zen
