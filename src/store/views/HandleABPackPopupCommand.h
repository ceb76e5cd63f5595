#pragma once

#include "core/ACommand.h"

namespace zen {

struct ProductVO;

/// May queue the pack purchase view on the recommended pack as a pop-up, by the remote pop-up mode: once a day, once
/// an application start, always, or after an interval. Never for a player of level 2 or less, in the tutorial's
/// galaxy, on a special mission or while a return offer runs, nor without the remote configuration.
class HandleABPackPopupCommand : public ACommand {
public:
    static constexpr char kTimeKey[] = "PackPopupTime";
    static constexpr char kCountKey[] = "PackPopupCount";
    static constexpr char kStartsKey[] = "APP_START_COUNT";
    static constexpr int kPriority = 100;

    void Excute(const Value& pParam = {}) override;
    /// Whether the mode lets a pop-up show now.
    static bool ModeAllows(int mode);
    void showview(const Ptr<ProductVO>& product);
};

} // namespace zen
