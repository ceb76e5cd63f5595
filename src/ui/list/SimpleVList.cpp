/*
 * Turns a list of values into child rows and recycles them through a pool. SetDataProvider only
 * marks the list as stale; OnLateUpdate then calls refreshView, which pools or destroys the old
 * rows and asks createRender for one row per item. Insertions and removals skip that rebuild and
 * change data and children together. Pooled rows remain children but are inactive, and that is how
 * Rows and getRender tell them apart.
 */
#include "ui/list/SimpleVList.h"

#include "ui/list/ARender.h"

namespace zen {

void SimpleVList::Describe(Type<SimpleVList>& type) {
    type.Field("renderPrefab", &SimpleVList::renderPrefab)
        .Field("reuseRenders", &SimpleVList::reuseRenders)
        .Field("clearRendersWhenAwake", &SimpleVList::clearRendersWhenAwake);
}

void SimpleVList::OnCreate() {
    for (const Ptr<Node>& child : GetNode()->Children()) {
        // Children without an ARender, such as headers, stay.
        if (clearRendersWhenAwake && child->GetComponent<ARender>()) child->Destroy();
    }
    onInit();
}

void SimpleVList::SetDataProvider(const Ptr<List<Value>>& items) {
    _dataProvider = items;
    // Several calls in one frame lead to a single rebuild, with the last data.
    _needRefreshView = true;
    _hasDoneRefresh = false;
}

void SimpleVList::OnLateUpdate() {
    // Cleared first, so that data set during the rebuild gets a rebuild of its own.
    if (std::exchange(_needRefreshView, false)) refreshView();
}

void SimpleVList::refreshView() {
    _selectedRender = {};
    // Last to first, so that the pool hands each row back for its old place and nothing flickers until it redraws.
    List<Ptr<Node>> children = GetNode()->Children();
    // Rows A, B, C enter the pool as C, B, A, and taking from its end yields A for item 0.
    children.Reverse();
    for (const Ptr<Node>& child : children) {
        if (child->GetComponent<ARender>()) reuseRenders ? RecycleRender(child) : child->Destroy();
    }
    if (!_dataProvider) return;

    for (int i = 0; i < _dataProvider->Count(); ++i) {
        const Ref<Node> row = createRender(Value((*_dataProvider)[i]), i);
        if (const auto render = row->GetComponent<ARender>()) render->SetRenderOrder(i);
        // A pooled row may sit anywhere among the children. Moving each one to the end in turn
        // leaves them in data order.
        row->SetAsLastSibling();
    }
    // The rows have just been moved behind a footer, so it has to be put last again.
    KeepMarkedChildrenInPlace();
    _hasDoneRefresh = true;
}

Ref<Node> SimpleVList::createRender(const Value& pData, int nIndex, int nSibling) {
    // A pooled row keeps its old child position here; the callers that need a certain place set it
    // afterwards.
    Ref<Node> row = TakeFromPool();
    if (!row) {
        row = getRenderPrefab(pData)->Instantiate(GetNode());
        if (nSibling >= 0) row->SetSiblingIndex(nIndex);
    }
    if (const auto render = row->GetComponent<ARender>()) {
        // Set before the data, so that an OnSetData override can already read it.
        render->SetRenderOrder(nIndex);
        render->SetData(pData);
    }
    return row;
}

Ref<Node> SimpleVList::TakeFromPool() {
    const Ref<Node> row = _reuseRenderList.Empty() ? nullptr : _reuseRenderList.RemoveLast();
    // Such an entry has left the pool for good, and createRender makes a new row instead.
    if (!row || !row->GetComponent<ARender>()) return {};
    row->SetActive(true);
    return row;
}

void SimpleVList::RecycleRender(const Ref<Node>& row) {
    const auto render = row->GetComponent<ARender>();
    // A disabled row is neither hidden nor pooled, which protects the spacers of a Carousel.
    if (!render || !render->Enabled()) return;
    row->SetActive(false);
    // A rebuild passes the inactive spare rows through here again. A second entry would give one
    // node to two items.
    if (!_reuseRenderList.Contains(row)) _reuseRenderList.Add(row);
}

void SimpleVList::KeepMarkedChildrenInPlace() {
    for (const Ptr<Node>& child : GetNode()->Children()) {
        if (const auto mark = child->GetComponent<KeepRenderSibling>()) {
            mark->KeepInFirst() ? child->SetAsFirstSibling() : child->SetAsLastSibling();
        }
    }
}

void SimpleVList::addData(const Value& data, bool insertToLast) {
    insertToLast ? insertLast({data}) : insertFirst({data});
}

// Creates the data list if there is none yet.
void SimpleVList::insertLast(const List<Value>& items) {
    _dataProvider.Ensure().AddRange(items);
    for (const Value& item : items) createRender(item, 0)->SetAsLastSibling();
    KeepMarkedChildrenInPlace();
}

void SimpleVList::insert(const List<Value>& items, int position) {
    for (const Value& item : items) {
        _dataProvider.Ensure().Insert(position, item);
        // Items X and Y inserted at 2 enter the data at 2 and 3, so they keep their order.
        createRender(item, 0)->SetSiblingIndex(position++);
    }
    KeepMarkedChildrenInPlace();
}

void SimpleVList::removeData(const Value& data) {
    if (!data) Log::Error("{}: asked to remove nothing", GetNode()->Path());
    // One matching row goes, and it is destroyed rather than pooled.
    if (const auto row = Rows().FindBy(&ARender::data, data)) row->GetNode()->Destroy();
    if (_dataProvider) _dataProvider->Remove(data);
}

// An empty row deselects each active row, and the handler is then called with an empty selection.
void SimpleVList::refreshSelectedRender(const Ref<Node>& row) {
    if (!row) _selectedRender = nullptr;
    for (const Ref<ARender>& render : Rows()) {
        if (render->GetNode() == row) {
            render->OnSelect();
            _selectedRender = row;
        } else {
            render->OnDisSelect();
        }
    }
    onSelectRenderHandler.CallIfSet(_selectedRender);
}

// Rows whose ARender is disabled still count; Carousel relies on this when it skips its spacers by
// position.
List<Ref<ARender>> SimpleVList::Rows() const {
    List<Ref<ARender>> rows;
    for (const Ptr<Node>& child : GetNode()->Children()) {
        if (const auto render = child->ActiveSelf() ? child->GetComponent<ARender>() : nullptr) rows.Add(render);
    }
    return rows;
}

List<Ref<Node>> SimpleVList::GetChildList() const { return Rows().Map(&ARender::GetNode); }

Ref<ARender> SimpleVList::getRender(int position) const {
    const List<Ptr<Node>>& children = GetNode()->Children();
    // With the children spare, spare, A, B, position 0 gives A and position 3 gives B. A negative
    // position starts at 0.
    for (int i = std::max(position, 0); i < children.Count(); ++i) {
        if (const auto render = children[i]->ActiveSelf() ? children[i]->GetComponent<ARender>() : nullptr)
            return render;
    }
    return {};
}

Vec2 SimpleVList::getRenderSize() const {
    const auto row = GetComponentInChildren<ARender>();
    return row ? row->GetNode()->Size() : Vec2();
}

Vec2 SimpleVList::getRenderSize(int position) const {
    const auto row = getRender(position);
    return row ? row->GetNode()->SizeDelta() : Vec2();
}

Vec2 SimpleVList::getRenderPos(int position) const {
    const auto row = getRender(position);
    return row ? row->GetNode()->OffsetMin() : Vec2();
}

void KeepRenderSibling::Describe(Type<KeepRenderSibling>& type) {
    type.Field("m_KeepInFirst", &KeepRenderSibling::m_KeepInFirst);
}

} // namespace zen
