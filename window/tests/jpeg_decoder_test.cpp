/*
 * Tries decodeJpeg on pictures encoded on the spot and on the author's photograph. The made
 * pictures have flat areas of known colour, so a few sampled pixels show whether colour, scale and
 * orientation came out right. Damaged JPEG data must give a null image, while damaged EXIF data
 * must only leave the picture unturned. Where a box is passed, the decoded size is expected in
 * eighths of the full size, as the smallest step that still covers the picture fitted into that
 * box.
 */
#include "jpeg_decoder.h"
#include "jpeg_fixture.h"

#include <QFile>
#include <QTest>

// QFETCH and addColumn carry values in QVariant, which needs these types declared.
Q_DECLARE_METATYPE(JpegKind)
Q_DECLARE_METATYPE(ByteOrder)
Q_DECLARE_METATYPE(Scans)

class JpegDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void thePhotographIsDecodedSmall_data();
    void thePhotographIsDecodedSmall();
    void brokenFilesGiveNoPicture_data();
    void brokenFilesGiveNoPicture();
    void turnsUprightAsTheCameraSays_data();
    void turnsUprightAsTheCameraSays();
    void unsoundExifLeavesThePictureAsStored_data();
    void unsoundExifLeavesThePictureAsStored();
};

namespace {

const QColor Red(200, 40, 40);
const QColor Blue(40, 60, 200);
const QSize Fixture(400, 600);

// JPEG is lossy, so each channel may be off by up to 12. That is still tight enough to tell the
// two grey halves apart, which are 95 and 75.
bool near(QColor a, QColor b)
{
    constexpr int Slack = 12;
    return qAbs(a.red() - b.red()) <= Slack && qAbs(a.green() - b.green()) <= Slack
           && qAbs(a.blue() - b.blue()) <= Slack;
}

QString describe(QColor c)
{
    return QString("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// A sideways picture as a phone stores a portrait photo, with a colour in each
// quarter, and its colours at the corners of what is shown.
const QColor Green(40, 180, 60), White(235, 235, 235);
const QSize Sideways(600, 400);
// The values index StoredCorner and follow the order in which cornersOf() returns its colours, so
// the three must change together.
enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };
const QColor StoredCorner[] = {Red, Green, Blue, White};

QByteArray sidewaysPhoto(const QByteArray& exif)
{
    const QImage picture = fourQuarters(Sideways, StoredCorner[TopLeft], StoredCorner[TopRight],
                                        StoredCorner[BottomLeft], StoredCorner[BottomRight]);
    return withApp1(makeJpeg(picture, JpegKind::Colour, Scans::Baseline), exif);
}

// The colours a little inside each corner of `image`, away from the blur at its edges.
QList<QColor> cornersOf(const QImage& image)
{
    // An eighth in from each side: for 600 x 400 the samples are at x = 75 and 524, y = 50 and
    // 349, well clear of the seams in the middle.
    const int dx = image.width() / 8, dy = image.height() / 8;
    const int right = image.width() - 1 - dx, bottom = image.height() - 1 - dy;
    return {image.pixelColor(dx, dy), image.pixelColor(right, dy), image.pixelColor(dx, bottom),
            image.pixelColor(right, bottom)};
}

// Uses the same qGray formula as the fixture's grey samples, so the expected value is the one that
// was encoded: Red gives 95 and Blue 75.
QColor greyOf(QColor c)
{
    const int g = qGray(c.rgb());
    return QColor(g, g, g);
}

} // namespace

void JpegDecoderTest::decodes_data()
{
    QTest::addColumn<JpegKind>("kind");
    QTest::addColumn<Scans>("scans");
    QTest::addColumn<QSize>("cover");
    QTest::addColumn<QSize>("decoded");

    // An empty size asks for no reduction.
    const QSize full;
    const auto B = Scans::Baseline, P = Scans::Progressive;
    QTest::newRow("colour full size") << JpegKind::Colour << B << full << Fixture;
    QTest::newRow("colour progressive eighth") << JpegKind::Colour << P << QSize(50, 75) << QSize(50, 75);
    // 400 x 600 fitted into 60 x 80 is 53 x 80. One eighth, 50 x 75, falls short of that, so two
    // eighths are expected.
    QTest::newRow("colour just over an eighth") << JpegKind::Colour << B << QSize(60, 80) << QSize(100, 150);
    // Fitted into 137 x 185 the picture is 123 x 185: two eighths give 100 x 150, too small, and
    // three give 150 x 225.
    QTest::newRow("grey three eighths") << JpegKind::Grey << B << QSize(137, 185) << QSize(150, 225);
    QTest::newRow("grey progressive full") << JpegKind::Grey << P << full << Fixture;
    QTest::newRow("cmyk full size") << JpegKind::AdobeCmyk << B << full << Fixture;
    QTest::newRow("cmyk progressive eighth") << JpegKind::AdobeCmyk << P << QSize(50, 75) << QSize(50, 75);
    // The decoder is not expected to enlarge: the full size is the most it gives.
    QTest::newRow("box larger than the picture") << JpegKind::Colour << B << QSize(1000, 1000) << Fixture;
    // The height decides here: 150 of 600 is exactly two eighths, though the box is wider than the
    // whole picture.
    QTest::newRow("wide box, tall picture") << JpegKind::Colour << B << QSize(500, 150) << QSize(100, 150);
}

void JpegDecoderTest::decodes()
{
    QFETCH(JpegKind, kind);
    QFETCH(Scans, scans);
    QFETCH(QSize, cover);
    QFETCH(QSize, decoded);

    const QImage image = decodeJpeg(makeJpeg(twoHalves(Fixture, Red, Blue), kind, scans), cover);
    QCOMPARE(image.size(), decoded);
    const bool grey = kind == JpegKind::Grey;
    QCOMPARE(image.isGrayscale(), grey);
    // The middle of each half, away from the seam where compression mixes the two colours.
    const QColor left = image.pixelColor(image.width() / 4, image.height() / 2);
    const QColor right = image.pixelColor(image.width() * 3 / 4, image.height() / 2);
    QVERIFY2(near(left, grey ? greyOf(Red) : Red), qPrintable(describe(left)));
    QVERIFY2(near(right, grey ? greyOf(Blue) : Blue), qPrintable(describe(right)));
}

void JpegDecoderTest::thePhotographIsDecodedSmall_data()
{
    QTest::addColumn<qreal>("density");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("2x") << 2.0;
    QTest::newRow("3x") << 3.0;
}

void JpegDecoderTest::thePhotographIsDecodedSmall()
{
    QFETCH(qreal, density);
    QFile file(":/pictures/author_photo.jpg");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    const QSize full = decodeJpeg(bytes).size();
    // A failed decode has an empty size, and the comparisons below would then mean nothing.
    QVERIFY(!full.isEmpty());
    // The box grows with the screen's density and is rounded to whole pixels: 1.5 gives 206 x 278.
    const QSize box = (QSizeF(137, 185) * density).toSize();
    const QSize fitted = full.scaled(box, Qt::KeepAspectRatio);
    const QSize decoded = decodeJpeg(bytes, box).size();
    // Large enough for the box, and one eighth less would not be.
    QVERIFY(decoded.width() >= fitted.width() && decoded.height() >= fitted.height());
    QVERIFY(decoded.width() <= fitted.width() + full.width() / 8 + 1);
    // Whole-pixel rounding shifts the proportions slightly when the picture is reduced, hence the
    // tolerance.
    QVERIFY(qAbs(decoded.height() * 1.0 / decoded.width() - full.height() * 1.0 / full.width()) < 0.02);
}

void JpegDecoderTest::brokenFilesGiveNoPicture_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray baseline = makeJpeg(twoHalves(Fixture, Red, Blue), JpegKind::Colour, Scans::Baseline);
    const QByteArray progressive = makeJpeg(twoHalves(Fixture, Red, Blue), JpegKind::Colour, Scans::Progressive);
    QByteArray huge = baseline;
    // The baseline frame header: marker (2 bytes), length (2), precision (1), then height at +5
    // and width at +7, high byte first. 0xEA60 is 60000.
    const qsizetype frame = huge.indexOf("\xFF\xC0");
    QVERIFY(frame > 0);
    huge[frame + 5] = huge[frame + 7] = char(0xEA); // 60000 x 60000 claimed
    huge[frame + 6] = huge[frame + 8] = char(0x60);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a jpeg") << QByteArray("GIF89a and more bytes that are not a JPEG at all");
    QTest::newRow("header only") << baseline.left(300);
    QTest::newRow("baseline cut in half") << baseline.left(baseline.size() / 2);
    QTest::newRow("progressive cut in half") << progressive.left(progressive.size() / 2);
    // The early scans already cover the whole picture by this point, yet a file without its end
    // must still be refused.
    QTest::newRow("progressive cut short of the end") << progressive.chopped(40);
    QTest::newRow("claims 60000 x 60000") << huge;
}

