#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// A portrait that players wear.
struct PlayerIconVO : TDataVO {
    /// Where the portrait window lists it.
    int Sort = 0;
    int ResID = 0;
    int Rank = 0;
    /// 0: everyone has it; 1: bought for Cash premium currency; else granted in a way that UnlockDesc tells.
    int UnlockType = 0;
    /// Listed even to those who do not own it.
    bool IsShow = false;
    int Cash = 0;
    std::string Name;
    std::string Desc;
    std::string UnlockDesc;

    static constexpr int kFree = 0;
    static constexpr int kBought = 1;

    std::string Icon() const { return "icon/head/" + std::to_string(ResID); }
    /// Whether the player who is logged in owns it.
    bool IsUnlock() const;
};

class PlayerIconConfProxy : public TConfProxy<PlayerIconConfProxy, PlayerIconVO> {
public:
    PlayerIconConfProxy() : TConfProxy({"headportrait_c", "HeadPortrait_Tab", "HeadPortrait", ConfBundle::kCommon}) {}

    /// The picture of any player's portrait; "icon/head/0" for one that the table does not know.
    std::string GetPlayerIcon(int nID);

private:
    Ptr<PlayerIconVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
