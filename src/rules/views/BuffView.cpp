/*
 * Lists the player's buffs by category and keeps each shown time running. BuffView hands one list
 * of buffs per category to its rows; BuffRender sorts such a list, sets the title and passes the
 * buffs on; BuffSubRender shows a single buff, and takes core and event records as well. A change
 * that BuffService reports rebuilds the whole list of a visible window, while between changes the
 * timed rows tick by themselves. Each tick reads m_pData afresh and stops when its type no longer
 * fits.
 */
#include "rules/views/BuffView.h"

#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/ParamConfProxy.h"
#include "core/SplitToList.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "events/model/EventBuffVO.h"
#include "events/tables/EventBuffProxy.h"
#include "login/LoginService.h"
#include "login/PlayerRecord.h"
#include "rules/model/BuffAdvancedVO.h"
#include "rules/model/BuffService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "rules/views/BuffQuickBuyView.h"
#include "station/slots/tables/BuildingCoreProxy.h"
#include "ui/list/SimpleVList.h"

namespace zen {

void BuffView::Describe(Type<BuffView>& type) {
    type.Field("m_Index", &BuffView::m_Index).Handler("OnEvent", &BuffView::OnEvent);
}

// Moves the category asked for to the front and keeps the rest in order: with 1, 2, 3, 4 and index
// 3 the result is 3, 1, 2, 4. An index outside 1 to 4 changes nothing.
List<int> BuffView::Order(const List<int>& categories, int index) {
    List<int> order = categories;
    constexpr int kCategories = 4;
    if (index < 1 || index > kCategories) return order;
    order.Remove(index);
    order.Insert(0, index);
    return order;
}

void BuffView::OnCreate() {
    m_List = GetNode()->Find("Scroll View/Viewport/Content")->GetComponent<SimpleVList>();
    const auto buffs = BuffService::GetInstance();
    buffs->Listen(BuffService::ON_BUFF_CHANGE, {this, &BuffView::OnEvent});
    buffs->Listen(BuffService::ON_EVENT_BUFF_CHANGE, {this, &BuffView::OnEvent});
}

void BuffView::OnEnable() { OnEvent(); }

void BuffView::OnEvent() {
    // A hidden window skips the work; OnEnable catches up when it is shown again.
    if (!GetNode()->IsActive() || !m_List) return;
    const auto categories = SplitToList::Split<int>(ParamConfProxy::GetInstance()->GetParam("buff_category"));
    const Ptr<BuffService> buffs = BuffService::GetInstance();
    List<Value> rows;
    for (const int category : Order(categories, m_Index)) rows.Add(buffs->GetBuffAdvancedVOListByType(category));
    m_List->SetDataProvider(Share(std::move(rows)));
}

void BuffRender::Describe(Type<BuffRender>& type) {
    type.Field("m_Title", &BuffRender::m_Title).Field("m_List", &BuffRender::m_List);
}

void BuffRender::OnSetData() {
    ARender::OnSetData();
    if (const auto buffs = m_pData.As<List<Ptr<BuffAdvancedVO>>>()) {
        if (buffs->Empty()) return Recycle();
        List<Ptr<BuffAdvancedVO>> sorted = *buffs;
        sorted.Sort([](const Ptr<BuffAdvancedVO>& a, const Ptr<BuffAdvancedVO>& b) {
            // Running buffs come first, then lower IDs: 2 idle, 5 idle and 9 running end up as 9,
            // 2, 5.
            if (a->IsActive() != b->IsActive()) return a->IsActive();
            return a->BuffVO->ID < b->BuffVO->ID;
        });
        m_Title->SetText(LM::GetText(fmt::format("com@BuffType{}", sorted.First()->BuffVO->Type)));
        if (m_List) m_List->SetDataProvider(sorted);
        return;
    }
    const auto groups = m_pData.As<List<Ptr<EventBuffGroupVO>>>();
    if (!groups) return;
    if (groups->Empty()) return Recycle();
    // The empty first entry lets a type from 1 to 3 serve as the index; other types get an empty
    // key.
    static constexpr std::string_view kTitles[] = {"", "com@EventBuffTitle", "com@GalaxyBuffTitle",
                                                   "com@SpecialUnionBuff"};
    const int type = groups->First()->Type;
    m_Title->SetKey(type >= 1 && type <= 3 ? kTitles[type] : "");
    if (m_List) m_List->SetDataProvider(*groups);
}

void BuffSubRender::Describe(Type<BuffSubRender>& type) {
    type.Field("m_DescText", &BuffSubRender::m_DescText)
        .Field("m_IconImage", &BuffSubRender::m_IconImage)
        .Field("m_NameText", &BuffSubRender::m_NameText)
        .Field("m_SliderPanel", &BuffSubRender::m_SliderPanel)
        .Field("m_Slider", &BuffSubRender::m_Slider)
        .Field("m_TimeText", &BuffSubRender::m_TimeText)
        .Field("m_Arrow", &BuffSubRender::m_Arrow);
}

// Only the first placeholder is replaced; a text without one comes back unchanged, without the
// count.
std::string BuffSubRender::getIsNumBuffActiveDesc(std::string_view key, std::string_view count) {
    std::string text = LMForConf::GetText(key);
    const std::string placeholder = LM::GetParam(0);
    if (const size_t at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), count);
    return text;
}