void JpegDecoderTest::brokenFilesGiveNoPicture()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(decodeJpeg(bytes).isNull());
    // The same bytes again with a box, so that asking for a reduced picture refuses them too.
    QVERIFY(decodeJpeg(bytes, QSize(137, 185)).isNull());
}

void JpegDecoderTest::turnsUprightAsTheCameraSays_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<ByteOrder>("order");
    // Which stored corner shows at the top left, top right, bottom left, bottom right.
    QTest::addColumn<QList<int>>("shown");

    const auto I = ByteOrder::Intel, M = ByteOrder::Motorola;
    QTest::newRow("1 as stored") << 1 << I << QList<int>{TopLeft, TopRight, BottomLeft, BottomRight};
    QTest::newRow("2 mirrored") << 2 << I << QList<int>{TopRight, TopLeft, BottomRight, BottomLeft};
    QTest::newRow("3 half a turn") << 3 << I << QList<int>{BottomRight, BottomLeft, TopRight, TopLeft};
    QTest::newRow("4 upside down mirrored") << 4 << I << QList<int>{BottomLeft, BottomRight, TopLeft, TopRight};
    QTest::newRow("5 transposed") << 5 << I << QList<int>{TopLeft, BottomLeft, TopRight, BottomRight};
    QTest::newRow("6 a quarter clockwise") << 6 << I << QList<int>{BottomLeft, TopLeft, BottomRight, TopRight};
    QTest::newRow("6 from a Motorola-order camera") << 6 << M
                                                   << QList<int>{BottomLeft, TopLeft, BottomRight, TopRight};
    QTest::newRow("7 transversed") << 7 << I << QList<int>{BottomRight, TopRight, BottomLeft, TopLeft};
    QTest::newRow("8 a quarter anticlockwise") << 8 << M << QList<int>{TopRight, BottomRight, TopLeft, BottomLeft};
}

