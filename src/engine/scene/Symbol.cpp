/*
 * Interns names and tags in one table per role and threads the nodes that bear each into a linked
 * list. The tables hold bare pointers, so a symbol lives only as long as its handles, and its
 * destructor takes it out.
 */
#include "engine/scene/Symbol.h"

#include <unordered_map>

namespace zen::detail {
namespace {

using Table = std::unordered_map<std::string_view, Symbol*>;

// Never destroyed: templates held in statics release their names after main.
Table& TableOf(Symbol::Role role) {
    static Table* tables = new Table[2];
    return tables[role];
}

} // namespace

// The key views the symbol's own text, not the argument, which may not outlive the call.
Symbol::Symbol(Role role, std::string_view text) : m_Role(role), m_Text(text) { TableOf(role)[m_Text] = this; }

Symbol::~Symbol() { TableOf(m_Role).erase(m_Text); }

Ptr<Symbol> Symbol::Intern(Role role, std::string_view text) {
    const auto found = TableOf(role).find(text);
    return found != TableOf(role).end() ? Ptr<Symbol>(found->second) : New<Symbol>(role, text);
}

const Symbol* Symbol::Find(Role role, std::string_view text) {
    const auto found = TableOf(role).find(text);
    return found != TableOf(role).end() ? found->second : nullptr;
}

void Symbol::Link::Join(Node& bearer) {
    if (node || !symbol) return;
    node = &bearer;
    previous = std::exchange(symbol->m_Last, this);
    (previous ? previous->next : symbol->m_First) = this;
    ++symbol->m_Count;
}

void Symbol::Link::Leave() {
    if (!node) return;
    (previous ? previous->next : symbol->m_First) = next;
    (next ? next->previous : symbol->m_Last) = previous;
    --symbol->m_Count;
    node = nullptr;
    // Join relies on a null next when it appends the link again.
    previous = next = nullptr;
}

} // namespace zen::detail
