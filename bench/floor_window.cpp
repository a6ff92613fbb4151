// The floor's start-up, to set beside the program's.
#include "floor.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);
    const Floor floor;
    return app.exec();
}
