#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace zen {
namespace {

float AreaOf(const DrawList& list) {
    float area = 0;
    const auto at = [&](size_t i) { return list.Vertices()[list.Indices()[i]].position; };
    for (size_t i = 0; i < list.Indices().size(); i += 3) {
        area += glm::length(glm::cross(at(i + 1) - at(i), at(i + 2) - at(i))) / 2;
    }
    return area;
}

TEST(DrawList, ABatchTakesTwoPictureTexturesAndOneOfGlyphs) {
    const auto pictures = New<Texture>(4, 4);
    const auto glyphs = New<Texture>(4, 4, Texture::Format::Alpha);
    DrawList list;
    const auto add = [&](const Paint& paint) { list.AddRect(paint, {0, 0, 1, 1}, {}, Color::White()); };
    add({});
    add({.texture = pictures});
    add({.texture = glyphs, .mode = Paint::Mode::Glyph});
    list.SetClip(Rect{0, 0, 5, 5});
    add({.texture = pictures, .grey = 1, .additive = 1});
    ASSERT_EQ(list.Batches().size(), 1u);
    // What comes before the first glyph is told apart, and the area it covers.
    EXPECT_EQ(list.Batches()[0].leadCount, 12u);
    EXPECT_FLOAT_EQ(list.Batches()[0].leadArea, 2);

    // Another page of pictures shares the batch, and each quad says which of the two it reads.
    const auto second = New<Texture>(4, 4);
    add({.texture = second});
    add({.texture = pictures});
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].secondPicture, second);
    const auto sourceOfQuad = [&](size_t quad) { return list.Vertices()[list.Indices()[6 * quad]].style[0]; };
    EXPECT_EQ(sourceOfQuad(1), sourceOfQuad(5));
    EXPECT_NE(sourceOfQuad(4), sourceOfQuad(1));
    EXPECT_NE(sourceOfQuad(4), sourceOfQuad(0));

    add({.texture = New<Texture>(4, 4)});
    add({.texture = glyphs, .mode = Paint::Mode::Glyph});
    add({.texture = New<Texture>(4, 4, Texture::Format::Alpha), .mode = Paint::Mode::Glyph});
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[1].firstIndex, 36u);
    EXPECT_EQ(list.Batches()[1].indexCount, 12u);
}

// Room made for a busy frame stays while the frames since have needed it, and goes once a few hundred have held far
// less; what the list holds stays as it was.
TEST(DrawList, FittingGivesBackRoomThatFarOutgrowsWhatItHoldsLately) {
    const auto squares = [](DrawList& list, size_t count) {
        list.AddQuads({}, count, [](size_t i, std::span<DrawVertex, 4> corners) {
            const float x = float(i);
            corners[0] = {{x, 0, 0}}, corners[1] = {{x, 1, 0}}, corners[2] = {{x + 1, 1, 0}},
            corners[3] = {{x + 1, 0, 0}};
        });
    };
    DrawList list;
    squares(list, 5000);
    const size_t busy = list.RoomBytes();
    list.FitRoom();
    EXPECT_EQ(list.RoomBytes(), busy) << "a list that fills its room keeps it";

    int frames = 1;
    const auto frame = [&](size_t count) {
        list.Clear();
        squares(list, count);
        list.FitRoom();
        ++frames;
    };
    frame(3000);
    EXPECT_EQ(list.RoomBytes(), busy) << "nor does it give back less than half";
    frame(2);
    EXPECT_EQ(list.RoomBytes(), busy) << "nor room that a frame needed lately";
    while (frames < 300) {
        frame(2);
    }
    EXPECT_EQ(list.RoomBytes(), busy) << "within the stretch after it";
    frame(1000);
    while (frames < 600) {
        frame(2);
    }
    // A quarter more than the most of the last stretch, a thousand quads' worth.
    EXPECT_LT(list.RoomBytes(), busy / 3);
    EXPECT_GE(list.RoomBytes(), 5000 * sizeof(DrawList::Vertex));
    while (frames < 1100) {
        frame(2);
    }
    EXPECT_LT(list.RoomBytes(), busy / 10);
    EXPECT_FLOAT_EQ(AreaOf(list), 2);
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].indexCount, 12u);

    list.Release();
    EXPECT_EQ(list.RoomBytes(), 0u);
    EXPECT_TRUE(list.IsEmpty());
    squares(list, 1);
    EXPECT_FLOAT_EQ(AreaOf(list), 1);
}

