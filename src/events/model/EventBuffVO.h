#pragma once

#include "protocol/Records.h"

namespace zen {

class FuncDescVO;
struct EventBuffBaseVO;

/// One event buff in force: the server's record and what its id means. Making one of an unknown id throws.
class EventBuffVO : public Object {
public:
    explicit EventBuffVO(Ptr<zen::EventBuff> pEventBuff);

    Ptr<zen::EventBuff> EventBuff;
    Ptr<zen::EventBuffBaseVO> EventBuffBaseVO;
};

/// Several buffs in force of one id, shown as one entry with their values added up. The caller groups them; the
/// list must not be empty.
class EventBuffGroupVO : public Object {
public:
    explicit EventBuffGroupVO(const List<Ptr<EventBuffVO>>& list);

    /// The one that ends last comes first; those without an end come after all others.
    List<Ptr<EventBuffVO>> EventBuffVOList;
    Ptr<EventBuffVO> EndEventBuffVO;
    Ptr<EventBuffVO> FirstEventBuffVO;
    int ResID = 0;
    int Type = 0;
    int FuncID = 0;
    std::string _NameStr;
    std::string _DescStr;
    std::string NameStr;
    /// Added up without the stack counts.
    int param0 = 0;
    int param1 = 0;
    /// Added up with the stack counts.
    float ParamValue = 0;
    std::string DescStr;
    /// Empty when FuncID is 0 or less.
    Ptr<zen::FuncDescVO> FuncDescVO;

    std::string IconStr() const { return "icon/buff/" + std::to_string(ResID); }
};

} // namespace zen
