#include "engine/render/PictureAtlas.h"

#include "engine/render/Screen.h"

#include <algorithm>

namespace zen {
namespace {

constexpr int kSmallPage = 2048;
constexpr int kLargePage = 4096;
constexpr int kLargePageScreenHeight = 1200;
constexpr int kLargestSharedPart = 4; // of a page's side
constexpr int kShelfStep = 8;
/// Ten seconds of play: three hundred frames at the usual rate.
constexpr double kSecondsBetweenRetiring = 10;
/// A picture too large for a page costs megabytes; one not asked for this long is let go of.
constexpr double kSecondsKeptAlone = 10;
constexpr int kRgba = 4;

int PageSide() { return Screen::Height() > kLargePageScreenHeight ? kLargePage : kSmallPage; }

/// The outermost pixels are repeated all round, so that filtering never reaches a neighbour. Written in one piece, as
/// a page that has let go of its pixels sends each write to the graphics card apart.
void WriteWithMargin(Texture& page, int x, int y, const Texture& source) {
    const int width = source.Width();
    const int height = source.Height();
    const size_t rowBytes = size_t(width + 2) * kRgba;
    std::vector<uint8_t> framed(rowBytes * (height + 2));
    for (int row = -1; row <= height; ++row) {
        const uint8_t* line = &source.Pixels()[size_t(std::clamp(row, 0, height - 1)) * width * kRgba];
        uint8_t* out = &framed[size_t(row + 1) * rowBytes];
        std::copy_n(line, kRgba, out);
        std::copy_n(line, size_t(width) * kRgba, out + kRgba);
        std::copy_n(line + size_t(width - 1) * kRgba, kRgba, out + size_t(width + 1) * kRgba);
    }
    page.Write(x - 1, y - 1, width + 2, height + 2, framed.data());
}

UvRect UvOf(int x, int y, int width, int height, const Texture& page) {
    const float side = float(page.Width());
    return {x / side, (y + height) / side, (x + width) / side, y / side};
}

} // namespace

PictureAtlas& PictureAtlas::Shared() {
    static PictureAtlas atlas;
    return atlas;
}

PictureRegion PictureAtlas::Add(const Ptr<Texture>& pixels) {
    const int width = pixels->Width();
    const int height = pixels->Height();
    if (std::max(width, height) > PageSide() / kLargestSharedPart) {
        m_Alone.push_back({m_NextAlone++, pixels, m_Now});
        return {pixels, {}};
    }

    ForgetLostPages();
    const auto [left, top] = Room(width + 2, height + 2);
    const Ptr<Texture>& page = m_Pages.back();
    WriteWithMargin(*page, left + 1, top + 1, *pixels);
    return {page, UvOf(left + 1, top + 1, width, height, *page)};
}

Ptr<Texture> PictureAtlas::Find(int& number, UvRect& uv) {
    ForgetLostPages();
    if (Ptr<Texture> page = Page(number)) {
        return page;
    }
    const auto retired =
        std::find_if(m_Retired.begin(), m_Retired.end(), [&](const Retired& page) { return page.number == number; });
    if (retired == m_Retired.end()) {
        return nullptr;
    }
    // The margin comes along.
    const Ptr<Texture> from = retired->texture;
    const float side = float(from->Width());
    const int x = int(std::lround(uv.left * side)) - 1;
    const int y = int(std::lround(uv.top * side)) - 1;
    const int width = int(std::lround(uv.right * side)) + 1 - x;
    const int height = int(std::lround(uv.bottom * side)) + 1 - y;
    std::vector<uint8_t> framed(size_t(width) * height * kRgba);
    if (!from->Read(x, y, width, height, framed.data())) {
        return nullptr;
    }
    const auto [left, top] = Room(width, height);
    const Ptr<Texture>& page = m_Pages.back();
    page->Write(left, top, width, height, framed.data());
    number = m_FirstPage + int(m_Pages.size()) - 1;
    uv = UvOf(left + 1, top + 1, width - 2, height - 2, *page);
    return page;
}

bool PictureAtlas::Holds(int number) const {
    return Page(number) || std::any_of(m_Retired.begin(), m_Retired.end(), [&](const Retired& page) {
               return page.number == number && !page.texture->IsLost();
           });
}

bool PictureAtlas::IsCurrent(const PictureRegion& region) const {
    const bool alone = region.uv.left == 0;
    return (alone || std::find(m_Pages.begin(), m_Pages.end(), region.texture) != m_Pages.end()) &&
           !region.texture->IsLost();
}

int PictureAtlas::PageOf(const PictureRegion& region) const {
    const auto found = std::find(m_Pages.begin(), m_Pages.end(), region.texture);
    return found == m_Pages.end() ? -1 : m_FirstPage + int(found - m_Pages.begin());
}

Ptr<Texture> PictureAtlas::Page(int number) const {
    const int index = number - m_FirstPage;
    return number >= 0 && index >= 0 && index < int(m_Pages.size()) && !m_Pages[size_t(index)]->IsLost()
               ? m_Pages[size_t(index)]
               : nullptr;
}

int PictureAtlas::AloneOf(const PictureRegion& region) const {
    const auto found = std::find_if(m_Alone.begin(), m_Alone.end(),
                                    [&](const Kept& alone) { return alone.texture == region.texture; });
    return found == m_Alone.end() ? -1 : found->number;
}

Ptr<Texture> PictureAtlas::Alone(int number) {
    const auto found =
        std::find_if(m_Alone.begin(), m_Alone.end(), [&](const Kept& alone) { return alone.number == number; });
    if (found == m_Alone.end() || found->texture->IsLost()) {
        return nullptr;
    }
    found->lastAsked = m_Now;
    return found->texture;
}

bool PictureAtlas::KeepsAlone(int number) const {
    return std::any_of(m_Alone.begin(), m_Alone.end(),
                       [&](const Kept& alone) { return alone.number == number && !alone.texture->IsLost(); });
}

void PictureAtlas::BeginFrame(double seconds) {
    ForgetLostPages();
    LetGoOfUnasked(seconds);
    if (m_Spare) {
        ++m_SpareFrames;
    }
    if (seconds < m_LastRetiring) {
        m_LastRetiring = seconds;
    }
    if (seconds - m_LastRetiring >= kSecondsBetweenRetiring && m_Pages.size() > 1) {
        Retire(m_Pages.end() - 1);
        m_LastRetiring = seconds;
    }
    LetGoOfUnused();
}

void PictureAtlas::LetGoOfUnasked(double seconds) {
    if (seconds < m_Now) {
        for (Kept& alone : m_Alone) {
            alone.lastAsked = std::min(alone.lastAsked, seconds);
        }
    }
    m_Now = seconds;
    // One that something still draws with stays, so that it is not made twice.
    std::erase_if(m_Alone, [&](const Kept& alone) {
        return (alone.lastAsked < seconds - kSecondsKeptAlone && alone.texture.Holder().IsOnlyOwner()) ||
               alone.texture->IsLost();
    });
}

void PictureAtlas::LeaveScene() {
    std::erase_if(m_Alone, [](const Kept& alone) { return alone.texture.Holder().IsOnlyOwner(); });
}

void PictureAtlas::BeginScene() {
    Retire(m_Pages.end());
    m_Shelves.clear();
    m_LastRetiring = m_Now;
}

void PictureAtlas::EndFrame() {
    // A scene that is loaded starts its page in its first frame, and one whose lists held the page till then in the
    // next.
    if (m_Spare && m_SpareFrames > 0) {
        m_Spare = nullptr;
    }
    LetGoOfUnused();
}

std::pair<int, int> PictureAtlas::Room(int width, int height) {
    Shelf* shelf = FindShelf(width, height);
    if (!shelf) {
        StartPage();
        shelf = FindShelf(width, height);
    }
    const int left = shelf->used;
    shelf->used += width;
    return {left, shelf->top};
}

PictureAtlas::Shelf* PictureAtlas::FindShelf(int width, int height) {
    if (m_Pages.empty()) {
        return nullptr;
    }
    const int side = m_Pages.back()->Width();
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_Shelves) {
        if (shelf.height >= height && shelf.height <= shelfHeight * 3 / 2 && shelf.used + width <= side) {
            return &shelf;
        }
    }
    const int top = m_Shelves.empty() ? 0 : m_Shelves.back().top + m_Shelves.back().height;
    return top + shelfHeight <= side ? &m_Shelves.emplace_back(Shelf{top, shelfHeight, 0}) : nullptr;
}

