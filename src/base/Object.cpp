#include "base/Object.h"

#include "base/Strings.h"

#include <cstdlib>
#include <cxxabi.h>

namespace zen {

Object::~Object() = default;

std::string Object::ToString() const { return TypeName(typeid(*this)); }

void Hold::Release(Object* object) {
    // A sole owner need not count down, since no one else can take a count from it.
    if (object->m_Owners.load(std::memory_order_acquire) == 1) {
        object->m_Owners.store(0, std::memory_order_relaxed);
        delete object;
    } else if (object->m_Owners.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete object;
    }
}

std::string TypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = readable ? readable : type.name();
    std::free(readable);
    return Replace(Replace(name, "zen::", ""), "(anonymous namespace)::", "");
}

} // namespace zen
