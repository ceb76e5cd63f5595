#pragma once

#include "core/Callback.h"
#include "engine/scene/Template.h"

namespace zen {

class ARender;

/// Keeps one row for each item of its data as a child of its node, where a layout places them. New data takes effect
/// late in the frame, and the rows draw it in the next. Spare rows stay as inactive children, before the others.
class SimpleVList : public Component {
public:
    static void Describe(Type<SimpleVList>& type);

    /// May be empty.
    virtual Ptr<List<Value>> dataProvider() const { return _dataProvider; }
    /// The list is shared, and insertions and removals change it. Empty removes the rows.
    virtual void SetDataProvider(const Ptr<List<Value>>& items);
    template <class T>
    void SetDataProvider(const List<T>& items) {
        SetDataProvider(Share(List<Value>::From(items)));
    }
    bool hasData() const { return _dataProvider && !_dataProvider->Empty(); }
    /// Whether the rows of the latest data exist.
    bool hasDoneRefresh() const { return _hasDoneRefresh; }
    /// Rebuilds the rows now.
    virtual void refreshView();

    // These change the data and the rows at once. An inserted row's renderOrder is 0 until the next rebuild.

    void addData(const Value& data, bool insertToLast = true);
    void insertLast(const List<Value>& items);
    void insertFirst(const List<Value>& items) { insert(items, 0); }
    void insert(const List<Value>& items, int position);
    void removeData(const Value& data);

    /// Selects that row and deselects the others; none clears the selection. A rebuild forgets the selection.
    void refreshSelectedRender(const Ref<Node>& row);
    const Ref<Node>& getSelectedRender() const { return _selectedRender; }

    /// The active rows, in order.
    List<Ref<ARender>> Rows() const;
    List<Ref<Node>> GetChildList() const;
    int getRenderNum() const { return Rows().Count(); }
    /// The first active row at or after a child position; spare rows and other children count as positions.
    Ref<ARender> getRender(int position) const;
    /// Of the first row. These three give zero where there is no row.
    Vec2 getRenderSize() const;
    Vec2 getRenderSize(int position) const;
    /// The row's lower left corner, from its anchor.
    Vec2 getRenderPos(int position) const;

    void RecycleRender(const Ref<Node>& row);

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override { onSelectRenderHandler = nullptr; }

    Ptr<Template> renderPrefab;
    /// Must be off in a list with more than one kind of row.
    bool reuseRenders = true;
    /// Whether rows that the template holds are thrown away.
    bool clearRendersWhenAwake = true;
    Callback<Ref<Node>> onSelectRenderHandler;

protected:
    virtual void onInit() {}
    virtual Ptr<Template> getRenderPrefab(const Value& data) { return renderPrefab; }
    /// With `nSibling` 0 or more, a new row goes to the child position `nIndex`.
    virtual Ref<Node> createRender(const Value& pData, int nIndex, int nSibling = -1);

    Ptr<List<Value>> _dataProvider;
    bool _needRefreshView = false;
    bool _hasDoneRefresh = false;
    Ref<Node> _selectedRender;

private:
    Ref<Node> TakeFromPool();
    void KeepMarkedChildrenInPlace();

    List<Ref<Node>> _reuseRenderList;
};

/// Keeps a header first, or a footer last, among the rows of a list.
class KeepRenderSibling : public Component {
public:
    static void Describe(Type<KeepRenderSibling>& type);
    bool KeepInFirst() const { return m_KeepInFirst; }

private:
    bool m_KeepInFirst = true;
};

} // namespace zen
