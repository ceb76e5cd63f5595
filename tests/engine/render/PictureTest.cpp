#include "engine/render/Picture.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/PictureRasteriser.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zen {
namespace {

constexpr const char* kFade = R"svg(<svg viewBox="0 0 40 20" data-border="1 2 3 4">
    <linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#F00"/>
    </linearGradient><rect width="40" height="20" fill="url(#g)"/></svg>)svg";

float WidthOf(const PictureRegion& region) { return (region.uv.right - region.uv.left) * region.texture->Width(); }

TEST(Picture, IsRasterisedOnceForEachScaleIntoASharedTexture) {
    const Ptr<Picture> picture = Picture::Decode("fade", kFade);
    EXPECT_EQ(picture->Size(), Vec2(40, 20));
    EXPECT_EQ(picture->Border().top, 4);
    for (const auto& [scale, width] : {std::pair(1.0f, 40), {1.5f, 60}, {1.07f, 50}, {3.0f, 120}, {NAN, 9}}) {
        EXPECT_NEAR(WidthOf(picture->Region(scale)), width, 0.01f) << scale;
    }
    // Up to a quarter octave, with a little to spare; just under a power of two, to it.
    for (const auto& [scale, rounded] : {std::pair(1.255f, 1.25f),
                                         {1.26f, 1.5f},
                                         {0.7f, 0.75f},
                                         {5.0f, 5.0f},
                                         {std::nextafter(4.0f, 0.0f), 4.0f},
                                         {std::nextafter(16.0f, 0.0f), 16.0f}}) {
        EXPECT_EQ(picture->RenditionScale(scale), rounded) << scale;
    }
    EXPECT_EQ(picture->Region(1.1f).uv.left, picture->Region(1.2f).uv.left);
    EXPECT_EQ(picture->Region(1).texture, picture->Region(3).texture);
}

TEST(Picture, IsNeverRasterisedLargerThanTheScreenOrTheLargestTexture) {
    const Vec2 screen = Screen::Size();
    for (const auto& [width, height, largest] :
         {std::tuple(1280, 720, 1280), {720, 1280, 1280}, {2560, 1080, 2560}, {8192, 4320, 4096}, {64, 64, 1024}}) {
        Screen::Set(width, height);
        const Ptr<Picture> thin = Picture::Decode("thin", "<svg width='400' height='1'/>");
        EXPECT_NEAR(WidthOf(thin->Region(1e9f)), largest, 0.01f) << width;
        EXPECT_EQ(thin->RenditionScale(1e9f), float(largest) / 400) << width;
        // Up to that size, what is asked for.
        EXPECT_NEAR(WidthOf(thin->Region(2)), 800, 0.01f) << width;
    }
    Screen::Set(int(screen.x), int(screen.y));
}

/// The pixels of a region, row by row from the top, as a page or a texture of its own holds them.
std::vector<uint8_t> PixelsOf(const PictureRegion& region) {
    const Texture& texture = *region.texture;
    const int left = int(std::lround(region.uv.left * float(texture.Width())));
    const int top = int(std::lround(region.uv.top * float(texture.Height())));
    const int width = int(std::lround(WidthOf(region)));
    const int height = int(std::lround((region.uv.bottom - region.uv.top) * float(texture.Height())));
    std::vector<uint8_t> pixels;
    for (int row = top; row < top + height; ++row) {
        const auto line = texture.Pixels().subspan((size_t(row) * texture.Width() + left) * 4, size_t(width) * 4);
        pixels.insert(pixels.end(), line.begin(), line.end());
    }
    return pixels;
}

std::vector<uint8_t> PixelsOf(const Texture& texture) { return {texture.Pixels().begin(), texture.Pixels().end()}; }

class PictureInTime : public testing::Test {
protected:
    void TearDown() override { m_Rasteriser.Drain(); }

    PictureRasteriser& m_Rasteriser = PictureRasteriser::Shared();
};

