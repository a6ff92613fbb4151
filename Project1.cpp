#include "app_setup.h"
#include "random_source.h"
#include "tform1.h"
#include "trainer_state.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication(app);

    trainer::TrainerState state;
    trainer::ClockSeededRandom random;
    TForm1 Form1(state, random);
    Form1.show();
    return app.exec();
}