void JpegDecoderTest::turnsUprightAsTheCameraSays()
{
    QFETCH(int, orientation);
    QFETCH(ByteOrder, order);
    QFETCH(QList<int>, shown);

    const QByteArray photo = sidewaysPhoto(exifBlock(orientation, order));
    // Orientations 5 to 8 exchange the sides, so the 600 x 400 picture shows as 400 x 600.
    const bool swapped = orientation >= 5;
    const QSize upright = swapped ? Sideways.transposed() : Sideways;
    for (const QSize& box : {QSize(), QSize(137, 185)}) {
        const QImage decoded = decodeJpeg(photo, box);
        QVERIFY(!decoded.isNull());
        // Upright in shape too, and decoded at the scale the upright picture needs.
        QCOMPARE(decoded.width() < decoded.height(), upright.width() < upright.height());
        // The box applies to the upright shape. For orientation 6 the fitted size is 123 x 185; a
        // scale chosen from the stored 600 x 400 would be two eighths, only 100 x 150 once turned,
        // and would fail the next check.
        const QSize fitted = upright.scaled(box.isEmpty() ? upright : box, Qt::KeepAspectRatio);
        QVERIFY(decoded.width() >= fitted.width() && decoded.height() >= fitted.height());
        QVERIFY2(box.isEmpty() || decoded.width() <= fitted.width() * 2, qPrintable(QString::number(decoded.width())));
        const QList<QColor> corners = cornersOf(decoded);
        for (int corner = 0; corner < 4; ++corner) {
            // For orientation 6 the first entry is BottomLeft, so Blue is expected at the top
            // left.
            const QColor expected = StoredCorner[shown[corner]];
            QVERIFY2(near(corners[corner], expected),
                     qPrintable(QString("corner %1 is %2, not %3").arg(corner).arg(describe(corners[corner]),
                                                                                     describe(expected))));
        }
    }
}

