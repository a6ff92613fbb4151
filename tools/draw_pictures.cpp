// Draws the form's pictures: the curly brace of the system of equations, also
// ready-made for its box, the icon and the default photograph of the about
// panel. Run it by hand after changing a drawing and commit what it writes:
//   draw_pictures window/pictures
#include "picture_fitting.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// The centre line of a left curly brace in a 72 x 191 box, drawn with a pen 8 wide.
QPainterPath BracePath()
{
    QPainterPath half; // the upper half, from the top end to the middle tip
    half.moveTo(66, 6);
    half.cubicTo(44, 8, 36, 18, 36, 38);
    half.lineTo(36, 70);
    half.cubicTo(36, 86, 24, 94, 8, 95.5);
    QPainterPath brace = half;
    brace.addPath(QTransform(1, 0, 0, -1, 0, 191).map(half));
    return brace;
}

// A black left curly brace on white, 72 x 191, one bit a pixel.
QImage DrawBrace()
{
    QImage canvas(72, 191, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(BracePath());
    p.end();
    return canvas.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

// The brace as its box on the trainer panel shows it at one device pixel a
// pixel: white cleared, fitted into the box's 41 x 105.
QImage FitBrace(const QImage& brace)
{
    return fittedInto(withClearWhite(brace), QSize(41, 105));
}

// The program's icon: a system of two equations, a brace before two lines,
// on a card. One description serves the bitmap and the scalable icon.
struct IconShape {
    QPainterPath brace = QTransform::fromScale(0.12, 0.12).translate(30, 38).map(BracePath());
    qreal bracePen = 8 * 0.12 * 1.6;
    QRectF card{1, 1, 30, 30};
    QRectF lines[2] = {{12, 9, 16, 3}, {12, 20, 16, 3}};
};

const QColor IconBlue(0, 0, 128);

QImage DrawIcon()
{
    const IconShape shape;
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(IconBlue, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(shape.card, 4, 4);
    p.setPen(QPen(Qt::black, shape.bracePen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape.brace);
    p.setPen(Qt::NoPen);
    p.setBrush(IconBlue);
    for (const QRectF& line : shape.lines)
        p.drawRect(line);
    p.end();

    // Sixteen colours: the classic palette, with clear for the corners in
    // place of its magenta, which the icon does not use.
    QList<QRgb> palette;
    for (const char* name : {"#000000", "#800000", "#008000", "#808000", "#000080", "#800080", "#008080",
                             "#c0c0c0", "#808080", "#ff0000", "#00ff00", "#ffff00", "#0000ff", "#00ffff",
                             "#ffffff"})
        palette << QColor(QString::fromLatin1(name)).rgba();
    palette << qRgba(0, 0, 0, 0);
    return icon.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

void Put16(QByteArray& out, int v)
{
    out.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
}

void Put32(QByteArray& out, int v)
{
    Put16(out, v & 0xffff);
    Put16(out, (v >> 16) & 0xffff);
}

// Windows wants its icon resource as a 4-bit ICO; Qt only writes 32-bit ones.
QByteArray FourBitIco(const QImage& icon)
{
    const int size = icon.width();
    const int xorRow = size / 2, andRow = ((size + 31) / 32) * 4;
    const int imageBytes = 40 + 16 * 4 + size * (xorRow + andRow);
    QByteArray out;
    Put16(out, 0), Put16(out, 1), Put16(out, 1);                  // icon file, one image
    out.append(char(size)).append(char(size)).append(char(16)).append(char(0));
    Put16(out, 1), Put16(out, 4), Put32(out, imageBytes), Put32(out, 6 + 16);
    Put32(out, 40), Put32(out, size), Put32(out, size * 2);       // the bitmap header
    Put16(out, 1), Put16(out, 4), Put32(out, 0), Put32(out, size * (xorRow + andRow));
    Put32(out, 0), Put32(out, 0), Put32(out, 16), Put32(out, 0);
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < icon.colorCount() ? icon.color(i) : 0;
        out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(0));
    }
    for (int y = size - 1; y >= 0; --y) {                          // colours, bottom row first
        for (int x = 0; x < size; x += 2)
            out.append(char((icon.pixelIndex(x, y) << 4) | icon.pixelIndex(x + 1, y)));
    }
    for (int y = size - 1; y >= 0; --y) {                          // the mask: 1 is clear
        QByteArray row(andRow, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(icon.color(icon.pixelIndex(x, y))) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out += row;
    }
    return out;
}

QString SvgPath(const QPainterPath& path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const char* command = e.isMoveTo() ? "M" : e.isLineTo() ? "L" : e.isCurveTo() ? "C" : "";
        d += QStringLiteral("%1%2 %3 ").arg(QString::fromLatin1(command)).arg(e.x, 0, 'f', 2).arg(e.y, 0, 'f', 2);
    }
    return d.trimmed();
}

QByteArray DrawScalableIcon()
{
    const IconShape shape;
    QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n"
        "  <rect x=\"1\" y=\"1\" width=\"30\" height=\"30\" rx=\"4\" fill=\"#fff\" stroke=\"%1\" stroke-width=\"2\"/>\n"
        "  <path d=\"%2\" fill=\"none\" stroke=\"#000\" stroke-width=\"%3\" stroke-linecap=\"round\"/>\n")
                      .arg(IconBlue.name(), SvgPath(shape.brace))
                      .arg(shape.bracePen, 0, 'f', 2);
    for (const QRectF& line : shape.lines)
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(line.x()).arg(line.y()).arg(line.width()).arg(line.height()).arg(IconBlue.name());
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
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

bool Save(const QByteArray& text, const QDir& dir, const char* name)
{
    QFile file(dir.filePath(QString::fromLatin1(name)));
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    return false;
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
    const QImage icon = DrawIcon();
    const QImage brace = DrawBrace();
    const bool ok = Save(brace, dir, "brace.png") && Save(FitBrace(brace), dir, "brace-fitted.png") && Save(DrawPhoto(), dir, "photo.jpg", 88)
                    && Save(icon, dir, "icon32.png") && Save(FourBitIco(icon), dir, "icon32.ico")
                    && Save(DrawScalableIcon(), dir, "icon.svg");
    return ok ? 0 : 1;
}
