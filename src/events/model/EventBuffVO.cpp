/*
 * Joins the server's buff records to their table rows and merges several buffs into one entry for
 * display. The group sorts a copy of the list for its end times, but reads names and values from
 * the list as it was given.
 */
#include "events/model/EventBuffVO.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "events/tables/EventBuffProxy.h"
#include "rules/tables/FuncDescVO.h"

namespace zen {
namespace {

/// An end time of 0 is none: it counts as earlier than every other.
bool EndsLater(const Ptr<EventBuffVO>& a, const Ptr<EventBuffVO>& b) {
    return a->EventBuff->end_time > b->EventBuff->end_time;
}

} // namespace

// `EventBuff` is declared first and so filled first; the row is looked up through the member
// because the parameter has been moved from.
EventBuffVO::EventBuffVO(Ptr<zen::EventBuff> pEventBuff)
    : EventBuff(std::move(pEventBuff)),
      EventBuffBaseVO(EventBuffProxy::GetInstance()->GetDataVOByID(EventBuff->buff_id)) {}

EventBuffGroupVO::EventBuffGroupVO(const List<Ptr<EventBuffVO>>& list) {
    EventBuffVOList = list;
    EventBuffVOList.Sort(&EndsLater);
    EndEventBuffVO = EventBuffVOList.First();
    FirstEventBuffVO = EventBuffVOList.Last();

    const zen::EventBuffBaseVO& first = *list.First()->EventBuffBaseVO;
    ResID = first.ResID;
    Type = first.Type;
    FuncID = first.FuncID;
    _NameStr = first._NameStr;
    _DescStr = first._DescStr;
    NameStr = first.NameStr();
    if (FuncID > 0) {
        for (const Ptr<EventBuffVO>& buff : list) {
            const zen::EventBuffBaseVO& row = *buff->EventBuffBaseVO;
            param0 += row.param0;
            // Not added up: the last buff in the caller's order decides.
            param1 = row.param1;
            const int stacks = buff->EventBuff->buff_num;
            // A stack count of 0 or less counts as one. Two rows of value 5 with 3 stacks and 0
            // stacks give 15 + 5 = 20.
            ParamValue += stacks > 0 ? row.ParamValue * static_cast<float>(stacks) : row.ParamValue;
        }
        FuncDescVO = New<zen::FuncDescVO>(FuncID, param0, param1);
    }
    DescStr = LM::GetText(_DescStr, FormatShortest(ParamValue));
}

} // namespace zen
