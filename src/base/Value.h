#pragma once

#include "base/List.h"
#include "base/Ref.h"

#include <string>
#include <string_view>

namespace zen {

/// Any event payload, row data or command argument: nothing, a bool, a number, an enumerator, a string, or a shared
/// object. Other values go in through Share(); a List is shared implicitly. Type tests see the base classes of an
/// Object; for a plain struct they match its exact type. A Value keeps its object in memory.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::string text) : m_Kind(Kind::Text), m_Hold(Share(std::move(text)).Holder()) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}

    template <class T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) Value(T number) {
        if constexpr (std::is_floating_point_v<T>) {
            m_Kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
            m_Real = number;
        } else {
            m_Kind = std::is_same_v<T, bool> ? Kind::Bool : Kind::Integer;
            m_Integer = static_cast<int64_t>(number);
        }
    }

    template <class T>
    Value(const Ptr<T>& object) : m_Kind(object ? Kind::Shared : Kind::None), m_Hold(object.Holder()) {}
    template <class T>
    Value(const Ref<T>& entity) : Value(entity.Lock()) {}
    template <std::derived_from<Object> T>
    Value(T* object) : Value(Ptr<T>(object)) {}
    template <class T>
    Value(List<T> list) : Value(Share(std::move(list))) {}

    /// Whether it holds anything at all; false and 0 are something.
    explicit operator bool() const { return m_Kind != Kind::None; }

    /// Integers of all widths and enumerators are one kind, and float and double another.
    template <class T>
    bool Is() const {
        if constexpr (std::is_same_v<T, bool>) {
            return m_Kind == Kind::Bool;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return m_Kind == Kind::Integer;
        } else if constexpr (std::is_floating_point_v<T>) {
            return IsReal();
        } else {
            return Cast<T>() != nullptr;
        }
    }

    /// A bool, number, enumerator or std::string comes back as itself, and throws if the value is something else
    /// (numbers convert among each other). Any other T comes back as Ptr<T>, or Ref<T> for an Entity, empty if the
    /// value is something else.
    template <class T>
    auto As() const {
        if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(Real());
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(Integer());
        } else if constexpr (std::is_same_v<T, std::string>) {
            return String();
        } else if constexpr (std::is_base_of_v<Entity, T>) {
            return Ref<T>(Cast<T>());
        } else {
            T* object = Cast<T>();
            return object ? Ptr<T>(object, m_Hold) : Ptr<T>();
        }
    }

    /// The value as a parameter of type P takes it: `To<int>()`, `To<Ptr<Row>>()`, `To<Ref<Node>>()`, `To<Vec3>()`.
    template <class P>
    P To() const {
        return Convert(static_cast<P*>(nullptr));
    }

    /// The object, if it holds one.
    Object* GetObject() const { return m_Kind == Kind::Shared ? m_Hold.Get() : nullptr; }

    /// Empty for nothing; "True" or "False" for a bool.
    std::string ToString() const;

    /// Numbers and strings compare by content, objects by identity.
    bool operator==(const Value& other) const;

private:
    enum class Kind : uint8_t { None, Bool, Integer, Float, Double, Text, Shared };

    template <class T>
    T* Cast() const {
        if constexpr (std::is_base_of_v<Object, T> || std::is_abstract_v<T>) {
            return dynamic_cast<T*>(m_Hold.Get());
        } else {
            auto* box = dynamic_cast<detail::Box<T>*>(m_Hold.Get());
            return box ? &box->value : nullptr;
        }
    }

    Value Convert(Value*) const { return *this; }
    template <class T>
    Ptr<T> Convert(Ptr<T>*) const {
        T* object = Cast<T>();
        return object ? Ptr<T>(object, m_Hold) : Ptr<T>();
    }
    template <class T>
    Ref<T> Convert(Ref<T>*) const {
        return Cast<T>();
    }
    template <class T>
    T Convert(T*) const {
        if constexpr (std::is_same_v<decltype(As<T>()), T>) {
            return As<T>();
        } else {
            return *As<T>();
        }
    }

    bool IsReal() const { return m_Kind == Kind::Float || m_Kind == Kind::Double; }
    int64_t Integer() const;
    double Real() const;
    std::string String() const;

    Kind m_Kind = Kind::None;
    union {
        int64_t m_Integer = 0;
        double m_Real;
    };
    Hold m_Hold;
};

} // namespace zen
