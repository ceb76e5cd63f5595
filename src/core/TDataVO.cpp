#include "core/TDataVO.h"

#include "core/TEvent.h"

namespace zen {

bool TDataVO::Equals(const Value& pObject) const { return pObject.Is<TDataVO>() && *pObject.As<TDataVO>() == *this; }

int TDataVO::CompareTo(const Value& pObject) const {
    if (!pObject) return 1;
    const Ptr<TDataVO> other = pObject.As<TDataVO>();
    if (!other) Fail("Object is not a TDataVO");
    return (ID > other->ID) - (ID < other->ID);
}

std::string TDataVO::ToString() const { return fmt::format("{}_{}", TypeName(typeid(*this)), ID); }

int32_t TDataVO::GetHashCode() const { return EventName::KeyOf(ToString()); }

} // namespace zen
