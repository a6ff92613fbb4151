/*
 * Checks the exercises that NewExercise and StartRun produce, both their wording and their
 * arithmetic. The first tests feed a script of seven numbers per system, so the expected equations
 * can be worked out by hand and the numbers left over tell how many systems were drawn. The last
 * test uses the clock-seeded source instead and reads the shown text back through Parse, comparing
 * it with the state that the same call filled.
 */
#include "exercise.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace trainer {
namespace {

using testing::ScriptedRandom;

struct WordingCase {
    const char* name;
    // The order matters: the test reads AnswerX, AnswerY and Pattern back by position, as draws 1,
    // 3 and 6.
    std::vector<int> draws; // CoefX1, AnswerX, CoefY1, AnswerY, CoefX2, CoefY2, Pattern
    const char* equation1;
    const char* equation2;
};

void PrintTo(const WordingCase& c, std::ostream* os) { *os << c.name; }

class Wording : public ::testing::TestWithParam<WordingCase> {};

TEST_P(Wording, ShowsTheSystemExactly)
{
    const WordingCase& c = GetParam();
    TrainerState state;
    ScriptedRandom random(c.draws);
    const EquationTexts texts = NewExercise(state, random);
    EXPECT_EQ(texts.Equation1Text, c.equation1);
    EXPECT_EQ(texts.Equation2Text, c.equation2);
    EXPECT_EQ(random.Left(), 0u) << "one draw of seven numbers should be enough";
    EXPECT_EQ(state.Pattern, c.draws[6]);
    EXPECT_EQ(state.AnswerX, c.draws[1]);
    EXPECT_EQ(state.AnswerY, c.draws[3]);
}

// Patterns 1 to 7 share the same magnitudes, so only the signs differ: with x = 2 and y = 4,
// pattern 1 gives 3*2 + 5*4 = 26, and pattern 5 gives -3*2 + 5*4 = 14. A coefficient of 1 is still
// written out, and the largest right-hand side is 10*10 + 10*10 = 200.
INSTANTIATE_TEST_SUITE_P(Exercises, Wording, ::testing::Values(
    WordingCase{"pattern1", {3, 2, 5, 4, 1, 7, 1}, "3x+5y = 26", "1x+7y = 30"},
    WordingCase{"pattern2", {3, 2, 5, 4, 1, 7, 2}, "3x-5y = -14", "1x+7y = 30"},
    WordingCase{"pattern3", {3, 2, 5, 4, 1, 7, 3}, "3x+5y = 26", "1x-7y = -26"},
    WordingCase{"pattern4", {3, 2, 5, 4, 1, 7, 4}, "3x-5y = -14", "1x-7y = -26"},
    WordingCase{"pattern5", {3, 2, 5, 4, 1, 7, 5}, "-3x+5y = 14", "1x-7y = -26"},
    WordingCase{"pattern6", {3, 2, 5, 4, 1, 7, 6}, "-3x+5y = 14", "-1x-7y = -30"},
    WordingCase{"pattern7", {3, 2, 5, 4, 1, 7, 7}, "-3x-5y = -26", "-1x-7y = -30"},
    WordingCase{"zeroRightHandSide", {2, 2, 4, 1, 1, 1, 2}, "2x-4y = 0", "1x+1y = 3"},
    WordingCase{"largestPositive", {10, 10, 10, 10, 1, 10, 1}, "10x+10y = 200", "1x+10y = 110"},
    WordingCase{"largestNegative", {10, 10, 10, 10, 10, 1, 7}, "-10x-10y = -200", "-10x-1y = -110"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RedrawCase {
    const char* name;
    std::vector<int> firstDraw;
    bool redrawn;
};

void PrintTo(const RedrawCase& c, std::ostream* os) { *os << c.name; }

class Redraw : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(Redraw, ASystemWithoutOneSolutionIsDrawnAgain)
{
    const RedrawCase& c = GetParam();
    const std::vector<int> independent{3, 2, 5, 4, 1, 7, 1};
    ScriptedRandom random(c.firstDraw);
    // The spare system follows the first in the script. A redraw uses up both and shows the spare;
    // otherwise its seven numbers must be left untouched.
    random.Append(independent);
    TrainerState state;
    const EquationTexts texts = NewExercise(state, random);
    if (c.redrawn) {
        EXPECT_EQ(texts.Equation1Text, "3x+5y = 26");
        EXPECT_EQ(texts.Equation2Text, "1x+7y = 30");
        EXPECT_EQ(random.Left(), 0u);
    } else {
        EXPECT_EQ(random.Left(), independent.size());
        EXPECT_EQ(state.CoefX1, c.firstDraw[0]);
    }
}

// What counts is the determinant with signs. Coefficients 1, 2 and 2, 4 give 1*4 - 2*2 = 0 under
// pattern 1, but 1*4 - (-2)*2 = 8 under pattern 2, so that system has one solution and is kept.
INSTANTIATE_TEST_SUITE_P(Exercises, Redraw, ::testing::Values(
    RedrawCase{"allOnesIdentical", {1, 1, 1, 1, 1, 1, 1}, true},
    RedrawCase{"proportionalPattern1", {1, 3, 2, 5, 2, 4, 1}, true},
    RedrawCase{"proportionalPattern4", {1, 3, 2, 5, 2, 4, 4}, true},
    RedrawCase{"proportionalPattern5", {1, 3, 2, 5, 2, 4, 5}, true},
    RedrawCase{"proportionalPattern7", {1, 3, 2, 5, 2, 4, 7}, true},
    RedrawCase{"sameMagnitudesOppositeSigns", {1, 3, 2, 5, 2, 4, 2}, false},
    RedrawCase{"identicalMagnitudesPattern6", {4, 3, 4, 5, 4, 4, 6}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Exercises, OnlyStartRunSeedsAndZeroesTheScore)
{
    // Seven numbers for StartRun and seven for NewExercise; both systems have one solution, so
    // neither call needs a redraw and the script suffices.
    ScriptedRandom random({3, 2, 5, 4, 1, 7, 1, 2, 2, 4, 1, 1, 1, 2});
    TrainerState state;
    StartRun(state, random);
    EXPECT_EQ(random.seedCount, 1);
    EXPECT_EQ(state.RightCount, 0);
    EXPECT_EQ(state.TryCount, 0);

    state.RightCount = 4;
    state.TryCount = 7;
    NewExercise(state, random);
    EXPECT_EQ(random.seedCount, 1);
    EXPECT_EQ(state.RightCount, 4);
    EXPECT_EQ(state.TryCount, 7);
}

TEST(Exercises, StartRunResetsAStaleScore)
{
    ScriptedRandom random({3, 2, 5, 4, 1, 7, 1});
    TrainerState state;
    state.RightCount = 9;
    state.TryCount = 12;
    const EquationTexts texts = StartRun(state, random);
    EXPECT_EQ(texts.Equation1Text, "3x+5y = 26");
    EXPECT_EQ(state.RightCount, 0);
    EXPECT_EQ(state.TryCount, 0);
}

// Reads a shown equation back as numbers, so the run below checks the text
// the pupil sees, not the fields the text was made from.
struct Equation {
    int a, b, rhs;
};

Equation Parse(const std::string& text)
{
    Equation e{};
    char sign = 0;
    int length = 0;
    // The %n count is not among the four conversions; it catches trailing text. Since %d also
    // accepts leading blanks, zeros and plus signs, the text is rebuilt from the numbers and
    // compared. The check on e.b refuses a second sign, as in "3x+-5y".
    if (std::sscanf(text.c_str(), "%dx%c%dy = %d%n", &e.a, &sign, &e.b, &e.rhs, &length) != 4
        || length != static_cast<int>(text.size()) || (sign != '+' && sign != '-') || e.b < 1
        || text != std::to_string(e.a) + "x" + sign + std::to_string(e.b) + "y = " + std::to_string(e.rhs)) {
        ADD_FAILURE() << "badly worded: " << text;
        // All zeros make the determinant 0, so the caller's loop cannot run on past a badly worded
        // equation.
        return {0, 0, 0};
    }
    // Folding the sign into b lets the caller use a*x + b*y = rhs for every pattern.
    if (sign == '-')
        e.b = -e.b;
    return e;
}

TEST(Exercises, AMillionClockSeededExercisesKeepEveryRule)
{
    constexpr int Runs = 1'000'000;
    ClockSeededRandom random;
    TrainerState state;
    std::map<int, int> patterns;
    std::array<std::set<int>, 6> values;

    StartRun(state, random);
    // A failing run can be repeated: TRAINER_TEST_SEED=<the seed printed> trainer_tests
    if (const char* seed = std::getenv("TRAINER_TEST_SEED"))
        random.SeedFrom(std::strtoull(seed, nullptr, 10));
    std::printf("seed %llu\n", static_cast<unsigned long long>(random.LastSeed()));
    RecordProperty("seed", std::to_string(random.LastSeed()));
    for (int i = 0; i < Runs; ++i) {
        const EquationTexts texts = NewExercise(state, random);
        const Equation e1 = Parse(texts.Equation1Text);
        const Equation e2 = Parse(texts.Equation2Text);
        // ASSERT rather than EXPECT ends the test at the first bad exercise instead of reporting
        // up to a million of them.
        ASSERT_EQ(e1.a * state.AnswerX + e1.b * state.AnswerY, e1.rhs) << texts.Equation1Text;
        ASSERT_EQ(e2.a * state.AnswerX + e2.b * state.AnswerY, e2.rhs) << texts.Equation2Text;
        ASSERT_EQ(e1.rhs, state.Rhs1);
        ASSERT_EQ(e2.rhs, state.Rhs2);
        // Two equations have exactly one solution when this determinant is not zero; for 3x+5y and
        // 1x+7y it is 3*7 - 5*1 = 16.
        ASSERT_NE(e1.a * e2.b - e1.b * e2.a, 0) << texts.Equation1Text << " / " << texts.Equation2Text;
        ASSERT_EQ(std::abs(e1.a), state.CoefX1);
        ASSERT_EQ(std::abs(e1.b), state.CoefY1);
        ASSERT_EQ(std::abs(e2.a), state.CoefX2);
        ASSERT_EQ(std::abs(e2.b), state.CoefY2);
        ASSERT_LE(std::abs(e1.rhs), 200);
        ASSERT_LE(std::abs(e2.rhs), 200);
        const int fields[] = {state.CoefX1, state.AnswerX, state.CoefY1, state.AnswerY, state.CoefX2, state.CoefY2};
        for (std::size_t f = 0; f < values.size(); ++f) {
            ASSERT_GE(fields[f], 1);
            ASSERT_LE(fields[f], 10);
            values[f].insert(fields[f]);
        }
        ++patterns[state.Pattern];
    }

    EXPECT_EQ(state.TryCount, 0);
    EXPECT_EQ(state.RightCount, 0);
    // Seven distinct whole numbers with smallest 1 and largest 7 can only be 1 to 7, as the map is
    // sorted by key.
    ASSERT_EQ(patterns.size(), 7u);
    EXPECT_EQ(patterns.begin()->first, 1);
    EXPECT_EQ(patterns.rbegin()->first, 7);
    // Each count may be 10% off 142,857, so about 128,572 to 157,142 passes. Exact equality is not
    // expected even on average: patterns 2, 3 and 6 cannot give a zero determinant, so redraws
    // take systems only from the other four.
    for (const auto& [pattern, count] : patterns)
        EXPECT_NEAR(count, Runs / 7.0, Runs / 7.0 * 0.1) << "pattern " << pattern;
    // With the bounds checked in the loop, ten distinct values mean that each of 1 to 10 turned
    // up.
    for (const auto& seen : values)
        EXPECT_EQ(seen.size(), 10u);
}

} // namespace
} // namespace trainer
