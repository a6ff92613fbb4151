// Renders the program's window to a PNG so anyone can look at it without a
// desktop:
//   QT_QPA_PLATFORM=offscreen render_window [--draws N,N,...] OUT.png [STEP]...
// Each step is done in turn before the picture is taken: the object name of a
// menu item or a button is clicked; NAME=TEXT clicks the field NAME and types
// TEXT into it. --draws plays back the given draws instead of the clock's,
// so that two renders can be compared pixel by pixel.
//
// With --where NAME..., prints instead "NAME X Y" for the centre of each named
// control or menu item in the window's coordinates, so that a test can click
// them from outside the program.
#include "app_setup.h"
#include "harness.h"
#include "random_source.h"
#include "scripted_random.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<trainer::RandomSource> randomSource(QStringList& args)
{
    if (args.size() < 2 || args[0] != "--draws")
        return std::make_unique<trainer::ClockSeededRandom>();
    std::vector<int> draws;
    for (const QString& draw : args[1].split(','))
        draws.push_back(draw.toInt());
    args = args.mid(2);
    return std::make_unique<trainer::testing::ScriptedRandom>(std::move(draws));
}

bool doStep(const QMainWindow& form, const QString& step)
{
    if (step.contains('=')) {
        auto* field = form.findChild<QWidget*>(step.section('=', 0, 0));
        if (!field)
            return false;
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, step.section('=', 1));
        return true;
    }
    if (clickMenuItem(form, step))
        return true;
    auto* button = form.findChild<QWidget*>(step);
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    return button;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);
    QStringList args = QApplication::arguments().mid(1);
    const std::unique_ptr<trainer::RandomSource> random = randomSource(args);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: render_window [--draws N,...] OUT.png [STEP]... | render_window --where NAME...\n");
        return 2;
    }

    ShownForm shown(*random);
    if (!shown.show())
        return 1;
    if (args[0] == "--where") {
        for (const QString& name : args.mid(1)) {
            const QPoint centre = centreOf(shown.form, name);
            std::printf("%s %d %d\n", qPrintable(name), centre.x(), centre.y());
        }
        return 0;
    }
    for (const QString& step : args.mid(1)) {
        if (!doStep(shown.form, step)) {
            std::fprintf(stderr, "no control or menu item for %s\n", qPrintable(step));
            return 2;
        }
    }
    QCoreApplication::processEvents(); // the window as it settles, once the events in hand are done
    return shown.form.grab().save(args[0]) ? 0 : 1;
}
