#include "base/Slabs.h"

#include <cstdint>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include <sys/mman.h>

namespace zen::detail {

#ifdef ZEN_SLABS_SANITIZED

void* TakeSlab(size_t size) { return ::operator new(size); }
void GiveSlab(void* piece, size_t size) { ::operator delete(piece, size); }
SlabCounts CountSlabs() { return {}; }

#else

namespace {

/// A page is found from any of its pieces by its alignment.
constexpr size_t kPageSize = 32 * 1024;
/// Pages are cut from runs mapped whole, which waste nothing on alignment.
constexpr size_t kRunSize = 64 * kPageSize;
/// Above that, sizes go in whole cache lines.
constexpr size_t kLine = 64;
/// Up to this, sizes go in steps of 16, the heap's own, so that pieces waste no more than the heap's chunks would.
constexpr size_t kFineUpTo = 1024;
constexpr size_t kLargest = 2048;
constexpr int kFineSizes = kFineUpTo / 16;
constexpr int kSizes = kFineSizes + (kLargest - kFineUpTo) / kLine;

struct FreePiece {
    FreePiece* next;
};

struct alignas(kLine) Page {
    FreePiece* free = nullptr;
    /// Where the pieces never handed out begin.
    char* fresh = nullptr;
    char* end = nullptr;
    Page* previous = nullptr;
    Page* next = nullptr;
    int live = 0;
    int size = 0;
    /// Whether it is among its size's pages with room.
    bool listed = false;

    char* First() { return reinterpret_cast<char*>(this) + sizeof(Page); }
    bool IsFull() const { return !free && fresh + size > end; }
};
static_assert(sizeof(Page) == kLine);

int SizeIndex(size_t size) {
    if (size <= kFineUpTo) return size == 0 ? 0 : static_cast<int>((size - 1) / 16);
    return kFineSizes + static_cast<int>((size - kFineUpTo - 1) / kLine);
}

size_t SizeOf(int index) {
    return index < kFineSizes ? static_cast<size_t>(index + 1) * 16 : kFineUpTo + (index - kFineSizes + 1) * kLine;
}

class Slabs {
public:
    void* Take(int index) {
        const std::lock_guard lock(m_Lock);
        Page* page = m_WithRoom[index];
        if (!page) {
            page = std::exchange(m_Kept[index], nullptr);
            if (!page) page = NewPage(index);
            Link(index, *page);
        }
        void* piece;
        if (page->free) {
            piece = page->free;
            page->free = page->free->next;
        } else {
            piece = page->fresh;
            page->fresh += page->size;
        }
        ++page->live;
        ++m_Pieces;
        if (page->IsFull()) Unlink(index, *page);
        return piece;
    }

    void Give(void* piece, int index) {
        Page& page = *reinterpret_cast<Page*>(reinterpret_cast<uintptr_t>(piece) & ~(kPageSize - 1));
        const std::lock_guard lock(m_Lock);
        auto* freed = static_cast<FreePiece*>(piece);
        freed->next = page.free;
        page.free = freed;
        --m_Pieces;
        if (!page.listed) Link(index, page);
        if (--page.live > 0) return;
        // An empty page starts again from its beginning, so that what is made next lies in order.
        Unlink(index, page);
        page.free = nullptr;
        page.fresh = page.First();
        if (Page* spare = std::exchange(m_Kept[index], &page)) Bare(*spare);
    }

    SlabCounts Counts() {
        const std::lock_guard lock(m_Lock);
        return {m_Pieces, m_Pages};
    }

private:
    Page* NewPage(int index) {
        void* memory;
        if (!m_Bare.empty()) {
            memory = m_Bare.back();
            m_Bare.pop_back();
        } else {
            if (m_RunAt == m_RunEnd) MapRun();
            memory = m_RunAt;
            m_RunAt += kPageSize;
        }
        auto* page = new (memory) Page;
        page->size = static_cast<int>(SizeOf(index));
        page->fresh = page->First();
        page->end = reinterpret_cast<char*>(page) + kPageSize;
        ++m_Pages;
        return page;
    }

    void MapRun() {
        // Mapped a page larger, so that the run can start on a page's boundary; what lies outside it goes back.
        void* mapped = mmap(nullptr, kRunSize + kPageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<uintptr_t>(mapped);
        const uintptr_t aligned = (start + kPageSize - 1) & ~(kPageSize - 1);
        if (aligned > start) munmap(mapped, aligned - start);
        if (const uintptr_t end = start + kRunSize + kPageSize; end > aligned + kRunSize) {
            munmap(reinterpret_cast<void*>(aligned + kRunSize), end - aligned - kRunSize);
        }
        m_RunAt = reinterpret_cast<char*>(aligned);
        m_RunEnd = m_RunAt + kRunSize;
    }

    /// The page's memory goes back to the system; its addresses stay ours, for the next page of any size.
    void Bare(Page& page) {
        madvise(&page, kPageSize, MADV_DONTNEED);
        m_Bare.push_back(&page);
        --m_Pages;
    }

    /// New pages and those given room go first, so that the next pieces come from the page last touched.
    void Link(int index, Page& page) {
        page.previous = nullptr;
        page.next = m_WithRoom[index];
        if (page.next) page.next->previous = &page;
        m_WithRoom[index] = &page;
        page.listed = true;
    }

    void Unlink(int index, Page& page) {
        if (!page.listed) return;
        (page.previous ? page.previous->next : m_WithRoom[index]) = page.next;
        if (page.next) page.next->previous = page.previous;
        page.previous = page.next = nullptr;
        page.listed = false;
    }

    std::mutex m_Lock;
    Page* m_WithRoom[kSizes] = {};
    /// An emptied page of each size, so that a size whose last piece comes and goes does not take a page each time.
    Page* m_Kept[kSizes] = {};
    /// Pages whose memory went back, to be used again before another run is mapped.
    std::vector<Page*> m_Bare;
    char* m_RunAt = nullptr;
    char* m_RunEnd = nullptr;
    size_t m_Pieces = 0;
    size_t m_Pages = 0;
};

/// Never destroyed: pieces may be given back while the program ends.
Slabs& TheSlabs() {
    static Slabs& slabs = *new Slabs;
    return slabs;
}

} // namespace

void* TakeSlab(size_t size) {
    if (size > kLargest) return ::operator new(size);
    return TheSlabs().Take(SizeIndex(size));
}

void GiveSlab(void* piece, size_t size) {
    if (size > kLargest) return ::operator delete(piece, size);
    TheSlabs().Give(piece, SizeIndex(size));
}

SlabCounts CountSlabs() { return TheSlabs().Counts(); }

#endif

} // namespace zen::detail
