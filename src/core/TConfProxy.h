#pragma once

#include "base/OrderedMap.h"
#include "core/ConfRow.h"
#include "core/TDataVO.h"
#include "core/TInstance.h"

#include <stop_token>
#include <thread>

namespace zen {

/// A read-only table of rows by id, parsed on first use or ahead of time. Derive from TConfProxy<T, V>.
///
/// A table of ConfBundle::kPerServer drops its rows when the server type changes. Lookups may come from any thread,
/// so a row parser may use other tables; everything else belongs to the main thread.
class ConfProxy : public InstanceLite {
public:
    explicit ConfProxy(ConfSource source);

    const ConfSource& Source() const { return m_Source; }

    /// Parses now, anew. A fault is logged and ends the parse; the rows before it stay and the table counts as done.
    void ParseConfig();
    /// Parses on another thread; poll IsDone. Throws if the table's text cannot be loaded.
    void ParseConfigAync();
    bool IsDone();
    /// Drops the rows of a parsed per-server table.
    void ResetConfig();

    bool HasDataVO(int nID) { return Rows().Contains(nID); }

protected:
    using RowMap = OrderedMap<int, Ptr<TDataVO>>;

    /// Called after every parse, never on the parse thread. An override calls this first.
    virtual void SetSourceFinished();
    /// Called before a parse and when the rows are dropped: empty here whatever OnParserNode fills.
    virtual void OnClearRows() {}
    /// The table's XML, for one that comes from elsewhere than its bundle.
    virtual std::string LoadText() const;
    void OnDispose() override;

    /// Call before reading an index that OnParserNode fills. Waits for a parse that is under way.
    void EnsureParsed();
    const RowMap& Rows();
    Ptr<TDataVO> Row(int nID, const std::type_info& rowType);

private:
    virtual Ptr<TDataVO> ParseRow(const ConfRow& row) = 0;

    void OnResetConfig();
    void ClearRows();
    void ReadRows(std::optional<std::string> xml, std::stop_token stop = {});
    void FinishBackgroundParse();

    ConfSource m_Source;
    RowMap m_DataVODictionary;
    std::recursive_mutex m_Lock;
    std::atomic<bool> m_IsDone = false;
    std::atomic<bool> m_IsThreadDone = false;
    std::atomic<std::thread::id> m_ReadingThread;
    std::jthread m_ParseThread;
};

/// The table T, whose rows are V. See docs/adding-a-service.md.
template <class T, class V>
class TConfProxy : public SharedInstance<T, ConfProxy> {
public:
    /// Throws for a missing id, unless the table has AllowGetNullDataVO.
    Ptr<V> GetDataVOByID(int nID) { return Typed(this->Row(nID, typeid(V))); }
    /// Empty for a missing id.
    Ptr<V> FindDataVO(int nID) { return Typed(this->Rows().GetOr(nID)); }

    /// In the order of the table's text.
    List<Ptr<V>> GetDataVOList() {
        List<Ptr<V>> rows;
        for (const auto& [id, row] : this->Rows()) rows.Add(Typed(row));
        return rows;
    }
    /// A copy; for single rows use GetDataVOByID.
    OrderedMap<int, Ptr<V>> DataVODictionary() {
        OrderedMap<int, Ptr<V>> rows;
        for (const auto& [id, row] : this->Rows()) rows.Set(id, Typed(row));
        return rows;
    }

protected:
    explicit TConfProxy(ConfSource source) : SharedInstance<T, ConfProxy>(std::move(source)) {}

    /// Makes one row and sets its ID; nothing skips the element. May run on a parse thread: use only tables and texts.
    virtual Ptr<V> OnParserNode(const ConfRow& row) = 0;

private:
    Ptr<TDataVO> ParseRow(const ConfRow& row) final { return OnParserNode(row); }
    static Ptr<V> Typed(const Ptr<TDataVO>& row) { return static_cast<V*>(row.Get()); }
};

} // namespace zen