TEST(DrawList, ClippingCutsShapesAndTheirTextureCoordinates) {
    DrawList list;
    list.SetClip(Rect{5, 0, 100, 100});
    list.AddRect({}, {-20, 0, 10, 10}, {}, Color::White());
    EXPECT_TRUE(list.Batches().empty());

    list.AddRect({}, {0, 0, 10, 10}, {}, Color::White());
    EXPECT_FLOAT_EQ(AreaOf(list), 50);
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        EXPECT_FLOAT_EQ(vertex.uv.x, vertex.position.x / 10);
    }

    list.Clear();
    list.SetClip(Rect{-1, -1, 2, 2});
    list.AddQuad({}, {Vec3(-1.5f, 0, 0), Vec3(0, 1.5f, 0), Vec3(1.5f, 0, 0), Vec3(0, -1.5f, 0)}, {}, Color::White());
    EXPECT_FLOAT_EQ(AreaOf(list), 3.5f);
}

// A kept sheet comes out with the style of the list it goes into, whether or not the style its vertices carry is said:
// a texture that lands in the second picture slot reads from it, and one that lands in the first from that.
TEST(DrawList, APackedSheetTakesTheStyleOfTheListItGoesInto) {
    const auto first = New<Texture>(4, 4);
    const auto second = New<Texture>(4, 4);
    std::vector<DrawList::Vertex> sheet(6);
    for (size_t i = 0; i < sheet.size(); ++i) {
        sheet[i].position = {float(i % 2), float(i / 2), 0};
        sheet[i].color = {200, 100, 50, 255};
    }
    const auto copied = [&](const DrawList& list, size_t from) {
        const std::span<const DrawList::Vertex> added = list.Vertices().subspan(from);
        EXPECT_EQ(added.size(), sheet.size());
        for (size_t i = 0; i < added.size(); ++i) {
            EXPECT_EQ(added[i].position, sheet[i].position);
            EXPECT_EQ(added[i].color, sheet[i].color);
            EXPECT_EQ(added[i].style, list.Vertices().back().style);
        }
        return list.Vertices().back().style;
    };
    DrawList list;
    // As the first picture of its batch.
    const std::optional<DrawList::Style> asFirst = list.AddPackedGrid({.texture = second}, sheet, 2);
    ASSERT_TRUE(asFirst);
    EXPECT_EQ(copied(list, 0), *asFirst);
    // The same list, its first slot taken by another picture: the style given is another, carried or not.
    list.Clear();
    list.AddRect({.texture = first}, {0, 0, 1, 1}, {}, Color::White());
    for (const std::optional<DrawList::Style>& carried : {std::optional<DrawList::Style>(), asFirst}) {
        for (DrawList::Vertex& vertex : sheet) {
            vertex.style = *asFirst;
        }
        const size_t from = list.Vertices().size();
        const std::optional<DrawList::Style> asSecond =
            list.AddPackedGrid({.texture = second}, sheet, 2, false, carried);
        ASSERT_TRUE(asSecond);
        EXPECT_NE(*asSecond, *asFirst);
        EXPECT_EQ(copied(list, from), *asSecond);
        // Carrying the style the list gives, they come out the same.
        for (DrawList::Vertex& vertex : sheet) {
            vertex.style = *asSecond;
        }
        const size_t again = list.Vertices().size();
        EXPECT_EQ(list.AddPackedGrid({.texture = second}, sheet, 2, false, asSecond), asSecond);
        EXPECT_EQ(copied(list, again), *asSecond);
    }
    EXPECT_EQ(list.Batches().size(), 1u);
    EXPECT_FALSE(list.AddPackedGrid({}, std::span(sheet).first(3), 2));
}

