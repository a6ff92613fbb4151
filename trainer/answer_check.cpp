/*
 * Compares the typed texts with the expected numerals, updates the shared counters, then picks the
 * remark and builds the score from the new counts.
 */
#include "answer_check.h"

#include "remarks.h"

namespace trainer {
namespace {

std::string_view Feedback(const TrainerState& s, bool right)
{
    // Equal counters mean no wrong try so far, so a wrong tenth answer, leaving at best 9 of 10,
    // gets an ordinary remark.
    if (s.RightCount == s.TryCount) {
        if (s.TryCount == 10)
            return TenOfTenText;
        if (s.TryCount == 100)
            return HundredOfHundredText;
    }
    return (right ? RightRemarks : WrongRemarks)[s.CoefX1 - 1];
}

} // namespace

CheckResult CheckAnswer(TrainerState& s, std::string_view xText, std::string_view yText)
{
    if (xText.empty() && yText.empty())
        return {};

    // Exact text, not a number: " 5", "05" and "+5" are not the numeral 5.
    const bool right = xText == std::to_string(s.AnswerX) && yText == std::to_string(s.AnswerY);
    ++s.TryCount;
    if (right)
        ++s.RightCount;
    return {right ? CheckOutcome::Right : CheckOutcome::Wrong, std::string(Feedback(s, right)),
            std::to_string(s.RightCount) + " из " + std::to_string(s.TryCount)};
}

} // namespace trainer