TEST_F(PictureInTime, ANewScaleDrawsFromTheNearestRenditionUntilItsOwnIsMadeOnTheOtherThread) {
    const Ptr<Picture> picture = Picture::Decode("fade", kFade);
    const uint64_t atOnce = Picture::RasterisedAtOnce();
    // None yet: this small one is made at once, as a smaller one would save nothing.
    EXPECT_NEAR(WidthOf(picture->RegionOrStandIn(1)), 40, 0.01f);
    EXPECT_EQ(Picture::RasterisedAtOnce(), atOnce + 1);

    m_Rasteriser.Pause();
    const PictureRasteriser::Counts before = m_Rasteriser.GetCounts();
    const uint64_t standIns = Picture::StandIns();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_NEAR(WidthOf(picture->RegionOrStandIn(3)), 40, 0.01f) << frame;
        EXPECT_NEAR(WidthOf(picture->CoarseRegion(2)), 40, 0.01f) << frame;
    }
    EXPECT_EQ(Picture::StandIns(), standIns + 6);
    // One job for each scale, however often it is drawn.
    EXPECT_EQ(m_Rasteriser.GetCounts().asked, before.asked + 2);

    m_Rasteriser.Drain();
    const PictureRegion sharp = picture->RegionOrStandIn(3);
    EXPECT_NEAR(WidthOf(sharp), 120, 0.01f);
    EXPECT_NEAR(WidthOf(picture->CoarseRegion(2)), 80, 0.01f);
    EXPECT_EQ(m_Rasteriser.GetCounts().done, before.done + 2);
    EXPECT_EQ(Picture::RasterisedAtOnce(), atOnce + 1);
    // What the thread made is what rasterising at once makes.
    EXPECT_EQ(PixelsOf(sharp), PixelsOf(*picture->Rasterise(3)));

    // While a frame must not depend on the thread, what is missing is made at once.
    m_Rasteriser.Pause();
    const PictureRasteriser::AtOnce waits;
    EXPECT_NEAR(WidthOf(picture->RegionOrStandIn(1.5f)), 60, 0.01f);
    EXPECT_EQ(Picture::RasterisedAtOnce(), atOnce + 2);
}

TEST_F(PictureInTime, APictureWithoutRenditionsStandsInWithASmallOneWhenThatIsMuchQuicker) {
    const Ptr<Picture> large =
        Picture::Decode("disc", "<svg width='600' height='600'><circle cx='300' cy='300' r='250' fill='#0F0'/></svg>");
    m_Rasteriser.Pause();
    const uint64_t atOnce = Picture::RasterisedAtOnce();
    const PictureRegion small = large->RegionOrStandIn(1);
    const int side = int(std::lround(WidthOf(small)));
    EXPECT_LE(side, 80);
    EXPECT_GT(PixelsOf(small)[(size_t(side) * side / 2 + side / 2) * 4 + 1], 200);
    EXPECT_EQ(Picture::RasterisedAtOnce(), atOnce + 1);
    m_Rasteriser.Drain();
    const PictureRegion sharp = large->RegionOrStandIn(1);
    EXPECT_EQ(sharp.texture->Width(), 600);
    EXPECT_EQ(Picture::RasterisedAtOnce(), atOnce + 1);
    EXPECT_EQ(PixelsOf(*sharp.texture), PixelsOf(*large->Rasterise(1)));
}