void BuffSubRender::Fill(const BuffVO& buff) {
    m_DescText->SetText(buff.Desc);
    TResources::LoadSprite(m_IconImage, buff.Icon(), "png");
    m_NameText->SetText(buff.Name);
    m_Arrow->SetActive(buff.IsCanClick);
}

void BuffSubRender::OnSetData() {
    ARender::OnSetData();
    if (const Ptr<BuffAdvancedVO> buff = m_pData.As<BuffAdvancedVO>()) return ShowBuff(buff);
    if (const Ptr<CoreBuff> record = m_pData.As<CoreBuff>()) return ShowCoreBuff(record);
    if (const Ptr<EventBuffGroupVO> group = m_pData.As<EventBuffGroupVO>()) return ShowEventBuff(group);
}

void BuffSubRender::ShowBuff(const Ptr<BuffAdvancedVO>& buff) {
    const auto showTime = [this](bool shown) { m_SliderPanel->SetActive(shown); };
    if (buff->IsByNum()) {
        Fill(*buff->BuffVO);
        const Ptr<ItemBuff> record = buff->ItemBuff;
        // For these buffs end_time is the number of uses left, so 0 leaves nothing to show.
        if (!record || record->end_time == 0) return showTime(false);
        showTime(!buff->BuffVO->IsNumDesc.empty());
        m_TimeText->SetText(getIsNumBuffActiveDesc(buff->BuffVO->IsNumDesc, LM::GetFormat(record->end_time)));
        m_Slider->GetNode()->SetActive(false);
        return;
    }
    // A buff that no item grants gets a row only while it runs.
    if (buff->BuffVO->ItemFunc < 1 && !buff->IsActive()) return Recycle();
    Fill(*buff->BuffVO);
    // The row may still tick for its earlier buff, so that is cancelled before a new countdown can
    // start.
    m_Coroutine.Cancel();
    showTime(buff->IsActive());
    m_Slider->GetNode()->SetActive(true);
    if (buff->IsActive()) m_Coroutine = CallEvery(0, 1, &BuffSubRender::StepItem);
}

void BuffSubRender::StepItem() {
    const Ptr<BuffAdvancedVO> buff = m_pData.As<BuffAdvancedVO>();
    if (!buff) return m_Coroutine.Cancel();
    const int left = ProgressUpdateManager::GetLeftTime(buff->ItemBuff);
    if (left < 0) BuffService::GetInstance()->ForceUpdate();
    m_TimeText->SetText(TimeUtil::GetTimeString(left));
    m_Slider->SetValue(ProgressUpdateManager::GetProgress(buff->ItemBuff));
}

void BuffSubRender::ShowEventBuff(const Ptr<EventBuffGroupVO>& group) {
    m_EventCoroutine.Cancel();
    TResources::LoadSprite(m_IconImage, group->IconStr(), "png");
    m_DescText->SetText(group->DescStr);
    m_NameText->SetText(group->NameStr);
    m_Arrow->SetActive(false);
    // The first buff of the group decides whether a time is shown at all, with 0 meaning no end;
    // StepEvent counts towards EndEventBuffVO.
    const bool timed = group->FirstEventBuffVO && group->FirstEventBuffVO->EventBuff->end_time != 0;
    m_SliderPanel->SetActive(timed);
    if (!timed) return;
    m_Slider->GetNode()->SetActive(true);
    m_EventCoroutine = CallEvery(0, 1, &BuffSubRender::StepEvent);
}

