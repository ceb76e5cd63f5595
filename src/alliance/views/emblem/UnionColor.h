#pragma once

#include "engine/math/Color.h"

#include <map>

namespace zen {

class TEvent;

/// The territory colour of each alliance on the star cloud: the base colour of its emblem. `load` fetches the
/// alliances' summaries and calls back once every one of them has a colour. A fetch that fails or never brings them
/// all has no callback; the colours stored so far, and white for the rest, can be read at any time.
///
/// Until the callback has run, or the fetch failed, this holds the callback and so its target: an owner that goes
/// first calls `cancel`.
class UnionColor : public Object {
public:
    void load(const List<int>& unions, Action callBack);
    /// Stops waiting for the summaries and lets the callback go; the colours stored so far stay.
    void cancel();
    /// White when the alliance has no colour (yet).
    Color getColorByUnion(int nUnionID) const;

private:
    void OnSummaries(const List<Ptr<UnionSimpleInfo>>& summaries);
    void OnSummariesFail();
    /// Calls back once.
    void Finish();
    void StopListening();

    std::optional<std::map<int, Color>> dic;
    Action _callBack;
    List<int> _unions;
};

} // namespace zen
