#include "base/Ref.h"

namespace zen {
namespace {
int g_EntityCount = 0;
}

void detail::Watch::Drop(Lifeline* line) {
    if (--line->watchers == 0) delete line;
}

Entity::Entity() : m_Lifeline(new detail::Lifeline{.entity = this}) { ++g_EntityCount; }

Entity::~Entity() {
    --g_EntityCount;
    m_Lifeline->alive = false;
    m_Lifeline->entity = nullptr;
    detail::Watch::Drop(m_Lifeline);
}

int Entity::InstanceCount() { return g_EntityCount; }

} // namespace zen
