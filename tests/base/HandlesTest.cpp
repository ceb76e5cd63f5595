/*
 * Checks who keeps an object alive and what its handles say once it is destroyed or freed, and how
 * delegates, multicasts and values compare and run. The small types here are the targets: Record
 * is a plain struct, while Ship and Cruiser are entities, which can be marked destroyed while
 * still in memory. Many tests therefore depend on the order in which owners are let go, since that
 * decides when an object is freed.
 */
#include "base/EntityCensus.h"
#include "base/Multicast.h"
#include "base/Value.h"
#include "support/ExpectError.h"

#include <gmock/gmock.h>

namespace zen {
namespace {

struct Record {
    int id = 0;
};

struct Ship : Entity {
    using Entity::MarkDestroyed;
    void Hit(int damage) { hull -= damage; }
    void Repair() { hull = 100; }
    int hull = 100;
};

struct Cruiser : Ship {};

TEST(Ptr, AnEmptyOneThrowsAndNamesItsType) {
    // Guard catches the error the empty pointer throws and returns false; the text expected here
    // joins its label to the type's name.
    ExpectError error("reading: use of a missing (anonymous namespace)::Record");
    Ptr<Record> record;
    EXPECT_FALSE(Guard("reading", [&] { record->id = 1; }));
    // Ensure makes the missing record, where the plain arrow above threw.
    record.Ensure().id = 4;
    EXPECT_EQ(Ptr<Record>(record)->id, 4);
}

TEST(Ref, TestsFalseOnceDestroyedAndThrowsOnceFreed) {
    Ptr<Ship> owner = New<Cruiser>();
    const Ref<Ship> ship = owner;
    // The action holds the ship too, so the ship stays in memory when the owner lets go below and
    // is freed when the action is cleared.
    Action late{ship, &Ship::Repair};
    EXPECT_TRUE(ship.As<Cruiser>());

    owner->MarkDestroyed();
    owner = nullptr;
    // A destroyed ship tests false although its memory is still there, which is why its hull can
    // be read on the next line.
    EXPECT_FALSE(ship);
    EXPECT_EQ(ship->hull, 100);

    late = nullptr;
    EXPECT_THROW(ship->Repair(), Error);
    EXPECT_FALSE(ship.Lock());
}

TEST(EntityCensus, ListsThoseStillInMemorySinceAMarkOldestFirst) {
    Ptr<Ship> before = New<Ship>();
    // Taken after the first ship was made, so that one is left out of the lists below.
    const uint64_t mark = EntityCensus::Mark();
    Ptr<Ship> first = New<Ship>();
    Ptr<Ship> second = New<Ship>();
    Ptr<Ship> third = New<Ship>();
    const Ref<Ship> watched = second;
    EXPECT_THAT(EntityCensus::Since(mark), testing::ElementsAre(first.Get(), second.Get(), third.Get()));

    // Leaving from the middle, the end and the start, watched or not.
    second = nullptr;
    EXPECT_THAT(EntityCensus::Since(mark), testing::ElementsAre(first.Get(), third.Get()));
    third = nullptr;
    // Made just after the last in the list has gone, so a stale end of the list would show here.
    Ptr<Ship> fourth = New<Ship>();
    EXPECT_THAT(EntityCensus::Since(mark), testing::ElementsAre(first.Get(), fourth.Get()));
    first = nullptr;
    EXPECT_THAT(EntityCensus::Since(mark), testing::ElementsAre(fourth.Get()));
    fourth = nullptr;
    EXPECT_THAT(EntityCensus::Since(mark), testing::IsEmpty());
    EXPECT_FALSE(watched.Lock());
    // Mark 0 reaches back to entities made outside this test as well, hence Contains and not an
    // exact list.
    EXPECT_THAT(EntityCensus::Since(0), testing::Contains(before.Get()));
}

TEST(Delegate, ComparesByTargetAndMethod) {
    using Handler = Delegate<void(int)>;
    const auto a = New<Cruiser>();
    const auto b = New<Cruiser>();
    // The object and the method count, not the pointer type through which the object was given.
    EXPECT_TRUE(Handler(a, &Ship::Hit) == Handler(Ptr<Ship>(a), &Ship::Hit));
    EXPECT_FALSE(Handler(a, &Ship::Hit) == Handler(b, &Ship::Hit));
    // Repair takes no argument, yet it fits a handler that is called with an int.
    EXPECT_FALSE(Handler(a, &Ship::Hit) == Handler(a, &Ship::Repair));

    const Handler closure = [](int) {};
    EXPECT_TRUE(closure == Handler(closure));
    EXPECT_FALSE(closure == Handler([] {}));
}

TEST(Delegate, MayClearItselfWhileItRuns) {
    Delegate<std::string()> once;
    // Clearing the delegate drops its closure while the closure still runs, so the call has to
    // keep it alive until it returns. The text is too long for a string's inner buffer, so reading
    // it after an early release would touch freed memory.
    once = [&once, text = std::string(100, 'x')] {
        once = nullptr;
        return text;
    };
    EXPECT_EQ(once().size(), 100u);
    EXPECT_THROW(once(), Error);
}

TEST(Multicast, ReachesThoseListedWhenTheCallBegan) {
    const auto ship = New<Ship>();
    Multicast<void(int)> onHit;
    // Hit still runs in the first call, taking the hull from 100 to 70, because the list was fixed
    // when the call began. The second call reaches Repair instead and brings the hull back to 100.
    onHit.Add([&] {
        onHit.Remove({ship, &Ship::Hit});
        onHit.Add({ship, &Ship::Repair});
    });
    onHit.Add({ship, &Ship::Hit});
    onHit(30);
    EXPECT_EQ(ship->hull, 70);
    onHit(30);
    EXPECT_EQ(ship->hull, 100);
}

TEST(Value, KnowsWhatItHolds) {
    const Value cruiser = New<Cruiser>();
    EXPECT_TRUE(cruiser.Is<Ship>());
    // Asking an object for an unrelated class gives an empty pointer, while asking it for a number
    // throws.
    EXPECT_FALSE(cruiser.As<Record>());
    EXPECT_THROW(cruiser.As<int>(), Error);
    EXPECT_EQ(Value(Share(Record{.id = 7})).To<Ptr<Record>>()->id, 7);
    EXPECT_EQ(Value(List<int>{1, 2}).To<List<int>>().Last(), 2);
    EXPECT_EQ(Value(3u).As<float>(), 3.0f);
    // A float prints with the shortest digits that suit a float; widened to double it would show
    // 0.10000000149.
    EXPECT_EQ(Value(0.1f).ToString(), "0.1");
    EXPECT_TRUE(Value("abc") == Value(std::string("abc")));
    EXPECT_FALSE(Value(1) == Value(true));
    EXPECT_FALSE(Value(Ptr<Record>()));
}

} // namespace
} // namespace zen
