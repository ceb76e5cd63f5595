/*
 * Drives the translation service against a fake server: a test asks for texts, delivers or
 * withholds the reply, and checks who was called back, how many requests went out and what was
 * kept. Ask and Answer are two halves of one exchange, matched by the source text, which returns
 * as the reply's key. The fixture first logs in, switches translation on, sets German as the
 * target and reports the chat connection as up, because requests travel over that connection and
 * fail while it is down.
 */
#include "social/model/TranslateService.h"

#include "core/LocalizationConfProxy.h"
#include "engine/assets/Preferences.h"
#include "net/SocketWrapperChat.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

class TranslateServiceTest : public GameTest {
protected:
    TranslateServiceTest() {
        LogIn();
        LocalizationConfProxy::GetInstance()->SetIsTranslateEnable(true);
        Preferences::SetString(LocalizationConfProxy::kTargetCodeKey, "de");
        SocketWrapperChat::GetInstance()->OnConnectSucess();
    }

    static Ptr<TranslateService> Translator() { return TranslateService::GetInstance(); }

    /// Asks for a text, and notes each answer as "param:translation".
    void Ask(const std::string& text, std::string param, bool force = false) {
        // The empty fourth argument is the error callback, so a failed Ask leaves no trace in
        // m_Answers.
        Translator()->Translate(
            text,
            [this](const Ptr<TranslateVO>& result) {
                m_Answers.push_back(result->Param.As<std::string>() + ":" + result->Translation);
            },
            Value(std::move(param)), {}, force);
    }

    // The source language travels in the reply's param field. Passing "de" makes source and target
    // equal, which the service reports as not translated. A result other than 0 stands for a
    // failed translation.
    void Answer(const std::string& source, const std::string& translation, std::string from = "en", int result = 0) {
        const auto envelope =
            MakeEnvelope(CmdRspTranslator{.trans_info = Share(TranslatorInfo{.text = translation, .to_lan = "de"}),
                                          .param = std::move(from),
                                          .key = source});
        envelope->result = result;
        Server().Deliver(envelope);
    }

    // A running total that is not reset within a test, which is why the expected values climb from
    // 1 to 2 to 3.
    int Requests() { return Server().All<CmdReqTranslator>().Count(); }

    std::vector<std::string> m_Answers;
};

TEST_F(TranslateServiceTest, CallersOfOneTextShareOneRequestAndEachSeesItsOwnParameter) {
    Ask("hello", "first");
    // Joins the request already waiting for "hello", so one reply serves both callers, in the
    // order they asked.
    Ask("hello", "second");
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(Server().Last<CmdReqTranslator>()->trans_info->to_lan, "de");
    // The escaped "&amp;" has to reach the callers as a plain "&".
    Answer("hello", "hallo &amp; willkommen");
    EXPECT_THAT(m_Answers, ElementsAre("first:hallo & willkommen", "second:hallo & willkommen"));

    Ask("hello", "third"); // kept: answered at once
    EXPECT_EQ(Requests(), 1);
    // Force passes over the kept translation and sends again. The new answer replaces the kept one
    // and goes to "fourth" alone; the three earlier callers are not called a second time.
    Ask("hello", "fourth", /*force*/ true);
    EXPECT_EQ(Requests(), 2);
    Answer("hello", "servus");
    EXPECT_EQ(Translator()->Cached("hello")->Translation, "servus");
    EXPECT_THAT(m_Answers, ElementsAre("first:hallo & willkommen", "second:hallo & willkommen",
                                       "third:hallo & willkommen", "fourth:servus"));
}

