#pragma once

#include "core/TService.h"

namespace zen {

/// The pirates' revenge on the player: hatred points and a revenge level, kept by the server in the player's army
/// record and patched by its notices.
class MonsterService : public TService<MonsterService> {
public:
    static constexpr Event<> ON_MONSTER_REVENGE = "ON_MONSTER_REVENGE";

    /// 1 before login.
    int MonsterHatredLevel() const;
    int64_t MonsterHatred() const;
    /// Whether an attack on a pirate fleet should first warn of the revenge.
    bool ShouldShowAlert() const;

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;
};

} // namespace zen
