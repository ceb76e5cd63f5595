/*
 * Gives an announced reward its picture, name, number and rank colour. `isSecial`, set by the
 * choice of constructor, decides where they come from: `awardVO` is empty for a special reward, so
 * it must be tested before that is touched.
 */
#include "events/model/ComingEventAwardVO.h"

#include "core/LM.h"
#include "items/awards/AwardVO.h"
#include "ui/SourceConfig.h"

namespace zen {

// The id comes before the type here, but `AwardVO` takes the type first.
ComingEventAwardVO::ComingEventAwardVO(int awardId, int awardType, int count, int rank)
    : awardVO(New<zen::AwardVO>(awardType, awardId, count)), Rank(rank) {}

ComingEventAwardVO::ComingEventAwardVO(int resId, std::string text, int rank)
    : isSecial(true), SpecialAwardResID(resId), SpecialAwardStr(std::move(text)), Rank(rank) {}

std::string ComingEventAwardVO::IconStr() const {
    if (isSecial) return "icon/event/eventaward/" + std::to_string(SpecialAwardResID);
    return awardVO->Icon();
}

std::string ComingEventAwardVO::NameStr() const { return isSecial ? SpecialAwardStr : awardVO->Text(); }

std::string ComingEventAwardVO::NumStr() const {
    if (isSecial) return SpecialAwardStr;
    const int64_t count = awardVO->AwardInfo->param;
    // A count of 0 gets a text of its own instead of the number.
    return count == 0 ? LM::GetText("com@ComingEventNum0") : LM::GetText("com@NumValue", count);
}

Color ComingEventAwardVO::RankColor() const { return SourceConfig::getRankColorByRank(Rank); }

} // namespace zen
