#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// One entry of the what's-new notice.
class NewVersionVO : public TDataVO {
public:
    int ResID = 0;
    std::string Title;
    std::string SubTitle;
    std::string Desc;
    /// Where its button leads; 0 for nowhere.
    int GotoType = 0;

    std::string SmallIcon() const { return fmt::format("icon/newVersion/small/{}", ResID); }
    std::string LargeIcon() const { return fmt::format("icon/newVersion/large/{}", ResID); }
};

/// What is new in the game, in the order in which the notice lists it.
class NewVersionConfProxy : public TConfProxy<NewVersionConfProxy, NewVersionVO> {
public:
    NewVersionConfProxy()
        : TConfProxy(
              {"playerreturnnv_c", "PlayerReturnNewVersion_Tab", "PlayerReturnNewVersion", ConfBundle::kCommon}) {}

private:
    Ptr<NewVersionVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
