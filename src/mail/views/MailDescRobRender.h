#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Label;

/// A row of a plunder report: a player and the four resources taken.
class MailDescRobRender : public ARender {
public:
    static void Describe(Type<MailDescRobRender>& type);

    /// Longer amounts are shortened ("1.2M").
    static constexpr int64_t kLongestWhole = 1'000'000;
    static std::string Amount(int64_t nValue);

    void RefreshView() override;
    void getsimpleinfo(const Ptr<UserSimpleInfo>& pInfo);

private:
    Ref<Label> m_NameText;
    List<Ref<Label>> m_ValueTexts;
};

} // namespace zen
