// Painting of the windowless image, shape and line controls.
#include "windowless.h"

#include <QPainter>
#include <QPixmapCache>
#include <cmath>

namespace ql {

// ---- Image ----

void Image::setPicture(const Picture& p)
{
    // An equal picture leaves the cached scaled copy and the box as they are and skips the
    // repaint.
    if (p == picture_)
        return;
    picture_ = p;
    // Dropping the scaled copy makes the next stretched paint scale again from the new picture.
    scaled_ = QPixmap();
    // With AutoSize on, the box keeps its left and top and takes the picture's pixel size in
    // twips.
    if (autoSize_ && !picture_.isEmpty())
        setBox(left_, top_, toTwips(picture_.size().width()), toTwips(picture_.size().height()));
    repaint();
}

void Image::setStretch(bool on)
{
    stretch_ = on;
    // The scaled copy only serves stretched painting, so it is dropped whenever the mode changes.
    scaled_ = QPixmap();
    repaint();
}

void Image::setAutoSize(bool on)
{
    autoSize_ = on;
    // Turning AutoSize off leaves the box at whatever size it has.
    if (on && !picture_.isEmpty())
        setBox(left_, top_, toTwips(picture_.size().width()), toTwips(picture_.size().height()));
}

// Only the picture and its two flags are copied; the box and position stay this control's own.
void Image::copyLookFrom(const Image& o)
{
    picture_ = o.picture_;
    stretch_ = o.stretch_;
    autoSize_ = o.autoSize_;
}

void Image::paint(QPainter& p) const
{
    if (picture_.isEmpty())
        return;
    const QRect r = pixelRect();
    if (r.isEmpty())
        return;
    const QPixmap& pm = picture_.pixmap();
    // Unstretched, the picture keeps its own size from the box's top-left corner and is cut off
    // where it overruns the box.
    if (!stretch_) {
        p.save();
        p.setClipRect(r);
        p.drawPixmap(r.topLeft(), pm);
        p.restore();
        return;
    }
    // A picture already the box's size is drawn as is, with no scaled copy.
    if (pm.size() == r.size()) {
        p.drawPixmap(r.topLeft(), pm);
        return;
    }
    // The scaled copy is reused until the box size changes: a 32x32 picture in a 64x48 box is
    // scaled once, then copied on every paint.
    if (scaled_.size() != r.size())
        scaled_ = pm.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawPixmap(r.topLeft(), scaled_);
}

// ---- Shape ----

void Shape::setShape(ShapeKind s) { setLook(shape_, s); }
void Shape::setBackColor(const QColor& c) { setLook(back_, c); }
void Shape::setBackStyle(int style) { setLook(backStyle_, style); }
void Shape::setBorderColor(const QColor& c) { setLook(border_, c); }
void Shape::setBorderWidth(int w)
{
    // Widths outside 1 to 6 are pulled in: 0 becomes 1, 10 becomes 6.
    borderWidth_ = std::clamp(w, 1, 6);
    repaint();
}
void Shape::setBorderStyle(int s) { setLook(borderStyle_, s); }

void Shape::copyLookFrom(const Shape& o)
{
    shape_ = o.shape_;
    back_ = o.back_;
    backStyle_ = o.backStyle_;
    border_ = o.border_;
    borderWidth_ = o.borderWidth_;
    borderStyle_ = o.borderStyle_;
}

void Shape::draw(QPainter& p, QRectF r) const
{
    // Squares and circles take the smaller dimension, centred in the box.
    if (shape_ == ShapeKind::Square || shape_ == ShapeKind::Circle || shape_ == ShapeKind::RoundedSquare) {
        // A 100x60 box gives a 60x60 square spanning x 20 to 80.
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    // The outline lies inside the box.
    const qreal w = borderStyle_ ? borderWidth_ : 0;
    // Insetting by half the pen width keeps the stroke inside r: a 4-pixel border is inset 2
    // pixels each side.
    const QRectF inner = r.adjusted(w / 2, w / 2, -w / 2, -w / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(borderStyle_ ? QPen(border_, w) : QPen(Qt::NoPen));
    p.setBrush(backStyle_ == 1 ? QBrush(back_) : QBrush(Qt::NoBrush));
    // The corner radius is a sixth of the smaller side, after squaring.
    const qreal radius = std::min(r.width(), r.height()) / 6;
    switch (shape_) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square:
        // Rectangles are drawn unsmoothed so their edges fall on whole pixels.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawRect(borderStyle_ ? inner : r);
        break;
    case ShapeKind::Oval:
    case ShapeKind::Circle: p.drawEllipse(borderStyle_ ? inner : r); break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: p.drawRoundedRect(borderStyle_ ? inner : r, radius, radius); break;
    }
    p.restore();
}

namespace {

// Whether the painter draws device pixels one for one, shifted by whole pixels only.
bool drawsWholePixels(const QPainter& p)
{
    const QTransform& t = p.deviceTransform();
    // Only an identity or whole-pixel shift passes; any scale, rotation or half-pixel offset
    // fails, and the shape is then drawn directly.
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

} // namespace

void Shape::paint(QPainter& p) const
{
    const QRect box = pixelRect();
    if (box.isEmpty())
        return;
    // Rectangles draw quickly unsmoothed and never go through the cache.
    const bool rectangular = shape_ == ShapeKind::Rectangle || shape_ == ShapeKind::Square;
    if (rectangular || !drawsWholePixels(p)) {
        draw(p, QRectF(box));
        return;
    }
    // Smoothed outlines are slow to draw, big ones above all, and a page shows the same few
    // again and again: each look and size is drawn once into a picture and copied from there.
    const qreal ratio = p.device()->devicePixelRatioF();
    // The key holds every value draw reads plus the box size and pixel ratio, so any change picks
    // another entry, while equal shapes at different places share one.
    const QString key = QStringLiteral("ql-shape %1 %2x%3 %4 %5 %6 %7 %8 %9")
                            .arg(static_cast<int>(shape_))
                            .arg(box.width())
                            .arg(box.height())
                            .arg(borderStyle_)
                            .arg(borderWidth_)
                            .arg(border_.rgba())
                            .arg(backStyle_)
                            .arg(back_.rgba())
                            .arg(ratio);
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        // The pixmap is sized in device pixels: a 50x50 box at ratio 2 gets 100x100.
        drawn = QPixmap(box.size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        QPainter into(&drawn);
        draw(into, QRectF(QPointF(0, 0), QSizeF(box.size())));
        into.end();
        QPixmapCache::insert(key, drawn);
    }
    p.drawPixmap(box.topLeft(), drawn);
}

// ---- Line ----

void Line::setEnds(Twips x1, Twips y1, Twips x2, Twips y2)
{
    // The old area is taken before the ends change so the place the line left is repainted too.
    const QRect before = paintRect();
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The box of a line is the rectangle its ends span.
    const QRect beforeBox = before;
    // Ends (300,200) and (100,500) give left 100, top 200, width 200, height 300.
    left_ = std::min(x1, x2);
    top_ = std::min(y1, y2);
    width_ = std::fabs(x2 - x1);
    height_ = std::fabs(y2 - y1);
    if (visible_) {
        repaintArea(beforeBox);
        repaint();
    }
}

void Line::setBorderColor(const QColor& c) { setLook(color_, c); }

void Line::setBorderWidth(int w)
{
    // Widths below 1 become 1; unlike a shape's border there is no upper limit.
    width_px_ = std::max(1, w);
    repaint();
}

void Line::copyLookFrom(const Line& o)
{
    x1_ = o.x1_;
    y1_ = o.y1_;
    x2_ = o.x2_;
    y2_ = o.y2_;
    color_ = o.color_;
    width_px_ = o.width_px_;
}

QRect Line::paintRect() const
{
    // The margin of width plus 2 pixels around the ends' span covers the round caps and the
    // smoothed edge.
    const int m = width_px_ + 2;
    return QRect(QPoint(toPixels(std::min(x1_, x2_)), toPixels(std::min(y1_, y2_))),
                 QPoint(toPixels(std::max(x1_, x2_)), toPixels(std::max(y1_, y2_))))
        .adjusted(-m, -m, m, m);
}

void Line::paint(QPainter& p) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(color_, width_px_, Qt::SolidLine, Qt::RoundCap));
    // Dividing twips without rounding keeps fractional pixel ends for the smoothed line.
    p.drawLine(QPointF(x1_ / kTwipsPerPixel, y1_ / kTwipsPerPixel), QPointF(x2_ / kTwipsPerPixel, y2_ / kTwipsPerPixel));
    p.restore();
}

} // namespace ql
