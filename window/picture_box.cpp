#include "picture_box.h"

#include "jpeg_decoder.h"

#include <QFile>
#include <QPainter>

namespace {

QImage WithClearWhite(const QImage& image)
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
    return QPixmap::fromImage(source_);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    setPicture(picture.toImage());
}

void PictureBox::setPicture(const QImage& picture)
{
    source_ = whiteIsTransparent_ ? WithClearWhite(picture) : picture;
    scaled_ = {};
    update();
}

void PictureBox::setWhiteIsTransparent(bool on)
{
    whiteIsTransparent_ = on;
    if (on && !source_.isNull())
        setPicture(source_);
}

void PictureBox::setJpegSource(const QString& path)
{
    jpegSource_ = path;
    if (isVisible())
        DecodeJpegSource();
}

void PictureBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    DecodeJpegSource();
}

void PictureBox::DecodeJpegSource()
{
    if (jpegSource_.isEmpty())
        return;
    QFile file(jpegSource_);
    jpegSource_.clear();
    if (file.open(QIODevice::ReadOnly))
        setPicture(DecodeJpeg(file.readAll(), (QSizeF(size()) * devicePixelRatioF()).toSize()));
}

QRect PictureBox::pictureRect() const
{
    if (source_.isNull())
        return {};
    return QRect(QPoint(0, 0), source_.size().scaled(size(), Qt::KeepAspectRatio));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (source_.isNull())
        return;
    const qreal density = devicePixelRatioF();
    const QSize target = (QSizeF(pictureRect().size()) * density).toSize();
    if (scaled_.size() != target) {
        scaled_ = source_.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(density);
    }
    QPainter(this).drawImage(QPointF(0, 0), scaled_);
}
