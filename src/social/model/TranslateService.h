#pragma once

#include "core/TEventDispatcher.h"

#include <map>

namespace zen {

class MailVO;

/// One translation of one text into the player's chosen language.
class TranslateVO : public Object {
public:
    std::string Text;
    /// With its character references decoded.
    std::string Translation;
    std::string ToCode;
    std::string FromCode;
    /// What the caller passed along; set anew before each callback.
    Value Param;
    bool IsSuccess = false;

    /// False when the text was already in the target language: then there is nothing to offer.
    bool IsTranslated() const { return ToCode != FromCode; }
};

/// A translation asked of the chat server and not yet answered, with everyone who waits for it.
class TranslateRequest : public Object {
public:
    using LoadCompleteDelegate = Delegate<void(const Ptr<zen::TranslateVO>&)>;
    using LoadErrorDelegate = Delegate<void(const Ptr<TranslateRequest>&)>;

    TranslateRequest(Ptr<zen::TranslateVO> result, const LoadCompleteDelegate& onDone, const Value& param,
                     const LoadErrorDelegate& onError);

    Ptr<zen::TranslateVO> TranslateVO;
    List<LoadCompleteDelegate> CompleteFunction;
    List<LoadErrorDelegate> ErrorFunction;
    List<Value> CustomParamList;
};

/// An alliance comment to translate, and the alliance it was written on.
class UnionReviewTranslateParam : public Object {
public:
    Ptr<zen::UnionSpeakInfo> UnionSpeakInfo;
    int TargetUnionID = 0;
};

/// Translates what players write into the player's language, through the chat server. Each text is asked for once:
/// results are kept by source text, and callers who ask while a request is out join it. Changing the on/off switch
/// or the target language forgets everything. Started by the chat service on each chat connection; main thread only.
class TranslateService : public TEventDispatcher<TranslateService> {
public:
    static constexpr Event<> ON_TRANSLATE_SETTING_CHANGE = "ON_TRANSLATE_SETTING_CHANGE";

    using LoadCompleteDelegate = TranslateRequest::LoadCompleteDelegate;
    using LoadErrorDelegate = TranslateRequest::LoadErrorDelegate;

    /// Nothing is sent without `onDone`. `onError` hears only of a text that cannot be asked for (empty, or
    /// translation off), with no request. `bForce` asks again even when a result is kept.
    void Translate(const std::string& text, const LoadCompleteDelegate& onDone, const Value& param = {},
                   const LoadErrorDelegate& onError = {}, bool bForce = false);
    void Translate(const Ptr<ChatInfo>& info, const LoadCompleteDelegate& onDone, const LoadErrorDelegate& onError = {},
                   bool bForce = false);
    void Translate(const Ptr<UnionReviewTranslateParam>& review, const LoadCompleteDelegate& onDone,
                   const LoadErrorDelegate& onError = {}, bool bForce = false);
    void Translate(const Ptr<MailVO>& mail, const LoadCompleteDelegate& onDone, const LoadErrorDelegate& onError = {},
                   bool bForce = false);
    void ChangeTranslateTarget(const std::string& code);
    void ChangeTranslateStatus(bool on);
    /// Forgets kept and pending results; whoever waits is never called.
    void ClearQueue();

    /// The kept result for a text, if any.
    Ptr<TranslateVO> Cached(const std::string& text) const;

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    /// The transaction; 0 when nothing could be sent.
    uint32_t Send(const Ptr<TranslateRequest>& request);
    void Fail(const Ptr<TranslateRequest>& request);
    void FailPending();
    void OnChatMessage(const Ptr<CSChatInfo>& envelope);
    void Complete(const Ptr<TranslateRequest>& request);

    std::map<std::string, Ptr<TranslateVO>> m_CompleteDictionary;
    std::map<std::string, Ptr<TranslateRequest>> m_LoadingDictionary;
};

/// Decodes HTML character references: the five named ones and numeric ones.
std::string DecodeCharacterReferences(std::string_view text);

} // namespace zen
