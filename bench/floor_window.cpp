// The floor's start-up, to set beside the program's.
#include "floor.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication(app);
    QMainWindow window;
    Ui::TForm1 ui;
    ShowFloor(window, ui);
    return app.exec();
}
