/*
 * Checks typed text as a whole: accounts and names character by character after conversion to
 * UTF-32, mail addresses against one regular expression.
 */
#include "core/CheckStringValidUtil.h"

#include "base/Strings.h"
#include "core/LM.h"

#include <re2/re2.h>

namespace zen {
namespace {

// Parentheses, the bar and the backslash are absent, so IsPlain refuses them.
constexpr std::u32string_view kPunctuation = U"`~!@#$%^&*-=_+[]{}',./<>?;:\"";

bool IsPlain(char32_t c) {
    const bool isLetter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    return isLetter || (c >= U'0' && c <= U'9') || kPunctuation.find(c) != kPunctuation.npos;
}

} // namespace

bool CheckStringValidUtil::IsAccountValid(std::string_view strValue) {
    return !LM::HasParam(strValue) && std::ranges::all_of(ToUtf32(strValue), IsPlain);
}

bool CheckStringValidUtil::IsNameValidCN(std::string_view strValue) {
    const auto isAllowed = [](char32_t c) { return IsPlain(c) || LM::IsIdeograph(c); };
    return !LM::HasParam(strValue) && std::ranges::all_of(ToUtf32(strValue), isAllowed);
}

bool CheckStringValidUtil::IsMailValid(std::string_view strValue) {
    static const RE2 kMail(R"([\pL\p{Nd}_.-]+@)"
                           R"((\[([0-9]{1,3}\.){3}|([\pL\p{Nd}_-]+\.)+))"
                           R"(([a-zA-Z]{2,4}|[0-9]{1,3})\]?)");
    // FullMatch must use up the whole text: a host x.y.com leaves x.y. to the repeated group and
    // com to the last one.
    return RE2::FullMatch({strValue.data(), strValue.size()}, kMail);
}

} // namespace zen
