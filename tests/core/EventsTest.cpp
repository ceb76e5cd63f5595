#include "core/TEventDispatcher.h"
#include "engine/scene/Component.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

struct Radio : TEventDispatcher<Radio> {};

struct Ear : Component {
    int heard = 0;

    void Hear() { ++heard; }
};

class EventsTest : public GameTest {
protected:
    static constexpr EventName kNews = "ON_NEWS";

    EventHandlerFunction Note(const Ptr<Object>& target, char mark) {
        return {target, [this, mark] { m_Trace += mark; }};
    }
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
    static_assert(EventName("abc").ID() == 96354 && EventName("").ID() == 0);
    EXPECT_EQ(EventName("a😀").ID(), (97 * 31 + 0xD83D) * 31 + 0xDE00);

    std::optional<TEvent> got;
    m_Radio->AddEventListener("Aa", [&](const TEvent& event) { got = event; });
    m_Radio->DispatchEvent(EventName("BB").ID(), 5, 77);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Name(), "");
    EXPECT_EQ(got->Data().As<int>(), 5);
    EXPECT_EQ(got->TransDex(), 77u);
}

TEST_F(EventsTest, AHandlerAddedTwiceIsRemovedOnceAtATime) {
    const EventHandlerFunction handler = Note(m_A, 'a');
    m_Radio->AddEventListener(kNews, handler);
    m_Radio->AddEventListener(kNews, handler);
    EXPECT_EQ(Dispatch(), "aa");
    m_Radio->RemoveEventListener(kNews, handler);
    EXPECT_EQ(Dispatch(), "a");

    m_Radio->ClearEvents(m_A.Get());
    EXPECT_EQ(Dispatch(), "");
    EXPECT_TRUE(m_Radio->HasEventListener(kNews));
    m_Radio->RemoveEventListener(kNews, handler);
    EXPECT_FALSE(m_Radio->HasEventListener(kNews));
}

TEST_F(EventsTest, ChangesDuringADispatchCountFromTheNext) {
    m_Radio->AddEventListener(kNews, [this] {
        m_Radio->ClearEvents();
        m_Radio->AddEventListener(kNews, Note(m_B, 'b'));
    });
    m_Radio->AddEventListener(kNews, Note(m_A, 'a'));
    EXPECT_EQ(Dispatch(), "a");
    EXPECT_EQ(Dispatch(), "b");
}

TEST_F(EventsTest, AStopOrAnErrorEndsTheDispatch) {
    std::function<void(TEvent&)> first;
    m_Radio->AddEventListener(kNews, {m_A, [&](TEvent& event) { first(event); }});
    m_Radio->AddEventListener(kNews, Note(m_B, 'b'));
    m_Radio->AddEventListener(kNews, Note(m_A, 'a'));

    first = &TEvent::StopPropagation;
    EXPECT_EQ(Dispatch(), "a");
    first = &TEvent::StopImmediatePropagation;
    EXPECT_EQ(Dispatch(), "");
    first = [](TEvent&) { Fail("broken"); };
    EXPECT_THROW(Dispatch(), Error);
    EXPECT_EQ(m_Trace, "");
}

TEST_F(EventsTest, ListeningEndsWithTheComponentAndFreesIt) {
    const int before = IDispatcher::SubscriptionCount();
    const Ref<Ear> ear = Node::Create("View")->AddComponent<Ear>();
    m_Radio->Listen(kNews, {ear, &Ear::Hear});
    EXPECT_EQ(IDispatcher::SubscriptionCount(), before + 1);
    Dispatch();
    ear->GetNode()->Destroy();
    Dispatch();
    EXPECT_EQ(ear->heard, 1);

    Frame();
    EXPECT_FALSE(m_Radio->HasEventListener(kNews));
    EXPECT_FALSE(ear.Lock());
    EXPECT_EQ(IDispatcher::SubscriptionCount(), before);
}

TEST_F(EventsTest, AListenerMayOutliveItsDispatcher) {
    const int before = IDispatcher::SubscriptionCount();
    const Ref<Ear> ear = Node::Create("View")->AddComponent<Ear>();
    m_Radio->Listen(kNews, {ear, &Ear::Hear});
    m_Radio->AddEventListener(kNews, Note(m_A, 'a'));
    EXPECT_EQ(IDispatcher::SubscriptionCount(), before + 2);
    std::exchange(m_Radio, nullptr)->Dispose();
    EXPECT_EQ(IDispatcher::SubscriptionCount(), before);
    ear->GetNode()->Destroy();
    Frame();
    EXPECT_FALSE(ear.Lock());
}

} // namespace
} // namespace zen
