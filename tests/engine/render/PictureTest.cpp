#include "engine/render/Picture.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PictureAtlas.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(picture->Region(1.1f).uv.left, picture->Region(1.2f).uv.left);
    EXPECT_EQ(picture->Region(1).texture, picture->Region(3).texture);
    EXPECT_EQ(Picture::Decode("thin", "<svg width='400' height='1'/>")->Region(1e9f).texture->Width(), 4096);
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