// Each quad is the fan of its corners, and a sheet's the two triangles from a vertex to the next one and to those two
// of the next row, after whatever the list held; packed or not, a vertex comes out as it went in.
TEST(DrawList, QuadsAndSheetsNameTheirCornersInOrder) {
    const auto vertexAt = [](size_t i) {
        return DrawVertex{{float(i), float(i % 7), 0.5f}, {float(i) / 8, 1}, {1, 0.5f, 0, 1}};
    };
    const auto sheetAfter = [](size_t before, size_t rows, size_t columns) {
        std::vector<uint32_t> indices;
        for (size_t row = 0; row + 1 < rows; ++row) {
            for (size_t column = 0; column + 1 < columns; ++column) {
                const auto near = uint32_t(before + row * columns + column);
                const auto far = near + uint32_t(columns);
                indices.insert(indices.end(), {near, far, far + 1, near, far + 1, near + 1});
            }
        }
        return indices;
    };
    for (const size_t quads : {1, 2, 3, 6}) {
        std::vector<DrawVertex> vertices;
        for (size_t i = 0; i < 4 * quads; ++i) vertices.push_back(vertexAt(i));
        DrawList list;
        list.AddRect({}, {0, 0, 1, 1}, {}, Color::White());
        list.AddQuads({}, vertices);
        const std::span<const uint32_t> indices = list.Indices().subspan(6);
        ASSERT_EQ(indices.size(), 6 * quads);
        for (size_t quad = 0; quad < quads; ++quad) {
            const auto first = uint32_t(4 + 4 * quad);
            EXPECT_EQ(std::vector(indices.begin() + 6 * quad, indices.begin() + 6 * quad + 6),
                      (std::vector<uint32_t>{first, first + 1, first + 2, first, first + 2, first + 3}))
                << quads;
        }
        const DrawList::Vertex& last = list.Vertices().back();
        EXPECT_EQ(last.position, vertices.back().position);
        EXPECT_EQ(last.uv, vertices.back().uv);
        EXPECT_EQ(last.color, (std::array<uint8_t, 4>{255, 128, 0, 255}));
        EXPECT_EQ(last.facing.width, 0);
        EXPECT_EQ(last.facing.spread, (std::array<int8_t, 4>{}));
    }
    // The bands' two and four columns are made two rows at a time: odd and even counts of rows, few and many.
    for (const auto& [rows, columns] :
         {std::pair<size_t, size_t>{2, 2}, {3, 2}, {5, 2}, {8, 2}, {4, 3}, {2, 4}, {3, 4}, {4, 4}, {17, 4}, {2, 6}}) {
        std::vector<DrawVertex> vertices;
        std::vector<DrawList::Vertex> packed;
        for (size_t i = 0; i < rows * columns; ++i) {
            vertices.push_back(vertexAt(i));
            packed.push_back(
                {.position = vertexAt(i).position,
                 .uv = {float(i), -float(i)},
                 .color = {uint8_t(i), 2, 3, 4},
                 .style = {9, 9, 9, 9},
                 .facing = {.in = {int8_t(i), 1, 2}, .width = uint16_t(i), .spread = {3, int8_t(i), 5, 6}}});
        }
        DrawList list;
        list.AddRect({}, {0, 0, 1, 1}, {}, Color::White());
        list.AddGrid({}, vertices, columns);
        const size_t before = list.Vertices().size();
        list.AddPackedGrid({}, packed, columns);
        std::vector<uint32_t> expected = sheetAfter(4, rows, columns);
        const std::vector<uint32_t> second = sheetAfter(before, rows, columns);
        expected.insert(expected.end(), second.begin(), second.end());
        EXPECT_EQ(std::vector(list.Indices().begin() + 6, list.Indices().end()), expected) << rows << "x" << columns;
        // Every byte of every vertex but its style, which is the list's.
        ASSERT_EQ(list.Vertices().size(), before + packed.size());
        for (size_t i = 0; i < packed.size(); ++i) {
            DrawList::Vertex copied = list.Vertices()[before + i];
            EXPECT_EQ(copied.style, list.Vertices()[0].style) << i;
            copied.style = packed[i].style;
            EXPECT_EQ(std::memcmp(&copied, &packed[i], sizeof(copied)), 0) << rows << "x" << columns << ": " << i;
        }
    }
}

