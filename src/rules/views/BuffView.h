#pragma once

#include "ui/list/ARender.h"

namespace zen {

class BuffAdvancedVO;
class BuffVO;
class EventBuffGroupVO;
class Image;
class Label;
class SimpleVList;
class Slider;
struct CoreBuff;

/// The buff window's list of categories, the one of `m_Index` first.
class BuffView : public Component {
public:
    static void Describe(Type<BuffView>& type);

    /// The categories in the order shown: those of `categories`, with `index` moved or added to the front when it is
    /// one of the four.
    static List<int> Order(const List<int>& categories, int index);

    void OnEvent();

    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<SimpleVList> m_List;
    int m_Index = 0;
};

/// A category: its title over the rows of its buffs, running ones first.
class BuffRender : public ARender {
public:
    static void Describe(Type<BuffRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<Label> m_Title;
    Ref<SimpleVList> m_List;
};

/// One buff: its icon, name and description, and how long it still runs or how many uses it has left. A touch on a
/// buff that can be had opens its quick-use window.
class BuffSubRender : public ARender {
public:
    static void Describe(Type<BuffSubRender>& type);

    /// The configuration text of the key, with "#0#" replaced by the count where it has one.
    static std::string getIsNumBuffActiveDesc(std::string_view key, std::string_view count);
    /// How much of an event buff's time is left, from the seconds since it began and its whole duration: whole
    /// outside that span.
    static float EventBarOf(int64_t passed, int64_t total);
    /// Takes the row away.
    void CloseCoreBuffCor();

    void OnDestroy() override;

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    void Fill(const BuffVO& buff);
    void ShowBuff(const Ptr<BuffAdvancedVO>& buff);
    void ShowEventBuff(const Ptr<EventBuffGroupVO>& group);
    void ShowCoreBuff(const Ptr<CoreBuff>& record);
    void StepItem();
    void StepEvent();
    void StepCore();

    Ref<Label> m_DescText;
    Ref<Image> m_IconImage;
    Ref<Label> m_NameText;
    Ref<Node> m_SliderPanel;
    Ref<Slider> m_Slider;
    Ref<Label> m_TimeText;
    Ref<Node> m_Arrow;
    TimedCall m_Coroutine;
    TimedCall m_EventCoroutine;
    TimedCall m_CoreBuffCoroutine;
};

/// One line of a buff's description.
class BuffDesRender : public ARender {
public:
    void OnCreate() override;

protected:
    void OnSetData() override;

private:
    Ref<Label> m_Text;
};

} // namespace zen
