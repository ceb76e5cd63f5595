#pragma once

#include <atomic>
#include <string>
#include <typeinfo>
#include <utility>

namespace zen {

/// Root of everything that is shared by reference count and has a class hierarchy: rows, value objects, services,
/// components. Make one with New<T>(). Since the count lives in the object, `this` converts to a Ptr at any time.
/// Counting is thread-safe; nothing else is.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// The class name, unless a class has something better to say.
    virtual std::string ToString() const;

private:
    friend class Hold;
    mutable std::atomic<int> m_Owners = 1;
};

/// One count on an Object, whatever its type. The building block of Ptr, Value and Delegate.
class Hold {
public:
    Hold() = default;
    explicit Hold(const Object* object) : m_Object(const_cast<Object*>(object)) {
        if (m_Object) m_Object->m_Owners.fetch_add(1, std::memory_order_relaxed);
    }
    Hold(const Hold& other) : Hold(other.m_Object) {}
    Hold(Hold&& other) noexcept : m_Object(other.m_Object) { other.m_Object = nullptr; }
    Hold& operator=(Hold other) noexcept {
        std::swap(m_Object, other.m_Object);
        return *this;
    }
    ~Hold() {
        if (m_Object) Release(m_Object);
    }

    /// Takes over the count that a new object starts with.
    static Hold Adopt(Object* fresh) {
        Hold hold;
        hold.m_Object = fresh;
        return hold;
    }

    Object* Get() const { return m_Object; }
    bool IsOnlyOwner() const { return m_Object && m_Object->m_Owners.load(std::memory_order_acquire) == 1; }

private:
    static void Release(Object* object);

    Object* m_Object = nullptr;
};

/// The name of a type as written in the source, without our namespace.
std::string TypeName(const std::type_info& type);

} // namespace zen
