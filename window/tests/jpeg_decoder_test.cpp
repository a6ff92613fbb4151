#include "jpeg_decoder.h"
#include "jpeg_fixture.h"

#include <QFile>
#include <QTest>

Q_DECLARE_METATYPE(JpegKind)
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
};

namespace {

const QColor Red(200, 40, 40);
const QColor Blue(40, 60, 200);
const QSize Fixture(400, 600);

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

    const QSize full;
    const auto B = Scans::Baseline, P = Scans::Progressive;
    QTest::newRow("colour full size") << JpegKind::Colour << B << full << Fixture;
    QTest::newRow("colour progressive eighth") << JpegKind::Colour << P << QSize(50, 75) << QSize(50, 75);
    QTest::newRow("colour just over an eighth") << JpegKind::Colour << B << QSize(60, 80) << QSize(100, 150);
    QTest::newRow("grey three eighths") << JpegKind::Grey << B << QSize(137, 185) << QSize(150, 225);
    QTest::newRow("grey progressive full") << JpegKind::Grey << P << full << Fixture;
    QTest::newRow("cmyk full size") << JpegKind::AdobeCmyk << B << full << Fixture;
    QTest::newRow("cmyk progressive eighth") << JpegKind::AdobeCmyk << P << QSize(50, 75) << QSize(50, 75);
    QTest::newRow("box larger than the picture") << JpegKind::Colour << B << QSize(1000, 1000) << Fixture;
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
    QVERIFY(!full.isEmpty());
    const QSize box = (QSizeF(137, 185) * density).toSize();
    const QSize fitted = full.scaled(box, Qt::KeepAspectRatio);
    const QSize decoded = decodeJpeg(bytes, box).size();
    // Large enough for the box, and one eighth less would not be.
    QVERIFY(decoded.width() >= fitted.width() && decoded.height() >= fitted.height());
    QVERIFY(decoded.width() <= fitted.width() + full.width() / 8 + 1);
    QVERIFY(qAbs(decoded.height() * 1.0 / decoded.width() - full.height() * 1.0 / full.width()) < 0.02);
}

void JpegDecoderTest::brokenFilesGiveNoPicture_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray baseline = makeJpeg(twoHalves(Fixture, Red, Blue), JpegKind::Colour, Scans::Baseline);
    const QByteArray progressive = makeJpeg(twoHalves(Fixture, Red, Blue), JpegKind::Colour, Scans::Progressive);
    QByteArray huge = baseline;
    const qsizetype frame = huge.indexOf("\xFF\xC0");
    QVERIFY(frame > 0);
    huge[frame + 5] = huge[frame + 7] = char(0xEA); // 60000 x 60000 claimed
    huge[frame + 6] = huge[frame + 8] = char(0x60);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a jpeg") << QByteArray("GIF89a and more bytes that are not a JPEG at all");
    QTest::newRow("header only") << baseline.left(300);
    QTest::newRow("baseline cut in half") << baseline.left(baseline.size() / 2);
    QTest::newRow("progressive cut in half") << progressive.left(progressive.size() / 2);
    QTest::newRow("progressive cut short of the end") << progressive.chopped(40);
    QTest::newRow("claims 60000 x 60000") << huge;
}

void JpegDecoderTest::brokenFilesGiveNoPicture()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(decodeJpeg(bytes).isNull());
    QVERIFY(decodeJpeg(bytes, QSize(137, 185)).isNull());
}

QTEST_GUILESS_MAIN(JpegDecoderTest)
#include "jpeg_decoder_test.moc"
