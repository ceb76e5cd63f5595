#pragma once

namespace zen::sandbox {

/// The result codes that the sandbox answers with. Those from 1001 up have a row in the table "errortips".
enum class Result {
    Ok = 0,
    Quiet = -1, ///< The client shows no alert; whoever asked reacts.
    LoggedOut = 100,
    Reconnect = 102,
    BadRequest = 1001,
    NotFound,
    NotAllowed,
    NotEnoughResources,
    NotEnoughCash,
    NotEnoughItems,
    Busy,
    LevelTooLow,
    LimitReached,
    AlreadyDone,
    NotReady,
    NameTaken,
    WrongPassword,
    Unsupported,
};

/// Thrown to turn a request down.
struct Refusal {
    Result result;
};

/// Ends the handler. Whatever it has changed or pushed so far is undone, and the client gets the code.
[[noreturn]] inline void Refuse(Result result) { throw Refusal{result}; }

inline void Require(bool condition, Result otherwise = Result::BadRequest) {
    if (!condition) {
        Refuse(otherwise);
    }
}

} // namespace zen::sandbox
