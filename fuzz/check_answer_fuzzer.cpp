// CheckAnswer on two arbitrary texts against a trainer state drawn from the
// input: it must never crash, move the counters only as the rules say, and
// judge Right exactly when both texts are the expected numerals.
//
// Input: five bytes for the state (CoefX1, AnswerX, AnswerY, and two counters
// below 200), then the x text, a zero byte, and the y text.
#include "answer_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken rule: %s\n", what);
        std::abort();
    }
}

std::string Numeral(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 5)
        return 0;
    trainer::TrainerState s;
    s.CoefX1 = data[0] % 10 + 1;
    s.AnswerX = data[1] % 10 + 1;
    s.AnswerY = data[2] % 10 + 1;
    s.TryCount = data[3] % 200;
    s.RightCount = data[4] % (s.TryCount + 1);
    const std::string_view rest(reinterpret_cast<const char*>(data) + 5, size - 5);
    const std::size_t split = rest.find('\0');
    const std::string_view x = rest.substr(0, split);
    const std::string_view y = split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);

    const trainer::TrainerState before = s;
    const trainer::CheckResult r = trainer::CheckAnswer(s, x, y);

    Require(s.CoefX1 == before.CoefX1 && s.AnswerX == before.AnswerX && s.AnswerY == before.AnswerY,
            "a check leaves the exercise alone");
    if (x.empty() && y.empty()) {
        Require(r.Outcome == trainer::CheckOutcome::Ignored, "both texts empty is ignored");
        Require(s.TryCount == before.TryCount && s.RightCount == before.RightCount, "an ignored check counts nothing");
        Require(r.FeedbackText.empty() && r.ScoreText.empty(), "an ignored check says nothing");
        return 0;
    }
    const bool right = x == Numeral(before.AnswerX) && y == Numeral(before.AnswerY);
    Require(r.Outcome == (right ? trainer::CheckOutcome::Right : trainer::CheckOutcome::Wrong),
            "Right exactly for the expected numerals");
    Require(s.TryCount == before.TryCount + 1, "every judged check is one more try");
    Require(s.RightCount == before.RightCount + (right ? 1 : 0), "a right check is one more right answer");
    Require(s.RightCount <= s.TryCount, "never more right answers than tries");
    Require(!r.FeedbackText.empty(), "a judged check always says something");
    Require(r.ScoreText == Numeral(s.RightCount) + " из " + Numeral(s.TryCount), "the score reads R из T");
    return 0;
}
