#include "engine/render/Gathering.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/scene/Regroupings.h"

#include <algorithm>

namespace zen {
namespace {

/// How many drawables ahead a walk asks the memory for.
constexpr size_t kAhead = 4;

/// How far after the last drawable removed the next is looked for first.
constexpr size_t kNearby = 16;

bool CountsByLayer(const Gathering::Entry& entry) { return !entry.ownSight && entry.host == Gathering::kNoHost; }

bool IsSpecial(const Gathering::Entry& entry) { return entry.ownSight || entry.host != Gathering::kNoHost; }

} // namespace

void Gathering::Add(Drawable& drawable) {
    s_Drawables.emplace_back(&drawable);
    const bool ownSight = drawable.m_Sight == Drawable::Sight::OwnRule;
    const bool isHost = drawable.IsHost();
    // A new host may take in drawables that are already listed, so the hosts are all found again.
    s_Stale |= isHost;
    if (s_Stale) {
        s_Entries.push_back({});
        return;
    }
    const Node* node = drawable.GetNode().Get();
    const Entry entry{node, node->ParentNode(), HostOf(node), uint8_t(node->Layer()), false, ownSight};
    s_Entries.push_back(entry);
    Count(entry, 1);
    if (IsSpecial(entry)) {
        s_Special.push_back(int(s_Entries.size() - 1));
    }
}

size_t Gathering::IndexOf(const Drawable& drawable) {
    // Looks switched off together, such as a fleet's ships going out of sight, were mostly switched on together too
    // and lie side by side: the next one is looked for just after the last one found, then everywhere from the end.
    static size_t s_LastFound = 0;
    const size_t count = s_Drawables.size();
    const size_t near = std::min(count, s_LastFound + 1);
    for (size_t i = near; i < std::min(count, near + kNearby); ++i) {
        if (s_Drawables[i].Get() == &drawable) {
            return s_LastFound = i;
        }
    }
    const auto found =
        std::find_if(s_Drawables.rbegin(), s_Drawables.rend(), [&](auto& d) { return d.Get() == &drawable; });
    if (found == s_Drawables.rend()) {
        return SIZE_MAX;
    }
    return s_LastFound = size_t(s_Drawables.rend() - found) - 1;
}

void Gathering::Remove(const Drawable& drawable) {
    const size_t index = IndexOf(drawable);
    if (index == SIZE_MAX) {
        return;
    }
    const Entry& entry = s_Entries[index];
    if (!s_Stale) {
        // The drawables below a host that goes need their hosts found again.
        s_Stale |= entry.isHost;
        Count(entry, -1);
    }
    s_Drawables[index] = Ptr<Drawable>();
    s_FirstGap = std::min(s_FirstGap, index);
}

void Gathering::Count(const Entry& entry, int step) {
    if (CountsByLayer(entry)) {
        s_OnLayer[entry.layer & 31] += step;
    }
}

uint32_t Gathering::Layers() {
    uint32_t layers = 0;
    for (int layer = 0; layer < 32; ++layer) {
        layers |= uint32_t(s_OnLayer[layer] > 0) << layer;
    }
    return layers;
}

void Gathering::Refresh() {
    s_Stale |= Regroupings::Count() != s_SeenRegroupings;
    // Whether a drawable that decides its own sight is a host may change while it stays enabled, as a canvas's does
    // with its space; they are few, so they are asked each time.
    for (size_t i = 0; i < s_Special.size() && !s_Stale; ++i) {
        const int index = s_Special[i];
        const Entry& entry = s_Entries[index];
        s_Stale = entry.ownSight && s_Drawables[index] && s_Drawables[index]->IsHost() != entry.isHost;
    }
    if (s_Stale) {
        return Regather();
    }
    if (s_FirstGap == SIZE_MAX) {
        return;
    }
    // Close the gaps; what lies before the first stays where it is.
    s_Special.erase(std::lower_bound(s_Special.begin(), s_Special.end(), int(s_FirstGap)), s_Special.end());
    ++s_Renumberings;
    s_RenumberedByGaps = true;
    s_RenumberedFrom = s_FirstGap;
    s_Renumbered.clear();
    size_t kept = s_FirstGap;
    for (size_t i = s_FirstGap; i < s_Drawables.size(); ++i) {
        if (!s_Drawables[i]) {
            s_Renumbered.push_back(-1);
            continue;
        }
        s_Renumbered.push_back(int(kept));
        const Entry& entry = s_Entries[i];
        if (entry.isHost) {
            s_HostIndices[entry.host] = int(kept);
        }
        if (IsSpecial(entry)) {
            s_Special.push_back(int(kept));
        }
        s_Entries[kept] = entry;
        s_Drawables[kept] = std::move(s_Drawables[i]);
        ++kept;
    }
    s_Drawables.resize(kept);
    s_Entries.resize(kept);
    s_FirstGap = SIZE_MAX;
}

void Gathering::Regather() {
    ++s_Regatherings;
    ++s_Renumberings;
    s_RenumberedByGaps = false;
    s_SeenRegroupings = Regroupings::Count();
    s_Stale = false;
    s_FirstGap = SIZE_MAX;
    std::erase_if(s_Drawables, [](const Ptr<Drawable>& drawable) { return !drawable; });
    s_Entries.clear();
    s_HostsByNode.clear();
    s_HostIndices.clear();
    s_Special.clear();
    s_OnLayer.fill(0);

    // The drawables and their nodes lie all over memory, so those a few steps ahead are asked for while these are
    // read: first the drawables, then, once those have come, their nodes, whose parent comes first and layer last.
    const size_t count = s_Drawables.size();
    for (size_t i = 0; i < std::min(count, 2 * kAhead); ++i) {
        __builtin_prefetch(s_Drawables[i].Get());
    }
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * kAhead < count) {
            const auto* ahead = reinterpret_cast<const char*>(s_Drawables[i + 2 * kAhead].Get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + sizeof(Component));
        }
        if (i + kAhead < count) {
            const auto* node = reinterpret_cast<const char*>(s_Drawables[i + kAhead]->GetNode().Get());
            __builtin_prefetch(node);
            __builtin_prefetch(node + sizeof(Node) - 1);
        }
        const Drawable& drawable = *s_Drawables[i];
        const Node* node = drawable.GetNode().Get();
        const bool isHost = drawable.IsHost();
        int host = kNoHost;
        if (isHost) {
            host = int(s_HostIndices.size());
            s_HostsByNode.emplace_back(node, host);
            s_HostIndices.push_back(int(i));
        }
        s_Entries.push_back({node, node->ParentNode(), host, uint8_t(node->Layer()), isHost,
                             drawable.m_Sight == Drawable::Sight::OwnRule});
    }
    std::sort(s_HostsByNode.begin(), s_HostsByNode.end());

    // Drawables on one node's children, such as a fleet's ships, come one after another, so each parent is asked once.
    const Node* lastParent = nullptr;
    int lastParentsHost = kNoHost;
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = s_Entries[i];
        if (!s_HostsByNode.empty() && !entry.isHost) {
            int host = HostAt(entry.node);
            if (host == kNoHost && entry.parent) {
                if (entry.parent != lastParent) {
                    lastParent = entry.parent;
                    lastParentsHost = HostOf(lastParent);
                }
                host = lastParentsHost;
            }
            entry.host = host;
        }
        Count(entry, 1);
        if (IsSpecial(entry)) {
            s_Special.push_back(int(i));
        }
    }
}

int Gathering::HostAt(const Node* node) {
    const auto found = std::lower_bound(s_HostsByNode.begin(), s_HostsByNode.end(), std::pair(node, 0));
    return found != s_HostsByNode.end() && found->first == node ? found->second : kNoHost;
}

int Gathering::HostOf(const Node* start) {
    if (s_HostsByNode.empty()) {
        return kNoHost;
    }
    for (const Node* node = start; node; node = node->ParentNode()) {
        if (const int host = HostAt(node); host != kNoHost) {
            return host;
        }
    }
    return kNoHost;
}

} // namespace zen
