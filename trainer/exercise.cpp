/*
 * Draws a pair of linear equations around an integer answer chosen beforehand and works the
 * right-hand sides out from it, so nothing has to be solved. StartRun seeds the source before its
 * first draw and resets the counters; later NewExercise calls replace the exercise in the same
 * state and leave the counters alone.
 */
#include "exercise.h"

#include <array>

namespace trainer {
namespace {

struct Signs {
    int x1, y1, x2, y2;
};

constexpr std::array<Signs, 7> PatternSigns{{
    {+1, +1, +1, +1},
    {+1, -1, +1, +1},
    {+1, +1, +1, -1},
    {+1, -1, +1, -1},
    {-1, +1, +1, -1},
    {-1, +1, -1, -1},
    {-1, -1, -1, -1},
}};

int DrawFrom1To(RandomSource& random, int n)
{
    return random.Draw(n) + 1;
}

void DrawNumbers(TrainerState& s, RandomSource& random)
{
    s.CoefX1 = DrawFrom1To(random, 10);
    s.AnswerX = DrawFrom1To(random, 10);
    s.CoefY1 = DrawFrom1To(random, 10);
    s.AnswerY = DrawFrom1To(random, 10);
    s.CoefX2 = DrawFrom1To(random, 10);
    s.CoefY2 = DrawFrom1To(random, 10);
    s.Pattern = DrawFrom1To(random, static_cast<int>(PatternSigns.size()));
}

// The sign of x comes inside coefX, whereas coefY must be positive, since its sign is already
// written in x+ or x-.
std::string EquationText(int coefX, int signY, int coefY, int rhs)
{
    return std::to_string(coefX) + (signY > 0 ? "x+" : "x-") + std::to_string(coefY) + "y = "
        + std::to_string(rhs);
}

} // namespace

EquationTexts NewExercise(TrainerState& s, RandomSource& random)
{
    // Proportional equations would accept many pairs while the pupil is told
    // only one is right, so such a draw is thrown away whole.
    Signs sign{};
    do {
        DrawNumbers(s, random);
        sign = PatternSigns[s.Pattern - 1];
    } while (sign.x1 * s.CoefX1 * sign.y2 * s.CoefY2 == sign.y1 * s.CoefY1 * sign.x2 * s.CoefX2);

    // With coefficients 3 and 4, signs -1 and +1, and answers 2 and 5, this gives -6 + 20 = 14,
    // shown as -3x+4y = 14.
    s.Rhs1 = sign.x1 * s.CoefX1 * s.AnswerX + sign.y1 * s.CoefY1 * s.AnswerY;
    s.Rhs2 = sign.x2 * s.CoefX2 * s.AnswerX + sign.y2 * s.CoefY2 * s.AnswerY;
    return {EquationText(sign.x1 * s.CoefX1, sign.y1, s.CoefY1, s.Rhs1),
            EquationText(sign.x2 * s.CoefX2, sign.y2, s.CoefY2, s.Rhs2)};
}

EquationTexts StartRun(TrainerState& s, RandomSource& random)
{
    random.Seed();
    EquationTexts texts = NewExercise(s, random);
    s.RightCount = 0;
    s.TryCount = 0;
    return texts;
}

} // namespace trainer
