/*
 * Reads the portrait table into rows, finds a portrait's picture and tells whether the player owns
 * it.
 */
#include "social/PlayerIconConfProxy.h"

#include "login/PlayerRecord.h"

namespace zen {

bool PlayerIconVO::IsUnlock() const {
    if (UnlockType == kFree) return true;
    // Free portraits never get this far. For the others, a player without a picture record owns
    // none.
    const Ptr<DBUserPicInfo> owned = FindPlayerRecord(&CUserData::user_pic_info);
    return owned && owned->pic_ids.Contains(ID);
}

std::string PlayerIconConfProxy::GetPlayerIcon(int nID) {
    const Ptr<PlayerIconVO> row = FindDataVO(nID);
    return row ? row->Icon() : "icon/head/0";
}

Ptr<PlayerIconVO> PlayerIconConfProxy::OnParserNode(const ConfRow& row) {
    const auto icon = New<PlayerIconVO>();
    icon->ID = row.Int("hp_id");
    icon->Sort = row.Int("hp_showid");
    icon->ResID = row.Int("hp_resid");
    icon->Rank = row.Int("hp_grade");
    icon->UnlockType = row.Int("hp_unlocktype");
    // Only 1 lists the portrait for those who do not own it.
    icon->IsShow = row.Int("hp_display") == 1;
    icon->Cash = row.Int("hp_gec");
    icon->Name = row.Lang("hp_name");
    icon->Desc = row.Lang("hp_desc");
    icon->UnlockDesc = row.Lang("hp_unlockdesc");
    return icon;
}

} // namespace zen
