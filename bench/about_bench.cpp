// Run under callgrind with --collect-atstart=no: counts the instructions of
// the first switch to the about panel (which decodes the photograph for the
// box), and of a full-size decode of the same photograph, as two dumps.
#include "app_setup.h"
#include "jpeg_decoder.h"
#include "picture_box.h"
#include "shown_form.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>

#include <valgrind/callgrind.h>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication(app);
    ShownForm shown;
    if (!shown.Show())
        return 1;
    const TForm1& form = shown.form;
    auto* bar = form.findChild<QMenuBar*>();
    auto* about = form.findChild<QAction*>("N2");
    const QPoint where = bar->actionGeometry(about).center();
    QFile file(":/pictures/author_photo.jpg");
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray photo = file.readAll();

    CALLGRIND_TOGGLE_COLLECT;
    QTest::mouseClick(bar, Qt::LeftButton, {}, where);
    QApplication::processEvents(); // the about panel painted
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("first switch to the about panel");

    CALLGRIND_TOGGLE_COLLECT;
    const QImage full = DecodeJpeg(photo);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("full-size decode");

    const QSize box = form.findChild<PictureBox*>("Image4")->picture().size();
    std::printf("photo %dx%d, decoded at %dx%d for its box\n", full.width(), full.height(), box.width(),
                box.height());
    return form.findChild<QWidget*>("Panel4")->isVisible() && !full.isNull() ? 0 : 1;
}
