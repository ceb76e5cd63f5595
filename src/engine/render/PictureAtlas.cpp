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
constexpr int kFramesBetweenRetiring = 300;
constexpr int kRgba = 4;

int PageSide() { return Screen::Height() > kLargePageScreenHeight ? kLargePage : kSmallPage; }

/// The outermost pixels are repeated all round, so that filtering never reaches a neighbour.
void WriteWithMargin(Texture& page, int x, int y, const Texture& source) {
    const int width = source.Width();
    const int height = source.Height();
    for (int row = -1; row <= height; ++row) {
        const uint8_t* line = &source.Pixels()[size_t(std::clamp(row, 0, height - 1)) * width * kRgba];
        page.Write(x - 1, y + row, 1, 1, line);
        page.Write(x, y + row, width, 1, line);
        page.Write(x + width, y + row, 1, 1, line + (width - 1) * kRgba);
    }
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
        return {pixels, {}};
    }

    Shelf* shelf = FindShelf(width + 2, height + 2);
    if (!shelf) {
        StartPage();
        shelf = FindShelf(width + 2, height + 2);
    }
    const int x = shelf->used + 1;
    const int y = shelf->top + 1;
    shelf->used += width + 2;

    const Ptr<Texture>& page = m_Pages.back();
    WriteWithMargin(*page, x, y, *pixels);
    const float side = float(page->Width());
    return {page, {x / side, (y + height) / side, (x + width) / side, y / side}};
}

bool PictureAtlas::IsCurrent(const PictureRegion& region) const {
    const bool alone = region.uv.left == 0;
    return alone || std::find(m_Pages.begin(), m_Pages.end(), region.texture) != m_Pages.end();
}

int PictureAtlas::PageOf(const PictureRegion& region) const {
    const auto found = std::find(m_Pages.begin(), m_Pages.end(), region.texture);
    return found == m_Pages.end() ? -1 : m_FirstPage + int(found - m_Pages.begin());
}

Ptr<Texture> PictureAtlas::Page(int number) const {
    const int index = number - m_FirstPage;
    return number >= 0 && index >= 0 && index < int(m_Pages.size()) ? m_Pages[size_t(index)] : nullptr;
}

void PictureAtlas::BeginFrame() {
    if (++m_FramesSinceRetiring > kFramesBetweenRetiring && m_Pages.size() > 1) {
        m_FirstPage += int(m_Pages.size()) - 1;
        m_Pages.erase(m_Pages.begin(), m_Pages.end() - 1);
        m_FramesSinceRetiring = 0;
        ++m_Retirements;
    }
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
    m_Pages.push_back(New<Texture>(PageSide(), PageSide()));
    m_Shelves.clear();
}

} // namespace zen
