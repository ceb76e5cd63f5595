#pragma once

#include "engine/scene/Task.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

struct ItemBuff;

class BuffAdvancedVO;
class Image;
class SimpleVList;
class TText;

/// The repair buff's view: its icon, name and state, and while it runs its lines with the item's values and a
/// countdown. Its button leads to the buff's purchase and use when the bag holds an item that grants it.
class RepairBuffView : public BaseCanvas {
public:
    static void Describe(Type<RepairBuffView>& type);

    static constexpr char kTemplate[] = "ui/repair/RepairBuffView";
    static constexpr int kRepairBuff = 102;

    static Ref<RepairBuffView> Creat();

    void RefreshView();
    void SetBuffStatu(bool isActive);
    void StartTimer();
    void StopTimer();
    void OnUseBtnClick();
    void OnBuffChange(const Ptr<ItemBuff>& buff);

    /// The buff's lines with "#0#" as the item parameter's millions and "#1#" as its remainder modulo 10,000.
    static List<std::string> FillLines(const List<std::string>& lines, int param);

private:
    void OnCreate() override;
    void OnStart() override;
    Task Countdown();

    Ref<SimpleVList> desList;
    Ref<Node> m_ActivePanel;
    Ref<Node> nonacticePanel;
    Ref<TText> nameLb;
    Ref<Image> icon;
    Ref<TText> btnLb;
    Ref<TText> timerLb;
    Ref<TText> statuLb;
    Ptr<BuffAdvancedVO> advanceVO;
    TaskHandle timer;
};

} // namespace zen
