/*
 * Builds message wordings from table rows and fills their numbered placeholders. ReplaceParam
 * walks a template and sends each parameter it puts in through ParameterText, which looks for a
 * marker and hands the parameter to the matching renderer. A galaxy's name comes from a function
 * that another part sets and that is held in an atomic. Resource, galaxy and amount parameters
 * that do not have the expected shape are shown as they came.
 */
#include "core/MessageConfProxy.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"

namespace zen {
namespace {

constexpr size_t kPlaceholderLength = 3;
constexpr int kResourceCount = 5;

std::atomic<MessageVO::GalaxyNameLookup> g_GalaxyName = nullptr;

std::string ResourceName(const std::string& parameter) {
    const std::optional<int> index = ParseInt(Replace(parameter, "res@", ""));
    return index ? ResourceUtil::GetName(ResourceUtil::GetResourceEnum(*index)) : parameter;
}

std::string GalaxyName(const std::string& parameter) {
    // "K:3S:120" becomes "3S:120", then "3:120", and so splits into 3 and 120.
    const List<std::string> parts = Split(Replace(Replace(parameter, "K:", ""), "S", ""), ':');
    const std::optional<int> k = ParseInt(parts[0]);
    const std::optional<int> s = ParseInt(parts.GetOr(1));
    if (parts.Count() != 2 || !k || !s) return parameter;
    // One copy serves both the null test and the call, so a lookup set in between cannot change
    // what was tested.
    const MessageVO::GalaxyNameLookup lookup = g_GalaxyName;
    const std::optional<std::string> name = lookup ? lookup(*k, *s) : std::nullopt;
    return name ? Replace(*name, "\\n", "") : parameter;
}

std::string ResourceAmounts(const std::string& parameter) {
    const List<std::string> items = SplitToList::Split<std::string>(parameter, '_');
    // "res_0_1000_0_0_25" splits into six items. Item 0 is the mark, so an amount's position is
    // also the number in its text key: 1000 goes with "com@ResourceName2", 25 with
    // "com@ResourceName5".
    if (items.Count() != 1 + kResourceCount) return parameter;

    std::string text;
    // An amount that does not convert ends the loop, and the text gathered up to there is still
    // returned.
    try {
        for (int i = 1; i <= kResourceCount; ++i) {
            const auto amount = SplitToList::Convert<int64_t>(items[i]);
            if (amount <= 0) continue;
            const std::string name = LM::GetText(fmt::format("com@ResourceName{}", i));
            text += LM::GetText("com@NumberLabel", name, LM::GetFormat(amount));
            if (i < kResourceCount) text += ' ';
        }
    } catch (const Error& error) {
        Log::Error("Exception : {0}{1}StackTrace : {2}", error.what(), '\n', "MessageVO::ReplaceParam");
    }
    return text;
}

// The markers count wherever they stand in the parameter, and the first match wins: a text key
// that also contains "res_" is still looked up as a text key.
std::string ParameterText(const std::string& parameter) {
    if (Contains(parameter, "com@")) return LM::GetText(parameter);
    if (Contains(parameter, "res@")) return ResourceName(parameter);
    if (Contains(parameter, "K:") && Contains(parameter, "S:")) return GalaxyName(parameter);
    if (Contains(parameter, "res_")) return ResourceAmounts(parameter);
    return parameter;
}

/// The number of the placeholder that the text begins with, or -1.
int LeadingPlaceholder(std::string_view text) {
    if (text.size() < kPlaceholderLength || text[0] != LM::WellNumber || text[2] != LM::WellNumber) return -1;
    return text[1] >= '0' && text[1] <= '9' ? text[1] - '0' : -1;
}

} // namespace

void MessageVO::SetGalaxyNameLookup(GalaxyNameLookup lookup) { g_GalaxyName = lookup; }

std::string MessageVO::ReplaceParam(std::string_view strText, const List<std::string>& pParamList) {
    // One pass over the template, so that what a parameter holds is never taken for a placeholder.
    std::string filled;
    while (!strText.empty()) {
        // The -1 for no placeholder relies on HasIndex refusing it. With one parameter, "#2#0#"
        // keeps "#2" and then fills "#0#", because an unfilled placeholder is copied one character
        // at a time.
        if (const int number = LeadingPlaceholder(strText); pParamList.HasIndex(number)) {
            filled += ParameterText(pParamList[number]);
            strText.remove_prefix(kPlaceholderLength);
        } else {
            filled += strText.front();
            strText.remove_prefix(1);
        }
    }
    return filled;
}

// Splits the text anew at each call: for "255|128|0", index 1 gives 128.
float MessageVO::ColorPart(int index) const { return SplitToList::Split<float>(strColor)[index]; }

Ptr<MessageVO> MessageConfProxy::OnParserNode(const ConfRow& row) {
    const auto message = New<MessageVO>();
    message->ID = row.Int("message_ID");
    message->nType = row.Int("message_type");
    message->strTitle = row.Lang("message_title");
    message->strSubTitle = row.Lang("message_subtitle");
    message->strDesc = row.Lang("message_resume");
    message->strInfo = row.Lang("message_content");
    message->strColor = row.String("message_rgb");
    return message;
}

} // namespace zen
