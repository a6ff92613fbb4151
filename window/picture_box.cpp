#include "picture_box.h"

#include "jpeg_decoder.h"
#include "picture_fitting.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QPainter>

namespace {

// A picture box is a picture to assistive tools, named by its accessible name.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    auto* box = qobject_cast<PictureBox*>(object);
    if (!box || className != QLatin1String(PictureBox::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(box, QAccessible::Graphic);
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(&accessibleFor), true);
    Q_UNUSED(factoryInstalled);
}

QPixmap PictureBox::picture() const
{
    return QPixmap::fromImage(picture_);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    setPicture(picture.toImage());
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    pictureChanged();
}

void PictureBox::setWhiteIsTransparent(bool on)
{
    whiteIsTransparent_ = on;
    pictureChanged();
}

void PictureBox::setReadyMadeSource(const QString& path)
{
    readyMadeSource_ = path;
    scaled_ = {};
    update();
}

void PictureBox::pictureChanged()
{
    readyMadeSource_.clear();
    scaled_ = {};
    update();
}

void PictureBox::setJpegSource(const QString& path)
{
    jpegSource_ = path;
    jpegDecoded_ = false;
    if (isVisible())
        decodeJpegSource();
}

void PictureBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    decodeJpegSource();
}

void PictureBox::decodeJpegSource()
{
    if (jpegSource_.isEmpty() || jpegDecoded_)
        return;
    jpegDecoded_ = true;
    QFile file(jpegSource_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Read in place where the file can be mapped (a resource of the program
    // or a file on disk), sparing a copy of the whole photograph.
    const qint64 size = file.size();
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    const QByteArray read = mapped ? QByteArray() : file.readAll();
    const QByteArrayView data = mapped ? QByteArrayView(mapped, size) : QByteArrayView(read);
    setPicture(decodeJpeg(data, (QSizeF(this->size()) * devicePixelRatioF()).toSize()));
}

QRect PictureBox::pictureRect() const
{
    if (picture_.isNull())
        return {};
    return QRect(QPoint(0, 0), fittedSize(picture_.size(), size()));
}

// The picture as painted into `target` device pixels: the ready-made one
// where it fits, else the picture with white cleared as asked, scaled.
QImage PictureBox::fitted(QSize target)
{
    if (!readyMadeSource_.isEmpty()) {
        QImage readyMade(readyMadeSource_);
        if (readyMade.size() == target)
            return readyMade;
    }
    return fittedInto(whiteIsTransparent_ ? withClearWhite(picture_) : picture_, target);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    const qreal density = devicePixelRatioF();
    const QSize target = (QSizeF(pictureRect().size()) * density).toSize();
    if (scaled_.size() != target || scaled_.devicePixelRatio() != density) {
        scaled_ = fitted(target);
        scaled_.setDevicePixelRatio(density);
    }
    QPainter(this).drawImage(QPointF(0, 0), scaled_);
}