TEST_F(PictureInTime, TheQueueHoldsAFewJobsAndPassesOverThoseOfPicturesThatWent) {
    m_Rasteriser.Pause();
    const PictureRasteriser::Counts before = m_Rasteriser.GetCounts();
    const uint64_t ended = m_Rasteriser.Ended();
    std::vector<Ptr<Picture>> pictures;
    for (int i = 0; i < 6; ++i) {
        pictures.push_back(Picture::Decode("fade", kFade));
        pictures.back()->RegionOrStandIn(1);
        pictures.back()->RegionOrStandIn(2);
    }
    // Four wait; the jobs of two of them are passed over as their pictures go, the last one too.
    pictures[1] = nullptr;
    pictures[3] = nullptr;
    m_Rasteriser.Drain();
    PictureRasteriser::Counts after = m_Rasteriser.GetCounts();
    EXPECT_EQ(after.asked, before.asked + 6);
    EXPECT_EQ(after.done, before.done + 2);
    EXPECT_EQ(after.dropped, before.dropped + 2);
    // Those passed over end too: what waited for room in the queue may ask again.
    EXPECT_EQ(m_Rasteriser.Ended(), ended + 4);
    EXPECT_NEAR(WidthOf(pictures[0]->RegionOrStandIn(2)), 80, 0.01f);
    // The two turned away ask again when next drawn.
    EXPECT_NEAR(WidthOf(pictures[5]->RegionOrStandIn(2)), 40, 0.01f);
    m_Rasteriser.Drain();
    EXPECT_NEAR(WidthOf(pictures[5]->RegionOrStandIn(2)), 80, 0.01f);

    // Stopped, the thread cancels what waits, and a picture still drawn asks again.
    m_Rasteriser.Pause();
    EXPECT_NEAR(WidthOf(pictures[0]->RegionOrStandIn(3)), 80, 0.01f);
    m_Rasteriser.Stop();
    after = m_Rasteriser.GetCounts();
    EXPECT_NEAR(WidthOf(pictures[0]->RegionOrStandIn(3)), 80, 0.01f);
    EXPECT_EQ(m_Rasteriser.GetCounts().asked, after.asked + 1);
    m_Rasteriser.Drain();
    EXPECT_NEAR(WidthOf(pictures[0]->RegionOrStandIn(3)), 120, 0.01f);
}

TEST_F(PictureInTime, PixelsThatAPictureDoesNotTakeAreLetGoOfAfterAWhileAndAskedForAgain) {
    Ptr<Picture> picture = Picture::Decode("fade", kFade);
    EXPECT_NEAR(WidthOf(picture->RegionOrStandIn(1)), 40, 0.01f);
    EXPECT_NEAR(WidthOf(picture->RegionOrStandIn(2)), 40, 0.01f);
    m_Rasteriser.Drain();
    const size_t made = m_Rasteriser.UntakenBytes();
    EXPECT_GT(made, 0u);
    // The picture is not drawn again for a while: its pixels wait, then go.
    const double now = 1000;
    m_Rasteriser.LetGoOfUntaken(now);
    m_Rasteriser.LetGoOfUntaken(now + PictureRasteriser::kSecondsUntaken - 0.5);
    EXPECT_EQ(m_Rasteriser.UntakenBytes(), made);
    m_Rasteriser.LetGoOfUntaken(now + PictureRasteriser::kSecondsUntaken);
    EXPECT_EQ(m_Rasteriser.UntakenBytes(), 0u);
    // Drawn again, it stands in once more and asks again.
    const PictureRasteriser::Counts before = m_Rasteriser.GetCounts();
    EXPECT_NEAR(WidthOf(picture->RegionOrStandIn(2)), 40, 0.01f);
    EXPECT_EQ(m_Rasteriser.GetCounts().asked, before.asked + 1);
    m_Rasteriser.Drain();
    // Taken in time, they are the picture's; and what a picture that went waited for goes with it.
    m_Rasteriser.LetGoOfUntaken(now + 100);
    EXPECT_NEAR(WidthOf(picture->RegionOrStandIn(2)), 80, 0.01f);
    EXPECT_EQ(m_Rasteriser.UntakenBytes(), 0u);
    EXPECT_NEAR(WidthOf(picture->RegionOrStandIn(3)), 80, 0.01f);
    m_Rasteriser.Drain();
    EXPECT_GT(m_Rasteriser.UntakenBytes(), 0u);
    picture = nullptr;
    EXPECT_EQ(m_Rasteriser.UntakenBytes(), 0u);
}

