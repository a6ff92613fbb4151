#pragma once

// The program's window over a clock-seeded run, as the tools and benchmarks
// drive it: shown on the platform in use, and opening no website.
#include "random_source.h"
#include "shell.h"
#include "tform1.h"
#include "trainer_state.h"

#include <QTest>

struct ShownForm {
    struct NoShell final : shell::Shell {
        void Execute(const shell::Request&) override {}
    };

    // False when the window never reached the screen.
    bool Show()
    {
        form.show();
        return QTest::qWaitForWindowExposed(&form);
    }

    trainer::TrainerState state;
    trainer::ClockSeededRandom random;
    NoShell shell;
    TForm1 form{state, random, shell};
};
