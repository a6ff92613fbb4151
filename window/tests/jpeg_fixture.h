#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

// Small JPEG files made on the spot with libjpeg's encoder, so the decoder is
// tried on every kind a camera or an editor writes.
enum class JpegKind { Colour, Grey, AdobeCmyk };

enum class Scans { Baseline, Progressive };

// `picture` written as a JPEG file of the given kind.
QByteArray makeJpeg(const QImage& picture, JpegKind kind, Scans scans);

// A picture whose left half is `left` and right half is `right`.
QImage twoHalves(QSize size, QColor left, QColor right);

