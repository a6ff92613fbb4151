// Draws the form's pictures: the curly brace of the system of equations and
// the default photograph of the about panel. Run it by hand after changing a
// drawing and commit what it writes:  draw_pictures window/pictures
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// A black left curly brace on white, 72 x 191, one bit a pixel.
QImage DrawBrace()
{
    QImage canvas(72, 191, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath half; // the upper half, from the top end to the middle tip
    half.moveTo(66, 6);
    half.cubicTo(44, 8, 36, 18, 36, 38);
    half.lineTo(36, 70);
    half.cubicTo(36, 86, 24, 94, 8, 95.5);
    QPainterPath brace = half;
    brace.addPath(QTransform(1, 0, 0, -1, 0, 191).map(half));
    p.setPen(QPen(Qt::black, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(brace);
    p.end();
    return canvas.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

// A made-up portrait: a head-and-shoulders figure in front of a chalkboard.
QImage DrawPhoto()
{
    const QSize size(1634, 2176);
    QImage photo(size, QImage::Format_RGB32);
    QPainter p(&photo);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient wall(0, 0, 0, size.height());
    wall.setColorAt(0, QColor(236, 226, 204));
    wall.setColorAt(1, QColor(196, 180, 150));
    p.fillRect(photo.rect(), wall);

    p.setPen(QPen(QColor(120, 84, 48), 40));
    p.setBrush(QColor(38, 74, 58));
    p.drawRect(120, 180, 1394, 1000);
    p.setPen(QPen(QColor(230, 236, 230, 150), 14, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 4; ++row) {
        const int y = 320 + row * 190;
        p.drawLine(220, y, 620 + (row * 137) % 500, y);
    }

    QRadialGradient cloth(817, 2000, 900);
    cloth.setColorAt(0, QColor(70, 92, 140));
    cloth.setColorAt(1, QColor(34, 44, 76));
    p.setPen(Qt::NoPen);
    p.setBrush(cloth);
    QPainterPath shoulders;
    shoulders.moveTo(140, size.height());
    shoulders.cubicTo(180, 1640, 480, 1480, 817, 1470);
    shoulders.cubicTo(1154, 1480, 1454, 1640, 1494, size.height());
    shoulders.closeSubpath();
    p.drawPath(shoulders);

    p.setBrush(QColor(222, 184, 150));
    p.drawRect(717, 1250, 200, 260);
    QRadialGradient face(770, 880, 420);
    face.setColorAt(0, QColor(246, 212, 182));
    face.setColorAt(1, QColor(210, 164, 128));
    p.setBrush(face);
    p.drawEllipse(QPointF(817, 1000), 300, 380);
    p.setBrush(QColor(86, 60, 42));
    p.drawChord(QRectF(507, 600, 620, 560), 0, 180 * 16);
    p.end();
    return photo;
}

bool Save(const QImage& image, const QDir& dir, const char* name, int quality = -1)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (image.save(path, nullptr, quality))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const bool ok = Save(DrawBrace(), dir, "brace.png") && Save(DrawPhoto(), dir, "photo.jpg", 88);
    return ok ? 0 : 1;
}
