/*
 * Exercises the event dispatcher: who hears an event, in which order, and when a subscription
 * ends. The fixture's handlers each append a letter to one shared trace, and Dispatch sends the
 * news event and hands back the letters, so a test reads the order of calls as a short string.
 * Components subscribe with Listen, which ties the subscription to their life, while plain
 * handlers are added and removed by equality. Typed events and reply events travel over the same
 * dispatcher, and their rules are checked partly at compile time.
 */
#include "core/TEventDispatcher.h"
#include "engine/scene/Component.h"
#include "support/game/GameTest.h"

#include <malloc.h>

namespace zen {
namespace {

struct Radio : TEventDispatcher<Radio> {};

struct Ear : Component {
    int heard = 0;
    std::vector<std::string> texts;

    void Hear() { ++heard; }
    void HearText(const std::string& text) { texts.push_back(text); }
};

// True when DispatchEvent compiles for this event and payload. A wrong payload is a compile error,
// so a concept lets static_assert show the refusal without breaking the build.
template <class E, class P>
concept Sendable = requires(Radio& radio, const E& event, const P& payload) {
    radio.DispatchEvent(event, payload);
};
// The same check for handlers: true when AddEventListener accepts the handler for this event.
template <class E, class H>
concept Hearable = requires(Radio& radio, const E& event, const H& handler) {
    radio.AddEventListener(event, handler);
};

using Strings = std::vector<std::string>;

class EventsTest : public GameTest {
protected:
    static constexpr EventName kNews = "ON_NEWS";

    // Makes a handler that belongs to the target and leaves its mark in the trace. The closure
    // holds the fixture's address, so it must not run once the test is over.
    EventHandlerFunction Note(const Ptr<Object>& target, char mark) {
        return {target, [this, mark] { m_Trace += mark; }};
    }
    // Empties the trace as it returns it, so each call reports its own letters alone. If a handler
    // throws, the exchange is skipped and the trace keeps what was written until then.
    std::string Dispatch() {
        m_Radio->DispatchEvent(kNews);
        return std::exchange(m_Trace, "");
    }

