/*
 * Turns a Value into text, a number or a string, and compares two of them. The integer and the
 * real share their memory, so the kind decides which may be read.
 */
#include "base/Value.h"

#include "base/Numbers.h"
#include "base/Strings.h"

namespace zen {

std::string Value::ToString() const {
    switch (m_Kind) {
    case Kind::None: return {};
    case Kind::Bool: return m_Integer ? "True" : "False";
    case Kind::Integer: return std::to_string(m_Integer);
    // Narrowed back to float first: 0.1f kept as a double would print as 0.10000000149011612.
    case Kind::Float: return FormatShortest(static_cast<float>(m_Real));
    case Kind::Double: return FormatShortest(m_Real);
    case Kind::Text: return String();
    case Kind::Shared: return m_Hold.Get() ? m_Hold.Get()->ToString() : "";
    }
    return {};
}

bool Value::operator==(const Value& other) const {
    // Float and double compare with each other, but an integer 1 equals neither 1.0 nor true.
    if (IsReal() && other.IsReal()) return m_Real == other.m_Real;
    if (m_Kind != other.m_Kind) return false;
    if (m_Kind == Kind::Text) return String() == other.String();
    return m_Integer == other.m_Integer && m_Hold.Get() == other.m_Hold.Get();
}

int64_t Value::Integer() const {
    if (IsReal()) return ToLong(m_Real);
    if (m_Kind != Kind::Integer && m_Kind != Kind::Bool) Fail("the value \"{}\" is no number", ToString());
    return m_Integer;
}

double Value::Real() const { return IsReal() ? m_Real : static_cast<double>(Integer()); }

std::string Value::String() const {
    if (const std::string* text = Cast<std::string>()) return *text;
    // Must come before Fail, whose message calls ToString, which for a Text calls this method
    // again.
    if (m_Kind == Kind::Text) return {};
    Fail("the value \"{}\" is no string", ToString());
}

} // namespace zen
