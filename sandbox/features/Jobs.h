#pragma once

#include "sandbox/Player.h"

namespace zen::sandbox {

/// Done just before a job that the player stops is removed. The subject is its instance, so whoever started it can
/// look it up, undo it and refund it.
inline constexpr std::string_view kJobCancelled = "job-cancelled";

/// What is paid instead of `cost` to be done at once with a job of that many seconds before bonuses.
Cost InstantPrice(const Player& player, const Cost& cost, int64_t seconds);

/// What one such item takes off the job. Refuses the request if it does not fit the job.
int64_t SecondsSavedBy(int itemId, const ProgressInfo& job);

/// Takes that many seconds off the job. A shipyard's queue is timed as a whole, so a saving that outlasts the ship
/// in training runs on into the ships queued behind it; other jobs keep no more than they had left.
void ApplySaving(const Player& player, Ptr<ProgressInfo> job, int64_t seconds);

/// The position, row or instance that a job is about.
inline int SubjectOf(const ProgressInfo& job) { return Cell(job.param).Int(); }

} // namespace zen::sandbox