TEST_F(TranslateServiceTest, ARequestThatCannotBeAnsweredDoesNotBlockTheNext) {
    int failures = 0;
    const auto ask = [&](const std::string& text) {
        Translator()->Translate(
            text, [this](const Ptr<TranslateVO>& result) { m_Answers.push_back(result->Translation); }, {},
            [&failures](const Ptr<TranslateRequest>&) { ++failures; });
    };
    // Lost with the connection: the next connection asks again.
    ask("hello");
    EXPECT_EQ(Requests(), 1);
    // A second connect stands for a reconnection. It fails the request still waiting, and if its
    // entry stayed behind, the next ask for "hello" would join a request that gets no reply.
    SocketWrapperChat::GetInstance()->OnConnectSucess();
    EXPECT_EQ(failures, 1);
    ask("hello");
    EXPECT_EQ(Requests(), 2);
    Answer("hello", "hallo");
    EXPECT_THAT(m_Answers, ElementsAre("hallo"));

    // Never sent: it fails at once, and a later request is sent.
    Server().SetChatUp(false);
    ask("bye");
    // Checked without delivering anything or letting time pass: the error callback has run by the
    // time Translate returns.
    EXPECT_EQ(failures, 2);
    Server().SetChatUp(true);
    SocketWrapperChat::GetInstance()->OnConnectSucess();
    ask("bye");
    EXPECT_EQ(Requests(), 3);
    EXPECT_EQ(failures, 2);
}

TEST_F(TranslateServiceTest, NothingIsAskedWithoutACallerOrATextOrWhileTranslationIsOff) {
    int errors = 0;
    // No request has been built when these errors are raised, so the callback must cope with a
    // null one.
    const TranslateService::LoadErrorDelegate onError = [&](const Ptr<TranslateRequest>& request) {
        EXPECT_FALSE(request);
        ++errors;
    };
    Translator()->Translate(
        "", [](const Ptr<TranslateVO>&) { FAIL(); }, {}, onError);
    // Without a caller there is neither a request nor an error. The two errors counted below come
    // from the empty text and from the switched-off state.
    Translator()->Translate("hello", nullptr);
    Translator()->ChangeTranslateStatus(false);
    Translator()->Translate(
        "hello", [](const Ptr<TranslateVO>&) { FAIL(); }, {}, onError);
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(Preferences::GetInt(LocalizationConfProxy::kStatusKey), 0);
}

TEST_F(TranslateServiceTest, AChatLineIsFiledUnderItsChannelAuthorAndTime) {
    const auto line = Share(ChatInfo{.user = 77,
                                     .word_info = Share(WordInfo{.word = "o7"}),
                                     .char_time = 4000000000u,
                                     .chatTypeForClient = 1,
                                     .chatParamForClient = 3});
    Translator()->Translate(line, [](const Ptr<TranslateVO>&) {});
    const Ptr<CmdReqTranslator> request = Server().Last<CmdReqTranslator>();
    // The parts are channel type 1, channel parameter 3, author 77, the time and the target
    // language. The time lies above 2147483647, so passing it through a signed 32-bit integer
    // would spoil the key.
    EXPECT_EQ(request->key, "char_1_3_77_4000000000_de");
    EXPECT_EQ(request->type, 1);
    EXPECT_EQ(request->trans_info->src_text, "o7");
}

TEST_F(TranslateServiceTest, ASettingChangeDropsWhatWaitsAndALateAnswerIsKeptForWhoeverAsksNext) {
    Ask("hello", "first");
    Translator()->ChangeTranslateTarget("fr");
    EXPECT_EQ(Preferences::GetString(LocalizationConfProxy::kTargetCodeKey), "fr");
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_TRANSLATE_SETTING_CHANGE"));
    // Still a reply in German, though the target is now "fr". The waiting caller was dropped by
    // the change, so nobody is called, yet the text is stored with the language it was really
    // translated to.
    Answer("hello", "hallo", "de");
    EXPECT_TRUE(m_Answers.empty());
    const Ptr<TranslateVO> kept = Translator()->Cached("hello");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->ToCode, "de");
    EXPECT_FALSE(kept->IsTranslated()); // it was German already

    // Nobody asked for "bye", and the reply reports a failure. It is stored all the same, marked
    // as unsuccessful.
    Answer("bye", "tschüss", "en", /*result*/ 5);
    EXPECT_FALSE(Translator()->Cached("bye")->IsSuccess);
}

} // namespace
} // namespace zen
