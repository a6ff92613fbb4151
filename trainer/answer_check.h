#pragma once

#include "trainer_state.h"

#include <string>
#include <string_view>

namespace trainer {

enum class CheckOutcome { Ignored, Right, Wrong };

struct CheckResult {
    CheckOutcome Outcome = CheckOutcome::Ignored;
    std::string FeedbackText; // empty when ignored
    std::string ScoreText;    // empty when ignored
};

// Judges the two typed texts against the current exercise and counts the try.
// Both texts empty is no try at all and changes nothing.
CheckResult CheckAnswer(TrainerState& state, std::string_view xText, std::string_view yText);

} // namespace trainer
