#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

// Small JPEG files made on the spot with libjpeg's encoder, so the decoder is
// tried on every kind a camera or an editor writes.
enum class JpegKind { Colour, Grey, AdobeCmyk };

// A picture whose left half is `left` and right half is `right`.
QByteArray MakeJpeg(QSize size, JpegKind kind, bool progressive, QColor left, QColor right);
