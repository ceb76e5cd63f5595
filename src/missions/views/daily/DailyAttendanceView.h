#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class Label;
class DailyAttendanceRender;
class TProgressBar;
class TText;
struct DailyAttendanceVO;

/// The sign-in window: the gifts received so far in seven day slots, how many of seven, and the week's big gift.
/// Its days are those of the moment it opened.
class DailyAttendanceView : public BaseCanvas {
public:
    static void Describe(Type<DailyAttendanceView>& type);
    static constexpr int kSlots = 7;

    /// The open one, or a new one.
    static Ref<DailyAttendanceView> create();
    void initView(const Ref<Node>& previous) {}

    void refreshView();
    void showGetAwardPanel(const Ptr<DailyAttendanceVO>& row);
    void closeGetAwardPanel();
    void showBigAwardPanel(const Ptr<DailyAttendanceVO>& row);

    const List<Ptr<DailyAttendanceVO>>& PassedVOList() const { return passedVOList; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowBigGift();

    List<int> passedList;
    List<Ptr<DailyAttendanceVO>> passedVOList;
    Ptr<DailyAttendanceVO> thisDayAward;
    Ptr<DailyAttendanceVO> bigAward;
    Ref<Node> getPanel;
    Ref<Label> getPanelText;
    Ref<Image> getPanelImage;
    Ref<Node> bigPanel;
    Ref<Label> bigPanelText;
    Ref<Image> bigPanelImage;
    Ref<TProgressBar> ProgressBar;
    Ref<Label> ProgressBarText;
    Ref<Label> BigGiftText;
    Ref<Image> BigGiftImage;
    Ref<Label> titleText;
    List<Ref<DailyAttendanceRender>> slots;
};

/// A day slot of the sign-in window: the gift of that day, or an empty slot.
class DailyAttendanceRender : public Component {
public:
    static void Describe(Type<DailyAttendanceRender>& type);

    const Ptr<DailyAttendanceVO>& daVO() const { return _daVO; }
    void SetdaVO(const Ptr<DailyAttendanceVO>& row);
    void showAni() {}

private:
    void Redraw();

    Ptr<DailyAttendanceVO> _daVO;
    int pos = 1;
    Ref<Image> iconImage;
    Ref<Node> emptyIcon;
    Ref<Image> frameImage;
    Ref<Label> nameText;
    Ref<TText> stateText;
};

} // namespace zen
