/*
 * Pins down how CheckAnswer judges typed text, which remark it returns and how it counts and words
 * the score. The table-driven test gives each row a state of its own, so its single check starts
 * from zero counters. The later tests pass one state through several checks, because the running
 * score lives there and carries over between calls. Play turns a string of signs into such a run
 * and keeps each result, so a reward can be tied to the exact check that earned it.
 */
#include "answer_check.h"

#include <gtest/gtest.h>

#include <string>

namespace trainer {
namespace {

TrainerState FreshExercise(int coefX1, int answerX, int answerY)
{
    TrainerState s;
    s.CoefX1 = coefX1;
    s.AnswerX = answerX;
    s.AnswerY = answerY;
    return s;
}

struct JudgeCase {
    const char* name;
    int coefX1, answerX, answerY;
    std::string x, y;
    CheckOutcome outcome;
    const char* feedback;
    const char* score;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// JudgeCase; a failure then shows the case's name rather than its raw bytes.
void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.name; }

class Judging : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(Judging, AFreshCheckIsJudgedOnTheExactText)
{
    const JudgeCase& c = GetParam();
    TrainerState s = FreshExercise(c.coefX1, c.answerX, c.answerY);
    const CheckResult r = CheckAnswer(s, c.x, c.y);
    EXPECT_EQ(r.Outcome, c.outcome);
    EXPECT_EQ(r.FeedbackText, c.feedback);
    EXPECT_EQ(r.ScoreText, c.score);
    // An ignored check is no try at all, so both counters must stay at 0, while a wrong answer
    // raises TryCount alone.
    const int tries = c.outcome == CheckOutcome::Ignored ? 0 : 1;
    EXPECT_EQ(s.TryCount, tries);
    EXPECT_EQ(s.RightCount, c.outcome == CheckOutcome::Right ? 1 : 0);
}

constexpr auto Right = CheckOutcome::Right;
constexpr auto Wrong = CheckOutcome::Wrong;
constexpr auto Ignored = CheckOutcome::Ignored;
constexpr const char* Correct = "Верно";
constexpr const char* Encourage = "Не сдавайся, в следующий точно должно получиться";

// Rows with coefX1 8 vary the typed text; the others vary coefX1, which picks the remark at index
// coefX1 - 1, so 10 reads entry 9, the last. The lambda turns each row's name into a test name, so
// names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, Judging, ::testing::Values(
    JudgeCase{"bothEmptyIsIgnored", 8, 2, 4, "", "", Ignored, "", ""},
    JudgeCase{"onlyXTyped", 8, 2, 4, "2", "", Wrong, Encourage, "0 из 1"},
    JudgeCase{"onlyYTyped", 8, 2, 4, "", "4", Wrong, Encourage, "0 из 1"},
    JudgeCase{"spacesAreNotEmpty", 8, 2, 4, " ", " ", Wrong, Encourage, "0 из 1"},
    JudgeCase{"right", 8, 2, 4, "2", "4", Right, Correct, "1 из 1"},
    JudgeCase{"leadingZero", 8, 2, 4, "02", "4", Wrong, Encourage, "0 из 1"},
    JudgeCase{"swapped", 8, 2, 4, "4", "2", Wrong, Encourage, "0 из 1"},
    JudgeCase{"ten", 8, 10, 5, "10", "5", Right, Correct, "1 из 1"},
    JudgeCase{"leadingSpace", 8, 10, 5, "10", " 5", Wrong, Encourage, "0 из 1"},
    JudgeCase{"trailingSpace", 8, 10, 5, "10", "5 ", Wrong, Encourage, "0 из 1"},
    JudgeCase{"plusSign", 8, 10, 5, "10", "+5", Wrong, Encourage, "0 из 1"},
    JudgeCase{"decimalPoint", 8, 10, 5, "10.0", "5", Wrong, Encourage, "0 из 1"},
    JudgeCase{"fullwidthDigit", 8, 10, 5, "10", "５", Wrong, Encourage, "0 из 1"},
    JudgeCase{"rightRemarkOne", 1, 1, 1, "1", "1", Right, "Наверно, у тебя хорошие учителя", "1 из 1"},
    JudgeCase{"rightRemarkSeven", 7, 1, 1, "1", "1", Right, "Наверное, ты учишся в математическом классе", "1 из 1"},
    JudgeCase{"rightRemarkTen", 10, 1, 1, "1", "1", Right, "Твой учитель гордился бы тобой!", "1 из 1"},
    JudgeCase{"wrongRemarkOne", 1, 1, 1, "2", "1", Wrong, "В следующий раз точно получится", "0 из 1"},
    JudgeCase{"wrongRemarkFour", 4, 1, 1, "2", "1", Wrong, "Можно посмотреть видео \"Понималки\"", "0 из 1"},
    JudgeCase{"wrongRemarkFive", 5, 1, 1, "2", "1", Wrong, "Это было нелегко", "0 из 1"},
    JudgeCase{"wrongRemarkTen", 10, 1, 1, "2", "1", Wrong, "Ещё немного и у тебя всё получится", "0 из 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts from 2 right in 5 tries: the empty check must leave both alone, so the right answer after
// it gives 3 of 6, not 3 of 7.
TEST(Answers, IgnoredCheckKeepsARunningScore)
{
    TrainerState s = FreshExercise(3, 6, 7);
    s.RightCount = 2;
    s.TryCount = 5;
    EXPECT_EQ(CheckAnswer(s, "", "").Outcome, CheckOutcome::Ignored);
    EXPECT_EQ(s.RightCount, 2);
    EXPECT_EQ(s.TryCount, 5);
    EXPECT_EQ(CheckAnswer(s, "6", "7").ScoreText, "3 из 6");
}

// Plays a run of checks, right or wrong as the pattern says, and returns the
// feedback of each; '+' is a right answer, '-' a wrong one.
std::vector<CheckResult> Play(const std::string& pattern)
{
    // One state serves the whole run and its exercise is not replaced, so the same typed text is
    // right, or wrong, at every step.
    TrainerState s = FreshExercise(8, 2, 4);
    std::vector<CheckResult> results;
    for (char c : pattern)
        results.push_back(CheckAnswer(s, c == '+' ? "2" : "3", "4"));
    return results;
}

const std::string TenOfTen = "10 из 10 Это отличный результат ";
const std::string HundredOfHundred =
    "100 из 100 В школе не хватает учителей математики, у Вас бы получилось. ";

TEST(PerfectRun, TenAndHundredRightAreRewarded)
{
    // The 101st check shows that the plain remark comes back after the hundredth.
    const auto results = Play(std::string(101, '+'));
    for (std::size_t i = 0; i < results.size(); ++i) {
        const int check = static_cast<int>(i) + 1;
        const std::string expected = check == 10 ? TenOfTen : check == 100 ? HundredOfHundred : "Верно";
        EXPECT_EQ(results[i].FeedbackText, expected) << "check " << check;
        EXPECT_EQ(results[i].ScoreText, std::to_string(check) + " из " + std::to_string(check));
        EXPECT_EQ(results[i].Outcome, CheckOutcome::Right);
    }
}

TEST(PerfectRun, OneWrongAnswerEndsTheRewards)
{
    // Each pattern is 100 checks long. The first has no mistake and must be rewarded at checks 10
    // and 100; the second fails at check 10 itself; the third fails at once, so its tenth right
    // answer comes at check 11, as 10 of 11, and earns nothing.
    for (const std::string& pattern : {std::string(9, '+') + std::string(91, '+'),
                                       std::string(9, '+') + '-' + std::string(90, '+'),
                                       '-' + std::string(99, '+')}) {
        const auto results = Play(pattern);
        const bool perfect = pattern.find('-') == std::string::npos;
        for (std::size_t i = 0; i < results.size(); ++i) {
            const bool special = results[i].FeedbackText == TenOfTen
                                 || results[i].FeedbackText == HundredOfHundred;
            EXPECT_EQ(special, perfect && (i == 9 || i == 99)) << pattern << " check " << i + 1;
        }
    }
    const auto nineThenWrong = Play(std::string(9, '+') + '-');
    EXPECT_EQ(nineThenWrong.back().FeedbackText, "Не сдавайся, в следующий точно должно получиться");
    EXPECT_EQ(nineThenWrong.back().ScoreText, "9 из 10");
}

} // namespace
} // namespace trainer
