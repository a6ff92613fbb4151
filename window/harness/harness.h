#pragma once

#include "menu_clicks.h"
#include "recording_shell.h"
#include "tform1.h"
#include "trainer_state.h"

// The program's window over a run with the given source of draws, shown on
// the platform in use, with a shell that records instead of opening the site.
struct ShownForm {
    explicit ShownForm(trainer::RandomSource& random) : form(state, random, shell) {}

    // False when the window never reached the screen.
    bool show();

    trainer::TrainerState state;
    RecordingShell shell;
    TForm1 form;
};
