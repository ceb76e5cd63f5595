#pragma once

#include "engine/render/Picture.h"

namespace zen {

/// Packs small pictures into one large texture so that they can be drawn together.
///
/// Only the newest page takes pictures. A full one stays alive for as long as some draw list uses it, while pictures
/// that are still wanted move to the new page: what is on screen ends up together and the rest is dropped.
class PictureAtlas {
public:
    static PictureAtlas& Shared();

    /// Copies an Rgba texture in. One that is too large to share a page is returned as it is.
    PictureRegion Add(const Ptr<Texture>& pixels);
    /// Whether a picture should go on using a region that `Add` returned.
    bool IsCurrent(const PictureRegion& region) const;
    /// The number of the page that holds a region, for holding on to it without keeping the page alive; -1 for a
    /// texture of its own.
    int PageOf(const PictureRegion& region) const;
    /// The page of that number while it takes part, or null once it is retired.
    Ptr<Texture> Page(int number) const;
    /// Retires the full pages, unless they filled so fast that all of them must be in use.
    void BeginFrame();
    /// How often pages were retired so far. What keeps triangles drawn from the atlas builds them anew when this
    /// changes, so that a retired page is let go even by a view that does not change.
    uint32_t Retirements() const { return m_Retirements; }

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };

    Shelf* FindShelf(int width, int height);
    void StartPage();

    std::vector<Ptr<Texture>> m_Pages;
    int m_FirstPage = 0; ///< The number of m_Pages[0].
    std::vector<Shelf> m_Shelves;
    int m_FramesSinceRetiring = 0;
    uint32_t m_Retirements = 0;
};

} // namespace zen
