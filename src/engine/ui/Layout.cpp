/*
 * Queues invalidated layout rules per stage and runs them in rounds, until none is due or the
 * limit is reached. A rule that resizes a node may invalidate others, which then join a later
 * round.
 */
#include "engine/ui/Layout.h"

#include "base/Error.h"
#include "engine/scene/Stage.h"
#include "engine/ui/SizeFitter.h"

namespace zen {
namespace {

/// Far more than any nesting needs. Rules that still feed each other by then go on in the next frame.
constexpr int kMaxRounds = 256;

struct DueRule {
    Ref<LayoutRule> rule;
    int rank;
};

struct Agenda {
    std::vector<DueRule> down, up, running;
    bool flushing = false;
    uint64_t rulesRun = 0;
};

int DepthOf(const Node& node) { return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0; }

} // namespace

void Layout::ContentChanged(Node& node) {
    if (const Ref<SizeFitter> fitter = node.GetComponent<SizeFitter>()) fitter->Invalidate();
}

void Layout::Flush() {
    Agenda& agenda = Stage::Local<Agenda>();
    // A flush asked for by a running rule returns at once; the outer loop picks up what is due.
    if (std::exchange(agenda.flushing, true)) return;
    for (int round = 0; round < kMaxRounds && !(agenda.down.empty() && agenda.up.empty()); ++round) {
        // Upward rules wait until no downward rule is left. The swap lets both queues grow while
        // this round iterates.
        agenda.running.swap(agenda.down.empty() ? agenda.up : agenda.down);
        std::ranges::sort(agenda.running, {}, &DueRule::rank);
        for (const DueRule& due : agenda.running) {
            if (!due.rule) continue;
            if (due.rule->IsActiveAndEnabled()) Guard("Layout", [&] { due.rule->Apply(); });
            // Cleared only after `Apply`, so that a rule that resizes its own node does not queue
            // itself again.
            due.rule->m_Due = false;
            ++agenda.rulesRun;
        }
        agenda.running.clear();
    }
    agenda.flushing = false;
}

uint64_t Layout::RulesRun() { return Stage::Local<Agenda>().rulesRun; }

void LayoutRule::Invalidate() {
    if (m_Due || !IsActiveAndEnabled()) return;
    m_Due = true;
    Agenda& agenda = Stage::Local<Agenda>();
    const int depth = DepthOf(*GetNode());
    if (m_Direction == Direction::Down) agenda.down.push_back({this, depth});
    // Negated, so that the ascending sort puts the deepest first: -3 before -1.
    if (m_Direction == Direction::Up) agenda.up.push_back({this, -depth});
}

} // namespace zen
