#pragma once

#include <QImage>
#include <QWidget>

namespace halvane::ui {

// One of the play list's fifteen thumbnail boxes: a dark square with a grey
// edge and the entry's 32 x 32 picture at its top left, inside the edge.
// Pictures arrive many times a second while the thumbnails play, so the box
// keeps each one cheap: it paints the workers' image as it is (no pixmap
// conversion, no style sheet), repaints only the picture's square, and does
// nothing for a picture like the one it shows. Screen readers see a graphic.
class ThumbnailBox : public QWidget {
    Q_OBJECT

public:
    // A box of `side` x `side` pixels.
    explicit ThumbnailBox(int side, QWidget *parent = nullptr);

    void setImage(const QImage &image);
    void clear();
    bool hasPicture() const { return !m_image.isNull(); }
    // Where the picture goes, inside the one-pixel edge.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

} // namespace halvane::ui
