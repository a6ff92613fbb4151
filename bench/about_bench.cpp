// Run under callgrind with --collect-atstart=no: counts the instructions of
// the first switch to the about panel (which decodes the photograph for the
// box), and of a full-size decode of the same photograph, as two dumps.
#include "app_setup.h"
#include "jpeg_decoder.h"
#include "picture_box.h"
#include "harness.h"
#include "random_source.h"

#include <QApplication>
#include <QFile>

#include <valgrind/callgrind.h>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);
    trainer::ClockSeededRandom random;
    ShownForm shown(random);
    if (!shown.show())
        return 1;
    const TForm1& form = shown.form;
    QFile file(":/pictures/author_photo.jpg");
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray photo = file.readAll();

    CALLGRIND_TOGGLE_COLLECT;
    clickMenuItem(form, "N2");
    QApplication::processEvents(); // the about panel painted
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("first switch to the about panel");

    CALLGRIND_TOGGLE_COLLECT;
    const QImage full = decodeJpeg(photo);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("full-size decode");

    const QSize box = form.findChild<PictureBox*>("Image4")->picture().size();
    std::printf("photo %dx%d, decoded at %dx%d for its box\n", full.width(), full.height(), box.width(),
                box.height());
    return form.findChild<QWidget*>("Panel4")->isVisible() && !full.isNull() ? 0 : 1;
}
