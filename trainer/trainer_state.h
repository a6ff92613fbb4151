#pragma once

namespace trainer {

// Everything the trainer knows during one run of the program.
struct TrainerState {
    int CoefX1 = 1;  // magnitude of the first equation's x-coefficient; picks the remark
    int AnswerX = 1;
    int CoefY1 = 1;
    int AnswerY = 1;
    int CoefX2 = 1;
    int CoefY2 = 1;
    int Pattern = 1; // sign pattern, 1..7
    int Rhs1 = 2;
    int Rhs2 = 2;
    int RightCount = 0;
    int TryCount = 0;
};

} // namespace trainer
