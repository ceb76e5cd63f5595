/*
 * Has texts translated by the chat server and keeps the results by source text. Translate answers
 * from the cache, joins a pending request for the same text, or sends a new one. OnChatMessage
 * stores the result and calls those who joined. The chat, review and mail overloads only pick out
 * the text and pass their object along as the parameter, from which KeyOf builds the request's
 * key. Both dictionaries are keyed by text without the language, so a change of settings has to
 * empty them.
 */
#include "social/model/TranslateService.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/LocalizationConfProxy.h"
#include "engine/assets/Preferences.h"
#include "login/LoginService.h"
#include "mail/model/MailVO.h"
#include "net/SocketWrapperChat.h"
#include "protocol/Envelope.h"

#include <charconv>

namespace zen {
namespace {

// These numbers are sent as the request's type, so existing ones must keep their values.
enum class TranslateKind { Other = 0, Chat = 1, Review = 2, Mail = 3 };

Ref<SocketWrapperChat> Chat() { return SocketWrapperChat::GetInstance(); }

bool TranslationOn() { return LocalizationConfProxy::GetInstance()->IsTranslateEnable(); }

// Keeps a caller's callback that throws from stopping the callbacks after it or the service's own
// work.
template <class Call>
void Guarded(const Call& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Warning("Exception : {}", error.what());
        Log::Warning("StackTrace : {}", typeid(error).name());
    }
}

/// What the server files the request under, and what kind of text it is, by whatever the first caller passed.
std::pair<std::string, TranslateKind> KeyOf(const Value& param, const std::string& target) {
    // A line by user 42 in channel 1 with parameter 7, sent at time 1000 and translated to en,
    // gives char_1_7_42_1000_en.
    if (const Ptr<ChatInfo> line = param.As<ChatInfo>()) {
        return {fmt::format("char_{}_{}_{}_{}_{}", line->chatTypeForClient, line->chatParamForClient, line->user,
                            line->char_time, target),
                TranslateKind::Chat};
    }
    if (const Ptr<UnionReviewTranslateParam> review = param.As<UnionReviewTranslateParam>()) {
        // A review without its UnionSpeakInfo is filed under id 0.
        const int id = review->UnionSpeakInfo ? review->UnionSpeakInfo->inst_id : 0;
        return {fmt::format("review_{}_{}_{}", review->TargetUnionID, id, target), TranslateKind::Review};
    }
    if (const Ptr<MailVO> mail = param.As<MailVO>()) {
        // The player's own UID is part of the key, so mails of two players that share an InstID
        // stay apart.
        return {fmt::format("mail_{}_{}_{}_{}_{}", LoginService::GetInstance()->UID(), int(mail->MailType),
                            mail->InstID, mail->Date, target),
                TranslateKind::Mail};
    }
    // Any other parameter, or none, gives an empty key and type 0.
    return {{}, TranslateKind::Other};
}

} // namespace

TranslateRequest::TranslateRequest(Ptr<zen::TranslateVO> result, const LoadCompleteDelegate& onDone, const Value& param,
                                   const LoadErrorDelegate& onError)
    : TranslateVO(std::move(result)) {
    if (onDone) CompleteFunction.Add(onDone);
    if (param) CustomParamList.Add(param);
    if (onError) ErrorFunction.Add(onError);
}

// Replaces named and numeric character references in one pass and copies everything else
// unchanged. Output is not scanned again, so "&amp;lt;" becomes "&lt;" and not "<". In "&#x41;"
// the digits 41 are read as hexadecimal, giving 65, the letter A.
std::string DecodeCharacterReferences(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}};
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t end = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
        // The semicolon may stand at most 10 places after the ampersand, which leaves room for
        // "&#x10FFFF;" at 9. A lone ampersand in ordinary text is thus copied as it is.
        if (end == std::string_view::npos || end - i > 10) {
            out += text[i++];
            continue;
        }
        const std::string_view name = text.substr(i + 1, end - i - 1);
        std::string decoded;
        if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            uint32_t code = 0;
            const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
            // All digits must be consumed, so "&#12a;" stays as written. Zero, values above
            // 0x10FFFF and the surrogates D800 to DFFF are refused too, since the last two have no
            // valid UTF-8 form.
            if (ec == std::errc() && ptr == digits.data() + digits.size() && code > 0 && code <= 0x10FFFF &&
                (code < 0xD800 || code > 0xDFFF)) {
                decoded = ToUtf8(std::u32string(1, char32_t(code)));
            }
        } else {
            for (const auto& [entity, character] : kNamed) {
                if (name == entity) decoded = character;
            }
        }
        // Only the ampersand is copied and the scan goes on right behind it, so a reference that
        // starts later is still found: "&x&lt;" becomes "&x<".
        if (decoded.empty()) {
            out += text[i++];
            continue;
        }
        out += decoded;
        i = end + 1;
    }
    return out;
}

