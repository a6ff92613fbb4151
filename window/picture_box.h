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

public:
    explicit PictureBox(QWidget* parent = nullptr);

    QPixmap picture() const;
    void setPicture(const QPixmap& picture);
    void setPicture(const QImage& picture);

    bool whiteIsTransparent() const { return whiteIsTransparent_; }
    void setWhiteIsTransparent(bool on);

    // The rectangle the picture covers, in the box's own coordinates.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage source_;
    QImage scaled_; // source_ fitted to the box at the last painted density
    bool whiteIsTransparent_ = false;
};
