#pragma once

#include "engine/math/Color.h"

namespace zen {

class AwardVO;

/// A reward that an announced event will give: an ordinary award, or a special one that is only a picture and a
/// text. Its rank colours the ground it is shown on.
class ComingEventAwardVO : public Object {
public:
    ComingEventAwardVO(int awardId, int awardType, int count, int rank);
    ComingEventAwardVO(int resId, std::string text, int rank);

    bool isSecial = false;
    Ptr<zen::AwardVO> awardVO;
    int SpecialAwardResID = 0;
    std::string SpecialAwardStr;
    int Rank = 0;

    std::string IconStr() const;
    std::string NameStr() const;
    std::string NumStr() const;
    Color RankColor() const;
};

} // namespace zen