void JpegDecoderTest::unsoundExifLeavesThePictureAsStored_data()
{
    QTest::addColumn<QByteArray>("exif");

    // Orientation 6 would turn the picture if it were obeyed, so a damaged copy that is still
    // believed shows up in the size. The offsets below skip the 6 bytes of "Exif\0\0" and then
    // count within the TIFF data: directory offset at 4, entry count at 8, tag at 10, type at 12,
    // value at 18.
    const QByteArray sound = exifBlock(6);
    QByteArray manyEntries = sound;
    // Low byte first, 0x1388 is 5000. The one real entry stays intact, so the count alone has to
    // discredit the block.
    manyEntries[6 + 8] = char(0x88); // 5000 entries claimed in a block of one
    manyEntries[6 + 9] = char(0x13);
    QByteArray farDirectory = sound;
    farDirectory[6 + 4] = char(0xf0); // the directory placed past the block's end
    QByteArray wrongType = sound;
    wrongType[6 + 12] = 4; // a LONG, not a SHORT
    // A marker's 16-bit length counts its own two bytes, which leaves 65535 - 2 for the payload.
    QByteArray oversized(65533, '\xff');
    oversized.replace(0, sound.size(), sound);
    oversized[6 + 8] = char(0xff); // the largest block there is, its count absurd
    oversized[6 + 9] = char(0xff);

    // 22 of the 32 bytes remain, which ends the block before the orientation value.
    QTest::newRow("truncated") << sound.left(sound.size() - 10);
    QTest::newRow("only the header") << sound.left(6);
    QTest::newRow("entry count past the end") << manyEntries;
    QTest::newRow("directory past the end") << farDirectory;
    QTest::newRow("wrong type") << wrongType;
    QTest::newRow("orientation 0") << exifBlock(0);
    QTest::newRow("orientation 9") << exifBlock(9);
    QTest::newRow("oversized") << oversized;
    // XMP data travels in APP1 as well. The length is given because the text holds a zero byte.
    QTest::newRow("not EXIF") << QByteArray("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>", 41);
}

void JpegDecoderTest::unsoundExifLeavesThePictureAsStored()
{
    QFETCH(QByteArray, exif);
    const QImage decoded = decodeJpeg(sidewaysPhoto(exif));
    // Bad EXIF data must not cost the picture itself: it still decodes, at its stored size.
    QCOMPARE(decoded.size(), Sideways);
    const QList<QColor> corners = cornersOf(decoded);
    for (int corner = 0; corner < 4; ++corner)
        QVERIFY2(near(corners[corner], StoredCorner[corner]), qPrintable(describe(corners[corner])));
}

// QImage and QColor need no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(JpegDecoderTest)
#include "jpeg_decoder_test.moc"
