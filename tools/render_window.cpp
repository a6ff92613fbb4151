// Renders the program's window to a PNG so anyone can look at it without a
// desktop:  QT_QPA_PLATFORM=offscreen render_window out.png [menu item]...
// Each further argument is the object name of a menu item to click first.
#include "app_setup.h"
#include "random_source.h"
#include "shell.h"
#include "tform1.h"
#include "trainer_state.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <cstdio>

namespace {

// A picture of the window opens no website.
struct NoShell final : shell::Shell {
    void Execute(const shell::Request&) override {}
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication(app);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: render_window OUT.png [MENU_ITEM]...\n");
        return 2;
    }

    trainer::TrainerState state;
    trainer::ClockSeededRandom random;
    NoShell shell;
    TForm1 form(state, random, shell);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    auto* bar = form.findChild<QMenuBar*>();
    for (const QString& item : args.mid(2)) {
        auto* action = form.findChild<QAction*>(item);
        if (!bar || !action) {
            std::fprintf(stderr, "no menu item %s\n", qPrintable(item));
            return 2;
        }
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    }
    return form.grab().save(args[1]) ? 0 : 1;
}
