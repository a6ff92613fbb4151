/*
 * Times generating an exercise and judging an answer, each over a state that StartRun fills before
 * the timed loop and that carries over between iterations.
 */
#include "answer_check.h"
#include "exercise.h"

#include <benchmark/benchmark.h>

namespace {

void NewExercise(benchmark::State& s)
{
    trainer::TrainerState state;
    trainer::ClockSeededRandom random;
    trainer::StartRun(state, random);
    for (auto _ : s) // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop form
        benchmark::DoNotOptimize(trainer::NewExercise(state, random));
}
BENCHMARK(NewExercise);

// The wrong x is one above the expected number, so 10 becomes 11. The counters keep rising, so
// successive iterations build different score texts.
void CheckAnswer(benchmark::State& s, bool right)
{
    trainer::TrainerState state;
    trainer::ClockSeededRandom random;
    trainer::StartRun(state, random);
    const std::string x = std::to_string(right ? state.AnswerX : state.AnswerX + 1);
    const std::string y = std::to_string(state.AnswerY);
    for (auto _ : s) // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop form
        benchmark::DoNotOptimize(trainer::CheckAnswer(state, x, y));
}
BENCHMARK_CAPTURE(CheckAnswer, right, true);
BENCHMARK_CAPTURE(CheckAnswer, wrong, false);

} // namespace

BENCHMARK_MAIN();
