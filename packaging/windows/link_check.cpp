// Links what the program needs of the trainer core and the shell, for a
// build that has no Qt for Windows.
#include "answer_check.h"
#include "exercise.h"
#include "platform_shell.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    trainer::TrainerState state;
    trainer::ClockSeededRandom random;
    trainer::StartRun(state, random);
    trainer::CheckAnswer(state, "1", "1");
    shell::PlatformShell shell;
    if (commandLine && *commandLine) {
        shell.OpenSiteDefault(0, "https://example.org");
        shell.OpenSiteExplorer(0, "https://example.org");
    }
    return 0;
}
