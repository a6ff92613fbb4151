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

// A picture of four quarters of the given colours.
QImage fourQuarters(QSize size, QColor topLeft, QColor topRight, QColor bottomLeft, QColor bottomRight);

// An EXIF block (an APP1 marker's payload) holding just an Orientation tag,
// in Intel or Motorola byte order, as cameras write either.
enum class ByteOrder { Intel, Motorola };
QByteArray exifBlock(int orientation, ByteOrder order = ByteOrder::Intel);

// The JPEG file with an APP1 marker holding `payload` right after its start.
QByteArray withApp1(const QByteArray& jpeg, const QByteArray& payload);