// A thin ring: mostly clear, so that its cover is a small share of it.
constexpr const char* kRing = R"(<svg width="64" height="64"><circle cx="32" cy="32" r="29" fill="none"
    stroke="#FFF" stroke-width="2.5"/></svg>)";

TEST_F(PictureInTime, ATileAndACoverAreMadeOnTheOtherThreadWhileASmallTileAndTheWholePictureStandIn) {
    const Ptr<Picture> picture = Picture::Decode("ring", kRing);
    m_Rasteriser.Pause();
    const uint64_t atOnce = Picture::RasterisedAtOnce();
    const PictureRasteriser::Counts before = m_Rasteriser.GetCounts();
    const Ptr<Texture> standIn = picture->Tile();
    EXPECT_EQ(standIn->Width(), 64);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(picture->Tile(), standIn) << frame;
        EXPECT_EQ(picture->Cover().share, 1) << frame;
        EXPECT_EQ(picture->Cover().parts.size(), 1u) << frame;
    }
    EXPECT_EQ(Picture::RasterisedAtOnce(), atOnce + 1);
    EXPECT_EQ(m_Rasteriser.GetCounts().asked, before.asked + 2);

    m_Rasteriser.Drain();
    const Ptr<Texture> tile = picture->Tile();
    EXPECT_EQ(tile->Width(), 512);
    EXPECT_EQ(PixelsOf(*tile), PixelsOf(*picture->Rasterise(8, Texture::Wrap::Repeat)));
    const PictureCover cover = picture->Cover();
    EXPECT_LT(cover.share, 0.5f);
    EXPECT_EQ(cover.finest, 4);
    EXPECT_EQ(Picture::RasterisedAtOnce(), atOnce + 1);

    // While a frame must not depend on the thread, both are made at once, and alike.
    m_Rasteriser.Pause();
    const PictureRasteriser::AtOnce waits;
    const Ptr<Picture> again = Picture::Decode("ring", kRing);
    EXPECT_EQ(PixelsOf(*again->Tile()), PixelsOf(*tile));
    EXPECT_EQ(again->Cover().share, cover.share);
    ASSERT_EQ(again->Cover().parts.size(), cover.parts.size());
    for (size_t i = 0; i < cover.parts.size(); ++i) {
        EXPECT_EQ(again->Cover().parts[i].y, cover.parts[i].y) << i;
        EXPECT_EQ(again->Cover().parts[i].width, cover.parts[i].width) << i;
    }
    EXPECT_EQ(Picture::RasterisedAtOnce(), atOnce + 3);
}

