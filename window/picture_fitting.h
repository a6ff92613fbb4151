#pragma once

#include <QImage>
#include <QSize>

// How a picture box turns its picture into what it paints; the picture
// generator uses the same to make a box's picture ready beforehand.

// The picture with its pure white pixels made clear.
QImage withClearWhite(const QImage& image);

// The part of `box` that the picture covers, fitted proportionally.
QSize fittedSize(QSize picture, QSize box);

// The picture smoothly scaled into `box`, proportionally.
QImage fittedInto(const QImage& image, QSize box);