    Ptr<Radio> m_Radio = Radio::GetInstance();
    Ptr<Object> m_A = New<Object>();
    Ptr<Object> m_B = New<Object>();
    std::string m_Trace;
};

TEST_F(EventsTest, KeysAreHashedOverUtf16Units) {
    // Each unit is added to 31 times the hash so far: 97 * 31 + 98 is 3105, and 3105 * 31 + 99 is
    // 96354.
    static_assert(EventName("abc").ID() == 96354 && EventName("").ID() == 0);
    // The emoji counts as its two surrogates, D83D and DE00, not as one code point or as UTF-8
    // bytes.
    EXPECT_EQ(EventName("a😀").ID(), (97 * 31 + 0xD83D) * 31 + 0xDE00);

    std::optional<TEvent> got;
    // "Aa" and "BB" share a key, as 65 * 31 + 97 and 66 * 31 + 66 are both 2112. The listener
    // therefore hears an event sent by the bare key of the other name, and that event carries no
    // name.
    m_Radio->AddEventListener("Aa", [&](const TEvent& event) { got = event; });
    m_Radio->DispatchEvent(EventName("BB").ID(), 5, 77);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Name(), "");
    EXPECT_EQ(got->Data().As<int>(), 5);
    EXPECT_EQ(got->TransDex(), 77u);
}

TEST_F(EventsTest, WithoutTheObserverAnEventReachesItsListenersAndOneThatNoneHearsReachesNothing) {
    IDispatcher::SetObserver(nullptr);
    m_Radio->DispatchEvent(kNews);
    const Ref<Ear> ear = Node::Create("Ear")->AddComponent<Ear>();
    constexpr EventName kTune = "ON_TUNE";
    m_Radio->Listen(kTune, {ear, &Ear::Hear});
    m_Radio->AddEventListener(kNews, Note(m_A, 'a'));
    EXPECT_EQ(Dispatch(), "a");
    m_Radio->DispatchEvent(kTune);
    m_Radio->DispatchEvent(EventName("ON_NOBODY"));
    EXPECT_EQ(ear->heard, 1);

    Strings seen;
    // The observer is told of each event sent, also of one without a listener.
    IDispatcher::SetObserver([&](const TEvent& event) { seen.push_back(event.Name()); });
    m_Radio->DispatchEvent(EventName("ON_NOBODY"));
    m_Radio->DispatchEvent(kTune);
    // The observer refers to a local list, so it has to be taken off before the test returns.
    IDispatcher::SetObserver(nullptr);
    EXPECT_EQ(seen, (Strings{"ON_NOBODY", "ON_TUNE"}));
    EXPECT_EQ(ear->heard, 2);
}

TEST_F(EventsTest, AHandlerAddedTwiceIsRemovedOnceAtATime) {
    // One handler object is kept for adding and removing, because a removal looks for an equal
    // handler and a freshly made closure would not be equal.
    const EventHandlerFunction handler = Note(m_A, 'a');
    m_Radio->AddEventListener(kNews, handler);
    m_Radio->AddEventListener(kNews, handler);
    EXPECT_EQ(Dispatch(), "aa");
    m_Radio->RemoveEventListener(kNews, handler);
    EXPECT_EQ(Dispatch(), "a");

    // Clearing by target silences the handler at once, yet the event still counts as listened to
    // until the removal below.
    m_Radio->ClearEvents(m_A.Get());
    EXPECT_EQ(Dispatch(), "");
    EXPECT_TRUE(m_Radio->HasEventListener(kNews));
    m_Radio->RemoveEventListener(kNews, handler);
    EXPECT_FALSE(m_Radio->HasEventListener(kNews));
}

TEST_F(EventsTest, ChangesDuringADispatchCountFromTheNext) {
    // This listener clears the list it is being called from, itself included, and adds another.
    // The dispatch under way still reaches "a"; the next one finds "b" alone.
    m_Radio->AddEventListener(kNews, [this] {
        m_Radio->ClearEvents();
        m_Radio->AddEventListener(kNews, Note(m_B, 'b'));
    });
    m_Radio->AddEventListener(kNews, Note(m_A, 'a'));
    EXPECT_EQ(Dispatch(), "a");
    EXPECT_EQ(Dispatch(), "b");
}

// Handlers taken from amid a long list, or from its front, as a scene that goes takes them one by one, leave the rest
// in their order, counted right, also for a dispatch under way.
TEST_F(EventsTest, HandlersRemovedFromAnywhereLeaveTheRestInTheirOrder) {
    // Taken as a base because the count covers more than this radio, so the checks below look at
    // differences.
    const int before = IDispatcher::SubscriptionCount();
    const std::string marks = "abcdefgh";
    std::vector<EventHandlerFunction> handlers;
    for (const char mark : marks) {
        // A new target for each letter, so here the target alone tells the handlers apart.
        handlers.push_back(Note(New<Object>(), mark));
        m_Radio->AddEventListener(kNews, handlers.back());
    }
    const auto remove = [&](char mark) { m_Radio->RemoveEventListener(kNews, handlers[marks.find(mark)]); };
    // One from amid the list, one from its front and one from its end: eight less three leaves
    // five.
    remove('b');
    remove('a');
    remove('h');
    EXPECT_EQ(Dispatch(), "cdefg");
    EXPECT_EQ(IDispatcher::SubscriptionCount(), before + 5);

    // Runs last and removes "e" during the dispatch, after "e" has had its turn. The first
    // dispatch thus gives "defgx" and the second "dfgx", where removing "e" again does nothing.
    m_Radio->AddEventListener(kNews, {m_A, [&] {
                                          m_Trace += 'x';
                                          remove('e');
                                      }});
    remove('c');
    EXPECT_EQ(Dispatch(), "defgx") << "the dispatch under way keeps what it began with";
    EXPECT_EQ(Dispatch(), "dfgx");
    // A handler added again goes to the end of the list and does not return to its old place.
    m_Radio->AddEventListener(kNews, handlers[marks.find('a')]);
    EXPECT_EQ(Dispatch(), "dfgxa");
    EXPECT_EQ(IDispatcher::SubscriptionCount(), before + 5);

    // Silences "x", which is not removed by an equal handler afterwards. Once the other four are
    // gone too, nothing may remain listed or counted.
    m_Radio->ClearEvents(m_A.Get());
    for (const char mark : std::string("gadf")) remove(mark);
    EXPECT_FALSE(m_Radio->HasEventListener(kNews));
    EXPECT_EQ(IDispatcher::SubscriptionCount(), before);
}

// Handlers of one target told apart by their closures, and handlers without a target, are found as they were added
// however the list has been closed up over the ones removed before, also after the target's own were cleared.
TEST_F(EventsTest, AHandlerIsFoundAmongOthersOfItsTargetAndThoseWithoutOne) {
    const std::string marks = "abcdefghij";
    std::vector<EventHandlerFunction> handlers;
    for (size_t i = 0; i < marks.size(); ++i) {
        const char mark = marks[i];
        // Every third handler has no target. That makes c, f and i free, puts a, e and g on m_A,
        // and b, d, h and j on m_B.
        if (i % 3 == 2) {
            handlers.emplace_back([this, mark] { m_Trace += mark; });
        } else {
            handlers.push_back(Note(i % 2 == 0 ? m_A : m_B, mark));
        }
        m_Radio->AddEventListener(kNews, handlers.back());
    }
    const auto remove = [&](const std::string& which) {
        for (const char mark : which) m_Radio->RemoveEventListener(kNews, handlers[marks.find(mark)]);
        return Dispatch();
    };
    EXPECT_EQ(remove("db"), "acefghij");
    EXPECT_EQ(remove("gae"), "cfhij");
    // With "j" six of the ten are gone, and the four left must still be found in the places they
    // have moved to.
    EXPECT_EQ(remove("j"), "cfhi") << "closed up once more than half had gone";
    m_Radio->AddEventListener(kNews, handlers[marks.find('a')]);
    m_Radio->AddEventListener(kNews, handlers[marks.find('f')]);
    // The list was c, f, h, i, a, f before this. Taking the first "f" leaves "chiaf"; taking the
    // last would leave "cfhia".
    EXPECT_EQ(remove("f"), "chiaf") << "the first of two equal ones goes";
    // Takes "h", the last one left on m_B, and does not touch the handlers without a target.
    m_Radio->ClearEvents(m_B.Get());
    EXPECT_EQ(Dispatch(), "ciaf");
    EXPECT_EQ(remove("ci"), "af");
    EXPECT_EQ(remove("af"), "");
    EXPECT_FALSE(m_Radio->HasEventListener(kNews));
}

TEST_F(EventsTest, AStopOrAnErrorEndsTheDispatch) {
    // Stands behind the first subscription, so each dispatch below can act differently without
    // changing the list. It must be set before a dispatch, as calling an empty std::function
    // throws.
    std::function<void(TEvent&)> first;
    m_Radio->AddEventListener(kNews, {m_A, [&](TEvent& event) { first(event); }});
    m_Radio->AddEventListener(kNews, Note(m_B, 'b'));
    m_Radio->AddEventListener(kNews, Note(m_A, 'a'));

    // A plain stop still lets the other handlers of the same target run: "a" is on m_A like the
    // one that stops, while "b" on m_B is skipped. The immediate stop below skips both.
    first = &TEvent::StopPropagation;
    EXPECT_EQ(Dispatch(), "a");
    first = &TEvent::StopImmediatePropagation;
    EXPECT_EQ(Dispatch(), "");
    first = [](TEvent&) { Fail("broken"); };
    EXPECT_THROW(Dispatch(), Error);
    // Dispatch threw before it could empty the trace, so an empty trace proves that no later
    // handler ran.
    EXPECT_EQ(m_Trace, "");
}

TEST_F(EventsTest, ListeningEndsWithTheComponentAndFreesIt) {
    const int before = IDispatcher::SubscriptionCount();
    // A Ref does not keep the component alive, so the Lock at the end can tell whether the
    // dispatcher does.
    const Ref<Ear> ear = Node::Create("View")->AddComponent<Ear>();
    m_Radio->Listen(kNews, {ear, &Ear::Hear});
    EXPECT_EQ(IDispatcher::SubscriptionCount(), before + 1);
    Dispatch();
    // From here on the ear hears nothing, although it stays in memory until the next frame; that
    // is why its count can still be read below.
    ear->GetNode()->Destroy();
    Dispatch();
    EXPECT_EQ(ear->heard, 1);

    // The frame frees the component, and its subscription has to go with it.
    Frame();
    EXPECT_FALSE(m_Radio->HasEventListener(kNews));
    EXPECT_FALSE(ear.Lock());
    EXPECT_EQ(IDispatcher::SubscriptionCount(), before);
}

TEST_F(EventsTest, AComponentThatListensAndStopsAgainAndAgainHoldsNoMoreForIt) {
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        // Bytes in use in the main heap plus those in blocks mapped on their own, so a large
        // allocation is seen as well.
        return heap.uordblks + heap.hblkhd;
    };
    const Ref<Ear> ear = Node::Create("View")->AddComponent<Ear>();
    const auto switchOn = [&](int times) {
        for (int i = 0; i < times; ++i) {
            m_Radio->Listen(kNews, {ear, &Ear::Hear});
            m_Radio->RemoveEventListener(kNews, {ear, &Ear::Hear});
        }
    };
    // Lets lists and buffers grow to their lasting size first, so that growth is not taken for a
    // leak.
    switchOn(100);
    const size_t before = heapInUse();
    switchOn(10'000);
    // A clean-up left for each would be a closure with a copy of the handler: a megabyte or more.
    EXPECT_LT(heapInUse(), before + 10'000);

    // It still stops hearing when it goes, and the dispatcher lets go of it.
    m_Radio->Listen(kNews, {ear, &Ear::Hear});
    Dispatch();
    ear->GetNode()->Destroy();
    Dispatch();
    EXPECT_EQ(ear->heard, 1);
    Frame();
    EXPECT_FALSE(m_Radio->HasEventListener(kNews));
    EXPECT_FALSE(ear.Lock());
}

TEST_F(EventsTest, ATypedEventTakesAndHandsOnlyItsPayload) {
    // Has the same name as kNews and so the same key; the type adds a check of the payload at
    // compile time.
    static constexpr Event<std::string> kHeadline = "ON_NEWS";
    static constexpr Event<> kBell = "ON_BELL";
    static_assert(Sendable<Event<std::string>, std::string> && !Sendable<Event<std::string>, Ptr<Object>>);
    static_assert(!Sendable<Event<int>, std::string> && !Sendable<Event<>, int> && !Sendable<EventName, Event<>>);
    // A handler may take the payload or nothing at all, but not the raw event or another type.
    static_assert(Hearable<Event<std::string>, void (*)(const std::string&)> && Hearable<Event<int>, void (*)()>);
    static_assert(!Hearable<Event<std::string>, void (*)(const TEvent&)>);
    static_assert(!Hearable<Event<int>, void (*)(const std::string&)> && !Hearable<Event<>, void (*)(int)>);

    const Ref<Ear> ear = Node::Create("View")->AddComponent<Ear>();
    m_Radio->Listen(kHeadline, {ear, &Ear::HearText});
    m_Radio->Listen(kBell, {ear, &Ear::Hear});
    Strings noted;
    const EventHandler<std::string> note{m_A, [&](const std::string& text) { noted.push_back(text); }};
    m_Radio->AddEventListener(kHeadline, note);
    // The payload comes first, then the transaction number, which the handlers of this kind of
    // event do not receive; it is read from the last event below.
    m_Radio->DispatchEvent(kHeadline, "rain", 7);
    m_Radio->DispatchEvent(kBell);
    EXPECT_EQ(ear->texts, Strings{"rain"});
    EXPECT_EQ(ear->heard, 1);
    EXPECT_EQ(noted, Strings{"rain"});
    // On its way it is the plain event of that name.
    EXPECT_EQ(kHeadline.ID(), kNews.ID());
    EXPECT_EQ(LastEvent(kHeadline).Data().As<std::string>(), "rain");
    EXPECT_EQ(LastEvent(kHeadline).TransDex(), 7u);
    // One known by its key alone goes out without a name.
    static constexpr Event<> kKeyed{2};
    m_Radio->Listen(kKeyed, {ear, &Ear::Hear});
    m_Radio->DispatchEvent(kKeyed);
    EXPECT_EQ(ear->heard, 2);
    EXPECT_EQ(LastEvent(kKeyed).Name(), "");
    // A plain struct goes out as a shared copy.
    struct Tune {
        int bars = 0;
    };
    static constexpr Event<Tune> kTune = "ON_TUNE";
    static_assert(Sendable<Event<Tune>, Tune> && !Sendable<Event<Tune>, int>);
    int bars = 0;
    m_Radio->AddEventListener(kTune, {m_A, [&](const Tune& tune) { bars = tune.bars; }});
    // The handler gets the struct itself, not the pointer that carries it.
    m_Radio->DispatchEvent(kTune, Tune{.bars = 8});
    EXPECT_EQ(bars, 8);

    // An equal handler finds its subscription again, whether made with Listen or AddEventListener.
    m_Radio->RemoveEventListener(kHeadline, EventHandler<std::string>(note));
    // The component's subscription is found by target and method alone, so no handle from Listen
    // has to be kept.
    m_Radio->RemoveEventListener(kHeadline, {ear, &Ear::HearText});
    EXPECT_FALSE(m_Radio->HasEventListener(kHeadline));
    m_Radio->DispatchEvent(kHeadline, "sun");
    // One text in each list from the first dispatch; "sun" reached neither.
    EXPECT_EQ(noted.size() + ear->texts.size(), 2u);
}

TEST_F(EventsTest, AReplyEventHandsItsHandlersTheTransactionToo) {
    static constexpr ReplyEvent<int> kScore = "ON_SCORE";
    // A handler of a reply event may take the payload and the transaction, the payload alone, or
    // nothing. The next line shows that an ordinary event refuses one that asks for the
    // transaction.
    static_assert(Hearable<ReplyEvent<int>, void (*)(const int&, uint32_t)> && Hearable<ReplyEvent<int>, void (*)()>);
    static_assert(Hearable<ReplyEvent<int>, void (*)(int)> && !Hearable<Event<int>, void (*)(int, uint32_t)>);
    static_assert(!Hearable<ReplyEvent<int>, void (*)(const TEvent&)> && !Sendable<ReplyEvent<int>, std::string>);
    static_assert(Sendable<Event<>, uint32_t>, "an event without payload may still answer a request");

    std::vector<std::pair<int, uint32_t>> answers;
    int bare = 0;
    const ReplyHandler<int> answer{m_A,
                                   [&](int score, uint32_t transaction) { answers.emplace_back(score, transaction); }};
    m_Radio->AddEventListener(kScore, answer);
    m_Radio->AddEventListener(kScore, {m_B, [&](int score) { bare += score; }});
    m_Radio->DispatchEvent(kScore, 40, 12);
    // Sent without a transaction, so the handler is given 0. The handler on m_B just adds up the
    // scores: 40 + 2 is 42.
    m_Radio->DispatchEvent(kScore, 2);
    EXPECT_EQ(answers, (std::vector<std::pair<int, uint32_t>>{{40, 12}, {2, 0}}));
    EXPECT_EQ(bare, 42);
    EXPECT_EQ(LastEvent(kScore).TransDex(), 0u);

    // A copy equals the original and removes it. The other handler stays, so the score of 1 raises
    // its sum to 43 while the answers remain two.
    m_Radio->RemoveEventListener(kScore, ReplyHandler<int>(answer));
    m_Radio->DispatchEvent(kScore, 1, 3);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(bare, 43);

    // A component's handler of answers ends with the component.
    const Ref<Ear> ear = Node::Create("View")->AddComponent<Ear>();
    // Listen takes a closure as well as a method. The answer of 5 makes three entries, and the one
    // sent after the component has gone adds none.
    m_Radio->Listen(kScore, {ear, [&](int score, uint32_t transaction) { answers.emplace_back(score, transaction); }});
    m_Radio->DispatchEvent(kScore, 5, 9);
    EXPECT_EQ(answers.back(), std::make_pair(5, 9u));
    ear->GetNode()->Destroy();
    Frame();
    m_Radio->DispatchEvent(kScore, 6, 10);
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(EventsTest, AListenerMayOutliveItsDispatcher) {
    const int before = IDispatcher::SubscriptionCount();
    const Ref<Ear> ear = Node::Create("View")->AddComponent<Ear>();
    m_Radio->Listen(kNews, {ear, &Ear::Hear});
    m_Radio->AddEventListener(kNews, Note(m_A, 'a'));
    EXPECT_EQ(IDispatcher::SubscriptionCount(), before + 2);
    // Takes the radio out of the fixture and disposes of it while both listeners are still there,
    // which must drop both subscriptions from the count.
    std::exchange(m_Radio, nullptr)->Dispose();
    EXPECT_EQ(IDispatcher::SubscriptionCount(), before);
    // The ear now ends after the dispatcher it listened to, so its clean-up must cope with one
    // that is no longer there.
    ear->GetNode()->Destroy();
    Frame();
    EXPECT_FALSE(ear.Lock());
}

} // namespace
} // namespace zen