void TranslateService::OnInitialize() {
    TEventDispatcher::OnInitialize();
    m_CompleteDictionary.clear();
    m_LoadingDictionary.clear();
    Chat()->OnSeverMsg.Add({this, &TranslateService::OnChatMessage});
    // Requests that were out when the connection went will never be answered.
    Chat()->OnConnectSucess.Add({this, [this] { FailPending(); }});
    m_IsInit = true;
}

void TranslateService::OnDispose() {
    m_CompleteDictionary.clear();
    m_LoadingDictionary.clear();
    if (SocketWrapperChat::HasInstance()) Chat()->OnSeverMsg.RemoveTarget(this);
    TEventDispatcher::OnDispose();
}

// Failed translations are kept as well, with IsSuccess false, so a hit does not mean there is a
// usable translation.
Ptr<TranslateVO> TranslateService::Cached(const std::string& text) const {
    const auto found = m_CompleteDictionary.find(text);
    return found == m_CompleteDictionary.end() ? Ptr<TranslateVO>() : found->second;
}

// Each text has at most one pending request. onError reports that no answer will come; a refusal
// by the server goes to onDone instead, with IsSuccess false, so onDone has to check that flag.
void TranslateService::Translate(const std::string& text, const LoadCompleteDelegate& onDone, const Value& param,
                                 const LoadErrorDelegate& onError, bool bForce) {
    RequireInit();
    if (text.empty() || !TranslationOn()) {
        // Error handlers get null here because no request was made, so they must not dereference
        // their argument unchecked.
        if (onError) Guarded([&] { onError(nullptr); });
        return;
    }
    if (const Ptr<TranslateVO> cached = Cached(text); cached && !bForce) {
        if (!onDone) return;
        // The cached object is shared by everyone who asks for this text, so Param holds only the
        // latest caller's value.
        if (param) cached->Param = param;
        Guarded([&] { onDone(cached); });
        return;
    }
    // A call without onDone sends nothing, even with bForce.
    if (!onDone) return;
    // bForce passes over the cache but not a pending request, which is joined. The server's key
    // and type remain those of the first caller.
    if (const auto pending = m_LoadingDictionary.find(text); pending != m_LoadingDictionary.end()) {
        const Ptr<TranslateRequest>& request = pending->second;
        request->CompleteFunction.Add(onDone);
        if (onError) request->ErrorFunction.Add(onError);
        if (param) request->CustomParamList.Add(param);
        return;
    }
    const auto result = New<TranslateVO>();
    result->Text = text;
    result->ToCode = LocalizationConfProxy::GetInstance()->CurrentTranslateCode();
    const auto request = New<TranslateRequest>(result, onDone, param, onError);
    m_LoadingDictionary[text] = request;
    // Zero from Send means that the request did not go out.
    if (Send(request) != 0) return;
    // Not sent: nothing will answer it, and a later request must not wait behind it.
    m_LoadingDictionary.erase(text);
    Fail(request);
}

void TranslateService::Fail(const Ptr<TranslateRequest>& request) {
    // Loops over a copy, so a handler that changes the request's list does not disturb the loop.
    for (const LoadErrorDelegate& onError : List<LoadErrorDelegate>(request->ErrorFunction)) {
        Guarded([&] { onError(request); });
    }
}

void TranslateService::FailPending() {
    // The dictionary is emptied before any handler runs, so a handler that asks for the same text
    // again starts a new request and does not alter the map being looped over.
    const std::map<std::string, Ptr<TranslateRequest>> pending = std::exchange(m_LoadingDictionary, {});
    for (const auto& [text, request] : pending) Fail(request);
}

void TranslateService::Translate(const Ptr<ChatInfo>& info, const LoadCompleteDelegate& onDone,
                                 const LoadErrorDelegate& onError, bool bForce) {
    // A missing line or missing words give an empty text, which ends in onError with null.
    const std::string text = info && info->word_info ? info->word_info->word : std::string();
    Translate(text, onDone, info, onError, bForce);
}

