#include "picture_box.h"

#include "jpeg_decoder.h"

#include <QFile>
#include <QPainter>

namespace {

QImage withClearWhite(const QImage& image)
{
    QImage clear = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(clear.scanLine(y));
        for (int x = 0; x < clear.width(); ++x) {
            if ((line[x] & RGB_MASK) == RGB_MASK)
                line[x] = 0;
        }
    }
    return clear;
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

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
    prepareShown();
}

void PictureBox::setWhiteIsTransparent(bool on)
{
    whiteIsTransparent_ = on;
    prepareShown();
}

void PictureBox::prepareShown()
{
    shown_ = whiteIsTransparent_ && !picture_.isNull() ? withClearWhite(picture_) : picture_;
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
    if (file.open(QIODevice::ReadOnly))
        setPicture(decodeJpeg(file.readAll(), (QSizeF(size()) * devicePixelRatioF()).toSize()));
}

QRect PictureBox::pictureRect() const
{
    if (shown_.isNull())
        return {};
    return QRect(QPoint(0, 0), shown_.size().scaled(size(), Qt::KeepAspectRatio));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (shown_.isNull())
        return;
    const qreal density = devicePixelRatioF();
    const QSize target = (QSizeF(pictureRect().size()) * density).toSize();
    if (scaled_.size() != target) {
        scaled_ = shown_.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(density);
    }
    QPainter(this).drawImage(QPointF(0, 0), scaled_);
}
