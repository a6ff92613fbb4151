/*
 * Starts the Qt application and runs the trainer's form over state, randomness and a shell, all
 * declared before it to outlive it.
 */
#include "app_setup.h"
#include "platform_shell.h"
#include "random_source.h"
#include "tform1.h"
#include "trainer_state.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);

    trainer::TrainerState state;
    trainer::ClockSeededRandom random;
    shell::PlatformShell shell;
    TForm1 Form1(state, random, shell);
    Form1.show();
    return app.exec();
}