// A rendition drawn at another scale than the picture's own cover was found at has a cover found on its own pixels, on
// the other thread, while the picture's own stands in where it holds; a finer one's hugs what shows more closely.
TEST_F(PictureInTime, ARenditionAtAnotherScaleHasACoverOfItsOwnWhileThePicturesOwnStandsIn) {
    const Ptr<Picture> picture = Picture::Decode("ring", kRing);
    picture->Cover();
    m_Rasteriser.Drain();
    const PictureCover own = picture->Cover();
    ASSERT_EQ(own.finest, 4);
    ASSERT_LT(own.share, 0.5f);

    m_Rasteriser.Pause();
    const PictureRasteriser::Counts before = m_Rasteriser.GetCounts();
    const PictureRegion fine{.scale = 16};
    const PictureRegion coarse{.scale = 2};
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(picture->Cover(fine).share, own.share) << frame;
        EXPECT_EQ(picture->Cover(coarse).share, 1) << frame << ": the picture's own does not hold for it";
        // One that stands in asks for nothing, and the picture's own scale has the picture's own.
        EXPECT_EQ(picture->Cover(PictureRegion{.scale = 16, .standsIn = true}).share, own.share) << frame;
        EXPECT_EQ(picture->Cover(PictureRegion{.scale = 4}).share, own.share) << frame;
    }
    EXPECT_EQ(m_Rasteriser.GetCounts().asked, before.asked + 2);

    m_Rasteriser.Drain();
    const PictureCover& found = picture->Cover(fine);
    EXPECT_EQ(found.finest, 16);
    EXPECT_LT(found.share, own.share * 0.8f);
    // Each pixel of the rendition that is not clear, and each next to it, lies within the parts, which keep to its
    // pixels' edges.
    const Ptr<Texture> rendition = picture->Rasterise(16);
    const int side = rendition->Width();
    std::vector<uint8_t> covered(size_t(side) * side);
    for (const Rect& part : found.parts) {
        const auto pixel = [&](float share) { return int(std::lround(share * float(side))); };
        for (int y = side - pixel(part.y + part.height); y < side - pixel(part.y); ++y) {
            for (int x = pixel(part.x); x < pixel(part.x + part.width); ++x) covered[size_t(y) * side + x] = 1;
        }
    }
    int outside = 0;
    for (int y = 1; y + 1 < side; ++y) {
        for (int x = 1; x + 1 < side; ++x) {
            if (rendition->Pixels()[(size_t(y) * side + x) * 4 + 3] == 0) continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) outside += covered[size_t(y + dy) * side + x + dx] == 0;
            }
        }
    }
    EXPECT_EQ(outside, 0);
    const PictureCover& coarser = picture->Cover(coarse);
    EXPECT_EQ(coarser.finest, 2);
    EXPECT_LT(coarser.share, 0.7f);
    EXPECT_GT(coarser.share, own.share);
    EXPECT_EQ(m_Rasteriser.GetCounts().asked, before.asked + 2);
}

TEST_F(PictureInTime, TheTileAndCoverJobsOfAPictureThatWentArePassedOver) {
    m_Rasteriser.Pause();
    const PictureRasteriser::Counts before = m_Rasteriser.GetCounts();
    Ptr<Picture> picture = Picture::Decode("ring", kRing);
    picture->Tile();
    picture->Cover();
    picture = nullptr;
    m_Rasteriser.Drain();
    EXPECT_EQ(m_Rasteriser.GetCounts().dropped, before.dropped + 2);
    EXPECT_EQ(m_Rasteriser.GetCounts().done, before.done);
}

// A tile that is not drawn again lets go of what it waited for too, and asks again when it is.
TEST_F(PictureInTime, ATileThatIsNotTakenIsAskedForAgain) {
    const Ptr<Picture> picture = Picture::Decode("ring", kRing);
    EXPECT_EQ(picture->Tile()->Width(), 64);
    m_Rasteriser.Drain();
    m_Rasteriser.LetGoOfUntaken(0);
    m_Rasteriser.LetGoOfUntaken(PictureRasteriser::kSecondsUntaken);
    EXPECT_EQ(m_Rasteriser.UntakenBytes(), 0u);
    EXPECT_EQ(picture->Tile()->Width(), 64);
    m_Rasteriser.Drain();
    EXPECT_EQ(picture->Tile()->Width(), 512);
}

TEST(Picture, GradientFractionsSpanTheShape) {
    const Ptr<Texture> pixels = Picture::Decode("fade", kFade)->Rasterise(2);
    EXPECT_NEAR(pixels->Pixels()[40 * 4], 128, 6);
}

TEST(PictureAtlas, RetiresAFullPageButKeepsItAliveForItsUsers) {
    PictureAtlas atlas;
    const Ptr<Texture> large = New<Texture>(500, 500);
    const PictureRegion first = atlas.Add(large);
    PictureRegion last = first;
    while (last.texture == first.texture) {
        last = atlas.Add(large);
        ASSERT_LE(std::max(last.uv.right, last.uv.bottom), 1);
    }
    // Pages age by the clock, not by the frames drawn: a thousand frames in five seconds retire nothing.
    for (int frame = 0; frame < 1000; ++frame) {
        atlas.BeginFrame(frame * 0.005);
    }
    EXPECT_TRUE(atlas.IsCurrent(first));
    atlas.BeginFrame(10);
    EXPECT_FALSE(atlas.IsCurrent(first));
    EXPECT_TRUE(atlas.IsCurrent(last));
    EXPECT_FALSE(atlas.Page(0));
    EXPECT_EQ(atlas.Page(atlas.PageOf(last)), last.texture);

    // A clock that starts again ages the pages from where it starts.
    PictureRegion next = last;
    while (next.texture == last.texture) next = atlas.Add(large);
    atlas.BeginFrame(1);
    atlas.BeginFrame(9);
    EXPECT_TRUE(atlas.IsCurrent(last));
    atlas.BeginFrame(11);
    EXPECT_FALSE(atlas.IsCurrent(last));
    EXPECT_TRUE(atlas.IsCurrent(next));
}

