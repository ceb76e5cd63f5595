#pragma once

#include "base/Ptr.h"

#include <string>
#include <string_view>

namespace zen {

class Node;

namespace detail {

/// A name or a tag, stored once, with the active nodes that bear it in the order they became active.
class Symbol final : public Object {
public:
    enum Role { Name, Tag };

    /// A node's place among the bearers of its name or its tag.
    struct Link {
        Ptr<Symbol> symbol;
        Node* node = nullptr; ///< Null while it is not listed.
        Link* previous = nullptr;
        Link* next = nullptr;

        void Join(Node& bearer);
        void Leave();
    };

    Symbol(Role role, std::string_view text);
    ~Symbol() override;

    static Ptr<Symbol> Intern(Role role, std::string_view text);
    /// Null if nothing bears it.
    static const Symbol* Find(Role role, std::string_view text);

    const std::string& Text() const { return m_Text; }
    const Link* FirstBearer() const { return m_First; }
    int BearerCount() const { return m_Count; }

private:
    Role m_Role;
    std::string m_Text;
    Link* m_First = nullptr;
    Link* m_Last = nullptr;
    int m_Count = 0;
};

} // namespace detail
} // namespace zen
