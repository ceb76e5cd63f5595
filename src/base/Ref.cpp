#include "base/Ref.h"

#include "base/EntityCensus.h"
#include "base/Slabs.h"

namespace zen {
namespace {

/// A lifeline that also holds its entity's place in the list of those in memory, oldest first, while it is there.
struct ListedLifeline : detail::Lifeline {
    ListedLifeline* older = nullptr;
    ListedLifeline* younger = nullptr;
    uint64_t serial = 0;

    // Every handle's test reads the lifeline, so those of entities made together lie together too.
    static void* operator new(size_t size) { return detail::TakeSlab(size); }
    static void operator delete(void* line, size_t size) { detail::GiveSlab(line, size); }
};

int g_EntityCount = 0;
uint64_t g_NextSerial = 0;
/// The end of that list: an entity joins it as it is made and leaves it as it goes, so the list stays in the order of
/// making with no search, allocation or table to grow.
ListedLifeline* g_Youngest = nullptr;

} // namespace

void detail::Watch::Drop(Lifeline* line) {
    if (--line->watchers == 0) delete static_cast<ListedLifeline*>(line);
}

Entity::Entity() : m_Lifeline(new ListedLifeline{{.entity = this}, g_Youngest, nullptr, g_NextSerial++}) {
    ++g_EntityCount;
    if (g_Youngest) g_Youngest->younger = static_cast<ListedLifeline*>(m_Lifeline);
    g_Youngest = static_cast<ListedLifeline*>(m_Lifeline);
}

Entity::~Entity() {
    --g_EntityCount;
    auto& listed = static_cast<ListedLifeline&>(*m_Lifeline);
    if (listed.older) listed.older->younger = listed.younger;
    if (listed.younger) {
        listed.younger->older = listed.older;
    } else {
        g_Youngest = listed.older;
    }
    listed.older = nullptr;
    listed.younger = nullptr;
    m_Lifeline->alive = false;
    m_Lifeline->entity = nullptr;
    detail::Watch::Drop(m_Lifeline);
}

int Entity::InstanceCount() { return g_EntityCount; }

uint64_t EntityCensus::Mark() { return g_NextSerial; }

List<const Entity*> EntityCensus::Since(uint64_t mark) {
    const ListedLifeline* first = nullptr;
    for (const ListedLifeline* line = g_Youngest; line && line->serial >= mark; line = line->older) first = line;
    List<const Entity*> entities;
    for (const ListedLifeline* line = first; line; line = line->younger) entities.Add(line->entity);
    return entities;
}

} // namespace zen