// Once a new scene begins, every page retires; what is still asked for from one that a draw list holds is copied to
// a new page, margin and all, and what is not is gone with the page once nothing draws from it.
TEST(PictureAtlas, ANewSceneCopiesWhatItAsksForFromTheRetiredPages) {
    PictureAtlas atlas;
    const Ptr<Texture> pixels = New<Texture>(3, 2);
    std::vector<uint8_t> bytes(3 * 2 * 4);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 9 + 1);
    pixels->Write(0, 0, 3, 2, bytes.data());
    PictureRegion drawn = atlas.Add(pixels);
    const UvRect unasked = atlas.Add(pixels).uv;
    const int before = atlas.PageOf(drawn);
    const auto framed = [](const Texture& page, const UvRect& uv) {
        const int side = page.Width();
        const int x = int(uv.left * side) - 1;
        const int y = int(uv.top * side) - 1;
        std::vector<uint8_t> out(5 * 4 * 4);
        for (int row = 0; row < 4; ++row) {
            std::copy_n(&page.Pixels()[(size_t(y + row) * side + x) * 4], 5 * 4, &out[size_t(row) * 5 * 4]);
        }
        return out;
    };
    const std::vector<uint8_t> original = framed(*drawn.texture, drawn.uv);

    atlas.BeginScene();
    atlas.BeginFrame(1);
    EXPECT_FALSE(atlas.Page(before));
    EXPECT_TRUE(atlas.Holds(before));
    int number = before;
    UvRect uv = drawn.uv;
    const Ptr<Texture> page = atlas.Find(number, uv);
    ASSERT_TRUE(page);
    EXPECT_NE(number, before);
    EXPECT_EQ(atlas.Page(number), page);
    EXPECT_EQ(framed(*page, uv), original);
    EXPECT_EQ(atlas.Find(number, uv), page) << "found where it is now, without another copy";

    drawn = {};
    atlas.EndFrame();
    EXPECT_FALSE(atlas.Holds(before));
    int gone = before;
    UvRect goneUv = unasked;
    EXPECT_FALSE(atlas.Find(gone, goneUv));
}

TEST(Picture, ARenditionOnARetiredPageDoesNotKeepThePageAlive) {
    PictureAtlas& atlas = PictureAtlas::Shared();
    const Ptr<Picture> picture = Picture::Decode("fade", kFade);
    const int page = atlas.PageOf(picture->Region(1));
    ASSERT_GE(page, 0);
    const Ptr<Picture> filler = Picture::Decode("filler", "<svg width='100' height='100'/>");
    for (float scale = 1; atlas.PageOf(filler->Region(scale)) == page; scale += 0.0625f) {
        ASSERT_LT(scale, 5);
    }
    const int withBothPages = Texture::InstanceCount();
    atlas.BeginFrame(0);
    atlas.BeginFrame(60);
    EXPECT_FALSE(atlas.Page(page));
    EXPECT_LT(Texture::InstanceCount(), withBothPages);
    EXPECT_EQ(atlas.PageOf(picture->Region(1)), page + 1);
}

