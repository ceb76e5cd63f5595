#pragma once

#include "core/Callback.h"
#include "engine/scene/Component.h"

namespace zen {

class AwardVO;
class SimpleVList;

/// Reveals the rewards of an opened chest: up to three bursts at a time in its first three children, a moment apart,
/// each reward then moving to the top of the list of what was received.
class AwardEffctUI : public Component {
public:
    static void Describe(Type<AwardEffctUI>& type);
    static constexpr char kBurst[] = "eff_ui_Click_3_01";
    static constexpr char kBurstBundle[] = "bundle_ui";

    /// Keeps its own copy of the list.
    void ShowAward(const List<Ptr<AwardVO>>& data);
    void ClearEffct();
    bool IsRevealing() const { return m_Batch.IsRunning() || m_Clear.IsRunning(); }

    /// Runs when every reward has been shown.
    Callback<> EffctOver;
    float intervalTime = 0.1f;
    float destroyTime = 1.5f;

private:
    static constexpr int kSlots = 3;

    Task Batch();
    Task ClearSlots();
    Task MoveToList(Ptr<AwardVO> award);
    void Reveal(const Ptr<AwardVO>& award, int slot);

    List<Ptr<AwardVO>> m_AwardInfoList;
    int index = 0;
    int gameIndex = 0;
    Ref<SimpleVList> awardList;
    Ref<Node> nonInfoTips;
    TaskHandle m_Batch;
    TaskHandle m_Clear;
};

} // namespace zen
