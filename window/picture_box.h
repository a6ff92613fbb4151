#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// A picture scaled proportionally into the box from its top-left corner,
// rescaled at the screen's own pixel density so it stays sharp when scaled up.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)
    Q_PROPERTY(bool whiteIsTransparent READ whiteIsTransparent WRITE setWhiteIsTransparent)
    Q_PROPERTY(QString jpegSource READ jpegSource WRITE setJpegSource)
    Q_PROPERTY(QString readyMadeSource READ readyMadeSource WRITE setReadyMadeSource)

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The picture as it was set, or as decoded from the JPEG source.
    QPixmap picture() const;
    void setPicture(const QPixmap& picture);
    void setPicture(const QImage& picture);

    bool whiteIsTransparent() const { return whiteIsTransparent_; }
    void setWhiteIsTransparent(bool on);

    // A JPEG file or resource, decoded the first time the box is shown, at
    // just the resolution the box needs on its screen.
    QString jpegSource() const { return jpegSource_; }
    void setJpegSource(const QString& path);

    // An image file with the picture as the box paints it at one device pixel
    // a pixel (white cleared, fitted), made beforehand to spare start-up the
    // work. Setting the picture or whiteIsTransparent afterwards drops it.
    QString readyMadeSource() const { return readyMadeSource_; }
    void setReadyMadeSource(const QString& path);

    // The rectangle the picture covers, in the box's own coordinates.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void decodeJpegSource();
    void pictureChanged();
    QImage fitted(QSize target);

    QImage picture_;
    QImage scaled_; // what is painted: the picture fitted at the last painted density
    bool whiteIsTransparent_ = false;
    QString jpegSource_;
    bool jpegDecoded_ = false;
    QString readyMadeSource_;
};
