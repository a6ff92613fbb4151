#pragma once

#include "random_source.h"
#include "trainer_state.h"

#include <string>

namespace trainer {

struct EquationTexts {
    std::string Equation1Text;
    std::string Equation2Text;
};

// Seeds the source, draws the first exercise and zeroes the score.
EquationTexts StartRun(TrainerState& state, RandomSource& random);

// Draws a fresh exercise with exactly one solution; the score is left alone.
EquationTexts NewExercise(TrainerState& state, RandomSource& random);

} // namespace trainer
