#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class AwardVO;
class Label;
class SimpleVList;

/// Lists what a chest may hold, or the rewards of a rank or an activity.
class AwardInfoView : public BaseCanvas {
public:
    static void Describe(Type<AwardInfoView>& type);
    static constexpr char kTemplate[] = "ui/rankEvent/AwardInfoView";

    static Ref<AwardInfoView> Creat();
    /// With isAall for a rank or activity list, else a chest's contents. An empty list closes it.
    void InitView(const List<Ptr<AwardVO>>& awardVOList, bool isAall);
    void OnBGClick();

    void OnCreate() override;

private:
    Ref<SimpleVList> awardList;
    std::string tittle;
    Ref<Label> tittleLb;
    bool isHideHelp = false;
};

} // namespace zen