// A picture too large to share a page costs megabytes: once nothing asks for it, it goes, whoever holds the picture.
TEST(Picture, ARenditionOfItsOwnGoesTenSecondsAfterItWasLastAskedFor) {
    PictureAtlas& atlas = PictureAtlas::Shared();
    atlas.BeginFrame(0);
    const Ptr<Picture> large = Picture::Decode("large", "<svg width='1000' height='1000'/>");
    const int before = Texture::InstanceCount();
    ASSERT_EQ(atlas.PageOf(large->Region(1)), -1);
    EXPECT_EQ(Texture::InstanceCount(), before + 1);
    // Asked for now and then, however seldom frames are drawn, it stays and is not made again.
    for (double seconds : {3.0, 9.5, 19.0, 28.0}) {
        atlas.BeginFrame(seconds);
        EXPECT_EQ(large->Region(1).uv.left, 0);
        EXPECT_EQ(Texture::InstanceCount(), before + 1) << seconds;
    }
    atlas.BeginFrame(37.9);
    EXPECT_EQ(Texture::InstanceCount(), before + 1);
    atlas.BeginFrame(38.1);
    EXPECT_EQ(Texture::InstanceCount(), before);
    // Asked for again, it is made again; what still draws with it keeps it, and the picture finds it there.
    PictureRegion drawn = large->Region(1);
    EXPECT_EQ(Texture::InstanceCount(), before + 1);
    atlas.BeginFrame(60);
    EXPECT_EQ(large->Region(1).texture, drawn.texture);
    atlas.BeginFrame(80);
    EXPECT_EQ(Texture::InstanceCount(), before + 1);
    drawn = {};
    atlas.BeginFrame(81);
    EXPECT_EQ(Texture::InstanceCount(), before);
}

// The scene that asked for a large picture is mostly the only one that shows it, and frames may be stepped without
// being drawn for a while: it goes with the scene, and ages on those frames as well.
TEST(Picture, ARenditionOfItsOwnGoesWithTheSceneLeftBehindOrWhileFramesAreNotDrawn) {
    PictureAtlas& atlas = PictureAtlas::Shared();
    atlas.BeginFrame(0);
    const Ptr<Picture> large = Picture::Decode("large", "<svg width='1000' height='1000'/>");
    const int before = Texture::InstanceCount();
    PictureRegion drawn = large->Region(1);
    ASSERT_EQ(drawn.uv.left, 0);
    atlas.LeaveScene();
    EXPECT_EQ(Texture::InstanceCount(), before + 1) << "what still draws with it keeps it";
    drawn = {};
    atlas.LetGoOfUnasked(9);
    EXPECT_EQ(Texture::InstanceCount(), before + 1);
    atlas.LeaveScene();
    EXPECT_EQ(Texture::InstanceCount(), before);
    EXPECT_EQ(large->Region(1).uv.left, 0);
    EXPECT_EQ(Texture::InstanceCount(), before + 1);
    atlas.LetGoOfUnasked(18);
    EXPECT_EQ(Texture::InstanceCount(), before + 1);
    atlas.LetGoOfUnasked(19.5);
    EXPECT_EQ(Texture::InstanceCount(), before);
}

TEST(Looks, DamagedFilesAreRefused) {
    for (const char* text :
         {"", "<svg", "<html/>", "<svg width='0' height='5'/>", "<svg width='1e9' height='5'/>", "\x89PNG broken"}) {
        EXPECT_THROW(Picture::Decode("x", text), Error) << text;
    }
    for (const char* text : {"<Effect/>", "<Material shader='Velvet'/>", "<Material blned='Alpha'/>",
                             "<Material _Tint='1 x'/>", "<Material picture='no/such'/>"}) {
        EXPECT_THROW(Material::Decode("x", text), Error) << text;
    }
    for (const char* attribute : {"duration='0'", "life='0'", "rate='1e9'", "sizes=''", "colors='#12'", "sped='1'"}) {
        EXPECT_THROW(ParticleEffect::Decode(fmt::format("<Effect><Emitter {}/></Effect>", attribute)), Error)
            << attribute;
    }
}

} // namespace
} // namespace zen