// The share of the time still left: 75 passed of 300 gives 0.75, and 300 of 300 gives 0. Values
// outside that span give a full bar, which also keeps a total of 0 out of the division.
float BuffSubRender::EventBarOf(int64_t passed, int64_t total) {
    if (passed <= 0 || passed > total) return 1;
    return std::max(0.0f, 1 - static_cast<float>(passed) / static_cast<float>(total));
}

void BuffSubRender::StepEvent() {
    const Ptr<EventBuffGroupVO> group = m_pData.As<EventBuffGroupVO>();
    const Ptr<EventBuffVO> last = group ? group->EndEventBuffVO : nullptr;
    if (!last) return m_EventCoroutine.Cancel();
    const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
    const int64_t end = last->EventBuff->end_time;
    const int64_t total = last->EventBuffBaseVO ? last->EventBuffBaseVO->BuffTime : 0;
    // The start is derived from the end: with an end of 1000, a total of 300 and the time at 775,
    // the start is 700, 75 have passed and 225 are left. Without a table row the total is 0, so
    // the ticking ends after this step.
    const int64_t passed = now - (end - total);
    const int64_t left = end - now;
    bool over = false;
    if (left < 1) {
        over = true;
        m_TimeText->SetText("");
        // This is asked for once per countdown, since the flag set above ends the ticking in this
        // same step.
        BuffService::GetInstance()->ForceUpdateEventBuff();
    } else {
        m_TimeText->SetText(TimeUtil::GetTimeString(left));
    }
    const float bar = EventBarOf(passed, total);
    if (passed <= 0 || passed > total) over = true;
    m_Slider->SetValue(bar);
    if (over) m_EventCoroutine.Cancel();
}

void BuffSubRender::ShowCoreBuff(const Ptr<CoreBuff>& record) {
    // All three numbers must agree; a row without a function or parameter counts as 0 there. With
    // no match the view is left as it was.
    const Ptr<BuildingCoreVO> core = BuildingCoreProxy::GetInstance()->GetDataVOList().Find([&](const auto& row) {
        return row->BuffID == record->buff_id && row->FuncID.GetOr(0) == record->func_id &&
               row->Param0.GetOr(0) == record->param;
    });
    if (!core) return;
    m_Arrow->SetActive(false);
    TResources::LoadSprite(m_IconImage, core->IconStr(), "png");
    m_DescText->SetText(core->SkillDesc);
    m_NameText->SetText(core->SkillName);
    constexpr int kLastingCore = 3;
    if (core->CoreType == kLastingCore) {
        m_SliderPanel->SetActive(false);
        return;
    }
    m_CoreBuffCoroutine.Cancel();
    m_SliderPanel->SetActive(true);
    m_Slider->GetNode()->SetActive(false);
    m_CoreBuffCoroutine = CallEvery(0, 1, &BuffSubRender::StepCore);
}

void BuffSubRender::StepCore() {
    const Ptr<CoreBuff> record = m_pData.As<CoreBuff>();
    if (!record) return m_CoreBuffCoroutine.Cancel();
    const int64_t left = int64_t(record->end_time) - LoginService::GetInstance()->ServerTimeInt64();
    if (left < 1) {
        m_TimeText->SetText("");
        return CloseCoreBuffCor();
    }
    m_TimeText->SetText(TimeUtil::GetTimeString(left));
}

// A core buff that has run out removes its row itself instead of asking BuffService for an update.
void BuffSubRender::CloseCoreBuffCor() { GetNode()->Destroy(); }

void BuffSubRender::OnClickRender(const Vec3& position) {
    const Ptr<BuffAdvancedVO> buff = m_pData.As<BuffAdvancedVO>();
    // Core and event rows fail the cast and ignore the touch, as does a buff that no item grants,
    // since the window would have no items to offer.
    if (!buff || !buff->BuffVO->IsCanClick || buff->BuffVO->ItemFunc <= 0) return;
    BuffQuickBuyView::Create()->InitView(buff, GetNode()->Root());
}

void BuffSubRender::OnDestroy() {
    m_CoreBuffCoroutine.Cancel();
    ARender::OnDestroy();
}

void BuffDesRender::OnCreate() {
    ARender::OnCreate();
    m_Text = GetComponent<Label>();
    // The label may sit on the node itself or below it; the node's own comes first.
    if (!m_Text) m_Text = GetComponentInChildren<Label>();
}

void BuffDesRender::OnSetData() {
    ARender::OnSetData();
    if (m_pData.Is<std::string>() && m_Text) m_Text->SetText(m_pData.As<std::string>());
}

} // namespace zen
