#pragma once

#include "engine/render/Picture.h"

namespace zen {

/// Packs small pictures into one large texture so that they can be drawn together.
///
/// Only the newest page takes pictures. A full one retires and stays alive for as long as some draw list uses it, while
/// the pictures still asked for are copied to the newest page: what is on screen ends up together, the rest is
/// dropped, and nothing is rasterised again. A picture too large to share a page is kept alone for as long as it is
/// asked for lately or something draws with it.
class PictureAtlas {
public:
    static PictureAtlas& Shared();

    /// Copies an Rgba texture in. One that is too large to share a page is kept and returned as it is.
    PictureRegion Add(const Ptr<Texture>& pixels);
    /// Whether a picture should go on using a region that `Add` returned.
    bool IsCurrent(const PictureRegion& region) const;
    /// The number of the page that holds a region, for holding on to it without keeping the page alive; -1 for a
    /// texture of its own.
    int PageOf(const PictureRegion& region) const;
    /// The page of that number while it takes part, or null once it is retired.
    Ptr<Texture> Page(int number) const;
    /// The page that holds the region at `uv` on the page of that number. One on a retired page that something still
    /// draws with is copied to the newest page first, and `number` and `uv` then say where it is now. Null if it is
    /// gone.
    Ptr<Texture> Find(int& number, UvRect& uv);
    /// Whether `Find` can still find what lies on the page of that number.
    bool Holds(int number) const;
    /// The number of a texture that `Add` kept alone, or -1.
    int AloneOf(const PictureRegion& region) const;
    /// The texture kept alone under that number, which counts as asked for now; null once it was let go of.
    Ptr<Texture> Alone(int number);
    /// Whether the texture of that number is still kept.
    bool KeepsAlone(int number) const;
    /// Retires the full pages, unless they filled so fast that all of them must be in use, and lets go of what was
    /// kept alone and not asked for lately. `seconds` is a clock that
    /// goes on while frames are not drawn, so that pages age alike however often the screen is drawn; should it go back
    /// (a new stage starts its clock again), the ageing starts again from there.
    void BeginFrame(double seconds);
    /// Lets go of what was kept alone and not asked for lately, on the clock that `BeginFrame` is given: the engine
    /// calls it at the end of every frame, drawn or not, so that a large picture ages however seldom the screen is
    /// drawn.
    void LetGoOfUnasked(double seconds);
    /// Another scene was loaded: what was kept alone and nothing draws with any more goes at once, drawn or not, as the
    /// scene left behind asked for most of it. The new scene's pictures are rasterised again as they are shown.
    void LeaveScene();
    /// Another scene is shown from this frame on: every page retires, so that what it draws gathers on pages of its
    /// own and a page that only the scene left behind drew from goes once the frame is recorded.
    void BeginScene();
    /// The frame is recorded: a retired page that no draw list holds any more goes, or is kept till the end of the next
    /// frame for a page started in either to take over its storage.
    void EndFrame();
    /// How often pages were retired so far. What keeps triangles drawn from the atlas builds them anew when this
    /// changes, so that a retired page is let go even by a view that does not change.
    uint32_t Retirements() const { return m_Retirements; }

private:
    struct Kept {
        int number;
        Ptr<Texture> texture;
        double lastAsked;
    };

    struct Shelf {
        int top;
        int height;
        int used;
    };

    struct Retired {
        int number;
        Ptr<Texture> texture;
    };

    /// Room on the newest page for that many pixels, starting a page if needed: its top left corner.
    std::pair<int, int> Room(int width, int height);
    Shelf* FindShelf(int width, int height);
    void StartPage();
    /// Retires the pages before `end`.
    void Retire(std::vector<Ptr<Texture>>::iterator end);
    void LetGoOfUnused();
    /// Pages go with the graphics context that holds their pixels; the pictures on them are made again.
    void ForgetLostPages();

    std::vector<Ptr<Texture>> m_Pages;
    int m_FirstPage = 0; ///< The number of m_Pages[0].
    /// Retired pages that draw lists still hold, for copying what is asked for from them.
    std::vector<Retired> m_Retired;
    /// A page that nothing draws from any more, whose storage the next page takes over (see `LetGoOfUnused`).
    Ptr<Texture> m_Spare;
    int m_SpareFrames = 0; ///< How many frames began since it was kept.
    std::vector<Shelf> m_Shelves;
    std::vector<Kept> m_Alone;
    int m_NextAlone = 0;
    double m_LastRetiring = 0; ///< On the clock that BeginFrame is given.
    double m_Now = 0;
    uint32_t m_Retirements = 0;
};

} // namespace zen