void PictureAtlas::StartPage() {
    const int side = PageSide();
    if (m_Spare && m_Spare->Width() == side && m_Spare->HoldsOnlyStorage()) {
        // What it held is written over picture by picture, margins included, and what lies between is never sampled.
        m_Pages.push_back(std::move(m_Spare));
        m_Shelves.clear();
        return;
    }
    // A page that retired takes part no more: the new one takes over its storage on the graphics card, so that the
    // driver never holds both, and it keeps what is copied from it in memory until it goes.
    const auto spare = std::find_if(m_Retired.begin(), m_Retired.end(), [&](const Retired& page) {
        return page.texture->Width() == side && page.texture->HoldsOnlyStorage();
    });
    m_Pages.push_back(spare != m_Retired.end() ? Texture::TakingStorageOf(*spare->texture) : New<Texture>(side, side));
    m_Pages.back()->DropPixelsOnUpload();
    m_Shelves.clear();
}

void PictureAtlas::Retire(std::vector<Ptr<Texture>>::iterator end) {
    if (end == m_Pages.begin()) {
        return;
    }
    for (auto page = m_Pages.begin(); page != end; ++page) {
        m_Retired.push_back({m_FirstPage++, std::move(*page)});
    }
    m_Pages.erase(m_Pages.begin(), end);
    ++m_Retirements;
}

void PictureAtlas::LetGoOfUnused() {
    std::erase_if(m_Retired, [&](Retired& page) {
        if (page.texture->IsLost()) {
            return true;
        }
        if (!page.texture.Holder().IsOnlyOwner()) {
            return false;
        }
        // The software driver may keep what a deleted texture stored for minutes, in work it was handed long ago: the
        // next page takes over this one's storage instead, as a scene that is loaded starts one at once.
        if (!m_Spare && page.texture->HoldsOnlyStorage()) {
            m_Spare = std::move(page.texture);
            m_SpareFrames = 0;
        }
        return true;
    });
}

void PictureAtlas::ForgetLostPages() {
    if (std::none_of(m_Pages.begin(), m_Pages.end(), [](const Ptr<Texture>& page) { return page->IsLost(); })) {
        return;
    }
    m_FirstPage += int(m_Pages.size());
    m_Pages.clear();
    m_Retired.clear();
    m_Spare = nullptr;
    m_Shelves.clear();
    ++m_Retirements;
}

} // namespace zen
