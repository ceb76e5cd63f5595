#include "base/Ref.h"

#include "base/EntityCensus.h"

#include <algorithm>
#include <unordered_map>

namespace zen {
namespace {

int g_EntityCount = 0;
uint64_t g_NextSerial = 0;

/// Each entity in memory, with its place in the order of making.
std::unordered_map<const Entity*, uint64_t>& Living() {
    static auto& living = *new std::unordered_map<const Entity*, uint64_t>;
    return living;
}

} // namespace

void detail::Watch::Drop(Lifeline* line) {
    if (--line->watchers == 0) delete line;
}

Entity::Entity() : m_Lifeline(new detail::Lifeline{.entity = this}) {
    ++g_EntityCount;
    Living().emplace(this, g_NextSerial++);
}

Entity::~Entity() {
    --g_EntityCount;
    Living().erase(this);
    m_Lifeline->alive = false;
    m_Lifeline->entity = nullptr;
    detail::Watch::Drop(m_Lifeline);
}

int Entity::InstanceCount() { return g_EntityCount; }

uint64_t EntityCensus::Mark() { return g_NextSerial; }

List<const Entity*> EntityCensus::Since(uint64_t mark) {
    std::vector<std::pair<uint64_t, const Entity*>> found;
    for (const auto& [entity, serial] : Living())
        if (serial >= mark) found.emplace_back(serial, entity);
    std::ranges::sort(found);
    List<const Entity*> entities;
    for (const auto& [serial, entity] : found) entities.Add(entity);
    return entities;
}

} // namespace zen