// A sheet whose keeper is given and whose vertices carry the list's style is held rather than copied: the list reads
// it when it is read, with what came before and after it, and lets go of the keeper when cleared. One whose style is
// not the list's is copied and stamped as ever.
TEST(DrawList, AKeptSheetIsHeldAndReadWhereItLies) {
    auto sheet = std::make_shared<std::vector<DrawList::Vertex>>(8);
    for (size_t i = 0; i < sheet->size(); ++i) {
        (*sheet)[i] = {.position = {float(i % 2), float(i / 2), 1},
                       .uv = {0.5f, float(i)},
                       .color = {uint8_t(i), 7, 8, 9},
                       .facing = {.in = {1, 2, int8_t(i)}, .width = 11, .spread = {127, 0, 127, 0}}};
    }
    DrawList copying, holding;
    const auto around = [](DrawList& list, float x) { list.AddRect({}, {x, 0, 1, 1}, {}, Color::White()); };
    around(copying, 0);
    const std::optional<DrawList::Style> style = copying.AddPackedGrid({}, *sheet, 2, true);
    ASSERT_TRUE(style);
    for (DrawList::Vertex& vertex : *sheet) {
        vertex.style = *style;
    }
    around(copying, 5);
    copying.AddPackedGrid({}, std::span(*sheet).subspan(2), 2, true, style);
    around(copying, 9);

    around(holding, 0);
    holding.AddPackedGrid({}, *sheet, 2, true, style, sheet);
    around(holding, 5);
    holding.AddPackedGrid({}, std::span(*sheet).subspan(2), 2, true, style, sheet);
    around(holding, 9);
    EXPECT_EQ(sheet.use_count(), 3) << "held twice";
    // The wrong style is no promise: copied and stamped.
    DrawList other;
    other.AddPackedGrid({.additive = 1}, *sheet, 2, true, style, sheet);
    EXPECT_EQ(sheet.use_count(), 3);

    ASSERT_EQ(holding.Vertices().size(), copying.Vertices().size());
    EXPECT_EQ(std::memcmp(holding.Vertices().data(), copying.Vertices().data(), holding.Vertices().size_bytes()), 0);
    EXPECT_EQ(std::vector(holding.Indices().begin(), holding.Indices().end()),
              std::vector(copying.Indices().begin(), copying.Indices().end()));
    EXPECT_EQ(sheet.use_count(), 1) << "read, they are the list's own";
    EXPECT_NE(other.Vertices()[0].style, *style);

    holding.Clear();
    holding.AddPackedGrid({}, *sheet, 2, true, style, sheet);
    EXPECT_EQ(sheet.use_count(), 2);
    holding.Clear();
    EXPECT_EQ(sheet.use_count(), 1);
}

// Room made for quads of which fewer were written is given back: the list is as though only those had been asked for.
TEST(DrawList, QuadsTakenBackLeaveTheListAsThoughNeverAdded) {
    const auto write = [](const DrawList::QuadsToWrite& out, size_t count) {
        for (size_t i = 0; i < 4 * count; ++i) {
            out.vertices[i] = {.position = {float(i), 1, 2}, .color = {1, 2, 3, 4}, .style = out.style};
        }
    };
    DrawList exact, generous;
    for (DrawList* list : {&exact, &generous}) {
        list->AddRect({}, {0, 0, 1, 1}, {}, Color::White());
    }
    write(exact.AddQuadsToWrite({}, 3), 3);
    write(generous.AddQuadsToWrite({}, 10), 3);
    generous.TakeBackQuads(7);
    exact.AddRect({}, {2, 0, 1, 1}, {}, Color::White());
    generous.AddRect({}, {2, 0, 1, 1}, {}, Color::White());
    ASSERT_EQ(generous.Vertices().size(), exact.Vertices().size());
    EXPECT_EQ(std::memcmp(generous.Vertices().data(), exact.Vertices().data(), exact.Vertices().size_bytes()), 0);
    EXPECT_EQ(std::vector(generous.Indices().begin(), generous.Indices().end()),
              std::vector(exact.Indices().begin(), exact.Indices().end()));
    ASSERT_EQ(generous.Batches().size(), 1u);
    EXPECT_EQ(generous.Batches()[0].indexCount, exact.Batches()[0].indexCount);

    // All of them taken back, a batch of their own goes too.
    DrawList none;
    none.AddQuadsToWrite({.texture = New<Texture>(4, 4)}, 5);
    none.TakeBackQuads(5);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_TRUE(none.Batches().empty());
}

TEST(DrawList, RefusesIndicesThatNameNoVertex) {
    DrawList list;
    const DrawVertex vertices[3];
    const uint32_t indices[] = {0, 1, 3};
    EXPECT_THROW(list.AddTriangles({}, vertices, indices), Error);
    EXPECT_TRUE(list.Batches().empty());
}

} // namespace
} // namespace zen
