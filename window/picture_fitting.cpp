/*
 * Clears white pixels and scales pictures proportionally.
 */
#include "picture_fitting.h"

QImage withClearWhite(const QImage& image)
{
    QImage clear = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(clear.scanLine(y));
        for (int x = 0; x < clear.width(); ++x) {
            // The mask leaves alpha out: 0xFFFFFFFF becomes 0, while 0xFFFEFFFF, one step off
            // white, stays.
            if ((line[x] & RGB_MASK) == RGB_MASK)
                line[x] = 0;
        }
    }
    return clear;
}

QSize fittedSize(QSize picture, QSize box)
{
    // A 400 x 300 picture in a 200 x 200 box gives 200 x 150.
    return picture.scaled(box, Qt::KeepAspectRatio);
}

QImage fittedInto(const QImage& image, QSize box)
{
    return image.scaled(fittedSize(image.size(), box), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
