#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

// Decodes a JPEG with libjpeg at the smallest DCT scale whose picture still
// covers `cover` once fitted into it proportionally; an empty cover asks for
// the full size. Baseline or progressive, grey, colour or CMYK. The picture
// is turned upright as its EXIF orientation says (a phone's portrait photo is
// stored sideways); without a sound one it is as stored.
// Returns a null image for anything that cannot be read whole.
QImage decodeJpeg(QByteArrayView data, QSize cover = {});
