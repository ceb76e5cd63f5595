/*
 * Turns the two parameters of a battle report into wording for the player. The place is split into
 * integers, and their count decides between a lookup among the star nodes and a parsed galaxy
 * layout. The opponent is a key or plain text, depending on the report kind. A place that can't be
 * resolved gives an empty string.
 */
#include "mail/views/ReportTexts.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "mail/model/MailVO.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "starcloud/model/NodeProxy.h"

namespace zen::ReportTexts {
namespace {

constexpr int kKeyReport = 2;
constexpr int kTableKeyReport = 3;

std::string LayoutName(const std::string& name) {
    // A std::exception from the parser ends here: it is logged and gives the same empty name as a
    // layout without data.
    try {
        const Ptr<GalaxyVO> layout = GalaxyDataParser(name, true).data();
        return layout ? layout->sysName : std::string();
    } catch (const std::exception& error) {
        Log::Warning("No galaxy layout {} for a report: {}", name, error.what());
        return {};
    }
}

} // namespace

std::string GalaxyName(const std::string& strParam) {
    List<int> numbers;
    for (const std::string& piece : Split(strParam, '_')) {
        const std::optional<int> number = ParseInt(Trim(piece));
        if (!number) {
            // One bad piece voids the whole text: "1_x_3" leaves no numbers, so none of the counts
            // below match.
            numbers.Clear();
            break;
        }
        numbers.Add(*number);
    }
    if (numbers.Count() == 2) {
        const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
        if (!cloud || !cloud->isPvPNode(numbers[1])) return {};
        const Ptr<StarNode> node = cloud->getNodeOrPVPNode(numbers[1]);
        const Ptr<GalaxyVO> galaxy = node ? node->galaxyVO() : nullptr;
        return galaxy ? galaxy->sysName : std::string();
    }
    // The first of four numbers is dropped, so "9_1_2_3" opens the layout "1_2_3".
    if (numbers.Count() == 4) return LayoutName(fmt::format("{}_{}_{}", numbers[1], numbers[2], numbers[3]));
    // A layout is named by three numbers. Any other text from the server names none, and is not opened as one.
    if (numbers.Count() == 3) return LayoutName(fmt::format("{}_{}_{}", numbers[0], numbers[1], numbers[2]));
    return {};
}

std::string OpponentText(const MailVO& pMailVO) {
    if (!pMailVO.ParamList || pMailVO.ParamList->Count() < 2) return {};
    const std::string& text = (*pMailVO.ParamList)[1];
    if (pMailVO.BattleReportType == kKeyReport) return LM::GetText(text);
    if (pMailVO.BattleReportType == kTableKeyReport) return LMForConf::GetText(text);
    return text;
}

} // namespace zen::ReportTexts