void TranslateService::Translate(const Ptr<UnionReviewTranslateParam>& review, const LoadCompleteDelegate& onDone,
                                 const LoadErrorDelegate& onError, bool bForce) {
    const std::string text = review && review->UnionSpeakInfo ? review->UnionSpeakInfo->desc : std::string();
    Translate(text, onDone, review, onError, bForce);
}

void TranslateService::Translate(const Ptr<MailVO>& mail, const LoadCompleteDelegate& onDone,
                                 const LoadErrorDelegate& onError, bool bForce) {
    Translate(mail ? mail->Message() : std::string(), onDone, mail, onError, bForce);
}

uint32_t TranslateService::Send(const Ptr<TranslateRequest>& request) {
    // Only the first parameter decides the key and type; those of callers who join later serve
    // their callbacks alone.
    const Value first = request->CustomParamList.Empty() ? Value() : request->CustomParamList.First();
    const auto [key, kind] = KeyOf(first, request->TranslateVO->ToCode);
    return Chat()->SendData(
        MakeEnvelope(CmdReqTranslator{.trans_info = Share(TranslatorInfo{.to_lan = request->TranslateVO->ToCode,
                                                                         .src_text = request->TranslateVO->Text}),
                                      .key = key,
                                      .type = int(kind)}));
}

// Handles translation replies and ignores other chat messages. A waiting request is completed;
// without one the result only goes into the cache.
void TranslateService::OnChatMessage(const Ptr<CSChatInfo>& envelope) {
    if (envelope->cmd != ChatCmdID::RspTranslator || !envelope->rsp_translator) return;
    const CmdRspTranslator& reply = *envelope->rsp_translator;
    if (reply.key.empty()) return Log::Warning("翻译失败 : 源文字为空!");
    const std::string translation = reply.trans_info ? DecodeCharacterReferences(reply.trans_info->text) : "";
    const bool success = envelope->result == 0;
    if (const auto pending = m_LoadingDictionary.find(reply.key); pending != m_LoadingDictionary.end()) {
        const Ptr<TranslateRequest> request = pending->second;
        // Taken out of the pending ones, and the result cached, before the callbacks run, so a
        // callback that asks for this text again is answered from the cache.
        m_LoadingDictionary.erase(pending);
        const Ptr<TranslateVO>& result = request->TranslateVO;
        result->FromCode = reply.param;
        result->Translation = translation;
        result->IsSuccess = success;
        m_CompleteDictionary[result->Text] = result;
        return Complete(request);
    }
    // Nobody waits for it any more (the settings changed meanwhile): keep it, in case someone asks.
    const auto result = New<TranslateVO>();
    result->Text = reply.key;
    result->FromCode = reply.param;
    result->ToCode = reply.trans_info ? reply.trans_info->to_lan : std::string();
    result->Translation = translation;
    result->IsSuccess = success;
    m_CompleteDictionary[reply.key] = result;
}

// All callbacks receive the same result object, and Param is rewritten between calls, so a
// callback must read it during its own call.
void TranslateService::Complete(const Ptr<TranslateRequest>& request) {
    const Ptr<TranslateVO>& result = request->TranslateVO;
    for (int i = 0; i < request->CompleteFunction.Count(); ++i) {
        if (i < request->CustomParamList.Count()) result->Param = request->CustomParamList[i];
        Guarded([&] { request->CompleteFunction[i](result); });
    }
}

void TranslateService::ChangeTranslateTarget(const std::string& code) {
    RequireInit();
    Preferences::SetString(LocalizationConfProxy::kTargetCodeKey, code);
    Preferences::Save();
    // The old results go before listeners are told, so one that translates again at once does not
    // get text in the former language.
    ClearQueue();
    DispatchEvent(ON_TRANSLATE_SETTING_CHANGE);
}

void TranslateService::ChangeTranslateStatus(bool on) {
    RequireInit();
    LocalizationConfProxy::GetInstance()->SetIsTranslateEnable(on);
    // As with a new target, listeners hear of the switch only after both dictionaries are empty.
    ClearQueue();
    DispatchEvent(ON_TRANSLATE_SETTING_CHANGE);
}

// Callers still waiting are dropped without a callback; a reply to their request is then only
// cached by OnChatMessage.
void TranslateService::ClearQueue() {
    if (!IsInit()) return;
    m_CompleteDictionary.clear();
    m_LoadingDictionary.clear();
}

} // namespace zen
